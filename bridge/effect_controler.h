#pragma once
// The lighting preview's effect controller as the scene sees it
// ("Effect_Controler_T7"): the page sets the effect and its parameters, the
// key model hands over its keys, and the controller steps the simulation
// (EffectEngine) at the rate of the effect's timer table. Steps missed by a
// late timer are caught up from the elapsed time, so an effect runs at its
// true speed whatever the frame clock does; the picture is redrawn once per
// batch of steps (shownChanged), never per key.
#include "bridge/effect_engine.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QTimer>
#include <QVariantList>

#include <functional>

class QQuickItem;
class QQuickWindow;

class EffectControler : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(int speedLevel READ speedLevel WRITE setSpeedLevel NOTIFY speedLevelChanged)
    Q_PROPERTY(int brightnessLevel READ brightnessLevel WRITE setBrightnessLevel NOTIFY brightnessLevelChanged)
    Q_PROPERTY(int direction READ direction WRITE setDirection NOTIFY directionChanged)
    Q_PROPERTY(QVariantList palette READ palette WRITE setPalette NOTIFY paletteChanged)
    Q_PROPERTY(int colorIndex READ colorIndex WRITE setColorIndex NOTIFY colorIndexChanged)
    Q_PROPERTY(QVariantList pic_01 READ pic_01 WRITE setPic_01 NOTIFY picturesChanged)
    Q_PROPERTY(QVariantList pic_02 READ pic_02 WRITE setPic_02 NOTIFY picturesChanged)
    Q_PROPERTY(QVariantList pic_03 READ pic_03 WRITE setPic_03 NOTIFY picturesChanged)
    Q_PROPERTY(QVariantList pic_04 READ pic_04 WRITE setPic_04 NOTIFY picturesChanged)
    Q_PROPERTY(QVariantList pic_05 READ pic_05 WRITE setPic_05 NOTIFY picturesChanged)
    Q_PROPERTY(int loopIndex READ loopIndex NOTIFY loopIndexChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The effect whose steps run (play's argument; other types run 0x00's).
    Q_PROPERTY(int running READ running NOTIFY runningChanged)
    // Milliseconds per step of the running effect; 0 while it does not step.
    Q_PROPERTY(int interval READ interval NOTIFY runningChanged)
    // Steps run since the last play() or speed change.
    Q_PROPERTY(qint64 stepsTaken READ stepsTaken NOTIFY shownChanged)
    // Seed of the random key choice (effect 0x08); setting it re-seeds.
    Q_PROPERTY(uint seed READ seed WRITE setSeed NOTIFY seedChanged)
    Q_PROPERTY(int keyCount READ keyCount NOTIFY keysChanged)
    // True while the window that shows the preview is hidden or minimised
    // (sent to the tray): the effect neither steps nor redraws until the
    // window is shown again, and then starts its timing afresh.
    Q_PROPERTY(bool suspended READ suspended NOTIFY suspendedChanged)

public:
    explicit EffectControler(QObject *parent = nullptr);

    int type() const { return engine_.type(); }
    void setType(int type);
    int speedLevel() const { return engine_.speedLevel(); }
    void setSpeedLevel(int level);
    int brightnessLevel() const { return engine_.brightnessLevel(); }
    void setBrightnessLevel(int level);
    int direction() const { return engine_.direction(); }
    void setDirection(int padIndex);
    QVariantList palette() const;
    void setPalette(const QVariantList &values);
    int colorIndex() const { return engine_.colorIndex(); }
    void setColorIndex(int index);
    QVariantList pic_01() const { return getPic(1); }
    QVariantList pic_02() const { return getPic(2); }
    QVariantList pic_03() const { return getPic(3); }
    QVariantList pic_04() const { return getPic(4); }
    QVariantList pic_05() const { return getPic(5); }
    void setPic_01(const QVariantList &v) { setPicture(1, v); }
    void setPic_02(const QVariantList &v) { setPicture(2, v); }
    void setPic_03(const QVariantList &v) { setPicture(3, v); }
    void setPic_04(const QVariantList &v) { setPicture(4, v); }
    void setPic_05(const QVariantList &v) { setPicture(5, v); }
    int loopIndex() const { return engine_.loopIndex(); }
    int count() const { return engine_.count(); }
    int running() const { return engine_.running(); }
    int interval() const { return engine_.intervalMs(); }
    qint64 stepsTaken() const { return stepsRun_; }
    uint seed() const { return seed_; }
    void setSeed(uint value);
    int keyCount() const { return engine_.keyCount(); }
    bool suspended() const { return suspended_; }
    // Whether the step timer runs now.
    bool stepping() const { return timer_.isActive(); }

    // Follows the window of `item` (and of whichever window the item moves
    // to): hidden or minimised suspends the controller. A controller made
    // in the scene follows the nearest item it belongs to by itself.
    void followWindowOf(QQuickItem *item);
    void classBegin() override {}
    void componentComplete() override;

    // Runs `type`'s start step and its timer. A type of 0 or more also
    // becomes the drawn type; play(-1) (page hidden) keeps the drawn type
    // and runs only the static timer.
    Q_INVOKABLE void play(int type);
    // A global key event (USB usage code); releases and keys the layout
    // does not hold are ignored.
    Q_INVOKABLE void detectKeyboard(bool isDown, int usbCode);
    // The key objects of the model, in creation order (each with matrix,
    // keyCode, x, y, width, height and name), and the number of matrix
    // slots. Taken at once; initUI() builds the scripts from them.
    Q_INVOKABLE void setKeys(const QVariantList &keyObjects, int slotTotal);
    Q_INVOKABLE void initUI();
    // User picture k (1 ... 5); an empty list for other k.
    Q_INVOKABLE QVariantList getPic(int k) const;

    // What key `swId` shows now: [R, G, B, alpha] (alpha as computed, may
    // exceed 255), or an empty list.
    Q_INVOKABLE QVariantList keyColor(int swId) const;
    // The row of key `swId` (-1 for none), and the matrix slot of a USB
    // usage code (-1 for none).
    Q_INVOKABLE int rowOf(int swId) const;
    Q_INVOKABLE int matrixOfKeyCode(int usbCode) const;

    // For the drawing and for tests.
    const EffectEngine &engine() const { return engine_; }
    QString keyName(int swId) const { return names_.value(swId); }
    // Runs the steps due at `nowNs` on the controller's clock.
    void catchUp(qint64 nowNs);
    // Replaces the steady clock (nanoseconds) for tests.
    void setClock(std::function<qint64()> clock);
    // At most this much behind is caught up at once; longer stalls (a
    // suspended machine) are skipped.
    static constexpr qint64 kMaxCatchUpNs = 1000LL * 1000 * 1000;
    // A frame of a 60 Hz screen, when the window's screen does not say.
    static constexpr int kDefaultFrameMs = 16;

signals:
    void typeChanged();
    void speedLevelChanged();
    void brightnessLevelChanged();
    void directionChanged();
    void paletteChanged();
    void colorIndexChanged();
    void picturesChanged();
    void loopIndexChanged();
    void countChanged();
    void runningChanged();
    void seedChanged();
    void keysChanged();
    void suspendedChanged();
    // One step of the effect (per step, so cheap receivers only).
    void tmrTrigged();
    // The keys took new colours at an effect start: R, G, B per matrix slot.
    void pictureChged(const QVariantList &picture);
    // What the keys show has changed; redraw once.
    void shownChanged();

private:
    void setPicture(int k, const QVariantList &values);
    void restartTimer();
    void emitPicture();
    void stepDue();
    void followWindow(QQuickWindow *window);
    void updateSuspended();

    EffectEngine engine_;
    QStringList names_;
    std::vector<EffectEngine::Key> pendingKeys_;
    int pendingSlots_ = 0;
    QTimer timer_;
    QElapsedTimer elapsed_;
    std::function<qint64()> clock_;
    qint64 phaseNs_ = 0;
    qint64 stepsSincePhase_ = 0; // due steps counted, run or dropped
    qint64 stepsRun_ = 0;
    uint seed_ = 1;
    bool suspended_ = false;
    QPointer<QQuickWindow> window_;
    QMetaObject::Connection windowVisibility_;
};
