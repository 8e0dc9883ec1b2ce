#include "bridge/effect_controler.h"

#include <QMetaMethod>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace {

// A number from the scene, or `fallback` when the value is not one.
int toInt(const QVariant &value, int fallback = 0)
{
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return fallback;
    return int(std::clamp(d, -2147483648.0, 2147483647.0));
}

} // namespace

EffectControler::EffectControler(QObject *parent) : QObject(parent)
{
    elapsed_.start();
    clock_ = [this] { return elapsed_.nsecsElapsed(); };
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &EffectControler::stepDue);
    engine_.seed(seed_);
}

void EffectControler::setType(int type)
{
    if (type == engine_.type())
        return;
    engine_.setType(type);
    emit typeChanged();
    emit shownChanged();
}

void EffectControler::setSpeedLevel(int level)
{
    if (level == engine_.speedLevel())
        return;
    engine_.setSpeedLevel(level);
    // The new rate counts from now; the effect keeps its state.
    restartTimer();
    emit speedLevelChanged();
    emit runningChanged();
}

void EffectControler::setBrightnessLevel(int level)
{
    if (level == engine_.brightnessLevel())
        return;
    engine_.setBrightnessLevel(level);
    emit brightnessLevelChanged();
    emit shownChanged();
}

void EffectControler::setDirection(int padIndex)
{
    if (padIndex == engine_.direction())
        return;
    engine_.setDirection(padIndex);
    emit directionChanged();
}

QVariantList EffectControler::palette() const
{
    QVariantList out;
    for (int k = 0; k < EffectEngine::kPaletteColors; ++k) {
        const EffectEngine::Rgb c = engine_.paletteColor(k);
        out << c.r << c.g << c.b;
    }
    return out;
}

void EffectControler::setPalette(const QVariantList &values)
{
    // A short list leaves the colours it does not reach as they were.
    for (int k = 0; k < EffectEngine::kPaletteColors; ++k) {
        const int at = 3 * k;
        if (at + 2 >= values.size())
            break;
        engine_.setPaletteColor(k, {toInt(values[at]), toInt(values[at + 1]), toInt(values[at + 2])});
    }
    emit paletteChanged();
    emit shownChanged();
}

void EffectControler::setColorIndex(int index)
{
    if (index == engine_.colorIndex())
        return;
    engine_.setColorIndex(index);
    emit colorIndexChanged();
    emit shownChanged();
}

void EffectControler::setPicture(int k, const QVariantList &values)
{
    std::vector<int> picture(size_t(std::max<qsizetype>(values.size(), 0)));
    for (qsizetype i = 0; i < values.size(); ++i)
        picture[size_t(i)] = toInt(values[i]);
    engine_.setPicture(k - 1, std::move(picture));
    emit picturesChanged();
    emit shownChanged();
}

QVariantList EffectControler::getPic(int k) const
{
    QVariantList out;
    if (k < 1 || k > EffectEngine::kPictures)
        return out;
    const std::vector<int> &picture = engine_.picture(k - 1);
    out.reserve(qsizetype(picture.size()));
    for (int v : picture)
        out << v;
    return out;
}

void EffectControler::setSeed(uint value)
{
    seed_ = value;
    engine_.seed(value);
    emit seedChanged();
}

void EffectControler::setKeys(const QVariantList &keyObjects, int slotTotal)
{
    pendingKeys_.clear();
    names_.clear();
    for (const QVariant &entry : keyObjects) {
        const QObject *key = entry.value<QObject *>();
        if (!key)
            continue;
        EffectEngine::Key k;
        k.matrix = toInt(key->property("matrix"), -1);
        k.x = toInt(key->property("x"));
        k.y = toInt(key->property("y"));
        k.width = std::max(toInt(key->property("width")), 0);
        k.height = std::max(toInt(key->property("height")), 0);
        k.factoryCode = uint32_t(toInt(key->property("keyCode")));
        pendingKeys_.push_back(k);
        names_ << key->property("name").toString();
    }
    pendingSlots_ = slotTotal;
}

void EffectControler::initUI()
{
    engine_.setKeys(pendingKeys_, pendingSlots_);
    emit keysChanged();
    play(engine_.running());
}

QVariantList EffectControler::keyColor(int swId) const
{
    if (swId < 0 || swId >= engine_.keyCount())
        return {};
    const EffectEngine::Shown s = engine_.shown(swId);
    return {s.color.r, s.color.g, s.color.b, s.alpha};
}

int EffectControler::rowOf(int swId) const
{
    return (swId >= 0 && swId < engine_.keyCount()) ? engine_.row(swId) : -1;
}

int EffectControler::matrixOfKeyCode(int usbCode) const
{
    return usbCode < 0 ? -1 : engine_.matrixOfCode(uint32_t(usbCode));
}

void EffectControler::play(int type)
{
    timer_.stop();
    const int oldLoop = engine_.loopIndex();
    const int oldCount = engine_.count();
    engine_.play(type);
    if (type >= 0 && type != engine_.type()) {
        engine_.setType(type);
        emit typeChanged();
    }
    emit runningChanged();
    if (engine_.running() == EffectEngine::Marquee || engine_.running() == EffectEngine::Rainbow3
        || engine_.running() == EffectEngine::Rainbow4)
        emitPicture();
    if (oldLoop != engine_.loopIndex())
        emit loopIndexChanged();
    if (oldCount != engine_.count())
        emit countChanged();
    restartTimer();
    emit shownChanged();
}

void EffectControler::restartTimer()
{
    timer_.stop();
    phaseNs_ = clock_();
    stepsSincePhase_ = 0;
    stepsRun_ = 0;
    const int ms = engine_.intervalMs();
    if (ms <= 0 || suspended_)
        return;
    // Steps shorter than a frame of the screen are run in twos and threes
    // (catchUp keeps their count exact): a redraw per step would cost a frame
    // nobody can see, and the fastest levels would wake the program twice as
    // often as the screen refreshes.
    const qreal hz = window_ && window_->screen() ? window_->screen()->refreshRate() : 0.0;
    const int frameMs = hz >= 1.0 ? int(1000.0 / hz) : kDefaultFrameMs;
    timer_.start(std::max(ms, frameMs));
}

void EffectControler::componentComplete()
{
    QObject *owner = parent();
    while (owner && !qobject_cast<QQuickItem *>(owner))
        owner = owner->parent();
    if (auto *item = qobject_cast<QQuickItem *>(owner))
        followWindowOf(item);
}

void EffectControler::followWindowOf(QQuickItem *item)
{
    if (!item)
        return;
    connect(item, &QQuickItem::windowChanged, this, &EffectControler::followWindow,
            Qt::UniqueConnection);
    followWindow(item->window());
}

void EffectControler::followWindow(QQuickWindow *window)
{
    disconnect(windowVisibility_);
    window_ = window;
    if (window)
        windowVisibility_ = connect(window, &QWindow::visibilityChanged, this,
                                    &EffectControler::updateSuspended);
    updateSuspended();
}

void EffectControler::updateSuspended()
{
    // No window yet (the scene is still being built) counts as shown.
    const QWindow::Visibility v = window_ ? window_->visibility() : QWindow::Windowed;
    const bool hidden = v == QWindow::Hidden || v == QWindow::Minimized;
    if (hidden == suspended_)
        return;
    suspended_ = hidden;
    if (suspended_)
        timer_.stop();
    else
        restartTimer();
    emit suspendedChanged();
}

void EffectControler::setClock(std::function<qint64()> clock)
{
    clock_ = std::move(clock);
    restartTimer();
}

void EffectControler::stepDue()
{
    catchUp(clock_());
}

void EffectControler::catchUp(qint64 nowNs)
{
    const qint64 intervalNs = qint64(engine_.intervalMs()) * 1000 * 1000;
    if (intervalNs <= 0 || nowNs < phaseNs_)
        return;
    const qint64 due = (nowNs - phaseNs_) / intervalNs;
    qint64 steps = due - stepsSincePhase_;
    if (steps <= 0)
        return;
    const qint64 maxSteps = std::max<qint64>(kMaxCatchUpNs / intervalNs, 1);
    if (steps > maxSteps) {
        // Too far behind to be worth replaying: drop the oldest steps.
        stepsSincePhase_ += steps - maxSteps;
        steps = maxSteps;
    }
    const int oldLoop = engine_.loopIndex();
    const int oldCount = engine_.count();
    for (qint64 i = 0; i < steps; ++i) {
        engine_.tick();
        emit tmrTrigged();
    }
    stepsSincePhase_ += steps;
    stepsRun_ += steps;
    if (oldLoop != engine_.loopIndex())
        emit loopIndexChanged();
    if (oldCount != engine_.count())
        emit countChanged();
    emit shownChanged();
}

void EffectControler::detectKeyboard(bool isDown, int usbCode)
{
    if (!isDown)
        return;
    const int matrix = matrixOfKeyCode(usbCode);
    if (matrix < 0)
        return;
    const int oldLoop = engine_.loopIndex();
    engine_.keyPress(matrix);
    if (oldLoop != engine_.loopIndex())
        emit loopIndexChanged();
    emit shownChanged();
}

// Only built when someone listens: 384 values per effect start.
void EffectControler::emitPicture()
{
    static const QMetaMethod signal = QMetaMethod::fromSignal(&EffectControler::pictureChged);
    if (!isSignalConnected(signal))
        return;
    QVariantList picture;
    const int total = engine_.slotCount();
    picture.reserve(3 * total);
    for (int m = 0; m < total; ++m) {
        const int i = engine_.keyAt(m);
        const EffectEngine::Rgb c = i >= 0 ? engine_.ownColor(i) : EffectEngine::Rgb();
        picture << c.r << c.g << c.b;
    }
    emit pictureChged(picture);
}
