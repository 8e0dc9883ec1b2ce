#pragma once
// The lighting preview's simulation: which colour and alpha every key of the
// keyboard picture shows, step by step, for each lighting effect the
// keyboard offers. Plain and deterministic: no timer, no clock, no scene.
// The caller runs play() when an effect starts, tick() once per timer
// interval and keyPress() for every key press; the random source of the
// random-key effect is seeded by the caller.
#include <QString>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

class EffectEngine
{
public:
    static constexpr int kPaletteColors = 7;
    static constexpr int kPictures = 5;
    static constexpr int kPictureSlotValues = 4; // mode, R, G, B per matrix slot
    // More matrix slots than any layout can address: a larger count is a
    // broken layout and is cut to this.
    static constexpr int kMaxSlots = 1024;
    static constexpr int kRipples = 3;

    // Effect types as the keyboard stores them.
    enum Effect : int {
        Static = 0x00,
        Breathing = 0x01,
        Wave = 0x02,
        InductionDarken = 0x03,
        Marquee = 0x04,
        Laser = 0x05,
        Rainbow3 = 0x06,
        Neon = 0x07,
        RandomKeys = 0x08,
        Raining = 0x09,
        Rainbow4 = 0x0A,
        Vortex = 0x0B,
        FirstPicture = 0x33,
        LastPicture = 0x37,
    };

    struct Rgb
    {
        int r = 0;
        int g = 0;
        int b = 0;
        bool operator==(const Rgb &o) const { return r == o.r && g == o.g && b == o.b; }
    };

    // One key of the picture, in creation order.
    struct Key
    {
        int matrix = -1;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        uint32_t factoryCode = 0;
    };

    // What a key shows: its colour and alpha (0 ... 255 and above for
    // brightness levels above 7; the drawing caps it).
    struct Shown
    {
        Rgb color;
        double alpha = 0;
    };

    struct Circle
    {
        bool on = false;
        int x = 0;
        int y = 0;
        int radius = 0;
    };

    EffectEngine();

    // The key set and the scripts built from it. `slotTotal` is the number of
    // matrix slots; keys whose matrix index lies outside 0 .. slotTotal - 1 are
    // drawn but never addressed by matrix.
    void setKeys(std::vector<Key> keys, int slotTotal);
    int keyCount() const { return int(keys_.size()); }
    int slotCount() const { return slots_; }
    const Key &key(int i) const { return keys_[size_t(i)]; }
    int centreX(int i) const { return keys_[size_t(i)].x + keys_[size_t(i)].width / 2; }
    int centreY(int i) const { return keys_[size_t(i)].y + keys_[size_t(i)].height / 2; }
    // The key at a matrix slot (the last created one when several claim it),
    // or -1.
    int keyAt(int matrix) const;
    // The matrix slot of a factory key code (a later key wins), or -1.
    int matrixOfCode(uint32_t code) const;

    // The scripts.
    int row(int i) const { return rows_[size_t(i)]; }
    const std::vector<int> &marqueeScript() const { return marquee_; }
    const std::vector<std::vector<int>> &laserEntries() const { return laserRows_; }
    // A laser entry as three-digit matrix numbers ("005" for matrix 5).
    QString laserEntryText(int row) const;
    Rgb rainbowColor(int i, int bands) const;

    // Settings; all act on the running effect at once.
    void setType(int type) { type_ = type; }
    int type() const { return type_; }
    void setSpeedLevel(int level) { speedLevel_ = level; }
    int speedLevel() const { return speedLevel_; }
    void setBrightnessLevel(int level) { brightnessLevel_ = level; }
    int brightnessLevel() const { return brightnessLevel_; }
    void setDirection(int padIndex) { direction_ = padIndex; }
    int direction() const { return direction_; }
    void setPaletteColor(int k, Rgb color);
    Rgb paletteColor(int k) const { return palette_[size_t(k)]; }
    void setColorIndex(int index) { colorIndex_ = index; }
    int colorIndex() const { return colorIndex_; }
    // Picture k (0 ... 4): four values per matrix slot; a short list reads
    // as zeros past its end.
    void setPicture(int k, std::vector<int> values);
    const std::vector<int> &picture(int k) const { return pictures_[size_t(k)]; }
    void seed(uint32_t value) { random_.seed(value); }

    // Milliseconds between two steps of `effect` at speed `level`; 0 means
    // the effect does not step. Types without steps of their own use the
    // static effect's timing.
    static int intervalMs(int effect, int level);
    int intervalMs() const { return intervalMs(running_, speedLevel_); }

    // Starts an effect: its start step. Types other than 0x01 ... 0x0B run
    // the static effect.
    void play(int effect);
    int running() const { return running_; }
    // One timer step: every key's step, then the controller's.
    void tick();
    // A key press at a matrix slot.
    void keyPress(int matrix);

    int count() const { return count_; }
    int loopIndex() const { return loopIndex_; }
    const std::array<Circle, kRipples> &circles() const { return circles_; }
    int nextCircle() const { return nextCircle_; }
    int laserRecords() const { return int(lasers_.size()); }
    Circle vortexCircle() const { return vortex_; }

    // A key's own colour and alpha, as the effect steps leave them.
    Rgb ownColor(int i) const { return state_[size_t(i)].color; }
    int ownAlpha(int i) const { return state_[size_t(i)].alpha; }
    // What key i shows now, by the drawing rule of `type`.
    Shown shown(int i) const;

    bool isLoop() const { return colorIndex_ < 0 || colorIndex_ > 6; }
    Rgb chosenColor() const;
    Rgb loopColor() const { return palette_[size_t(loopIndex_)]; }
    // The full alpha of the brightness level.
    int fullAlpha() const;
    // The alpha of the effects that light at a fixed strength (0x03, 0x05).
    int pressAlpha() const;
    static Rgb neonColor(int count);

private:
    struct KeyState
    {
        Rgb color{255, 255, 255};
        int alpha = 255;
    };
    struct LaserRecord
    {
        bool active = true;
        int centre = -1;
        std::vector<int> run1;
        std::vector<int> run2;
        size_t counter = 0;
    };

    int level() const;
    void buildRows();
    void buildRainbowBounds();
    void lightKey(int i, int alpha);
    void lightMatrix(int matrix, int alpha);
    void fadeKey(int i, int step);
    void fadeAll(int step);
    void nextLoopColor() { loopIndex_ = (loopIndex_ + 1) % kPaletteColors; }
    void darkenAll();
    void ringTest(int i, const Circle &circle);
    void laserStep();
    void hueShift(Rgb &c) const;
    void takeColors(const std::vector<Rgb> &perKey);

    std::vector<Key> keys_;
    int slots_ = 0;
    std::vector<int> keyAtSlot_;
    std::vector<std::pair<uint32_t, int>> codeToMatrix_;
    std::vector<int> rows_;
    std::vector<int> marquee_;
    std::vector<std::vector<int>> laserRows_;
    int rainbowX0_ = 0;
    int rainbowXEnd_ = 0;

    int type_ = Static;
    int speedLevel_ = 4;
    int brightnessLevel_ = 7;
    int direction_ = 1;
    std::array<Rgb, kPaletteColors> palette_;
    int colorIndex_ = 0;
    std::array<std::vector<int>, kPictures> pictures_;

    int running_ = Static;
    int count_ = 0;
    int loopIndex_ = 0;
    std::vector<KeyState> state_;
    std::array<Rgb, kPaletteColors> captured_;
    std::array<Circle, kRipples> circles_;
    int nextCircle_ = 0;
    Circle vortex_;
    std::vector<LaserRecord> lasers_;
    std::mt19937 random_;
};
