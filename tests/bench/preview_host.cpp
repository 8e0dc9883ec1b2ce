// The benchmark host of the lighting preview: the colour page's picture
// area with the shipped layout, running one effect in a QQuickWidget window
// the way the program shows it. Run from a runtime folder (skins, layout):
//   bench_preview_host --effect 2 --speed 1 [--brightness 7] [--color 7]
//       [--press-ms 200] [--warmup-ms 3000] [--measure-ms 10000]
//       [--shots prefix --shot-ms 1000,1300]
// Prints the steps the controller took over the measuring window against
// the steps its timer table asks for; key presses go through the
// controller's detectKeyboard, cycling over the layout's keys.
#include "bridge/effect_controler.h"
#include "bridge/effect_engine.h"
#include "bridge/preview_types.h"
#include "data/hardware_definition.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTimer>
#include <QUrl>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser args;
    const QCommandLineOption effect("effect", "effect type", "n", "2");
    const QCommandLineOption speed("speed", "speed level 0..7", "n", "4");
    const QCommandLineOption brightness("brightness", "brightness level", "n", "7");
    const QCommandLineOption color("color", "colour index, 7 = LOOP", "n", "7");
    const QCommandLineOption pressMs("press-ms", "a key press every n ms (0: none)", "n", "0");
    const QCommandLineOption warmupMs("warmup-ms", "before measuring", "n", "3000");
    const QCommandLineOption measureMs("measure-ms", "measuring window", "n", "10000");
    const QCommandLineOption shots("shots", "save window pictures as <prefix>-<i>.png", "prefix");
    const QCommandLineOption shotMs("shot-ms", "when to take them, ms after start", "list", "1000,1300");
    args.addOptions({effect, speed, brightness, color, pressMs, warmupMs, measureMs, shots, shotMs});
    args.addHelpOption();
    args.process(app);

    registerPreviewTypes();
    QQuickWidget view;
    view.setResizeMode(QQuickWidget::SizeViewToRootObject);
    view.setSource(QUrl(QStringLiteral("qrc:/bench/preview_host.qml")));
    QObject *root = view.rootObject();
    if (!root) {
        std::fprintf(stderr, "the host scene did not load\n");
        return 1;
    }
    auto *controller = qvariant_cast<EffectControler *>(root->property("controller"));
    auto *model = qvariant_cast<QObject *>(root->property("model"));
    const QVariantList hwDef = HardwareDefinition().loadHWDef(0);
    if (hwDef.size() < 8) {
        std::fprintf(stderr, "no key layout in ./modules/setting/HWDef.bin\n");
        return 1;
    }
    QMetaObject::invokeMethod(model, "initUI", Q_ARG(QVariant, QVariant(hwDef)));
    const int type = args.value(effect).toInt(nullptr, 0);
    controller->setSpeedLevel(args.value(speed).toInt());
    controller->setBrightnessLevel(args.value(brightness).toInt());
    controller->setColorIndex(args.value(color).toInt());
    view.show();
    controller->play(type);

    // Key presses over the layout's keys, in layout order.
    QTimer presses;
    int nextKey = 0;
    const int keys = hwDef.value(0).toInt();
    QObject::connect(&presses, &QTimer::timeout, [&] {
        const int code = hwDef.value(2 + 6 * nextKey + 5).toInt();
        controller->detectKeyboard(true, code);
        controller->detectKeyboard(false, code);
        nextKey = (nextKey + 1) % std::max(keys, 1);
    });
    if (args.value(pressMs).toInt() > 0)
        presses.start(args.value(pressMs).toInt());

    // A speed change restarts the count; none happens here, so the steps of
    // the window are the difference of two readings.
    QElapsedTimer clock;
    clock.start();
    qint64 steps0 = 0, t0 = 0;
    const int warmup = args.value(warmupMs).toInt();
    const int window = args.value(measureMs).toInt();
    QTimer::singleShot(warmup, Qt::PreciseTimer, [&] {
        steps0 = controller->stepsTaken();
        t0 = clock.nsecsElapsed();
        std::printf("measuring\n");
        std::fflush(stdout);
    });
    QTimer::singleShot(warmup + window, Qt::PreciseTimer, [&] {
        const qint64 steps = controller->stepsTaken() - steps0;
        const double seconds = (clock.nsecsElapsed() - t0) / 1e9;
        const int ms = controller->interval();
        const double wanted = ms > 0 ? seconds * 1000.0 / ms : 0.0;
        QObject *glow = model->findChild<QObject *>("glowLayer");
        const int redraws = QQmlProperty::read(glow, "redraws").toInt();
        const int opaque = QQmlProperty::read(glow, "opaqueLabels").toInt();
        std::printf("effect 0x%02X level %d: %lld steps in %.3f s, table %d ms = %.1f steps; "
                    "rate %.2f%% of the table; %d label redraws since start, %d labels opaque in the last\n",
                    type, controller->speedLevel(), steps, seconds, ms, wanted,
                    wanted > 0 ? 100.0 * double(steps) / wanted : 0.0, redraws, opaque);
        std::fflush(stdout);
        QApplication::quit();
    });

    if (args.isSet(shots)) {
        const QStringList at = args.value(shotMs).split(QLatin1Char(','));
        for (int i = 0; i < at.size(); ++i) {
            const QString file = QStringLiteral("%1-%2.png").arg(args.value(shots)).arg(i + 1);
            QTimer::singleShot(at[i].toInt(), Qt::PreciseTimer,
                               [&view, file] { view.grabFramebuffer().save(file); });
        }
    }
    return QApplication::exec();
}
