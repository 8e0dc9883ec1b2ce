// The font list read ahead on its own thread: afterwards the main thread's
// Qt holds every font the system's configuration lists, read by fontconfig
// apart from Qt, and measures text with a real font.
#include "shell/font_warmup.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QtTest>

#include <fontconfig/fontconfig.h>

namespace {

// The family names the system's configuration lists, read into a
// configuration of the test's own, apart from the process's current one.
QSet<QString> systemFamilies()
{
    QSet<QString> families;
    FcConfig *config = FcInitLoadConfigAndFonts();
    FcPattern *pattern = FcPatternCreate();
    FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet *fonts = config ? FcFontList(config, pattern, objects) : nullptr;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8 *family = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch)
            families.insert(QString::fromUtf8(reinterpret_cast<const char *>(family)));
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    if (config)
        FcConfigDestroy(config);
    return families;
}

} // namespace

class FontWarmupTest : public QObject
{
    Q_OBJECT

private slots:
    // The process's first use of fonts: Qt reads its font list only once.
    void qtSeesEveryFontAfterTheReading()
    {
        { const FontWarmup warmup; }
        const QStringList qtFamilies = QFontDatabase::families();
        QFont font;
        font.setPixelSize(17);
        const qreal height = QFontMetricsF(font).height();

        const QSet<QString> expected = systemFamilies();
        QVERIFY2(!expected.isEmpty(), "this machine lists no fonts");
        for (const QString &family : expected)
            QVERIFY2(qtFamilies.contains(family), qPrintable(family));
        QVERIFY(height > 0);
    }
};

QTEST_MAIN(FontWarmupTest)
#include "tst_font_warmup.moc"
