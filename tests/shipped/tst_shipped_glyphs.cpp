// Every text of every shipped language pack is drawn in the font the pack
// names without a missing-glyph box, with the fallback fonts the system
// offers for what that font lacks, as the scene draws it.

#include "shipped_tree.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QTextLayout>
#include <QtTest>

using namespace shipped;

class TestShippedGlyphs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The program adds the Persian font beside it at start.
        QVERIFY(QFontDatabase::addApplicationFont(runtimeFile(QStringLiteral("IRANSansX-Regular.ttf"))) >= 0);
    }

    void everyTextHasItsGlyphs_data()
    {
        QTest::addColumn<QString>("path");
        const QDir folder(runtimeFile(QStringLiteral("modules/i18n")));
        const QStringList packs = folder.entryList({QStringLiteral("lang_*.ini")}, QDir::Files);
        QVERIFY(packs.size() >= 4);
        for (const QString& name : packs)
            QTest::newRow(qPrintable(name)) << folder.filePath(name);
    }

    void everyTextHasItsGlyphs()
    {
        QFETCH(QString, path);
        QSettings pack(path, QSettings::IniFormat);
        const QString family = pack.value(QStringLiteral("font/family")).toString();
        QVERIFY(!family.isEmpty());
        QStringList texts;
        const int total = pack.value(QStringLiteral("font/total")).toInt();
        for (int k = 1; k <= total; ++k)
            texts << pack.value(QStringLiteral("strings/%1").arg(k)).toString();
        for (int i = 0; i < 4; ++i)
            texts << pack.value(QStringLiteral("msg/%1").arg(i)).toString();

        // The scene's themed text: bold, at both text sizes.
        for (const int size : {11, 12}) {
            QFont font(family);
            font.setPixelSize(size);
            font.setBold(true);
            for (const QString& text : texts) {
                QTextLayout layout(text, font);
                layout.beginLayout();
                layout.createLine();
                layout.endLayout();
                for (const QGlyphRun& run : layout.glyphRuns())
                    for (const quint32 glyph : run.glyphIndexes())
                        QVERIFY2(glyph != 0, qPrintable(QStringLiteral("a box in \"%1\" (%2)")
                                                            .arg(text, run.rawFont().familyName())));
            }
        }
    }
};

QTEST_MAIN(TestShippedGlyphs)
#include "tst_shipped_glyphs.moc"
