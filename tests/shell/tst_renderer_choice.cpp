// The rule that picks the scene's renderer, over the facts a machine can
// present, and that the OpenGL probe runs only when the rule needs it.
#include "shell/renderer_choice.h"

#include <QtTest>

using RendererChoice::Renderer;

Q_DECLARE_METATYPE(Renderer)
Q_DECLARE_METATYPE(std::optional<Renderer>)

class TestRendererChoice : public QObject
{
    Q_OBJECT

private slots:
    void decide_data();
    void decide();
    void rememberedForItsGpuKeyOnly_data();
    void rememberedForItsGpuKeyOnly();
};

void TestRendererChoice::decide_data()
{
    QTest::addColumn<bool>("userChose");
    QTest::addColumn<bool>("mayHaveGpu");
    QTest::addColumn<bool>("glAvailable");
    QTest::addColumn<QString>("glRenderer");
    QTest::addColumn<Renderer>("expected");
    QTest::addColumn<bool>("probed");

    const QString intel = QStringLiteral("Mesa Intel(R) UHD Graphics 620 (KBL GT2)");
    QTest::newRow("user's choice beats everything") << true << true << true << intel << Renderer::UserChoice << false;
    QTest::newRow("user's choice, no GPU") << true << false << false << QString() << Renderer::UserChoice << false;
    QTest::newRow("no render node: no probe") << false << false << true << intel << Renderer::Software << false;
    QTest::newRow("no OpenGL at all") << false << true << false << QString() << Renderer::Software << true;
    QTest::newRow("empty renderer name") << false << true << true << QString() << Renderer::Software << true;
    QTest::newRow("llvmpipe") << false << true << true << QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)")
                              << Renderer::Software << true;
    QTest::newRow("softpipe") << false << true << true << QStringLiteral("softpipe") << Renderer::Software << true;
    QTest::newRow("classic swrast") << false << true << true << QStringLiteral("Software Rasterizer")
                                    << Renderer::Software << true;
    QTest::newRow("SwiftShader") << false << true << true << QStringLiteral("Google SwiftShader")
                                 << Renderer::Software << true;
    QTest::newRow("Windows without driver") << false << true << true << QStringLiteral("GDI Generic")
                                            << Renderer::Software << true;
    QTest::newRow("Intel") << false << true << true << intel << Renderer::OpenGL << true;
    // Names LLVM as its shader compiler: a GPU all the same.
    QTest::newRow("AMD radeonsi") << false << true << true
                                  << QStringLiteral("AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49)")
                                  << Renderer::OpenGL << true;
    QTest::newRow("NVIDIA") << false << true << true << QStringLiteral("NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2")
                            << Renderer::OpenGL << true;
    QTest::newRow("virtual machine with host GPU") << false << true << true
                                                   << QStringLiteral("virgl (Mesa Intel(R) UHD Graphics 620)")
                                                   << Renderer::OpenGL << true;
}

void TestRendererChoice::decide()
{
    QFETCH(bool, userChose);
    QFETCH(bool, mayHaveGpu);
    QFETCH(bool, glAvailable);
    QFETCH(QString, glRenderer);
    QFETCH(Renderer, expected);
    QFETCH(bool, probed);

    int probes = 0;
    const auto probe = [&]() -> std::optional<QString> {
        ++probes;
        if (!glAvailable)
            return std::nullopt;
        return glRenderer;
    };
    RendererChoice::Facts facts;
    facts.userChose = userChose;
    facts.mayHaveGpu = mayHaveGpu;
    QCOMPARE(RendererChoice::decide(facts, probe), expected);
    QCOMPARE(probes, probed ? 1 : 0);
}

// A decision comes back only for the GPU key it was kept for; a missing,
// foreign or broken file gives none, and nothing is kept without a key.
void TestRendererChoice::rememberedForItsGpuKeyOnly_data()
{
    QTest::addColumn<QByteArray>("file");  // written before, raw; empty: none
    QTest::addColumn<QString>("keptKey");  // remember() with it, unless empty
    QTest::addColumn<Renderer>("kept");
    QTest::addColumn<QString>("askedKey");
    QTest::addColumn<std::optional<Renderer>>("expected");
    QTest::newRow("same key, OpenGL") << QByteArray() << "renderD128=i915" << Renderer::OpenGL
                                      << "renderD128=i915" << std::optional<Renderer>(Renderer::OpenGL);
    QTest::newRow("same key, software") << QByteArray() << "renderD128=virtio_gpu" << Renderer::Software
                                        << "renderD128=virtio_gpu" << std::optional<Renderer>(Renderer::Software);
    QTest::newRow("driver changed") << QByteArray() << "renderD128=virtio_gpu" << Renderer::Software
                                    << "renderD128=amdgpu" << std::optional<Renderer>();
    QTest::newRow("no key is never kept") << QByteArray() << "" << Renderer::OpenGL << ""
                                          << std::optional<Renderer>();
    QTest::newRow("the user's choice is never kept") << QByteArray() << "renderD128=i915" << Renderer::UserChoice
                                                     << "renderD128=i915" << std::optional<Renderer>();
    QTest::newRow("no file") << QByteArray() << "" << Renderer::OpenGL << "renderD128=i915"
                             << std::optional<Renderer>();
    QTest::newRow("odd choice") << QByteArray("[renderer]\ngpuKey=renderD128=i915\nchoice=vulkan\n") << ""
                                << Renderer::OpenGL << "renderD128=i915" << std::optional<Renderer>();
    const QByteArray written("[renderer]\ngpuKey=renderD128=i915\nchoice=opengl\n");
    QTest::newRow("written by hand") << written << "" << Renderer::OpenGL << "renderD128=i915"
                                     << std::optional<Renderer>(Renderer::OpenGL);
    QTest::newRow("far too large") << written + ';' + QByteArray(100 * 1024, 'x') + '\n' << ""
                                   << Renderer::OpenGL << "renderD128=i915" << std::optional<Renderer>();
    QTest::newRow("garbage") << QByteArray("\x01\x02[[[\xff\n=") << "" << Renderer::OpenGL << "renderD128=i915"
                             << std::optional<Renderer>();
}

void TestRendererChoice::rememberedForItsGpuKeyOnly()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, keptKey);
    QFETCH(Renderer, kept);
    QFETCH(QString, askedKey);
    QFETCH(std::optional<Renderer>, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cache/renderer.ini"));
    if (!file.isEmpty()) {
        QDir().mkpath(dir.filePath(QStringLiteral("cache")));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    RendererChoice::remember(path, keptKey, kept);
    QCOMPARE(RendererChoice::recall(path, askedKey), expected);
}

QTEST_GUILESS_MAIN(TestRendererChoice)
#include "tst_renderer_choice.moc"
