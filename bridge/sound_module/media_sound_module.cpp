// The sound module: players on Qt's media framework. Built as a plugin of
// its own so that the framework, the sound server's client library and the
// codecs are loaded only when the first sound is due.
#include "bridge/sound_player.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>
#include <QPointer>

namespace {

class MediaSoundPlayer final : public SoundPlayer
{
public:
    MediaSoundPlayer(QObject *owner, SoundPlayerEvents events)
        : media(new QMediaPlayer(owner)), output(new QAudioOutput(owner))
    {
        media->setAudioOutput(output);
        QObject::connect(media, &QMediaPlayer::mediaStatusChanged, media,
                         [ended = std::move(events.ended)](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::EndOfMedia && ended)
                                 ended();
                         });
        QObject::connect(media, &QMediaPlayer::errorOccurred, media,
                         [failed = std::move(events.failed)](QMediaPlayer::Error, const QString &text) {
                             if (failed)
                                 failed(text);
                         });
    }

    ~MediaSoundPlayer() override
    {
        // Later, not now: this may run inside one of the player's own
        // signals, and stopping a failed player blocks.
        if (media) {
            media->disconnect();
            media->deleteLater();
        }
        if (output)
            output->deleteLater();
    }

    MediaSoundPlayer(const MediaSoundPlayer &) = delete;
    MediaSoundPlayer &operator=(const MediaSoundPlayer &) = delete;

    void setSource(const QUrl &url) override
    {
        if (media)
            media->setSource(url);
    }
    QUrl source() const override { return media ? media->source() : QUrl(); }
    void play() override
    {
        if (media)
            media->play();
    }
    void stop() override
    {
        if (media)
            media->stop();
    }
    bool failed() const override { return !media || media->error() != QMediaPlayer::NoError; }

private:
    // The owner may delete them first, when it goes.
    QPointer<QMediaPlayer> media;
    QPointer<QAudioOutput> output;
};

} // namespace

class MediaSoundModule : public QObject, public SoundPlayerFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZR_SOUND_PLAYER_FACTORY_IID)
    Q_INTERFACES(SoundPlayerFactory)

public:
    std::unique_ptr<SoundPlayer> create(QObject *owner, SoundPlayerEvents events) override
    {
        return std::make_unique<MediaSoundPlayer>(owner, std::move(events));
    }
};

#include "media_sound_module.moc"
