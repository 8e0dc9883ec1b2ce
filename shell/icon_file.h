#pragma once
#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

// The program's icon file (.ico). Ours holds PNG images only, and those are
// read here: Qt's ICO plugin decodes each embedded PNG without naming its
// format, which opens every image plugin to probe it (the GIF and JPEG
// plugins and libjpeg, at start, for an icon made of PNGs).
namespace IconFile {

// Larger than any icon: such a file is left to Qt's reader.
constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;

// The icon at `path`. A missing or unreadable file, and anything that is not
// an icon file of PNGs, give what Qt's reader gives.
QIcon read(const QString &path);

// The images of an icon file's bytes in the file's order, when every one of
// them is a PNG that decodes; otherwise none.
QList<QImage> pngImages(const QByteArray &bytes);

} // namespace IconFile
