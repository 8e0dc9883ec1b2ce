#include "bridge/effect_engine.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Nearest integer, halves rounded up.
int roundHalfUp(double x)
{
    return int(std::floor(x + 0.5));
}

int clampChannel(int v)
{
    return std::clamp(v, 0, 255);
}

// Milliseconds per step, by speed level 1 ... 7.
struct Timing
{
    int types[2];
    int ms[7];
};

constexpr Timing kTimings[] = {
    {{0x00, -1}, {600, 900, 1200, 1500, 1800, 2100, 2400}},
    {{0x01, -1}, {16, 48, 64, 96, 112, 144, 160}},
    {{0x02, -1}, {10, 15, 20, 25, 30, 35, 40}},
    {{0x03, -1}, {22, 66, 88, 132, 154, 198, 220}},
    {{0x04, -1}, {15, 30, 45, 60, 75, 90, 105}},
    {{0x05, 0x09}, {10, 20, 25, 35, 40, 50, 55}},
    {{0x06, 0x0A}, {7, 21, 28, 42, 49, 63, 70}},
    {{0x07, -1}, {15, 20, 25, 30, 35, 40, 45}},
    {{0x08, -1}, {30, 40, 50, 60, 70, 80, 90}},
    {{0x0B, -1}, {10, 15, 20, 25, 30, 35, 40}},
};

// The vortex runs over this keyboard's matrix: two runs from the corners
// inwards, then a ring from their meeting point.
constexpr int kVortexSteps = 17;
constexpr int kVortexA[kVortexSteps] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 27, 43, 59, 74, 73, 57, 41};
constexpr int kVortexB[kVortexSteps] = {115, 109, 100, 79, 95, 94, 91, 90, 89,
                                        88,  72,  56,  40, 25, 26, 42, 58};
constexpr int kVortexCentreKeys[] = {57, 41, 42, 58};
constexpr int kVortexPeriod = 45;
constexpr int kVortexRingEnd = 44;

constexpr int kBreathingPeriod = 102;
constexpr int kBreathingPeak = 51;
constexpr int kMarqueePeriod = 35;
constexpr int kMarqueeHold = 5;
constexpr int kNeonPeriod = 255;
constexpr int kHueStep = 16;
constexpr int kRingWidth = 15;
constexpr int kRippleGrowth = 15;
constexpr int kRippleEnd = 700;

const EffectEngine::Rgb kDefaultPalette[EffectEngine::kPaletteColors] = {
    {255, 0, 0}, {0, 255, 0}, {255, 255, 0}, {0, 0, 255}, {0, 255, 255}, {255, 0, 255}, {255, 255, 255}};

} // namespace

EffectEngine::EffectEngine()
{
    std::copy(std::begin(kDefaultPalette), std::end(kDefaultPalette), palette_.begin());
    captured_ = palette_;
    for (auto &picture : pictures_)
        picture.assign(size_t(128 * kPictureSlotValues), 0);
}

void EffectEngine::setKeys(std::vector<Key> keys, int slotTotal)
{
    keys_ = std::move(keys);
    slots_ = std::clamp(slotTotal, 0, kMaxSlots);
    keyAtSlot_.assign(size_t(slots_), -1);
    codeToMatrix_.clear();
    for (int i = 0; i < keyCount(); ++i) {
        const Key &k = keys_[size_t(i)];
        if (k.matrix < 0 || k.matrix >= slots_)
            continue;
        keyAtSlot_[size_t(k.matrix)] = i;
        codeToMatrix_.emplace_back(k.factoryCode, k.matrix);
    }
    state_.assign(keys_.size(), KeyState());
    lasers_.clear();
    buildRows();
    buildRainbowBounds();
}

int EffectEngine::keyAt(int matrix) const
{
    if (matrix < 0 || matrix >= slots_)
        return -1;
    return keyAtSlot_[size_t(matrix)];
}

int EffectEngine::matrixOfCode(uint32_t code) const
{
    for (auto it = codeToMatrix_.rbegin(); it != codeToMatrix_.rend(); ++it) {
        if (it->first == code)
            return it->second;
    }
    return -1;
}

// Rows from the top, by key centres: a key starts a new row when its centre
// lies more than half the previous key's height below the previous centre.
void EffectEngine::buildRows()
{
    const int n = keyCount();
    std::vector<int> byY(keys_.size());
    std::iota(byY.begin(), byY.end(), 0);
    std::stable_sort(byY.begin(), byY.end(), [this](int a, int b) { return centreY(a) < centreY(b); });

    rows_.assign(size_t(n), -1);
    std::vector<std::vector<int>> members;
    for (size_t j = 0; j < byY.size(); ++j) {
        const int i = byY[j];
        if (j == 0) {
            members.emplace_back();
        } else {
            const int prev = byY[j - 1];
            if (centreY(i) - centreY(prev) > keys_[size_t(prev)].height / 2.0)
                members.emplace_back();
        }
        rows_[size_t(i)] = int(members.size()) - 1;
        members.back().push_back(i);
    }

    marquee_.clear();
    laserRows_.clear();
    for (size_t r = 0; r < members.size(); ++r) {
        std::vector<int> &row = members[r];
        std::stable_sort(row.begin(), row.end(),
                         [this](int a, int b) { return keys_[size_t(a)].x < keys_[size_t(b)].x; });
        std::vector<int> matrices;
        for (int i : row) {
            if (keyAt(keys_[size_t(i)].matrix) >= 0)
                matrices.push_back(keys_[size_t(i)].matrix);
        }
        if (r % 2 == 0)
            marquee_.insert(marquee_.end(), matrices.begin(), matrices.end());
        else
            marquee_.insert(marquee_.end(), matrices.rbegin(), matrices.rend());
        marquee_.push_back(-1);
        laserRows_.emplace_back(matrices.rbegin(), matrices.rend());
    }
}

QString EffectEngine::laserEntryText(int row) const
{
    QString text;
    for (int m : laserRows_[size_t(row)])
        text += QStringLiteral("%1").arg(m, 3, 10, QLatin1Char('0'));
    return text;
}

void EffectEngine::buildRainbowBounds()
{
    rainbowX0_ = 0;
    rainbowXEnd_ = 0;
    for (int i = 0; i < keyCount(); ++i) {
        if (i == 0 || centreX(i) < rainbowX0_)
            rainbowX0_ = centreX(i);
        if (i == 0 || centreX(i) > rainbowXEnd_)
            rainbowXEnd_ = centreX(i);
    }
}

EffectEngine::Rgb EffectEngine::rainbowColor(int i, int bands) const
{
    const double span = rainbowXEnd_ - rainbowX0_;
    const double t = span > 0 ? (centreX(i) - rainbowX0_) * double(bands) / span : 0.0;
    auto ch = [](double v) { return clampChannel(int(std::floor(v))); };
    if (t <= 1)
        return {ch(255 * (1 - t)), ch(255 * t), 0};
    if (t <= 2)
        return {0, ch(255 * (2 - t)), ch(255 * (t - 1))};
    if (bands == 3)
        return {ch(255 * (t - 2)), 0, ch(255 * (3 - t))};
    if (t <= 3)
        return {0, ch(255 * (t - 2)), ch(255 * (3 - t))};
    return {ch(255 * (t - 3)), ch(255 * (4 - t)), 0};
}

void EffectEngine::setPaletteColor(int k, Rgb color)
{
    if (k < 0 || k >= kPaletteColors)
        return;
    palette_[size_t(k)] = {clampChannel(color.r), clampChannel(color.g), clampChannel(color.b)};
}

void EffectEngine::setPicture(int k, std::vector<int> values)
{
    if (k < 0 || k >= kPictures)
        return;
    for (int &v : values)
        v = clampChannel(v);
    pictures_[size_t(k)] = std::move(values);
}

int EffectEngine::intervalMs(int effect, int level)
{
    if (level < 1)
        return 0;
    level = std::min(level, 7);
    if (effect < Breathing || effect > Vortex)
        effect = Static;
    for (const Timing &t : kTimings) {
        if (t.types[0] == effect || t.types[1] == effect)
            return t.ms[level - 1];
    }
    return 0;
}

EffectEngine::Rgb EffectEngine::chosenColor() const
{
    return palette_[size_t(((colorIndex_ % kPaletteColors) + kPaletteColors) % kPaletteColors)];
}

// The scene's levels go up to 10; a wild value must not overflow the sums.
int EffectEngine::level() const
{
    return std::clamp(brightnessLevel_, 0, 255);
}

int EffectEngine::fullAlpha() const
{
    return level() >= 1 ? 45 + roundHalfUp(210.0 * level() / 7) : 0;
}

int EffectEngine::pressAlpha() const
{
    return level() >= 1 ? roundHalfUp(255.0 * level() / 7) : 0;
}

EffectEngine::Rgb EffectEngine::neonColor(int c)
{
    if (c < 85)
        return {3 * (85 - c), 0, 3 * c};
    if (c < 170)
        return {0, 3 * (c - 85), 3 * (170 - c)};
    return {3 * (c - 170), 3 * (255 - c), 0};
}

void EffectEngine::lightKey(int i, int alpha)
{
    KeyState &s = state_[size_t(i)];
    s.color = isLoop() ? loopColor() : chosenColor();
    s.alpha = alpha;
}

void EffectEngine::lightMatrix(int matrix, int alpha)
{
    const int i = keyAt(matrix);
    if (i >= 0)
        lightKey(i, alpha);
}

void EffectEngine::fadeKey(int i, int step)
{
    KeyState &s = state_[size_t(i)];
    if (s.alpha != 0)
        s.alpha = std::max(s.alpha - step, 0);
}

void EffectEngine::fadeAll(int step)
{
    for (int i = 0; i < keyCount(); ++i)
        fadeKey(i, step);
}

void EffectEngine::darkenAll()
{
    for (KeyState &s : state_)
        s.alpha = 0;
}

void EffectEngine::takeColors(const std::vector<Rgb> &perKey)
{
    for (size_t i = 0; i < state_.size(); ++i)
        state_[i].color = perKey[i];
}

void EffectEngine::play(int effect)
{
    running_ = (effect >= Breathing && effect <= Vortex) ? effect : Static;
    lasers_.clear();
    switch (running_) {
    case Static:
    case Breathing:
        loopIndex_ = 0;
        count_ = 0;
        break;
    case Wave:
    case Laser:
        loopIndex_ = 0;
        count_ = 0;
        darkenAll();
        break;
    case InductionDarken:
    case RandomKeys:
        loopIndex_ = 0;
        darkenAll();
        break;
    case Marquee: {
        count_ = 0;
        captured_ = palette_;
        std::vector<Rgb> colors(state_.size());
        for (size_t i = 0; i < colors.size(); ++i) {
            const int m = keys_[i].matrix;
            colors[i] = m >= 0 ? captured_[size_t(m % kPaletteColors)] : state_[i].color;
        }
        takeColors(colors);
        break;
    }
    case Rainbow3:
    case Rainbow4: {
        std::vector<Rgb> colors(state_.size());
        for (size_t i = 0; i < colors.size(); ++i)
            colors[i] = rainbowColor(int(i), running_ == Rainbow3 ? 3 : 4);
        takeColors(colors);
        break;
    }
    case Neon:
        count_ = 0;
        break;
    case Raining:
        loopIndex_ = 0;
        count_ = 0;
        circles_.fill(Circle());
        nextCircle_ = 0;
        darkenAll();
        break;
    case Vortex: {
        loopIndex_ = 0;
        count_ = 0;
        darkenAll();
        int sumX = 0, sumY = 0, found = 0;
        for (int m : kVortexCentreKeys) {
            const int i = keyAt(m);
            if (i < 0)
                continue;
            sumX += centreX(i);
            sumY += centreY(i);
            ++found;
        }
        vortex_ = {true, found ? roundHalfUp(double(sumX) / found) : 0,
                   found ? roundHalfUp(double(sumY) / found) : 0, 0};
        break;
    }
    default:
        break;
    }
}

void EffectEngine::ringTest(int i, const Circle &circle)
{
    const double d = std::hypot(centreX(i) - circle.x, centreY(i) - circle.y);
    if (circle.radius >= d && d >= std::max(circle.radius - kRingWidth, 0)) {
        lightKey(i, fullAlpha());
        if (isLoop())
            nextLoopColor();
    }
}

// Hue shift of the rainbows: one channel hands 16 to the next, in the
// direction of the pad (2 = left, anything else right).
void EffectEngine::hueShift(Rgb &c) const
{
    auto move = [](int &from, int &to) {
        from = clampChannel(from - kHueStep);
        to = clampChannel(to + kHueStep);
    };
    if (direction_ == 2) {
        if (c.r == 255 || (c.r != 0 && c.g != 0))
            move(c.r, c.g);
        else if (c.g == 255 || (c.g != 0 && c.b != 0))
            move(c.g, c.b);
        else
            move(c.b, c.r);
    } else {
        if (c.r == 255 || (c.r != 0 && c.b != 0))
            move(c.r, c.b);
        else if (c.g == 255 || (c.g != 0 && c.r != 0))
            move(c.g, c.r);
        else
            move(c.b, c.g);
    }
}

// Each record lights its pressed key first, then one key of each run per
// step; when both runs are through, its keys go dark and every record ends.
void EffectEngine::laserStep()
{
    const int alpha = pressAlpha();
    for (LaserRecord &rec : lasers_) {
        if (rec.active) {
            lightMatrix(rec.centre, alpha);
            rec.active = false;
            continue;
        }
        if (rec.counter < rec.run1.size())
            lightMatrix(rec.run1[rec.counter], alpha);
        if (rec.counter < rec.run2.size())
            lightMatrix(rec.run2[rec.counter], alpha);
        if (isLoop())
            nextLoopColor();
        if (rec.counter >= rec.run1.size() && rec.counter >= rec.run2.size()) {
            std::vector<int> dark = rec.run1;
            dark.insert(dark.end(), rec.run2.begin(), rec.run2.end());
            dark.push_back(rec.centre);
            for (int m : dark) {
                const int i = keyAt(m);
                if (i >= 0)
                    state_[size_t(i)].alpha = 0;
            }
            lasers_.clear();
            return;
        }
        ++rec.counter;
    }
}

void EffectEngine::tick()
{
    const int a = fullAlpha();
    switch (running_) {
    case Static:
        if (isLoop())
            nextLoopColor();
        break;
    case Breathing:
        count_ = (count_ + 1) % kBreathingPeriod;
        if (count_ == 0 && isLoop())
            nextLoopColor();
        break;
    case Wave: {
        const int target = marquee_.empty() ? -1 : marquee_[size_t(count_)];
        const int step = roundHalfUp(a / 20.0);
        for (int i = 0; i < keyCount(); ++i) {
            fadeKey(i, step);
            if (target >= 0 && keys_[size_t(i)].matrix == target)
                lightKey(i, a);
        }
        if (marquee_.empty())
            break;
        const int length = int(marquee_.size());
        count_ = (count_ + 1) % length;
        // A script of row ends only has no key to stop at.
        for (int guard = 0; marquee_[size_t(count_)] == -1 && guard < length; ++guard) {
            if (isLoop())
                nextLoopColor();
            count_ = (count_ + 1) % length;
        }
        break;
    }
    case InductionDarken:
        fadeAll(roundHalfUp(a / 30.0));
        break;
    case Marquee: {
        const int shift = count_ / kMarqueeHold;
        const int d = count_ % kMarqueeHold;
        for (int i = 0; i < keyCount(); ++i) {
            const int m = keys_[size_t(i)].matrix;
            if (m < 0)
                continue;
            const int cur = (m % kPaletteColors + shift) % kPaletteColors;
            const Rgb &c0 = captured_[size_t(cur)];
            const Rgb &c1 = captured_[size_t((cur + 1) % kPaletteColors)];
            auto mix = [d](int x, int y) { return (x * (kMarqueeHold - d) + y * d) / kMarqueeHold; };
            state_[size_t(i)].color = {mix(c0.r, c1.r), mix(c0.g, c1.g), mix(c0.b, c1.b)};
        }
        count_ = (count_ + 1) % kMarqueePeriod;
        break;
    }
    case Laser:
        laserStep();
        break;
    case Rainbow3:
    case Rainbow4:
        for (KeyState &s : state_)
            hueShift(s.color);
        break;
    case Neon:
        count_ = (count_ + 1) % kNeonPeriod;
        break;
    case RandomKeys:
        fadeAll(roundHalfUp(a / 60.0));
        if (keyCount() > 0) {
            std::uniform_int_distribution<int> pick(0, keyCount() - 1);
            lightKey(pick(random_), a);
            if (isLoop())
                nextLoopColor();
        }
        break;
    case Raining: {
        const int step = roundHalfUp(a / 10.0);
        for (int i = 0; i < keyCount(); ++i) {
            fadeKey(i, step);
            for (const Circle &c : circles_) {
                if (c.on)
                    ringTest(i, c);
            }
        }
        for (Circle &c : circles_) {
            if (!c.on)
                continue;
            c.radius += kRippleGrowth;
            if (c.radius > kRippleEnd)
                c = Circle();
        }
        break;
    }
    case Vortex: {
        const int step = roundHalfUp(a / 7.0);
        for (int i = 0; i < keyCount(); ++i) {
            fadeKey(i, step);
            const int m = keys_[size_t(i)].matrix;
            if (count_ < kVortexSteps) {
                if (m >= 0 && (m == kVortexA[count_] || m == kVortexB[count_]))
                    lightKey(i, a);
            } else if (vortex_.on) {
                ringTest(i, vortex_);
            }
        }
        if (vortex_.on) {
            if (count_ >= kVortexRingEnd)
                vortex_.radius = 0;
            else if (count_ >= kVortexSteps)
                vortex_.radius += kRippleGrowth;
        }
        count_ = (count_ + 1) % kVortexPeriod;
        nextLoopColor();
        break;
    }
    default:
        break;
    }
}

void EffectEngine::keyPress(int matrix)
{
    const int i = keyAt(matrix);
    if (i < 0)
        return;
    switch (running_) {
    case InductionDarken:
        lightKey(i, pressAlpha());
        if (isLoop())
            nextLoopColor();
        break;
    case Laser: {
        const std::vector<int> &entry = laserRows_[size_t(rows_[size_t(i)])];
        const auto at = std::find(entry.begin(), entry.end(), matrix);
        if (at == entry.end())
            break;
        LaserRecord rec;
        rec.centre = matrix;
        rec.run1.assign(std::make_reverse_iterator(at + 1), entry.rend());
        rec.run2.assign(at, entry.end());
        lasers_.push_back(std::move(rec));
        break;
    }
    case Raining:
        circles_[size_t(nextCircle_)] = {true, centreX(i), centreY(i), 0};
        nextCircle_ = (nextCircle_ + 1) % kRipples;
        break;
    default:
        break;
    }
}

EffectEngine::Shown EffectEngine::shown(int i) const
{
    const KeyState &s = state_[size_t(i)];
    const int a = fullAlpha();
    switch (type_) {
    case Static:
        return {isLoop() ? loopColor() : chosenColor(), double(a)};
    case Breathing: {
        const int phase = count_ < kBreathingPeak ? count_ : kBreathingPeriod - count_;
        return {isLoop() ? loopColor() : chosenColor(),
                std::max(0.0, phase * 5.0 * level() / 7.0)};
    }
    case Wave:
    case InductionDarken:
    case Laser:
    case RandomKeys:
    case Raining:
    case Vortex:
        return {s.color, double(s.alpha)};
    case Marquee:
    case Rainbow3:
    case Rainbow4:
        return {s.color, double(a)};
    case Neon:
        return {neonColor(count_ % kNeonPeriod), double(a)};
    default:
        break;
    }
    if (type_ >= FirstPicture && type_ <= LastPicture) {
        const std::vector<int> &pic = pictures_[size_t(type_ - FirstPicture)];
        const int m = keys_[size_t(i)].matrix;
        const size_t at = size_t(std::max(m, 0)) * kPictureSlotValues;
        if (m >= 0 && at + 3 < pic.size())
            return {{pic[at + 1], pic[at + 2], pic[at + 3]}, double(a)};
        return {{0, 0, 0}, double(a)};
    }
    return {s.color, 0.0};
}
