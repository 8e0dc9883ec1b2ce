// Skin pictures through the provider: decoded into the format the scene
// draws from, refused outside the skin folder or when too large, and files
// that are missing, cut short or not pictures give no picture. The scene's
// "file:modules/img/..." names reach the provider, other names do not.
#include "bridge/skin_images.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestSkinImages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void decodesForDrawing_data();
    void decodesForDrawing();
    void badFilesGiveNoPicture_data();
    void badFilesGiveNoPicture();
    void scaledOnRequest();
    void onlySkinFileNamesAreIntercepted_data();
    void onlySkinFileNamesAreIntercepted();
    void sceneImagesGoThroughTheProvider();
    void customBackgroundIsDecodedAtWindowSize();

private:
    QTemporaryDir dir;
    QString previous;
};

namespace {

void writePng(const QString &path, const QImage &image)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVERIFY2(image.save(path, "PNG"), qPrintable(path));
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// 4 x 2, with half-transparent and fully transparent pixels.
QImage translucent()
{
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(qRgba(200, 100, 50, 255));
    image.setPixel(0, 0, qRgba(255, 0, 0, 128));
    image.setPixel(1, 0, qRgba(10, 20, 30, 0));
    image.setPixel(3, 1, qRgba(0, 255, 255, 1));
    return image;
}

QImage opaque()
{
    QImage image(3, 3, QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    image.setPixel(2, 2, qRgb(250, 128, 7));
    return image;
}

} // namespace

void TestSkinImages::initTestCase()
{
    QVERIFY(dir.isValid());
    previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    writePng("modules/img/skin1/translucent.png", translucent());
    writePng("modules/img/skin1/opaque.png", opaque());
    writePng("modules/img/skin1/wide.png", QImage(SkinImageProvider::kMaxSide + 1, 1, QImage::Format_RGB32));
    writePng("modules/outside.png", opaque());
    QFile whole("modules/img/skin1/translucent.png");
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QByteArray png = whole.readAll();
    writeBytes("modules/img/skin1/cut.png", png.left(png.size() / 2));
    writeBytes("modules/img/skin1/header_only.png", png.left(8));
    writeBytes("modules/img/skin1/text.png", "not a picture at all\n");
    writeBytes("modules/img/skin1/empty.png", QByteArray());
}

void TestSkinImages::cleanupTestCase()
{
    QDir::setCurrent(previous);
}

void TestSkinImages::decodesForDrawing_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("format");
    QTest::newRow("with alpha: premultiplied")
        << "skin1/translucent.png" << int(QImage::Format_ARGB32_Premultiplied);
    QTest::newRow("opaque: no alpha") << "skin1/opaque.png" << int(QImage::Format_RGB32);
    QTest::newRow("a name that stays inside") << "skin1/./sub/../opaque.png" << int(QImage::Format_RGB32);
}

void TestSkinImages::decodesForDrawing()
{
    QFETCH(QString, id);
    QFETCH(int, format);
    SkinImageProvider provider;
    QSize size;
    const QImage image = provider.requestImage(id, &size, QSize());
    QVERIFY(!image.isNull());
    QCOMPARE(int(image.format()), format);
    // The same pixels Qt's own loader would draw.
    const QImage expected = QImage(provider.fileFor(id)).convertToFormat(QImage::Format(format));
    QCOMPARE(image, expected);
    QCOMPARE(size, expected.size());
}

void TestSkinImages::badFilesGiveNoPicture_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("missing") << "skin1/missing.png";
    QTest::newRow("cut short") << "skin1/cut.png";
    QTest::newRow("signature only") << "skin1/header_only.png";
    QTest::newRow("not a picture") << "skin1/text.png";
    QTest::newRow("empty file") << "skin1/empty.png";
    QTest::newRow("wider than any skin") << "skin1/wide.png";
    QTest::newRow("a folder") << "skin1";
    QTest::newRow("empty name") << "";
    QTest::newRow("parent folder") << "../outside.png";
    QTest::newRow("parent folder inside") << "skin1/../../outside.png";
    QTest::newRow("absolute") << QDir::current().absoluteFilePath("modules/outside.png");
    QTest::newRow("backslash") << "skin1\\..\\..\\outside.png";
}

void TestSkinImages::badFilesGiveNoPicture()
{
    QFETCH(QString, id);
    SkinImageProvider provider;
    QSize size(-7, -7);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^skin picture"));
    QVERIFY(provider.requestImage(id, &size, QSize()).isNull());
}

void TestSkinImages::scaledOnRequest()
{
    SkinImageProvider provider;
    const struct
    {
        QSize requested;
        QSize decoded;
    } cases[] = {
        {QSize(2, 0), QSize(2, 1)},   // width given: the height keeps the ratio
        {QSize(0, 1), QSize(2, 1)},   // height given
        {QSize(8, 8), QSize(8, 8)},   // both: exactly that
        {QSize(-1, -1), QSize(4, 2)}, // none: as stored
    };
    for (const auto &c : cases) {
        QSize size;
        const QImage image = provider.requestImage("skin1/translucent.png", &size, c.requested);
        QCOMPARE(image.size(), c.decoded);
        QCOMPARE(size, QSize(4, 2));  // the stored size, as Qt's loader reports it
        QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    }
}

void TestSkinImages::onlySkinFileNamesAreIntercepted_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expected");
    const int image = QQmlAbstractUrlInterceptor::UrlString;
    QTest::newRow("a skin picture") << "file:modules/img/skin2/frame/web_0.png" << image
                                    << "image://skin/skin2/frame/web_0.png";
    QTest::newRow("the window icon") << "file:modules/img/skin1/logo.ico" << image
                                     << "image://skin/skin1/logo.ico";
    QTest::newRow("a user's picture") << "file:///home/u/modules/img/p.png" << image
                                      << "file:///home/u/modules/img/p.png";
    QTest::newRow("another data folder") << "file:modules/media/00.mp3" << image
                                         << "file:modules/media/00.mp3";
    QTest::newRow("a name that only starts alike") << "file:modules/imgs/p.png" << image
                                                   << "file:modules/imgs/p.png";
    QTest::newRow("a host") << "file://server/modules/img/p.png" << image
                            << "file://server/modules/img/p.png";
    QTest::newRow("the scene's resources") << "qrc:/modules/img/p.png" << image
                                           << "qrc:/modules/img/p.png";
    QTest::newRow("a scene file") << "file:modules/img/Page.qml" << int(QQmlAbstractUrlInterceptor::QmlFile)
                                  << "file:modules/img/Page.qml";
}

void TestSkinImages::onlySkinFileNamesAreIntercepted()
{
    QFETCH(QString, url);
    QFETCH(int, type);
    QFETCH(QString, expected);
    SkinUrlInterceptor interceptor;
    QCOMPARE(interceptor.intercept(QUrl(url), QQmlAbstractUrlInterceptor::DataType(type)).toString(),
             expected);
}

void TestSkinImages::sceneImagesGoThroughTheProvider()
{
    QQmlEngine engine;
    installSkinImages(engine);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\n"
                      "Item {\n"
                      "    property alias shown: shown\n"
                      "    property alias wide: wide\n"
                      "    Image { id: shown; source: \"file:modules/img/skin1/translucent.png\" }\n"
                      // Qt's own loader would show this one; the provider refuses it.
                      "    Image { id: wide; source: \"file:modules/img/skin1/wide.png\" }\n"
                      "}\n",
                      QUrl("qrc:/test/scene.qml"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^skin picture too large"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Failed to get image from provider"));
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto *shown = root->property("shown").value<QQuickItem *>();
    auto *wide = root->property("wide").value<QQuickItem *>();
    QVERIFY(shown && wide);
    QTRY_COMPARE(shown->property("status").toInt(), 1);  // Image.Ready
    QCOMPARE(shown->property("sourceSize").toSize(), QSize(4, 2));
    // The scene reads back the name it set.
    QCOMPARE(shown->property("source").toUrl(), QUrl("file:modules/img/skin1/translucent.png"));
    QTRY_COMPARE(wide->property("status").toInt(), 3);  // Image.Error
}

void TestSkinImages::customBackgroundIsDecodedAtWindowSize()
{
    // Three times the window each way, in a folder of the user's.
    writePng("home/wall.png", QImage(3000, 1800, QImage::Format_RGB32));
    QQmlEngine engine;
    installSkinImages(engine);
    QQmlContext *context = engine.rootContext();
    context->setContextProperty("isCustomBackground", true);
    context->setContextProperty("isMainBackground", true);
    context->setContextProperty("sourceCustomBackground",
                                QUrl::fromLocalFile(QDir::current().absoluteFilePath("home/wall.png")));
    for (const char *name : {"sourceBackground_main", "sourceBackground", "sourceFrameBackground"})
        context->setContextProperty(name, QUrl());
    QQmlComponent component(&engine, QUrl("qrc:/modules/qml/basic/Environment.qml"));
    std::unique_ptr<QObject> environment(component.create());
    QVERIFY2(environment, qPrintable(component.errorString()));
    auto *background = environment->findChild<QQuickItem *>("backgroundImage");
    QVERIFY(background);
    background->setVisible(true);
    QTRY_COMPARE(background->property("status").toInt(), 1);  // Image.Ready
    QCOMPARE(background->implicitWidth(), 1000.0);
    QCOMPARE(background->implicitHeight(), 600.0);
}

QTEST_MAIN(TestSkinImages)
#include "tst_skin_images.moc"
