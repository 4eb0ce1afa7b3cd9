/*
 * Reads picture files whole, up to kLargestPicture bytes, and decodes them only when the decoded
 * frames fit Qt's image allocation limit. readPicture gets the bytes through readPictureFile,
 * checks the size from the header with withinAllocationLimit, then decodes, scaled to fit when
 * asked.
 */
#include "platform/picturefile.h"

#include "platform/wholefile.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

namespace platform {

bool withinAllocationLimit(const QSize &size, QImage::Format format, qint64 frames)
{
    // The limit is in megabytes, so shifting by 20 gives bytes; zero turns the check off.
    const qint64 limit = qint64(QImageReader::allocationLimit()) << 20;
    if (limit == 0 || size.isEmpty())
        return true;
    // As Qt's reader counts: at least 32 bits a pixel, the depth a picture is drawn at.
    const qint64 depth =
        format == QImage::Format_Invalid
            ? 32
            : std::max<qint64>(32, QImage::toPixelFormat(format).bitsPerPixel());
    // Each row is padded to 32 bits: width 3 at 32 bits is 12 bytes a row, then times the height.
    const qint64 frame = (qint64(size.width()) * depth + 31) / 32 * 4 * size.height();
    // Dividing the limit, rather than multiplying the frames, keeps the product from overflowing;
    // a frame count below 1 counts as one.
    return frame <= limit && std::max<qint64>(frames, 1) <= limit / frame;
}

std::optional<QByteArray> readPictureFile(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    FileRead read = readWholeFile(path, kLargestPicture);
    if (read.status != FileRead::Ok)
        return std::nullopt;
    return std::move(read.bytes);
}

QImage readPicture(const QString &path, const QSize &within)
{
    const auto bytes = readPictureFile(path);
    if (!bytes)
        return {};
    QBuffer buffer;
    buffer.setData(*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid() && !withinAllocationLimit(size, reader.imageFormat(), 1))
        return {};
    // Both sizes must be known to scale, and the aspect ratio is kept: 400x200 within 100x100
    // gives 100x50.
    if (within.isValid() && size.isValid())
        reader.setScaledSize(size.scaled(within, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace platform
