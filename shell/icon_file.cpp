#include "shell/icon_file.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>

namespace {

// ICONDIR: reserved (0), type (1 for an icon), image count; then one
// ICONDIRENTRY per image.
constexpr qsizetype kHeaderSize = 6;
enum HeaderField : qsizetype { HeaderReserved = 0, HeaderType = 2, HeaderCount = 4 };
constexpr quint16 kTypeIcon = 1;

// ICONDIRENTRY: width, height, colour count, reserved (one byte each),
// planes, bits per pixel (two bytes each), then the image's length and its
// offset from the start of the file.
constexpr qsizetype kEntrySize = 16;
enum EntryField : qsizetype { EntryLength = 8, EntryOffset = 12 };

constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";

template <typename T>
T field(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<T>(bytes.constData() + at);
}

} // namespace

namespace IconFile {

QList<QImage> pngImages(const QByteArray &bytes)
{
    if (bytes.size() < kHeaderSize || field<quint16>(bytes, HeaderReserved) != 0
        || field<quint16>(bytes, HeaderType) != kTypeIcon)
        return {};
    const quint16 count = field<quint16>(bytes, HeaderCount);
    if (count == 0 || kHeaderSize + qsizetype(count) * kEntrySize > bytes.size())
        return {};
    const QByteArrayView signature(kPngSignature, sizeof kPngSignature - 1);
    QList<QImage> images;
    images.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype entry = kHeaderSize + i * kEntrySize;
        const quint32 length = field<quint32>(bytes, entry + EntryLength);
        const quint32 offset = field<quint32>(bytes, entry + EntryOffset);
        if (offset > quint64(bytes.size()) || length > quint64(bytes.size()) - offset)
            return {};
        const QByteArrayView image(bytes.constData() + offset, qsizetype(length));
        if (!image.startsWith(signature))
            return {};
        // The format named and nothing guessed, so no image plugin is
        // asked whether it knows the bytes better.
        QByteArray data = QByteArray::fromRawData(image.data(), image.size());
        QBuffer buffer(&data);
        QImageReader reader(&buffer, QByteArrayLiteral("png"));
        reader.setAutoDetectImageFormat(false);
        QImage decoded = reader.read();
        if (decoded.isNull())
            return {};
        images.append(std::move(decoded));
    }
    return images;
}

QIcon read(const QString &path)
{
    // Read up to one byte past the limit: the size a file reports may not
    // be what it holds.
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.read(kMaxFileSize + 1) : QByteArray();
    const QList<QImage> images = bytes.size() <= kMaxFileSize ? pngImages(bytes) : QList<QImage>();
    if (images.isEmpty())
        return QIcon(path);
    QIcon icon;
    for (const QImage &image : images)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

} // namespace IconFile
