/*
 * Bridges Qt paths and byte arrays to the itemcore whole-file save and regular-file read calls,
 * and turns their outcomes into French messages or read statuses. A write goes to
 * itemcore::saveWholeFile or saveWholeFiles. resultOf maps a failure to a message: a non-regular
 * target has its own text. Otherwise the place is checked first (a folder at the path, a missing
 * parent folder), and only then is the system error number used through writeFailureReason. Reads
 * open a RegularFile, compare its size with the caller's bound, then ask for one byte past the
 * bound to catch a file that grew after the size check.
 */
#include "platform/wholefile.h"

#include "itemcore/regularfile.h"
#include "itemcore/wholesave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace platform {
namespace {
std::string localPath(const QString &path)
{
    // QFile::encodeName gives the path in the local file-name encoding, which is the form the
    // itemcore calls take as a std::string.
    return QFile::encodeName(path).toStdString();
}

QByteArray bytesOf(const std::string &data)
{
    // The size is passed explicitly, so zero bytes inside the data are kept instead of ending the
    // array.
    return QByteArray(data.data(), qsizetype(data.size()));
}

// The cause that the file's place shows by itself, before any error number is needed.
std::optional<QString> causeFromPlace(const QString &path)
{
    const QFileInfo info(path);
    // This is checked before any error number, so a folder in the file's place is named as such
    // whatever number the system reported.
    if (info.isDir())
        return QStringLiteral("un dossier porte déjà ce nom");
    // info.dir() is the parent folder; saving "/a/b/x.tpq" with no "/a/b" gives "le dossier /a/b
    // n'existe pas", with the separators native to the platform.
    if (!info.dir().exists())
        return QStringLiteral("le dossier %1 n'existe pas")
            .arg(QDir::toNativeSeparators(info.path()));
    return std::nullopt;
}

WriteResult failed(const QString &path, const QString &why)
{
    // Only the file name goes into the message, so "/q/KSV.tpq" blocked by a folder reads
    // "Impossible d'enregistrer le fichier KSV.tpq : un dossier porte déjà ce nom."
    return WriteResult::failure(QStringLiteral("Impossible d'enregistrer le fichier %1 : %2.")
                                    .arg(QFileInfo(path).fileName(), why));
}

WriteResult resultOf(const QString &path, const itemcore::SaveResult &saved)
{
    switch (saved.failure) {
    // Empty braces give a WriteResult with ok true and no error text.
    case itemcore::SaveResult::None: return {};
    case itemcore::SaveResult::NotRegular:
        return failed(path, QStringLiteral("ce nom désigne un périphérique, un tube ou un autre "
                                           "objet qui n'est pas un fichier ordinaire, et qui "
                                           "n'est pas remplacé"));
    // A system failure leaves the switch so that the place check below can overrule the error
    // number.
    case itemcore::SaveResult::System: break;
    }
    // The cause found from the place wins; the error number is used only when the place shows
    // nothing wrong.
    return failed(path, causeFromPlace(path).value_or(writeFailureReason(saved.error)));
}
} // namespace

QString writeFailureReason(int errorNumber)
{
    switch (errorNumber) {
    case EROFS: return QStringLiteral("le disque ou le dossier est en lecture seule");
    case EACCES:
    case EPERM: return QStringLiteral("vous n'avez pas le droit d'écrire dans ce dossier");
    case ENOSPC:
    case EDQUOT: return QStringLiteral("il n'y a plus de place sur le disque");
    case EISDIR: return QStringLiteral("un dossier porte déjà ce nom");
    case ENOENT:
    case ENOTDIR: return QStringLiteral("le dossier n'existe pas");
    case ELOOP: return QStringLiteral("les liens du chemin se renvoient l'un à l'autre sans fin");
    case ENAMETOOLONG:
        return QStringLiteral("le nom du fichier, ou celui que désigne son lien, est trop long");
    case EIO: return QStringLiteral("le disque ne répond pas (erreur de lecture ou d'écriture)");
    // Zero means that no error number was recorded for the failure.
    case 0: return QStringLiteral("le système n'a pas donné de raison");
    // Any number not named above is shown as it is, because the system's own text is English.
    default: return QStringLiteral("erreur du système n° %1").arg(errorNumber);
    }
}

WriteResult writeWholeFile(const QString &path, const QByteArray &bytes)
{
    // The view points into the caller's QByteArray without copying it, and it is used only during
    // this call.
    return resultOf(
        path, itemcore::saveWholeFile(
                  localPath(path), std::string_view(bytes.constData(), std::size_t(bytes.size()))));
}

WriteResult writeWholeFiles(const std::vector<std::pair<QString, QByteArray>> &files)
{
    // The local paths are converted once, in the same order as files, so that index i means the
    // same file in every vector.
    std::vector<std::string> paths;
    for (const auto &file : files)
        paths.push_back(localPath(file.first));
    // The string_views point into the QByteArrays held in files, which stays alive for the whole
    // call because it is taken by reference.
    std::vector<std::pair<std::string, std::string_view>> saves;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const QByteArray &bytes = files[i].second;
        saves.emplace_back(paths[i],
                           std::string_view(bytes.constData(), std::size_t(bytes.size())));
    }
    // saveWholeFiles sets this to the index of the save that failed; because saves follows the
    // order of files, files[failedAt] names that file in the message.
    std::size_t failedAt = 0;
    const itemcore::SaveResult saved = itemcore::saveWholeFiles(saves, &failedAt);
    return saved ? WriteResult{} : resultOf(files[failedAt].first, saved);
}

bool isReadableFile(const QString &path)
{
    // The file is opened only to test it; the open result is kept just long enough to ask
    // has_value().
    return itemcore::RegularFile::open(localPath(path)).has_value();
}

FileRead readWholeFile(const QString &path, qint64 maxBytes)
{
    // size defaults to 0 and bytes to empty, so only the Ok and TooLarge results carry them.
    const auto outcome = [](FileRead::Status status, qint64 size = 0, QByteArray bytes = {}) {
        return FileRead{status, std::move(bytes), size};
    };
    itemcore::OpenFailure why = itemcore::OpenFailure::None;
    auto file = itemcore::RegularFile::open(localPath(path), &why);
    // Only a missing file reads as Missing; every other open failure, such as a folder, pipe,
    // device or refused permission, reads as Unreadable.
    if (!file)
        return outcome(why == itemcore::OpenFailure::Missing ? FileRead::Missing
                                                             : FileRead::Unreadable);
    // With maxBytes 100, a 150-byte file returns TooLarge with size 150 without reading anything.
    if (file->size() > maxBytes)
        return outcome(FileRead::TooLarge, file->size());
    // One byte more than allowed tells a file that grew since it was opened.
    const auto data = file->read(std::size_t(maxBytes) + 1);
    // A read failure after a successful open is also reported as Unreadable.
    if (!data)
        return outcome(FileRead::Unreadable);
    // With maxBytes 100 and a file that grew to 130 bytes after the size check, the read asks for
    // 101 bytes, gets 101 and reports TooLarge with size 101, which is the amount read rather than
    // the file's real size.
    if (qint64(data->size()) > maxBytes)
        return outcome(FileRead::TooLarge, qint64(data->size()));
    return outcome(FileRead::Ok, qint64(data->size()), bytesOf(*data));
}

std::optional<QByteArray> readFileStart(const QString &path, qint64 maxBytes)
{
    // A negative maxBytes is clamped to 0 before the size_t cast; without the clamp the cast would
    // wrap around to a huge count.
    const auto data =
        itemcore::readFileStart(localPath(path), std::size_t(qMax<qint64>(0, maxBytes)));
    if (!data)
        return std::nullopt;
    return bytesOf(*data);
}

} // namespace platform
