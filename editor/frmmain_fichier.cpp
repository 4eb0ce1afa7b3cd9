// The file commands of the main window: open, insert, save, save as and print.
#include "editor/frmmain.h"

#include "platform/messagebox.h"
#include "platform/wholefile.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>

#include <algorithm>
#include <cmath>
#include <memory>

namespace editor {

namespace {

// A Windows-style filter "description|pattern" in Qt's form; the descriptions name their
// patterns already.
QString filtre(const char *windows)
{
    return QString::fromUtf8(windows).section(u'|', 0, 0);
}

const QString kFiltreOuvrir = filtre("Ficher texte (*.txt*)|*.txt*");
const QString kFiltreEnregistrer = filtre("Fichier texte (*.txt*)|*.txt*");
const QString kFiltreEnregistrerSous = filtre("Fichiers texte (*.txt*)|*.txt*");

void erreur(const QString &texte)
{
    platform::MsgBox(texte, platform::vbCritical, QStringLiteral("Erreur"));
}

// Far beyond any question file: a larger file is refused before it is read.
constexpr qint64 kPlusGrandFichier = 64 * 1024 * 1024;

// A size as people read it: "70 Mo", "812 octets".
QString taille(qint64 octets)
{
    constexpr qint64 kMo = 1024 * 1024;
    if (octets < kMo)
        return QStringLiteral("%1 octets").arg(octets);
    // Rounded up: a file just over the limit must not read as being at it.
    return QStringLiteral("%1 Mo").arg((octets + kMo - 1) / kMo);
}

// QTextDocument::print lays the text out in the printer's device units and keeps positions as
// 26.6 fixed point in an int: past 2^25 units they wrap round and the print comes out as one
// blank page. A page's height in those units sets how many pages fit; a hundredth is kept
// spare for what the layout reaches beyond the text's bottom.
constexpr double kPositionsTenues = 33554432.0;
constexpr double kPartTenue = 0.99;

// Qt draws a paragraph by shaping all of it anew for every page it crosses: printing a line
// grows with the square of its length. A question line is far shorter; this bounds the time a
// print takes to the time its pages take.
constexpr int kPlusLongueLigne = 100000;

QString imprimerUnePartie()
{
    return QStringLiteral("Sélectionnez une partie du texte, puis choisissez « Sélection » dans "
                          "la fenêtre d'impression.");
}

// QTextDocument::print gives a printer without margins 2 mm all round: done before measuring,
// the page measured is the page printed.
void margesDImpression(QPrinter &printer)
{
    if (printer.pageLayout().margins(QPageLayout::Millimeter).isNull())
        printer.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
}

// The most pages one print holds on `printer`.
int pagesAuPlus(const QPrinter &printer)
{
    return int(kPartTenue * kPositionsTenues / printer.height());
}

QString tropDePages(int pages, int auPlus)
{
    return QStringLiteral("Le texte est trop long pour être imprimé : il ferait environ %1 pages, "
                          "et une impression en compte au plus %2 sur cette imprimante.\n%3")
        .arg(pages)
        .arg(auPlus)
        .arg(imprimerUnePartie());
}

// Why the text of `texte` from `debut` to `fin` cannot be printed in time: a line too long;
// nothing when none is.
std::optional<QString> ligneTropLongue(const QTextDocument &texte, int debut, int fin)
{
    const QTextBlock dernier = texte.findBlock(fin);
    for (QTextBlock ligne = texte.findBlock(debut); ligne.isValid(); ligne = ligne.next()) {
        const int longueur = std::min(ligne.position() + ligne.length() - 1, fin) -
                             std::max(ligne.position(), debut);
        if (longueur > kPlusLongueLigne)
            return QStringLiteral("La ligne %1 est trop longue pour être imprimée : elle compte "
                                  "%2 caractères, et l'impression n'en prend pas plus de %3 "
                                  "par ligne.\n%4")
                .arg(ligne.blockNumber() + 1)
                .arg(longueur)
                .arg(kPlusLongueLigne)
                .arg(imprimerUnePartie());
        if (ligne == dernier)
            break;
    }
    return std::nullopt;
}

// The dots per inch Qt's text layout counts lengths in before it scales them to a device.
QSizeF pointsParPouceDuTexte()
{
    if (const QScreen *ecran = QGuiApplication::primaryScreen())
        return {double(qRound(ecran->logicalDotsPerInchX())),
                double(qRound(ecran->logicalDotsPerInchY()))};
    return {100, 100};
}

// A copy of `texte` set up as QTextDocument::print sets up its own: laid out in the printer's
// units on its whole page, within 2 cm margins. Only laid out as far as it is asked about.
std::unique_ptr<QTextDocument> miseEnPage(const QTextDocument &texte, QPrinter &printer)
{
    std::unique_ptr<QTextDocument> copie(texte.clone());
    copie->documentLayout()->setPaintDevice(&printer);
    const QSizeF ppp = pointsParPouceDuTexte();
    QTextFrameFormat cadre = copie->rootFrame()->frameFormat();
    cadre.setLeftMargin(int((2 / 2.54) * ppp.width()));
    cadre.setRightMargin(int((2 / 2.54) * ppp.width()));
    cadre.setTopMargin(int((2 / 2.54) * ppp.height()));
    cadre.setBottomMargin(int((2 / 2.54) * ppp.height()));
    copie->rootFrame()->setFrameFormat(cadre);
    copie->setPageSize(QSizeF(printer.width(), printer.height()));
    return copie;
}

// Why `texte`, ready to print, cannot be printed on `printer`; nothing when it can. It is laid
// out as the print lays it out, no further than the pages one print holds, so that a refusal
// costs no more than the longest print; past them, the pages are reckoned from the characters
// left.
std::optional<QString> refusDeLaMiseEnPage(const QTextDocument &texte, QPrinter &printer)
{
    if (printer.height() <= 0)
        return std::nullopt;
    const std::unique_ptr<QTextDocument> copie = miseEnPage(texte, printer);
    const QAbstractTextDocumentLayout *disposition = copie->documentLayout();
    const double page = printer.height();
    const int auPlus = pagesAuPlus(printer);
    double bas = 0;
    for (QTextBlock bloc = copie->firstBlock(); bloc.isValid(); bloc = bloc.next()) {
        if (!bloc.isVisible())
            continue;
        const double fin = disposition->blockBoundingRect(bloc).bottom();
        // A position that wrapped round comes back above the ones before it.
        if (fin > auPlus * page || fin < bas) {
            const double lus = bloc.position() + bloc.length();
            const double pages = std::max(fin, bas) / page * copie->characterCount() / lus;
            return tropDePages(int(std::clamp(std::ceil(pages), auPlus + 1.0, 1e9)), auPlus);
        }
        bas = fin;
    }
    return std::nullopt;
}

// The window wraps its lines only at its far right margin, but paper must wrap them: a copy of
// the text, or of the selection, wraps at the page's width.
std::unique_ptr<QTextDocument> copieAImprimer(const QTextDocument &texte,
                                              const QTextCursor &curseur, bool selection)
{
    std::unique_ptr<QTextDocument> copie;
    if (selection) {
        copie = std::make_unique<QTextDocument>();
        copie->setDefaultFont(texte.defaultFont());
        QTextCursor(copie.get()).insertFragment(curseur.selection());
    } else {
        copie.reset(texte.clone());
    }
    QTextOption option = copie->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    copie->setDefaultTextOption(option);
    // No page of the window's width: Qt would lay the text out on it before it has the
    // printer's page, in vain, and at very high resolutions never ends.
    copie->setPageSize(QSizeF(0, 0));
    return copie;
}

// The wait cursor while a long text is measured and printed.
class Attente {
public:
    Attente() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Attente() { QGuiApplication::restoreOverrideCursor(); }
    Attente(const Attente &) = delete;
    Attente &operator=(const Attente &) = delete;
};

} // namespace

std::optional<TexteLu> frmMain::lireFichier(const QString &chemin)
{
    const platform::FileRead lu = platform::readWholeFile(chemin, kPlusGrandFichier);
    switch (lu.status) {
    case platform::FileRead::Ok: return texteDuFichier(lu.bytes);
    case platform::FileRead::TooLarge:
        erreur(QStringLiteral("Le fichier %1 est trop grand pour être ouvert : il fait %2, et un "
                              "fichier de questions ne dépasse pas %3.")
                   .arg(chemin, taille(lu.size), taille(kPlusGrandFichier)));
        return std::nullopt;
    case platform::FileRead::Missing:
    case platform::FileRead::Unreadable: break;
    }
    erreur(QStringLiteral("Impossible de lire le fichier %1.").arg(chemin));
    return std::nullopt;
}

bool frmMain::enregistrerDans(Form1 &document, const QString &chemin)
{
    const OctetsAEcrire aEcrire = octetsDuTexte(document.texte(), document.finDeLigne());
    if (!aEcrire.ok()) {
        erreur(QStringLiteral("Impossible d'enregistrer %1.\n%2").arg(chemin, aEcrire.erreur));
        return false;
    }
    // The write's own message names the file and says why.
    const platform::WriteResult resultat = platform::writeWholeFile(chemin, aEcrire.octets);
    if (!resultat) {
        erreur(resultat.error);
        return false;
    }
    document.setModifie(false);
    return true;
}

bool frmMain::peutRemplacer(const Form1 &document, const QString &chemin)
{
    const QFileInfo fichier(chemin);
    if (!fichier.exists() && !fichier.isSymLink())
        return true;
    if (!sansNom(document) && fichier == QFileInfo(document.Caption()))
        return true;
    return platform::MsgBox(
               QStringLiteral("Le fichier %1 existe déjà. Voulez-vous le remplacer ?").arg(chemin),
               platform::vbYesNo | platform::vbExclamation, kTitreApplication) == platform::vbYes;
}

bool frmMain::sansNom(const Form1 &document)
{
    return document.Caption().startsWith(QLatin1String("Document"));
}

bool frmMain::enregistrer(Form1 &document)
{
    if (!sansNom(document))
        return enregistrerDans(document, document.Caption());
    const QString nom =
        m_dialogues->enregistrer(this, QStringLiteral("Enregistrer"), kFiltreEnregistrer);
    if (nom.isEmpty())
        return false;
    const QString chemin = nomAvecExtension(nom);
    return peutRemplacer(document, chemin) && enregistrerDans(document, chemin);
}

bool frmMain::peutAbandonner(Form1 &document)
{
    if (!document.modifie())
        return true;
    if (auto *fenetre = qobject_cast<QMdiSubWindow *>(document.parentWidget()))
        mdiArea->setActiveSubWindow(fenetre);
    const int reponse = platform::MsgBox(
        QStringLiteral("Enregistrer les modifications de %1 ?").arg(document.Caption()),
        platform::vbYesNoCancel | platform::vbExclamation, kTitreApplication);
    if (reponse == platform::vbYes)
        return enregistrer(document);
    return reponse == platform::vbNo;
}

std::optional<frmMain::Choisi> frmMain::choisirFichier()
{
    if (!documentActif())
        NouveauDocument();
    Form1 *document = documentActif();
    const QString chemin = m_dialogues->ouvrir(this, QStringLiteral("Ouvrir"), kFiltreOuvrir);
    if (chemin.isEmpty())
        return std::nullopt;
    return Choisi{document, chemin};
}

void frmMain::mnuFileOpen_Click()
{
    const auto choisi = choisirFichier();
    // Read only once the changes are dealt with: saving them may write the chosen file itself.
    if (!choisi || !peutAbandonner(*choisi->document))
        return;
    const auto lu = lireFichier(choisi->chemin);
    if (!lu)
        return;
    choisi->document->setTexte(lu->texte);
    choisi->document->setModifie(false);
    choisi->document->setFinDeLigne(lu->finDeLigne);
    choisi->document->setCaption(choisi->chemin);
}

void frmMain::Inserer_Click()
{
    const auto choisi = choisirFichier();
    if (!choisi)
        return;
    const auto lu = lireFichier(choisi->chemin);
    if (!lu)
        return;
    // The document keeps its own name: saving it never overwrites the inserted file.
    choisi->document->setTexte(choisi->document->texte() + u'\n' + lu->texte);
}

void frmMain::mnuFileSave_Click()
{
    if (Form1 *document = documentActif())
        enregistrer(*document);
}

void frmMain::mnuFileSaveAs_Click()
{
    Form1 *document = documentActif();
    if (!document)
        return;
    const QString nom =
        m_dialogues->enregistrer(this, QStringLiteral("Save As"), kFiltreEnregistrerSous);
    if (nom.isEmpty())
        return;
    const QString chemin = nomAvecExtension(nom);
    // The window takes the new name only once its file holds the text.
    if (peutRemplacer(*document, chemin) && enregistrerDans(*document, chemin))
        document->setCaption(chemin);
}

void frmMain::mnuFilePrint_Click()
{
    Form1 *document = documentActif();
    if (!document)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QFileInfo(document->Caption()).fileName());
    if (!m_dialogues->imprimer(this, printer, document->RichTextBox1->textCursor().hasSelection()))
        return;
    imprimer(*document, printer);
}

void frmMain::imprimer(const Form1 &document, QPrinter &printer)
{
    const QTextDocument *texte = document.RichTextBox1->document();
    const QTextCursor curseur = document.RichTextBox1->textCursor();
    const bool selection = printer.printRange() == QPrinter::Selection;
    if (selection && !curseur.hasSelection())
        return;
    const int debut = selection ? curseur.selectionStart() : 0;
    const int fin = selection ? curseur.selectionEnd() : texte->characterCount() - 1;
    margesDImpression(printer);
    // A text one print cannot hold is refused before the printer opens: nothing is printed,
    // no file is written.
    std::optional<QString> refus;
    {
        const Attente attente;
        refus = ligneTropLongue(*texte, debut, fin);
        std::unique_ptr<QTextDocument> copie;
        if (!refus) {
            copie = copieAImprimer(*texte, curseur, selection);
            refus = refusDeLaMiseEnPage(*copie, printer);
        }
        if (!refus)
            copie->print(&printer);
    }
    if (refus)
        erreur(*refus);
}

} // namespace editor
