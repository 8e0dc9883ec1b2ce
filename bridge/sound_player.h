#pragma once
#include <QString>
#include <QUrl>
#include <QtPlugin>

#include <functional>
#include <memory>

class QObject;

// One player of the sound module: one file at a time, through the desktop's
// sound server.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;

    virtual void setSource(const QUrl &url) = 0;
    virtual QUrl source() const = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    // Its source could not be played. Such a player blocks on every later
    // stop or change of source, so it is replaced rather than reused.
    virtual bool failed() const = 0;
};

// What a player reports, on the GUI thread.
struct SoundPlayerEvents
{
    std::function<void()> ended;  // played its source to the end
    std::function<void(const QString &)> failed;
};

// The entry of the sound module. The media framework and the codec libraries
// it brings are loaded with the module, at the first sound, not with the
// program: a user with sounds switched off never loads them.
class SoundPlayerFactory
{
public:
    virtual ~SoundPlayerFactory() = default;
    // The player's media objects are children of `owner`. Destroying the
    // player may happen inside one of its own events.
    virtual std::unique_ptr<SoundPlayer> create(QObject *owner, SoundPlayerEvents events) = 0;
};

#define ZR_SOUND_PLAYER_FACTORY_IID "org.zr770.SoundPlayerFactory/1.0"
Q_DECLARE_INTERFACE(SoundPlayerFactory, ZR_SOUND_PLAYER_FACTORY_IID)
