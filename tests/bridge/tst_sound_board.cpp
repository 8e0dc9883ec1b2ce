// The five sound players, from the real sound module, on a machine without a
// sound device: nothing hangs or crashes, missing files stay silent, the
// background loops, the end of the start-up sound starts it, and clearing
// stops everything for good. Without a usable module every sound is silent.
#include "bridge/sound_board.h"
#include "bridge/my_qquick_view.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaPlayer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// A short, quiet mono WAV file.
void writeWav(const QString &path, int milliseconds)
{
    const quint32 rate = 8000;
    const quint32 samples = rate * quint32(milliseconds) / 1000;
    QByteArray data(int(samples * 2), '\0');
    QByteArray header;
    const auto u32 = [&header](quint32 v) { header.append(reinterpret_cast<const char *>(&v), 4); };
    const auto u16 = [&header](quint16 v) { header.append(reinterpret_cast<const char *>(&v), 2); };
    header.append("RIFF");
    u32(36 + quint32(data.size()));
    header.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    header.append("data");
    u32(quint32(data.size()));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(header + data);
}

const QString kModule = QStringLiteral(ZR_SOUND_MODULE);

QUrl soundUrl(int index)
{
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(SoundBoard::fileOf(index)));
}

// The board's players, seen from outside: each is a child of the board, and
// the one set to a sound's file is that sound's player (one that failed is
// on its way out and replaced).
QMediaPlayer *playerOf(const SoundBoard &board, int index)
{
    const auto players = board.findChildren<QMediaPlayer *>();
    for (QMediaPlayer *p : players)
        if (p->source() == soundUrl(index) && p->error() == QMediaPlayer::NoError)
            return p;
    return nullptr;
}

QUrl sourceOf(const SoundBoard &board, int index)
{
    QMediaPlayer *p = playerOf(board, index);
    return p ? p->source() : QUrl();
}

bool isPlaying(const SoundBoard &board, int index)
{
    QMediaPlayer *p = playerOf(board, index);
    return p && p->playbackState() == QMediaPlayer::PlayingState;
}

} // namespace

class TestSoundBoard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void missingFilesAreSilentAndQuick();
    void unknownIndexPlaysNothing();
    void switchedOffPlaysNoEffectButTheBackgroundSlot();
    void backgroundLoops();
    void endOfStartupSoundStartsTheBackground();
    void clearingStopsEverythingForGood();
    void repeatedClickRestarts();
    void brokenFileIsSilent();
    void unusableModuleIsSilent_data();
    void unusableModuleIsSilent();

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString previous;
};

void TestSoundBoard::init()
{
    dir = std::make_unique<QTemporaryDir>();
    previous = QDir::currentPath();
    QDir::setCurrent(dir->path());
}

void TestSoundBoard::cleanup()
{
    QDir::setCurrent(previous);
    dir.reset();
}

void TestSoundBoard::missingFilesAreSilentAndQuick()
{
    SoundBoard board(nullptr, kModule);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < SoundBoard::kSoundCount; ++i)
        board.play(i);
    board.playBackground();
    QTest::qWait(300);
    board.clearAll();
    QVERIFY2(timer.elapsed() < 3000, "playing missing files must not wait for the sound system");
    for (int i = 0; i < SoundBoard::kSoundCount; ++i)
        QVERIFY(!isPlaying(board, i));
}

void TestSoundBoard::unknownIndexPlaysNothing()
{
    writeWav(SoundBoard::fileOf(1), 100);
    SoundBoard board(nullptr, kModule);
    board.play(7);
    board.play(-1);
    for (int i = 0; i < SoundBoard::kSoundCount; ++i)
        QVERIFY(sourceOf(board, i).isEmpty());
}

void TestSoundBoard::switchedOffPlaysNoEffectButTheBackgroundSlot()
{
    writeWav(QStringLiteral("modules/media/00.mp3"), 150);
    writeWav(SoundBoard::fileOf(2), 150);
    SoundBoard board(nullptr, kModule);
    board.setEnabled(false);
    board.play(0);
    board.play(2);
    QVERIFY(sourceOf(board, 0).isEmpty());
    QVERIFY(sourceOf(board, 2).isEmpty());
    board.playBackground();
    QCOMPARE(sourceOf(board, 0), soundUrl(0));
}

void TestSoundBoard::backgroundLoops()
{
    // The background slot plays whatever file is there; a short WAV under
    // the background's name stands in for the track.
    writeWav(QStringLiteral("modules/media/00.mp3"), 150);
    SoundBoard board(nullptr, kModule);
    QSignalSpy finished(&board, &SoundBoard::finished);
    board.play(0);
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() >= 2, 10000);
    QCOMPARE(finished.at(0).at(0).toInt(), 0);
    QCOMPARE(finished.at(1).at(0).toInt(), 0);
    QCOMPARE(sourceOf(board, 0), soundUrl(0));
    board.clearAll();
}

void TestSoundBoard::endOfStartupSoundStartsTheBackground()
{
    writeWav(SoundBoard::fileOf(1), 150);
    writeWav(QStringLiteral("modules/media/00.mp3"), 2000);
    SoundBoard board(nullptr, kModule);
    QSignalSpy finished(&board, &SoundBoard::finished);
    board.play(1);
    QVERIFY(sourceOf(board, 0).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 10000);
    QCOMPARE(finished.at(0).at(0).toInt(), 1);
    QCOMPARE(sourceOf(board, 0), soundUrl(0));
    QTRY_VERIFY_WITH_TIMEOUT(isPlaying(board, 0), 5000);
    board.clearAll();
}

void TestSoundBoard::clearingStopsEverythingForGood()
{
    writeWav(QStringLiteral("modules/media/00.mp3"), 400);
    writeWav(SoundBoard::fileOf(1), 400);
    writeWav(SoundBoard::fileOf(4), 400);
    SoundBoard board(nullptr, kModule);
    QSignalSpy finished(&board, &SoundBoard::finished);
    board.play(0);
    board.play(1);
    board.play(4);
    QTRY_VERIFY_WITH_TIMEOUT(isPlaying(board, 0) && isPlaying(board, 4), 5000);
    board.clearAll();
    for (int i = 0; i < SoundBoard::kSoundCount; ++i) {
        QVERIFY(!isPlaying(board, i));
        QVERIFY(sourceOf(board, i).isEmpty());
    }
    QTest::qWait(1200);
    QVERIFY(finished.isEmpty());
    QVERIFY(sourceOf(board, 0).isEmpty());
}

void TestSoundBoard::repeatedClickRestarts()
{
    writeWav(SoundBoard::fileOf(4), 600);
    SoundBoard board(nullptr, kModule);
    QSignalSpy finished(&board, &SoundBoard::finished);
    board.play(4);
    QTRY_VERIFY_WITH_TIMEOUT(isPlaying(board, 4), 5000);
    QTest::qWait(400);
    QElapsedTimer sinceSecond;
    sinceSecond.start();
    board.play(4);
    // Restarted from its beginning: the whole 600 ms play out after the
    // second call (a load only makes that later), where the first would have
    // ended about 200 ms after it.
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 5000);
    QVERIFY2(sinceSecond.elapsed() >= 500, qPrintable(QString::number(sinceSecond.elapsed())));
    QCOMPARE(finished.count(), 1);
}

void TestSoundBoard::brokenFileIsSilent()
{
    QDir().mkpath(QStringLiteral("modules/media"));
    QFile f(SoundBoard::fileOf(2));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, '\x5A'));
    f.close();
    SoundBoard board(nullptr, kModule);
    board.play(2);
    QTest::qWait(500);
    QElapsedTimer timer;
    timer.start();
    // Playing it again and clearing do not wait on the failed player.
    board.play(2);
    QTest::qWait(300);
    board.clearAll();
    QVERIFY(timer.elapsed() < 1000);
    QVERIFY(!isPlaying(board, 2));
}

void TestSoundBoard::unusableModuleIsSilent_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QByteArray>("contents");  // written to the module's file first
    QTest::newRow("missing") << QStringLiteral("gone/zr770-sound") << QByteArray();
    QTest::newRow("not a library") << QStringLiteral("text/zr770-sound") << QByteArray("not a library\n");
    QTest::newRow("cut short") << QStringLiteral("short/zr770-sound") << QByteArray("\x7f" "ELF\x02\x01\x01", 7);
}

void TestSoundBoard::unusableModuleIsSilent()
{
    QFETCH(QString, module);
    QFETCH(QByteArray, contents);
    const QString path = dir->filePath(module);
    if (!contents.isEmpty()) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path + QStringLiteral(".so"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }
    writeWav(QStringLiteral("modules/media/00.mp3"), 150);
    writeWav(SoundBoard::fileOf(1), 150);
    SoundBoard board(nullptr, path);
    // Said once, with the module's name, however many sounds follow.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("no sounds: the sound module .*%1 cannot be used")
                                                .arg(QRegularExpression::escape(module))));
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    board.play(1);
    board.play(0);
    board.playBackground();
    board.clearAll();
    QVERIFY(board.findChildren<QObject *>().isEmpty());
}

QTEST_MAIN(TestSoundBoard)
#include "tst_sound_board.moc"
