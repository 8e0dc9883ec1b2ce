// The program's icon file read without Qt's ICO plugin: the same images as
// that plugin gives, and for every file it cannot make sense of, nothing
// read past an end and Qt's own answer.
#include "shell/icon_file.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A picture with transparent and half-transparent pixels, so a difference
// in alpha handling shows.
QImage picture(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(220, 40, 90, 180));
    painter.setPen(QColor(20, 200, 240));
    painter.drawEllipse(QRectF(1, 1, side - 2, side - 2));
    return image;
}

template <typename T>
void put(QByteArray &bytes, T value)
{
    char raw[sizeof(T)];
    qToLittleEndian(value, raw);
    bytes.append(raw, sizeof(T));
}

struct Entry
{
    QByteArray image;
    quint32 length;  // as the directory says
    quint32 offset;  // as the directory says; 0 places it after the previous one
};

// An icon file whose directory says what `entries` say, followed by their
// images.
QByteArray iconFile(const QList<Entry> &entries, quint16 type = 1, quint16 count = 0xffff)
{
    QByteArray bytes;
    put<quint16>(bytes, 0);
    put<quint16>(bytes, type);
    put<quint16>(bytes, count == 0xffff ? quint16(entries.size()) : count);
    quint32 next = quint32(6 + 16 * entries.size());
    QByteArray images;
    for (const Entry &e : entries) {
        bytes.append(char(0)).append(char(0)).append(char(0)).append(char(0));
        put<quint16>(bytes, 1);
        put<quint16>(bytes, 32);
        put<quint32>(bytes, e.length);
        put<quint32>(bytes, e.offset ? e.offset : next);
        next += quint32(e.image.size());
        images += e.image;
    }
    return bytes + images;
}

Entry pngEntry(int side)
{
    const QByteArray png = encoded(picture(side), "PNG");
    return {png, quint32(png.size()), 0};
}

QString written(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("logo.ico"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(bytes);
    return path;
}

// Two icons show the same when they have the same sizes and, at each, the
// same pixels.
void compareIcons(const QIcon &ours, const QIcon &qts)
{
    QCOMPARE(ours.isNull(), qts.isNull());
    QCOMPARE(ours.availableSizes(), qts.availableSizes());
    for (const QSize &size : qts.availableSizes())
        QCOMPARE(ours.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
                 qts.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32));
}

} // namespace

class TestIconFile : public QObject
{
    Q_OBJECT

private slots:
    void pngIconsReadAsQtReadsThem_data();
    void pngIconsReadAsQtReadsThem();
    void otherFilesGoToQtsReader_data();
    void otherFilesGoToQtsReader();
    void missingOrHugeFileAsQtReadsIt();

private:
    QTemporaryDir dir;
};

void TestIconFile::pngIconsReadAsQtReadsThem_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("images");
    QTest::newRow("the program's icon") << QStringLiteral(ZR_PROGRAM_ICON) << 5;
    QTest::newRow("three sizes") << QString() << 3;
}

void TestIconFile::pngIconsReadAsQtReadsThem()
{
    QFETCH(QString, path);
    QFETCH(int, images);
    if (path.isEmpty())
        path = written(dir, iconFile({pngEntry(16), pngEntry(32), pngEntry(48)}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(IconFile::pngImages(file.readAll()).size(), images);
    const QIcon ours = IconFile::read(path);
    QCOMPARE(ours.availableSizes().size(), images);
    compareIcons(ours, QIcon(path));
}

void TestIconFile::otherFilesGoToQtsReader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const Entry png = pngEntry(16);
    const quint32 fileEnd = quint32(6 + 16 + png.image.size());
    QByteArray garbled = png.image;
    garbled.replace(16, 16, QByteArray(16, 'x'));

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header cut short") << iconFile({}).left(4);
    QTest::newRow("no images") << iconFile({});
    QTest::newRow("a cursor file") << iconFile({png}, 2);
    QTest::newRow("more images than entries") << iconFile({png}, 1, 3);
    QTest::newRow("entry cut short") << iconFile({png}).left(6 + 10);
    QTest::newRow("image past the end") << iconFile({{png.image, quint32(png.image.size()), fileEnd - 8}});
    QTest::newRow("length past the end") << iconFile({{png.image, quint32(png.image.size()) + 1, 0}});
    QTest::newRow("offset past the end") << iconFile({{png.image, 8, fileEnd + 100}});
    QTest::newRow("offset and length wrap around")
        << iconFile({{png.image, 0xffffff00u, 0x200u}});
    QTest::newRow("a PNG signature, then garbage") << iconFile({{garbled, quint32(garbled.size()), 0}});
    QTest::newRow("PNG and bitmap mixed")
        << iconFile({png, {encoded(picture(32), "BMP").mid(14), quint32(encoded(picture(32), "BMP").size() - 14), 0}});
    // What Qt writes: bitmaps, which Qt's reader decodes.
    QTest::newRow("bitmaps") << encoded(picture(32), "ICO");
}

void TestIconFile::otherFilesGoToQtsReader()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(IconFile::pngImages(bytes).isEmpty());
    const QString path = written(dir, bytes);
    QVERIFY(!path.isEmpty());
    compareIcons(IconFile::read(path), QIcon(path));
}

void TestIconFile::missingOrHugeFileAsQtReadsIt()
{
    // A missing file still gives Qt's icon that is not null, which the
    // tray needs to show at all.
    const QString missing = dir.filePath(QStringLiteral("missing.ico"));
    compareIcons(IconFile::read(missing), QIcon(missing));

    QByteArray huge = iconFile({pngEntry(16)});
    huge.resize(IconFile::kMaxFileSize + 1);
    const QString path = written(dir, huge);
    QVERIFY(!IconFile::pngImages(huge).isEmpty());
    compareIcons(IconFile::read(path), QIcon(path));
}

QTEST_MAIN(TestIconFile)
#include "tst_icon_file.moc"
