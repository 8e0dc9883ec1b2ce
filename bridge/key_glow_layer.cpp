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
    bounds_ = QRect();
    shown_.clear();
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
                bounds_ |= QRect(label.at, label.mask.size());
            }
            labels_.push_back(std::move(label));
        }
    }
    dirty_ = true;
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
    for (size_t i = 0; i < n; ++i) {
        const EffectEngine::Shown s = engine.shown(int(i));
        const int a = std::clamp(int(std::lround(s.alpha)), 0, 255);
        const quint32 v = qRgba(std::clamp(s.color.r, 0, 255), std::clamp(s.color.g, 0, 255),
                                std::clamp(s.color.b, 0, 255), a);
        if (v != shown_[i]) {
            shown_[i] = v;
            changed = true;
        }
    }
    if (!changed)
        return;
    dirty_ = true;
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

void KeyGlowLayer::compose()
{
    if (bounds_.isEmpty()) {
        canvas_ = QImage();
        return;
    }
    if (canvas_.size() != bounds_.size() || canvas_.format() != QImage::Format_ARGB32_Premultiplied)
        canvas_ = QImage(bounds_.size(), QImage::Format_ARGB32_Premultiplied);
    canvas_.fill(Qt::transparent);
    for (size_t i = 0; i < labels_.size() && i < shown_.size(); ++i) {
        const Label &label = labels_[i];
        if (label.mask.isNull())
            continue;
        const QRgb c = shown_[i];
        const int r = qRed(c), g = qGreen(c), b = qBlue(c), a = qAlpha(c);
        const QPoint at = label.at - bounds_.topLeft();
        for (int y = 0; y < label.mask.height(); ++y) {
            const uchar *mask = label.mask.constScanLine(y);
            auto *dst = reinterpret_cast<QRgb *>(canvas_.scanLine(at.y() + y)) + at.x();
            for (int x = 0; x < label.mask.width(); ++x) {
                const int m = mask[x];
                if (!m)
                    continue;
                // The label in its effect colour, then the faint white over it.
                const int effectA = a * m / 255;
                const int whiteA = kBaseWhite * m / 255;
                const int keep = 255 - whiteA;
                const int outA = whiteA + effectA * keep / 255;
                const int outR = whiteA + (r * effectA / 255) * keep / 255;
                const int outG = whiteA + (g * effectA / 255) * keep / 255;
                const int outB = whiteA + (b * effectA / 255) * keep / 255;
                // Over what a neighbouring label left there.
                const QRgb under = dst[x];
                const int rest = 255 - outA;
                dst[x] = qRgba(outR + qRed(under) * rest / 255, outG + qGreen(under) * rest / 255,
                               outB + qBlue(under) * rest / 255, outA + qAlpha(under) * rest / 255);
            }
        }
    }
}

namespace {

// The label image's node, holding the texture it shows: the image node of
// the renderer in use does not own it.
struct GlowNode : QSGNode
{
    std::unique_ptr<QSGTexture> texture;
    QSGImageNode *image = nullptr;
};

} // namespace

QSGNode *KeyGlowLayer::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<GlowNode *>(old);
    if (!dirty_)
        return node;
    compose();
    dirty_ = false;
    ++redraws_;
    QMetaObject::invokeMethod(this, &KeyGlowLayer::redrawsChanged, Qt::QueuedConnection);
    if (canvas_.isNull()) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = new GlowNode;
        node->image = window()->createImageNode();
        node->image->setFiltering(QSGTexture::Nearest);
        node->appendChildNode(node->image);
    }
    std::unique_ptr<QSGTexture> texture(window()->createTextureFromImage(canvas_));
    node->image->setTexture(texture.get());
    node->texture = std::move(texture);
    node->image->setRect(QRectF(bounds_.x() / ratio_, bounds_.y() / ratio_, bounds_.width() / ratio_,
                                bounds_.height() / ratio_));
    return node;
}
