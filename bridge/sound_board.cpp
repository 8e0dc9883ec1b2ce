#include "bridge/sound_board.h"

#include "bridge/log.h"
#include "bridge/sound_player.h"
#include "bridge/startup_trace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPluginLoader>

namespace {

const char *const kSoundFiles[SoundBoard::kSoundCount] = {
    "./modules/media/00.mp3", "./modules/media/01.wav", "./modules/media/02.wav",
    "./modules/media/03.wav", "./modules/media/04.wav",
};

constexpr int kBackground = 0;
constexpr int kStartupSound = 1;

// Once per module file for the process: a module stays loaded, and one that
// could not be loaded is not tried again.
SoundPlayerFactory *loadModule(const QString &path)
{
    static QHash<QString, SoundPlayerFactory *> loaded;
    const auto known = loaded.constFind(path);
    if (known != loaded.constEnd())
        return *known;
    QPluginLoader loader(path);
    SoundPlayerFactory *factory = qobject_cast<SoundPlayerFactory *>(loader.instance());
    if (!factory) {
        const QString why = loader.instance() ? QStringLiteral("not a sound module") : loader.errorString();
        qCWarning(lcBridge, "no sounds: the sound module %s cannot be used (%s)", qPrintable(path),
                  qPrintable(why));
    }
    loaded.insert(path, factory);
    return factory;
}

} // namespace

SoundBoard::SoundBoard(QObject *parent, QString soundModule)
    : QObject(parent), modulePath(std::move(soundModule))
{
}

SoundBoard::~SoundBoard() = default;

QString SoundBoard::fileOf(int index)
{
    if (index < 0 || index >= kSoundCount)
        return {};
    return QString::fromLatin1(kSoundFiles[index]);
}

QString SoundBoard::moduleBesideProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/zr770-sound");
}

QUrl SoundBoard::urlOf(int index)
{
    // The players need an absolute location; the relative name resolves
    // against the executable's folder, the current directory.
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(fileOf(index)));
}

bool SoundBoard::isPlayable(int index)
{
    const QFileInfo file(fileOf(index));
    return file.isFile() && file.isReadable();
}

SoundPlayerFactory *SoundBoard::factory()
{
    if (!moduleTried) {
        moduleTried = true;
        StartupTrace::mark("before the first sound");
        playerFactory = loadModule(modulePath);
        StartupTrace::mark("sound module");
    }
    return playerFactory;
}

SoundPlayer *SoundBoard::player(int index)
{
    // Built on first use: the media framework takes a noticeable time to
    // load and start, which the window's first frame should not wait for,
    // and a user with sounds switched off never needs it.
    std::unique_ptr<SoundPlayer> &c = channels[index];
    if (c && c->failed())
        c.reset();  // a fresh player costs a few milliseconds
    if (c)
        return c.get();
    SoundPlayerFactory *made = factory();
    if (!made)
        return nullptr;
    static bool firstPlayer = true;
    SoundPlayerEvents events;
    events.ended = [this, index] { playerFinished(index); };
    events.failed = [index](const QString &text) {
        qCDebug(lcBridge) << "sound" << index << "cannot play:" << text;
    };
    c = made->create(this, std::move(events));
    if (firstPlayer)
        StartupTrace::mark("multimedia");
    firstPlayer = false;
    return c.get();
}

void SoundBoard::play(int index)
{
    if (!audioEnabled)
        return;
    if (index == kBackground) {
        playBackground();
        return;
    }
    if (index < 1 || index >= kSoundCount)
        return;
    clear(index);
    if (!isPlayable(index))
        return;  // a missing sound stays silent
    SoundPlayer *p = player(index);
    if (!p)
        return;
    p->setSource(urlOf(index));
    p->play();
}

void SoundBoard::clear(int index)
{
    std::unique_ptr<SoundPlayer> &c = channels[index];
    if (!c)
        return;
    if (c->failed()) {
        c.reset();  // the next sound gets a fresh player
        return;
    }
    c->stop();
    c->setSource(QUrl());
}

void SoundBoard::playBackground()
{
    if (!isPlayable(kBackground)) {
        clear(kBackground);
        return;
    }
    SoundPlayer *p = player(kBackground);
    if (!p)
        return;
    const QUrl url = urlOf(kBackground);
    if (p->source() != url)
        p->setSource(url);
    else
        p->stop();  // back to the beginning
    p->play();
}

void SoundBoard::clearAll()
{
    for (int i = 0; i < kSoundCount; ++i)
        clear(i);
}

void SoundBoard::playerFinished(int index)
{
    emit finished(index);
    if (index == kBackground || index == kStartupSound)
        playBackground();
}
