// The udev rules name exactly the keyboards of the device catalogue, with
// uaccess: the one that lets a normal user open the keyboard (hidraw), and
// the optional one that lets the user read its own key events (only its
// input event nodes). The evdev key source looks for the same IDs.
#include "shell/input/evdev_key_input.h"

#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

class TestUdevRule : public QObject
{
    Q_OBJECT

private slots:
    void ruleMatchesTheCatalogue_data();
    void ruleMatchesTheCatalogue();
    void evdevSourceLooksForTheCataloguesKeyboard();
};

void TestUdevRule::ruleMatchesTheCatalogue_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("match");  // what comes before the IDs
    QTest::newRow("hidraw") << QStringLiteral(ZR_UDEV_RULE) << QStringLiteral(R"re(SUBSYSTEM=="hidraw", )re");
    QTest::newRow("input nodes") << QStringLiteral(ZR_UDEV_INPUT_RULE)
                                 << QStringLiteral(R"re(SUBSYSTEM=="input", KERNEL=="event\*", )re");
}

void TestUdevRule::ruleMatchesTheCatalogue()
{
    QFETCH(QString, path);
    QFETCH(QString, match);
    QSettings catalogue(QStringLiteral(ZR_CATALOGUE), QSettings::IniFormat);
    const int total = catalogue.value("common/total").toInt();
    QVERIFY(total >= 1);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList rules;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (!text.isEmpty() && !text.startsWith(QLatin1Char('#')))
            rules.append(text);
    }
    QCOMPARE(rules.size(), total);

    const QRegularExpression rule(QLatin1Char('^') + match
                                  + QStringLiteral(R"re(ATTRS\{idVendor\}=="([0-9a-f]{4})", )re"
                                                   R"re(ATTRS\{idProduct\}=="([0-9a-f]{4})", TAG\+="uaccess"$)re"));
    for (int i = 0; i < total; ++i) {
        const QRegularExpressionMatch m = rule.match(rules.at(i));
        QVERIFY2(m.hasMatch(), qPrintable(rules.at(i)));
        const QString group = QString::number(i) + QLatin1Char('/');
        QCOMPARE(m.captured(1), catalogue.value(group + "vid").toString().toLower());
        QCOMPARE(m.captured(2), catalogue.value(group + "pid").toString().toLower());
    }
}

void TestUdevRule::evdevSourceLooksForTheCataloguesKeyboard()
{
    QSettings catalogue(QStringLiteral(ZR_CATALOGUE), QSettings::IniFormat);
    QCOMPARE(catalogue.value("0/vid").toString().toUInt(nullptr, 16), uint(EvdevKeyInput::kVendorId));
    QCOMPARE(catalogue.value("0/pid").toString().toUInt(nullptr, 16), uint(EvdevKeyInput::kProductId));
}

QTEST_GUILESS_MAIN(TestUdevRule)
#include "tst_udev_rule.moc"
