// The tool's window from its start to its save: settings files in, controls, files out.
#include "admin/form1.h"

#include "platform/messagebox.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "platform/screens.h"
#include "support/hostilefiles.h"
#include "support/messagerecorder.h"
#include "support/programfoldertest.h"
#include "support/recordingstarter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>

using namespace platform;

namespace {
// A settings line with the question game, 20 questions, 120 seconds, sounds Ding and Buzzer, the
// three flags on, lost points 0, won points 1 and speech off. Its 11 fields are traced in
// StartsFromTheStoredSettings.
const QByteArray kReglagesLivres = "\"question\",\"20\",\"120\",\"Ding\",\"Buzzer\",\"oui\","
                                   "\"oui\",\"oui\",\"0\",\"1\",\"non\"\r\n";

// Builds themes.tpq: one quoted "oui" or "non" for each key of datafiles::kClesThemes in that
// order, joined by commas and ended with CRLF. A key that is not in oui is written "non".
QByteArray themes(const QStringList &oui)
{
    QByteArrayList items;
    for (const char *cle : datafiles::kClesThemes)
        items << (oui.contains(QLatin1String(cle)) ? "\"oui\"" : "\"non\"");
    return items.join(',') + "\r\n";
}

// All theme keys in file order; they tick every theme and, cut to the first 19, give
// installationComplete its programs.
QStringList toutesLesCles()
{
    QStringList cles;
    for (const char *cle : datafiles::kClesThemes)
        cles << QLatin1String(cle);
    return cles;
}
} // namespace

class Form1Test : public ProgramFolderTest, protected MessageRecorder {
protected:
    // Message boxes are recorded into m_messages instead of shown. Process starts go to a
    // RecordingStarter that answers true and stores each program and its argument list, so no real
    // browser is ever started.
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        enregistrerMessages();
        auto starter = std::make_unique<RecordingStarter>(&m_demarrages);
        starter->answer = true;
        starter->arguments = &m_arguments;
        setProcessStarter(std::move(starter));
    }
    void TearDown() override
    {
        // The starter and the registry answerer are set through free functions, so they are reset
        // here; otherwise a later test would still see this test's fakes.
        setProcessStarter(nullptr);
        setRegistryAnswerer({});
        ProgramFolderTest::TearDown();
    }

    // Screens::get makes the window on first use, which is when it reads the settings files. Tests
    // therefore write files first and call outil() afterwards.
    Form1 &outil() { return Screens::get<Form1>(); }
    // Unloads every window, so the next outil() builds a new Form1 that reads the files again.
    void recharger() { Screens::unloadAll(); }

    // Each key becomes an empty file under questions/; its presence there makes that theme's
    // program available.
    void programmes(const QStringList &cles) const
    {
        QDir(m_folder.path()).mkpath(QStringLiteral("questions"));
        for (const QString &cle : cles)
            writeFile(QStringLiteral("questions/") + cle, "");
    }
    // Writes pieces named morceau0.mp3, morceau1.mp3 and so on; TheListeningThemeNeedsFourPieces
    // shows that four are needed before the theme can be chosen.
    void ecoutes(int fichiers) const
    {
        QDir(m_folder.path()).mkpath(QStringLiteral("ecoutes"));
        for (int i = 0; i < fichiers; ++i)
            writeFile(QStringLiteral("ecoutes/morceau%1.mp3").arg(i), "x");
    }
    // datafiles::fichierEmplacement maps a slot to its file: slot 1 is fichier_texte.tpq and slot
    // 2 is fichier_texte2.tpq, as the save test checks.
    void emplacement(int slot, const QByteArray &ligne) const
    {
        writeFile(datafiles::fichierEmplacement(slot), ligne);
    }
    // Every pack's question program, four pieces to listen to and an empty slot file for each slot.
    void installationComplete(const QStringList &themesOui) const
    {
        // Settings, themes and the random order first; the order file "0,1" selects random
        // questions.
        writeFile("KSV.tpq", kReglagesLivres);
        writeFile("themes.tpq", themes(themesOui));
        writeFile("random.tpq", "0,1\r\n");
        // Only the first 19 theme keys get a program file.
        programmes(toutesLesCles().mid(0, 19));
        ecoutes(4);
        QDir(m_folder.path()).mkpath(QStringLiteral("textes"));
        // Seven slot files, the last being fichier_texte7.tpq, each holding an empty path and an
        // empty title.
        for (int slot = 1; slot <= 7; ++slot)
            emplacement(slot, "\"\",\"\"\r\n");
    }

    // The path of each program started, in start order; m_arguments holds the matching argument
    // lists at the same indexes.
    std::vector<QString> m_demarrages;
    std::vector<QStringList> m_arguments;
};

// ---- The start ----

TEST_F(Form1Test, QuestionOrderSelectsItsOptionInEitherLayout)
{
    // One order-file content with the option each radio button should show.
    struct Cas {
        const char *contenu;
        bool aleatoire, ordre;
    };
    // The first number picks the option (0 is random, 1 is in order), whether it is split by a
    // comma or by spaces with padding. "2" and an empty file select neither option.
    const Cas cas[] = {{"0,1\r\n", true, false},  {" 0  1 \r\n", true, false},
                       {"1,1\r\n", false, true},  {" 1  1 \r\n", false, true},
                       {"2,1\r\n", false, false}, {"", false, false}};
    for (const Cas &c : cas) {
        writeFile("random.tpq", c.contenu);
        EXPECT_EQ(outil().Option_aleatoire->Value(), c.aleatoire) << c.contenu;
        EXPECT_EQ(outil().Option_ordre->Value(), c.ordre) << c.contenu;
        // The window is reloaded so that each content is read by a new Form1.
        recharger();
    }
}

TEST_F(Form1Test, StartsFromTheStoredSettings)
{
    // The string is split after \xE9 because a hex escape would also take the following "e" as a
    // hex digit. The file holds the single byte E9 that the test expects to read as é.
    writeFile("KSV.tpq", "\"temps\",\"1000\",\"90\",\"non\",\"Hu\xE9"
                         "es\",\"oui\",\"non\",\"oui\","
                         "\"05\",,\"oui\"\r\n");
    Form1 &f = outil();
    EXPECT_TRUE(f.Option_temps->Value());
    EXPECT_FALSE(f.Option_question->Value());
    EXPECT_EQ(f.Text_nombre_questions->Text(), "100");
    EXPECT_EQ(f.Text_nombre_secondes->Text(), "90");
    // 90 seconds is shown as 1,5 minutes, with a comma as the decimal sign.
    EXPECT_EQ(f.Label_minutes->Caption(), "1,5");
    EXPECT_EQ(f.Check_bruitage_vrai->Value(), 0);
    EXPECT_EQ(f.Combo_bruitage_vrai->Text(), "Ding");
    EXPECT_EQ(f.Check_bruitage_faux->Value(), 1);
    EXPECT_EQ(f.Combo_bruitage_faux->Text(), QString::fromUtf8("Huées"));
    EXPECT_EQ(f.Check_bouton_option->Value(), 1);
    EXPECT_EQ(f.Check_tictac->Value(), 0);
    EXPECT_EQ(f.Check_musique->Value(), 1);
    EXPECT_EQ(f.Check_speech->Value(), 1);
    // The time game's lists; "05" selects "5", the empty points won keep the default.
    EXPECT_EQ(f.Combo_points->ListCount(), 21);
    EXPECT_EQ(f.Combo_points_gagnes->ListCount(), 20);
    EXPECT_EQ(f.Combo_points->Text(), "5");
    EXPECT_EQ(f.Combo_points_gagnes->Text(), "1");
}

TEST_F(Form1Test, StoredValuesOutsideTheirSetsChangeNothing)
{
    // Every value here misses its list by case or range: "Question", "ding", "buzzer", lost points
    // 21 and won points 0. The match is exact, so those lists stay unselected, while the type
    // falls back to the question game.
    writeFile("KSV.tpq", "\"Question\",\"20\",\"120\",\"ding\",\"buzzer\",\"oui\",\"oui\",\"oui\","
                         "\"21\",\"0\",\"non\"\r\n");
    Form1 &f = outil();
    EXPECT_TRUE(f.Option_question->Value());
    EXPECT_EQ(f.Combo_points->ListCount(), 22);
    EXPECT_EQ(f.Combo_points->ListIndex(), -1);
    EXPECT_EQ(f.Combo_points_gagnes->ListIndex(), -1);
    EXPECT_EQ(f.Check_bruitage_vrai->Value(), 1);
    EXPECT_EQ(f.Combo_bruitage_vrai->ListIndex(), -1);
    EXPECT_EQ(f.Combo_bruitage_faux->ListIndex(), -1);
}

// Points are looked up in the lists of the stored type, so "temps" as lost points finds nothing in
// the time game and keeps the default.
TEST_F(Form1Test, StoredPointsAreLookedUpInTheStoredTypesLists)
{
    // The time game offers no "Temps restant": the lost points stay at the default "0".
    writeFile("KSV.tpq", "\"temps\",\"20\",\"120\",\"Ding\",\"Buzzer\",\"oui\",\"oui\",\"oui\","
                         "\"temps\",\"temps\",\"non\"\r\n");
    EXPECT_EQ(outil().Combo_points->Text(), "0");
    EXPECT_EQ(outil().Combo_points_gagnes->Text(), "1");
    recharger();
    // In the question game, the stored word "temps" selects "Temps restant", and empty lost points
    // keep "0".
    writeFile("KSV.tpq", "\"question\",\"20\",\"120\",\"Ding\",\"Buzzer\",\"oui\",\"oui\",\"oui\","
                         ",\"temps\",\"non\"\r\n");
    EXPECT_EQ(outil().Combo_points->Text(), "0");
    EXPECT_EQ(outil().Combo_points_gagnes->Text(), "Temps restant");
}

TEST_F(Form1Test, MissingFilesLeaveTheFirstState)
{
    // No settings or program files at all: every control shows its first state.
    Form1 &f = outil();
    EXPECT_TRUE(f.Option_question->Value());
    EXPECT_EQ(f.Text_nombre_questions->Text(), "999");
    EXPECT_EQ(f.Text_nombre_secondes->Text(), "999");
    EXPECT_EQ(f.Label_minutes->Caption(), "00,11");
    EXPECT_EQ(f.Combo_points->ListIndex(), -1);
    EXPECT_FALSE(f.Option_aleatoire->Value() || f.Option_ordre->Value());
    // Without a questions folder, every theme box is unticked and disabled.
    for (CheckBox *box : f.Check_themes) {
        EXPECT_EQ(box->Value(), 0) << box->objectName().toStdString();
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    }
}

TEST_F(Form1Test, APackWithoutItsProgramIsUntickedAndDisabled)
{
    // Every theme is ticked in the file, but only two programs exist.
    writeFile("themes.tpq", themes(toutesLesCles()));
    programmes({"compos", "aigu3"});
    // A folder is no program.
    QDir(m_folder.path()).mkpath("visages");
    Form1 &f = outil();
    // Only the first 18 theme boxes are checked, and each must be ticked and enabled exactly when
    // its program was written.
    for (int i = 0; i < 18; ++i) {
        CheckBox *box = f.Check_themes[i];
        const bool present = box == f.Check_theme("compos") || box == f.Check_theme("aigu3");
        EXPECT_EQ(box->Value(), present ? 1 : 0) << box->objectName().toStdString();
        EXPECT_EQ(box->isEnabled(), present) << box->objectName().toStdString();
    }
}

// The listening program and the listening folder share one name, so at most one of them is
// there; the folder decides.
TEST_F(Form1Test, TheListeningThemeNeedsFourPieces)
{
    writeFile("themes.tpq", themes({"ecoutes"}));
    // Three pieces are too few, and the theme stays disabled.
    ecoutes(3);
    EXPECT_EQ(outil().Check_theme("ecoutes")->Value(), 0);
    EXPECT_FALSE(outil().Check_theme("ecoutes")->isEnabled());
    recharger();
    ecoutes(4);
    EXPECT_EQ(outil().Check_theme("ecoutes")->Value(), 0);
    EXPECT_TRUE(outil().Check_theme("ecoutes")->isEnabled());
    recharger();
    // The folder is replaced by a program file of the same name under questions/; the theme stays
    // disabled, so the folder alone decides.
    QDir(path("ecoutes")).removeRecursively();
    programmes({"ecoutes"});
    EXPECT_EQ(outil().Check_theme("ecoutes")->Value(), 0);
    EXPECT_FALSE(outil().Check_theme("ecoutes")->isEnabled());
    // A missing folder is no error: the window opens as usual.
    outil().Show();
    EXPECT_TRUE(outil().isVisible());
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(Form1Test, SlotRowsComeFromTheirFiles)
{
    // The themes file ticks slots 1, 3 and 4 only.
    writeFile("themes.tpq", themes({"fichier_texte", "fichier_texte3", "fichier_texte4"}));
    emplacement(1, "\"/q/textes/Baroque.txt\",\"Baroque\"\r\n");
    emplacement(2, "\"/q/textes/Jazz.txt\",\"Jazz\"\r\n");
    emplacement(3, "\"/q/textes/Sans titre.txt\",\"\"\r\n");
    emplacement(4, "\"\",\"\"\r\n");
    // The comma inside the quoted path belongs to the path and does not split the record.
    emplacement(5, "\"/q/Mes, textes/a.txt\",\"a\"\r\n");
    Form1 &f = outil();
    struct Attendu {
        int slot;
        const char *titre, *chemin;
        int coche;
        bool active;
    };
    // Slot 2 has a file but is not ticked in the themes file, so it is enabled but unticked. Slot
    // 3 has a path but an empty title, and slot 4 is empty, so both are cleared and disabled even
    // though they are ticked. Slot 6 has no file.
    const Attendu attendus[] = {{1, "Baroque", "/q/textes/Baroque.txt", 1, true},
                                {2, "Jazz", "/q/textes/Jazz.txt", 0, true},
                                {3, "", "", 0, false},
                                {4, "", "", 0, false},
                                {5, "a", "/q/Mes, textes/a.txt", 0, true},
                                {6, "", "", 0, false}};
    for (const Attendu &a : attendus) {
        EXPECT_EQ(f.Check_fichier_texte(a.slot)->Caption(), a.titre) << a.slot;
        EXPECT_EQ(f.Label_chemin_fichier_texte(a.slot)->Caption(), a.chemin) << a.slot;
        EXPECT_EQ(f.Check_fichier_texte(a.slot)->Value(), a.coche) << a.slot;
        EXPECT_EQ(f.Check_fichier_texte(a.slot)->isEnabled(), a.active) << a.slot;
    }
}

TEST_F(Form1Test, ShowsEveryCaptionCentred)
{
    Form1 &f = outil();
    EXPECT_EQ(f.Caption(), "Administration de Tempello Quiz");
    EXPECT_EQ(f.width(), 800);
    EXPECT_EQ(f.height(), 600);
    // Centred: for a 1920-pixel screen and an 800-pixel window, Left is (1920 - 800) / 2 = 560.
    EXPECT_EQ(f.Left(), (Form::screenWidth() - f.Width()) / 2);
    EXPECT_EQ(f.Top(), (Form::screenHeight() - f.Height()) / 2);
    const std::pair<const char *, const char *> captions[] = {
        {"Frame1", "Type de Quiz"},
        {"Frame9", "Nombre de points à chaque réponse"},
        {"Frame2", "Bruitages"},
        {"Frame3", "Divers"},
        {"Frame4", "Choix des thèmes"},
        {"Frame8", "Fichiers textes"},
        {"Option_question", "Questions (       questions à chaque partie)"},
        {"Option_temps", "Temps : "},
        {"Label3", "secondes (          minutes)"},
        {"Label2", "Nombre de points gagnés"},
        {"Label1", "Nombre de points perdus"},
        {"Check_bruitage_vrai", "Entendre un son lorsque la réponse est bonne"},
        {"Check_bruitage_faux", "Entendre un son lorsque la réponse est fausse"},
        {"Check_tictac", "Entendre le tic-tac de Tempello pendant le jeu"},
        {"Check_musique", "Entendre une musique au démarrage du jeu"},
        {"Check_bouton_option", "Autoriser l'accès aux options"},
        {"Check_speech", "Activer la synthèse vocale"},
        {"Option_aleatoire", "Questions aléatoires"},
        {"Option_ordre", "Questions dans l'ordre"},
        {"Command_telecharger", "Télécharger des questionnaires sur Internet"},
        {"Command_supprimer_questions", "Supprimer les scores du quiz \"Questions\""},
        {"Command_supprimer_temps", "Supprimer les scores du quiz \"Temps\""},
        {"Command_ouvrir_texte4", "Ouvrir"}};
    // A group box keeps its caption as its title; every other widget keeps it in its text
    // property.
    for (const auto &[nom, caption] : captions) {
        auto *w = f.findChild<QWidget *>(QString::fromLatin1(nom));
        ASSERT_TRUE(w) << nom;
        QString texte = w->property("text").toString();
        if (auto *cadre = qobject_cast<QGroupBox *>(w))
            texte = cadre->title();
        EXPECT_EQ(texte, QString::fromUtf8(caption)) << nom;
    }
    EXPECT_EQ(f.Image_quitter->toolTip(), "Retour");
}

// ---- Quiz type and points lists ----

TEST_F(Form1Test, ChoosingAQuizTypeRefillsBothListsWithTheirDefaults)
{
    // Both lists are first set to "Temps restant", which exists only in the question game.
    installationComplete({});
    Form1 &f = outil();
    f.Combo_points->choisir("Temps restant");
    f.Combo_points_gagnes->choisir("Temps restant");
    // Switching to the time game refills both lists without "Temps restant" and selects the
    // defaults, 1 won and 0 lost.
    f.Option_temps->setValue(true);
    EXPECT_EQ(f.Combo_points_gagnes->ListCount(), 20);
    EXPECT_EQ(f.Combo_points->ListCount(), 21);
    EXPECT_EQ(f.Combo_points_gagnes->Text(), "1");
    EXPECT_EQ(f.Combo_points->Text(), "0");
    EXPECT_EQ(f.Combo_points->findText("Temps restant"), -1);
    f.Combo_points->choisir("15");
    // Switching back puts "Temps restant" at index 0, so the same defaults now sit at index 1: "0"
    // in the lost list and "1" in the won list. The 15 chosen before is not kept.
    f.Option_question->setValue(true);
    EXPECT_EQ(f.Combo_points->List(0), "Temps restant");
    EXPECT_EQ(f.Combo_points_gagnes->List(0), "Temps restant");
    EXPECT_EQ(f.Combo_points->ListIndex(), 1);
    EXPECT_EQ(f.Combo_points_gagnes->ListIndex(), 1);
    // The boxes keep their text; the minutes follow only the seconds box.
    EXPECT_EQ(f.Text_nombre_secondes->Text(), "120");
    // 120 seconds from the settings gives 120 / 60 = 2 minutes.
    EXPECT_EQ(f.Label_minutes->Caption(), "2");
}

TEST_F(Form1Test, MinutesFollowTheSecondsBoxAndKeepTheirCaptionOnBadText)
{
    Form1 &f = outil();
    EXPECT_EQ(f.Label_minutes->Caption(), "00,11");
    // 100 seconds gives 1,66 because the minutes are cut, not rounded, to two decimals (100 / 60 =
    // 1.666…). Empty text or "abc" keeps the last caption, and "6a" also keeps 1,15. A negative
    // count is still divided: -30 gives -0,5.
    const std::pair<const char *, const char *> frappes[] = {{"100", "1,66"}, {"", "1,66"},
                                                             {"abc", "1,66"}, {"69", "1,15"},
                                                             {"6a", "1,15"},  {"-30", "-0,5"}};
    for (const auto &[texte, minutes] : frappes) {
        f.Text_nombre_secondes->setText(texte);
        EXPECT_EQ(f.Label_minutes->Caption(), minutes) << texte;
    }
}

// ---- Saving ----

TEST_F(Form1Test, CountsAreCheckedAtTheirBoundsAndNothingIsWrittenAfterAFailure)
{
    struct Cas {
        const char *questions, *secondes;
        const char *message; // nullptr: saved
    };
    const char *questions = "Le nombre de questions doit être compris entre 1 et 500";
    const char *temps = "Le temps doit être compris entre 10 et 600";
    // Each box against its own bounds; what a count may look like is the rules' table.
    const Cas cas[] = {{"0", "120", questions},   {"1", "120", nullptr}, {"500", "120", nullptr},
                       {"501", "120", questions}, {"20", "9", temps},    {"20", "10", nullptr},
                       {"20", "600", nullptr},    {"20", "601", temps},  {"abc", "abc", questions}};
    for (const Cas &c : cas) {
        // Every file in the folder is removed before each case, so any file found later can only
        // come from this save.
        for (const QString &fichier : QDir(m_folder.path()).entryList(QDir::Files))
            QFile::remove(path(fichier));
        m_messages.clear();
        Form1 &f = outil();
        // Ticked so that only the count message is recorded; the save test shows that unticking
        // this box adds a warning.
        f.Check_bouton_option->setValue(1);
        f.Text_nombre_questions->setText(c.questions);
        f.Text_nombre_secondes->setText(c.secondes);
        f.Show();
        // The Retour image saves and closes the window when every check passes.
        f.Image_quitter_Click();
        if (c.message) {
            ASSERT_EQ(m_messages.size(), 1u) << c.questions << "/" << c.secondes;
            EXPECT_EQ(m_messages[0].text, QString::fromUtf8(c.message));
            EXPECT_EQ(m_messages[0].style, vbInformation);
            EXPECT_EQ(m_messages[0].title, "Erreur");
            EXPECT_TRUE(f.isVisible());
            EXPECT_FALSE(exists("KSV.tpq") || exists("themes.tpq") || exists("random.tpq") ||
                         exists("fichier_texte7.tpq"));
        } else {
            EXPECT_TRUE(m_messages.empty()) << c.questions << "/" << c.secondes;
            EXPECT_FALSE(f.isVisible());
            // A saved case writes the type and the two counts exactly as they were typed.
            EXPECT_TRUE(readFile("KSV.tpq").startsWith("\"question\",\"" + QByteArray(c.questions) +
                                                       "\",\"" + c.secondes + "\","));
        }
        recharger();
    }
}

TEST_F(Form1Test, SavesTheTenFilesByteForByte)
{
    // Slots 2 and 3 get paths; only slot 2 is ticked in the themes file.
    installationComplete({"compos", "aigu1", "grave7", "ecoutes", "fichier_texte2"});
    emplacement(2, "\"/q/textes/Jazz.txt\",\"Jazz & Blues\"\r\n");
    emplacement(3, "\"/q/textes/Baroque.txt\",\"Baroque\"\r\n");
    Form1 &f = outil();
    // Read at the start, so written only by the save.
    QFile::remove(path("fichier_texte7.tpq"));
    f.Option_temps->setValue(true);
    f.Text_nombre_secondes->setText("90");
    f.Combo_bruitage_vrai->choisir("Applaudissements");
    f.Check_bruitage_faux->setValue(0);
    f.Check_tictac->setValue(0);
    f.Check_bouton_option->setValue(0);
    f.Check_speech->setValue(1);
    f.Combo_points->choisir("15");
    // organa is ticked and compos unticked, which the themes file below must show.
    f.Check_theme("organa")->setValue(1);
    f.Check_theme("compos")->setValue(0);
    f.Option_ordre->setValue(true);
    // The warning comes before any file is written.
    m_pendantMessage = [this] { EXPECT_EQ(readFile("KSV.tpq"), kReglagesLivres); };
    f.Show();
    f.Image_quitter_Click();

    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text,
              QString::fromUtf8(
                  "Le bouton Option ne sera invisible qu'après le redémarrage du programme!"));
    EXPECT_EQ(m_messages[0].style, vbOKOnly);
    EXPECT_EQ(m_messages[0].title, "Avertissement!");
    EXPECT_FALSE(f.isVisible());
    // The fields in order: time game, 20 questions kept, 90 seconds, the chosen right sound, wrong
    // sound off, option button off, tick-tock off, music on, 15 lost points, won points 1, speech
    // on.
    EXPECT_EQ(readFile("KSV.tpq"), "\"temps\",\"20\",\"90\",\"Applaudissements\",\"non\",\"non\","
                                   "\"non\",\"oui\",\"15\",\"1\",\"oui\"\r\n");
    EXPECT_EQ(readFile("themes.tpq"),
              themes({"organa", "aigu1", "grave7", "ecoutes", "fichier_texte2"}));
    // Questions in order is saved as "1,1".
    EXPECT_EQ(readFile("random.tpq"), "1,1\r\n");
    EXPECT_EQ(readFile("fichier_texte.tpq"), "\"\",\"\"\r\n");
    EXPECT_EQ(readFile("fichier_texte2.tpq"), "\"/q/textes/Jazz.txt\",\"Jazz & Blues\"\r\n");
    // Unticked, yet saved with its title and path.
    EXPECT_EQ(readFile("fichier_texte3.tpq"), "\"/q/textes/Baroque.txt\",\"Baroque\"\r\n");
    EXPECT_EQ(readFile("fichier_texte7.tpq"), "\"\",\"\"\r\n");
}

TEST_F(Form1Test, SavesEmptyItemsForWhatIsNotSelected)
{
    // Every sound and point value is outside its list. Unselected sounds are saved as quoted empty
    // strings, unselected points as bare empty fields, and "7,1" selects neither order option yet
    // is saved as "1,1".
    writeFile("KSV.tpq",
              "\"Question\",\"20\",\"120\",\"x\",\"x\",\"oui\",\"oui\",\"oui\",\"x\",\"x\","
              "\"non\"\r\n");
    writeFile("random.tpq", "7,1\r\n");
    Form1 &f = outil();
    f.Show();
    f.Image_quitter_Click();
    EXPECT_EQ(readFile("KSV.tpq"),
              "\"question\",\"20\",\"120\",\"\",\"\",\"oui\",\"oui\",\"oui\",,,"
              "\"non\"\r\n");
    EXPECT_EQ(readFile("random.tpq"), "1,1\r\n");
}

// A folder, a named pipe, a link into a missing folder or a path through a file in the place
// of any of the ten files, or a link to a name so long that no temporary fits beside it, stops
// the save before the first file is replaced: none is written, no temporary is left, and the
// message names the file and says why.
TEST_F(Form1Test, AFileThatCannotBeWrittenKeepsTheWindowOpen)
{
    // Three settings files plus one file per slot; these are the ten files that a save writes.
    QStringList fichiers = {"KSV.tpq", "themes.tpq", "random.tpq"};
    for (int slot = 1; slot <= datafiles::kNombreEmplacements; ++slot)
        fichiers << datafiles::fichierEmplacement(slot);
    // Lays a folder or a named pipe at the given path; lien instead makes a link there that points
    // into the test folder.
    const auto hostile = [](Hostile kind) {
        return [kind](const QString &at) { layHostile(at, kind, {}); };
    };
    const auto lien = [this](const QString &cible) {
        return [this, cible](const QString &at) { ASSERT_TRUE(QFile::link(path(cible), at)); };
    };
    writeFile("simple.txt", "x");
    const std::pair<std::function<void(const QString &)>, const char *> places[] = {
        {hostile(Hostile::Folder), "un dossier porte déjà ce nom"},
        {hostile(Hostile::Fifo), "ce nom désigne un périphérique, un tube ou un autre objet qui "
                                 "n'est pas un fichier ordinaire, et qui n'est pas remplacé"},
        {lien("absent/r.tpq"), "le dossier n'existe pas"},
        {lien("simple.txt/r.tpq"), "le dossier n'existe pas"},
        {lien(QString(245, u'n')), "le nom du fichier, ou celui que désigne son lien, est trop "
                                   "long"}};
    for (const auto &[poser, pourquoi] : places) {
        // Each blocker is tried in the place of each of the ten files in turn.
        for (int bloque = 0; bloque < fichiers.size(); ++bloque) {
            SCOPED_TRACE(qPrintable(fichiers[bloque]));
            installationComplete({});
            m_messages.clear();
            Form1 &f = outil();
            // All ten files are removed after the window has read them, so a file that exists
            // afterwards could only have been written by the save.
            for (const QString &fichier : fichiers)
                QFile::remove(path(fichier));
            poser(path(fichiers[bloque]));
            f.Show();
            f.Image_quitter_Click();
            ASSERT_EQ(m_messages.size(), 1u);
            EXPECT_EQ(m_messages[0].text,
                      QString::fromUtf8("Impossible d'enregistrer le fichier %1 : %2.")
                          .arg(fichiers[bloque], QString::fromUtf8(pourquoi)));
            EXPECT_EQ(m_messages[0].title, "Erreur");
            EXPECT_TRUE(f.isVisible());
            for (int i = 0; i < fichiers.size(); ++i) {
                if (i != bloque) {
                    EXPECT_FALSE(exists(fichiers[i])) << i;
                }
            }
            // No temporary, hidden ones included, may be left beside the files.
            EXPECT_EQ(QDir(m_folder.path()).entryList({"*.tempel-*"}, QDir::Files | QDir::Hidden),
                      QStringList{});
            recharger();
            // Both removals are needed because the blocker is a folder in some cases and a file,
            // pipe or link in others.
            QDir(path(fichiers[bloque])).removeRecursively();
            QFile::remove(path(fichiers[bloque]));
        }
    }
}

// ---- Text-file slots ----

TEST_F(Form1Test, ChoosingAFileFillsTheSlotAndWritesItsFileAtOnce)
{
    installationComplete({});
    writeFile("textes/quiz.solfege.txt", "x");
    const QString choisi = path("textes/quiz.solfege.txt");
    Form1 &f = outil();
    QString dossier;
    // The chooser receives the folder it should open in and returns the chosen path, as if the
    // user had picked it.
    f.setChoixFichier([&](const QString &d) {
        dossier = d;
        return std::optional<QString>(choisi);
    });
    // Setting the button's value acts as a click.
    f.Command_ouvrir_texte(4)->setValue(true);
    EXPECT_EQ(dossier, path("textes"));
    EXPECT_EQ(f.Caption(), "quiz.solfege.txt");
    // Only the last extension is cut from the name: "quiz.solfege.txt" gives the title
    // "quiz.solfege".
    EXPECT_EQ(f.Check_fichier_texte(4)->Caption(), "quiz.solfege");
    EXPECT_EQ(f.Check_fichier_texte(4)->Value(), 1);
    EXPECT_TRUE(f.Check_fichier_texte(4)->isEnabled());
    EXPECT_EQ(f.Label_chemin_fichier_texte(4)->Caption(), choisi);
    // The slot file is written at once, without waiting for Retour.
    EXPECT_EQ(readFile("fichier_texte4.tpq"), "\"" + choisi.toUtf8() + "\",\"quiz.solfege\"\r\n");
    // One row's actions never touch another row.
    EXPECT_EQ(readFile("fichier_texte3.tpq"), "\"\",\"\"\r\n");
    EXPECT_EQ(f.Check_fichier_texte(3)->Caption(), "");
}

TEST_F(Form1Test, ChoosingAFileTicksASetButUntickedSlot)
{
    installationComplete({});
    emplacement(2, "\"/q/Jazz.txt\",\"Jazz\"\r\n");
    writeFile("textes/Blues", "x");
    Form1 &f = outil();
    // The slot has a path but is not ticked in the themes file, which installationComplete left
    // all "non".
    ASSERT_EQ(f.Check_fichier_texte(2)->Value(), 0);
    f.setChoixFichier(
        [this](const QString &) { return std::optional<QString>(path("textes/Blues")); });
    f.Command_ouvrir_texte(2)->setValue(true);
    EXPECT_EQ(f.Check_fichier_texte(2)->Value(), 1);
    // A name without a dot is its own title.
    EXPECT_EQ(f.Check_fichier_texte(2)->Caption(), "Blues");
}

TEST_F(Form1Test, CancellingTheDialogChangesNothing)
{
    installationComplete({});
    Form1 &f = outil();
    const QString caption = f.Caption();
    // An empty optional is a cancelled dialog.
    f.setChoixFichier([](const QString &) { return std::optional<QString>(); });
    f.Command_ouvrir_texte(1)->setValue(true);
    EXPECT_EQ(f.Caption(), caption);
    EXPECT_EQ(f.Check_fichier_texte(1)->Caption(), "");
    EXPECT_FALSE(f.Check_fichier_texte(1)->isEnabled());
    EXPECT_EQ(readFile("fichier_texte.tpq"), "\"\",\"\"\r\n");
}

TEST_F(Form1Test, AFileThatCannotBeOpenedOrHeldIsRefused)
{
    installationComplete({});
    writeFile("textes/Dit \"oui\".txt", "x");
    writeFile("textes/\u266B.txt", "x");
    // The three refusals are a missing file, a name containing a double quote, which the quoted
    // record cannot hold, and a name containing U+266B.
    const QString refuses[] = {path("textes/Absent.txt"), path("textes/Dit \"oui\".txt"),
                               path("textes/\u266B.txt")};
    for (const QString &chemin : refuses) {
        m_messages.clear();
        Form1 &f = outil();
        f.setChoixFichier([&](const QString &) { return std::optional<QString>(chemin); });
        f.Command_ouvrir_texte(5)->setValue(true);
        ASSERT_EQ(m_messages.size(), 1u) << chemin.toStdString();
        EXPECT_EQ(m_messages[0].text, "Impossible d'ouvrir le fichier: " + chemin);
        EXPECT_EQ(m_messages[0].style, vbOKOnly);
        EXPECT_EQ(m_messages[0].title, "Tempelgestion");
        // The window caption still takes the chosen file's name even though the file is refused.
        EXPECT_EQ(f.Caption(), QFileInfo(chemin).fileName());
        EXPECT_EQ(f.Check_fichier_texte(5)->Caption(), "");
        EXPECT_EQ(f.Label_chemin_fichier_texte(5)->Caption(), "");
        EXPECT_EQ(readFile("fichier_texte5.tpq"), "\"\",\"\"\r\n");
        recharger();
    }
}

TEST_F(Form1Test, UntickingASlotEmptiesItInTheWindowOnly)
{
    installationComplete({"fichier_texte6"});
    emplacement(6, "\"/q/Jazz.txt\",\"Jazz\"\r\n");
    Form1 &f = outil();
    // Unticking empties and disables the row in the window; the slot file keeps its record until
    // the next save.
    f.Check_fichier_texte(6)->setValue(0);
    EXPECT_EQ(f.Check_fichier_texte(6)->Caption(), "");
    EXPECT_EQ(f.Label_chemin_fichier_texte(6)->Caption(), "");
    EXPECT_FALSE(f.Check_fichier_texte(6)->isEnabled());
    EXPECT_EQ(readFile("fichier_texte6.tpq"), "\"/q/Jazz.txt\",\"Jazz\"\r\n");
}

// ---- Score clearing and download page ----

TEST_F(Form1Test, ClearingScoresAsksFirstAndDeletesOnlyItsOwnFile)
{
    writeFile("Scoresquestion.tpq", "q");
    writeFile("Scorestemps.tpq", "t");
    Form1 &f = outil();
    // m_reponse is the button the recorded message box answers with. Cancel deletes nothing.
    m_reponse = vbCancel;
    f.Command_supprimer_questions->setValue(true);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text,
              QString::fromUtf8("Les scores seront effacés si vous cliquez sur "
                                "OK!\r\nIl ne sera plus possible de les récupérer."));
    // 65 is vbOKCancel (1) plus vbInformation (64).
    EXPECT_EQ(m_messages[0].style, 65);
    EXPECT_EQ(m_messages[0].title, "Attention!");
    EXPECT_TRUE(exists("Scoresquestion.tpq"));
    m_reponse = vbOK;
    f.Command_supprimer_questions->setValue(true);
    EXPECT_FALSE(exists("Scoresquestion.tpq"));
    EXPECT_TRUE(exists("Scorestemps.tpq"));
    // No file left: nothing to say.
    f.Command_supprimer_questions->setValue(true);
    EXPECT_EQ(m_messages.size(), 3u);
    f.Command_supprimer_temps->setValue(true);
    EXPECT_FALSE(exists("Scorestemps.tpq"));
}

TEST_F(Form1Test, WithoutABrowserTheAddressIsGiven)
{
    // A missing registry value and a lone quote both leave no program to start.
    for (const std::optional<QString> &valeur :
         {std::optional<QString>(), std::optional<QString>("\"")}) {
        m_messages.clear();
        // The same answer is given for any root, key and name.
        setRegistryAnswerer([&](RegistryRoot, const QString &, const QString &) { return valeur; });
        outil().Command_telecharger->setValue(true);
        ASSERT_EQ(m_messages.size(), 1u);
        EXPECT_EQ(
            m_messages[0].text,
            QString::fromUtf8("Le navigateur ne peut pas être trouvé. Veuillez le lancer depuis "
                              "le menu Démarrer en utilisant l'adresse ") +
                kAdresseTelechargement);
        EXPECT_EQ(m_messages[0].style, vbExclamation);
        EXPECT_EQ(m_messages[0].title, "Erreur!");
        EXPECT_TRUE(m_demarrages.empty());
    }
}

TEST_F(Form1Test, TheBrowserIsStartedOnTheDownloadPage)
{
    // A shell script made executable by its owner stands in for a browser whose path contains a
    // space.
    writeFile("Mon navigateur", "#!/bin/sh\n");
    const QString programme = path("Mon navigateur");
    QFile::setPermissions(programme, QFile::permissions(programme) | QFileDevice::ExeOwner);
    struct Cas {
        QString valeur;
        QString programme;
        QStringList arguments;
    };
    // The quoted path is kept whole, and "%1" or "%u" is replaced by the address. "/bin/sh -c %u"
    // is split into the program /bin/sh and the arguments "-c" and the address.
    const Cas cas[] = {
        {"\"" + programme + "\" -osint -url \"%1\"", programme, {kAdresseTelechargement}},
        {"\"" + programme + "\" --nouvelle %u", programme, {kAdresseTelechargement}},
        {QStringLiteral("/bin/sh -c %u"),
         QStringLiteral("/bin/sh"),
         {"-c", kAdresseTelechargement}}};
    for (const Cas &c : cas) {
        m_demarrages.clear();
        m_arguments.clear();
        setRegistryAnswerer([&](RegistryRoot root, const QString &key, const QString &name) {
            EXPECT_EQ(root, RegistryRoot::ClassesRoot);
            EXPECT_EQ(key, "HTTP\\Shell\\Open\\command");
            EXPECT_EQ(name, "");
            return std::optional<QString>(c.valeur);
        });
        outil().Command_telecharger->setValue(true);
        ASSERT_EQ(m_demarrages.size(), 1u) << c.valeur.toStdString();
        EXPECT_EQ(m_demarrages[0], c.programme) << c.valeur.toStdString();
        EXPECT_EQ(m_arguments[0], c.arguments) << c.valeur.toStdString();
    }
    // A program that is nowhere is not started, and nothing is said.
    m_demarrages.clear();
    // The named program cannot be found, so nothing is started and no message is shown.
    setRegistryAnswerer([](RegistryRoot, const QString &, const QString &) {
        return std::optional<QString>("navigateur-introuvable-xyz %u");
    });
    outil().Command_telecharger->setValue(true);
    EXPECT_TRUE(m_demarrages.empty());
    EXPECT_TRUE(m_messages.empty());
}

// ---- Files that are not what they should be ----

TEST_F(Form1Test, ReadsItsFilesFromRegularFilesOnly)
{
    installationComplete({});
    // Each read builds a new window, so the file under test is read again each time.
    const auto outilNeuf = [this]() -> Form1 & {
        recharger();
        return outil();
    };
    // Each entry gives a file, its content, what the window shows when reading it, what it shows
    // without it (the 999 default, an empty slot "|" or no title), and the reader that produces
    // that text.
    expectReadersWithstandHostileFiles(
        m_folder.path(), {{"the settings", "KSV.tpq", "\"temps\"\r\n\"42\"\r\n", "42", "999",
                           [&] { return outilNeuf().Text_nombre_questions->Text(); }},
                          {"a slot file", "fichier_texte3.tpq", "\"/q/Jazz.txt\",\"Jazz\"\r\n",
                           "/q/Jazz.txt|Jazz", "|",
                           [&] {
                               Form1 &f = outilNeuf();
                               return f.Label_chemin_fichier_texte(3)->Caption() + "|" +
                                      f.Check_fichier_texte(3)->Caption();
                           }},
                          {"the chosen question file", "textes/Blues.txt", "\"Q\"\r\n", "Blues", "",
                           [&] {
                               Form1 &f = outilNeuf();
                               f.setChoixFichier([this](const QString &) {
                                   return std::optional(path("textes/Blues.txt"));
                               });
                               f.Command_ouvrir_texte(5)->setValue(true);
                               return f.Check_fichier_texte(5)->Caption();
                           },
                           false, false}});
}

// A record that cannot be written stops the save before any file is written, saying why.
TEST_F(Form1Test, RetourChecksEveryRecordBeforeItWritesAny)
{
    installationComplete({});
    Form1 &f = outil();
    f.Show();
    // A quote in slot 6's path makes its record impossible to write. The question count is changed
    // too, so an unchanged KSV.tpq proves that nothing was written.
    f.Label_chemin_fichier_texte(6)->setCaption("/q/Dit \"oui\".txt");
    f.Text_nombre_questions->setText("42");
    f.Image_quitter_Click();
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text,
              QString::fromUtf8("Impossible d'enregistrer le fichier fichier_texte6.tpq : le texte "
                                "« /q/Dit \"oui\".txt » contient un guillemet (\"), qui ne peut "
                                "pas être enregistré."));
    EXPECT_EQ(readFile("KSV.tpq"), kReglagesLivres);
    EXPECT_TRUE(f.isVisible());
}
