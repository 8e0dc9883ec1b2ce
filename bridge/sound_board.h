#pragma once
#include <QObject>
#include <QUrl>

#include <array>
#include <memory>

class SoundPlayer;
class SoundPlayerFactory;

// The scene's sounds: the background track (sound 0) and four effects
// (sounds 1 to 4), each on its own player with its own output, so a click can
// sound over the background and over another click. The background loops,
// and the end of sound 1 (the start-up sound) starts it.
//
// The players come from the sound module beside the program, loaded at the
// first sound. A missing or unplayable file, a missing module or a machine
// without a sound device leaves the player silent; nothing waits for the
// sound system.
class SoundBoard : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSoundCount = 5;

    // `soundModule` is the module's file, without its suffix.
    explicit SoundBoard(QObject *parent = nullptr, QString soundModule = moduleBesideProgram());
    ~SoundBoard() override;

    void setEnabled(bool enabled) { audioEnabled = enabled; }
    bool isEnabled() const { return audioEnabled; }

    // Plays sound `index` (0 the background, 1..4 an effect) unless sounds are
    // switched off; any other index does nothing.
    void play(int index);
    // (Re)starts the background track from its beginning, switched off or not.
    void playBackground();
    // Stops every player and forgets its source; the background does not
    // restart by itself afterwards.
    void clearAll();

    // The file of sound `index`, relative to the executable's folder.
    static QString fileOf(int index);
    // The sound module in the executable's folder, without its suffix.
    static QString moduleBesideProgram();

signals:
    // After a player has played its source to the end; for diagnostics.
    void finished(int index);

private:
    void playerFinished(int index);
    SoundPlayer *player(int index);
    SoundPlayerFactory *factory();
    void clear(int index);
    static bool isPlayable(int index);
    static QUrl urlOf(int index);

    bool audioEnabled = true;
    QString modulePath;
    SoundPlayerFactory *playerFactory = nullptr;  // null until loaded, or when unusable
    bool moduleTried = false;
    std::array<std::unique_ptr<SoundPlayer>, kSoundCount> channels;
};
