#include "bridge/key_glow_layer.h"

#include "bridge/effect_controler.h"

#include <QPainter>
#include <QQuickWindow>
#include <QScreen>
#include <QSGImageNode>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The white drawn over every label: alpha 0.10 of full.
constexpr int kBaseWhite = 26;

// The smallest rectangle holding every non-transparent pixel.
QRect opaqueBounds(const QImage &image)
{
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (!line[x])
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

KeyGlowLayer::KeyGlowLayer(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
    nextFrame_.setSingleShot(true);
    nextFrame_.setTimerType(Qt::PreciseTimer);
    connect(&nextFrame_, &QTimer::timeout, this, &KeyGlowLayer::requestFrame);
    font_.setPixelSize(11);
    font_.setBold(true);
}

void KeyGlowLayer::setController(EffectControler *controller)
{
    if (controller == controller_)
        return;
    if (controller_)
        disconnect(controller_, nullptr, this, nullptr);
    controller_ = controller;
    if (controller_) {
        connect(controller_, &EffectControler::shownChanged, this, &KeyGlowLayer::refresh);
        connect(controller_, &EffectControler::keysChanged, this, &KeyGlowLayer::rebuildLabels);
    }
    rebuildLabels();
    emit controllerChanged();
}

void KeyGlowLayer::setFont(const QFont &font)
{
    if (font == font_)
        return;
    font_ = font;
    rebuildLabels();
    emit fontChanged();
}

void KeyGlowLayer::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemDevicePixelRatioHasChanged || (change == ItemSceneChange && value.window))
        rebuildLabels();
    QQuickItem::itemChange(change, value);
}

void KeyGlowLayer::rebuildLabels()
{
    labels_.clear();
    strips_.clear();
    shown_.clear();
    changed_.clear();
    rebuilt_ = true;
    ratio_ = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    if (controller_) {
        const EffectEngine &engine = controller_->engine();
        for (int i = 0; i < engine.keyCount(); ++i) {
            const EffectEngine::Key &k = engine.key(i);
            // A key without a cap centres its label on its corner; give the
            // text room around it.
            const QRectF box = (k.width > 0 && k.height > 0)
                                   ? QRectF(k.x, k.y, k.width, k.height)
                                   : QRectF(k.x - 40, k.y - 20, 80, 40);
            const QRect device(QPoint(int(std::floor(box.left() * ratio_)), int(std::floor(box.top() * ratio_))),
                               QSize(int(std::ceil(box.width() * ratio_)), int(std::ceil(box.height() * ratio_))));
            QImage text(device.size(), QImage::Format_ARGB32_Premultiplied);
            text.fill(Qt::transparent);
            {
                QPainter painter(&text);
                painter.scale(ratio_, ratio_);
                painter.setFont(font_);
                painter.setPen(Qt::white);
                painter.drawText(QRectF(0, 0, box.width(), box.height()), Qt::AlignCenter,
                                 controller_->keyName(i));
            }
            const QImage alpha = text.convertToFormat(QImage::Format_Alpha8);
            const QRect inside = opaqueBounds(alpha);
            Label label;
            if (!inside.isEmpty()) {
                label.mask = alpha.copy(inside);
                label.at = device.topLeft() + inside.topLeft();
            }
            labels_.push_back(std::move(label));
        }
        // One strip per row of keys: the union of the row's label boxes.
        for (int i = 0; i < engine.keyCount(); ++i) {
            const Label &label = labels_[size_t(i)];
            const int row = engine.row(i);
            if (label.mask.isNull() || row < 0)
                continue;
            if (size_t(row) >= strips_.size())
                strips_.resize(size_t(row) + 1);
            strips_[size_t(row)].box |= QRect(label.at, label.mask.size());
            strips_[size_t(row)].members.push_back(size_t(i));
        }
    }
    refresh();
    update();
}

void KeyGlowLayer::refresh()
{
    if (!controller_)
        return;
    const EffectEngine &engine = controller_->engine();
    const size_t n = size_t(engine.keyCount());
    if (n != labels_.size())
        return; // the labels follow with keysChanged
    bool changed = shown_.size() != n;
    shown_.resize(n);
    changed_.resize(n, true);
    for (size_t i = 0; i < n; ++i) {
        const EffectEngine::Shown s = engine.shown(int(i));
        const int a = std::clamp(int(std::lround(s.alpha)), 0, 255);
        const quint32 v = qRgba(std::clamp(s.color.r, 0, 255), std::clamp(s.color.g, 0, 255),
                                std::clamp(s.color.b, 0, 255), a);
        if (v != shown_[i] || changed_[i]) {
            shown_[i] = v;
            changed_[i] = true;
            changed = true;
        }
    }
    if (!changed)
        return;
    if (nextFrame_.isActive())
        return;
    const QScreen *screen = window() ? window()->screen() : nullptr;
    const double hz = screen && screen->refreshRate() > 0 ? screen->refreshRate() : 60.0;
    const qint64 frameMs = std::clamp<qint64>(qint64(1000.0 / hz), 8, 34);
    const qint64 since = sinceFrame_.isValid() ? sinceFrame_.elapsed() : frameMs;
    if (since >= frameMs)
        requestFrame();
    else
        nextFrame_.start(int(frameMs - since));
}

void KeyGlowLayer::requestFrame()
{
    sinceFrame_.start();
    update();
}

// Key i's label in its effect colour, then the faint white over it, drawn
// over what `into` holds (labels of keys without a cap may overlap).
void KeyGlowLayer::paintLabel(size_t i, QImage &into, QPoint origin) const
{
    const Label &label = labels_[i];
    const QRgb c = shown_[i];
    // What each mask value gives, worked out once per label.
    QRgb byMask[256];
    for (int m = 0; m < 256; ++m) {
        const int effectA = qAlpha(c) * m / 255;
        const int whiteA = kBaseWhite * m / 255;
        const int keep = 255 - whiteA;
        byMask[m] = qRgba(whiteA + (qRed(c) * effectA / 255) * keep / 255,
                          whiteA + (qGreen(c) * effectA / 255) * keep / 255,
                          whiteA + (qBlue(c) * effectA / 255) * keep / 255, whiteA + effectA * keep / 255);
    }
    const QPoint at = label.at - origin;
    const int width = label.mask.width();
    const int height = label.mask.height();
    for (int y = 0; y < height; ++y) {
        const uchar *mask = label.mask.constScanLine(y);
        auto *dst = reinterpret_cast<QRgb *>(into.scanLine(at.y() + y)) + at.x();
        for (int x = 0; x < width; ++x) {
            if (!mask[x])
                continue;
            const QRgb over = byMask[mask[x]];
            const QRgb under = dst[x];
            if (!under) {
                dst[x] = over;
                continue;
            }
            const int rest = 255 - qAlpha(over);
            dst[x] = qRgba(qRed(over) + qRed(under) * rest / 255, qGreen(over) + qGreen(under) * rest / 255,
                           qBlue(over) + qBlue(under) * rest / 255, qAlpha(over) + qAlpha(under) * rest / 255);
        }
    }
}

namespace {

// One image node per strip of labels, holding the texture it shows (the
// image node of the renderer in use does not own it). A strip whose labels
// changed replaces only its own texture, so the renderer repaints those
// thin strips, never the keyboard around them, and few of them (a node per
// label made the software renderer juggle a hundred dirty rectangles).
struct StripNode : QSGNode
{
    std::unique_ptr<QSGTexture> texture;
    QSGImageNode *image = nullptr;
};

struct GlowNode : QSGNode
{
    std::vector<StripNode *> strips; // owned by the node tree
};

} // namespace

QSGNode *KeyGlowLayer::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<GlowNode *>(old);
    if (!node) {
        node = new GlowNode;
        rebuilt_ = true;
    }
    if (shown_.size() != labels_.size())
        return node; // the colours follow with the next refresh
    bool drawn = false;
    auto show = [&](StripNode *child, const Strip &strip) {
        QImage image(strip.box.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        for (size_t i : strip.members) {
            paintLabel(i, image, strip.box.topLeft());
            changed_[i] = false;
        }
        std::unique_ptr<QSGTexture> texture(window()->createTextureFromImage(image));
        child->image->setTexture(texture.get());
        child->texture = std::move(texture);
        drawn = true;
    };
    if (rebuilt_) {
        while (QSGNode *child = node->firstChild()) {
            node->removeChildNode(child);
            delete child;
        }
        node->strips.clear();
        for (const Strip &strip : strips_) {
            auto *child = new StripNode;
            child->image = window()->createImageNode();
            child->image->setFiltering(QSGTexture::Nearest);
            child->image->setRect(QRectF(strip.box.x() / ratio_, strip.box.y() / ratio_,
                                         strip.box.width() / ratio_, strip.box.height() / ratio_));
            child->appendChildNode(child->image);
            show(child, strip); // a node enters the tree with its texture
            node->appendChildNode(child);
            node->strips.push_back(child);
        }
        rebuilt_ = false;
    } else {
        for (size_t s = 0; s < strips_.size() && s < node->strips.size(); ++s) {
            const Strip &strip = strips_[s];
            const bool stale = std::any_of(strip.members.begin(), strip.members.end(),
                                           [this](size_t i) { return bool(changed_[i]); });
            if (stale)
                show(node->strips[s], strip);
        }
    }
    if (drawn) {
        ++redraws_;
        QMetaObject::invokeMethod(this, &KeyGlowLayer::redrawsChanged, Qt::QueuedConnection);
    }
    return node;
}
