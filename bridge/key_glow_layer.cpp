#include "bridge/key_glow_layer.h"

#include "bridge/effect_controler.h"

#include <QMetaMethod>
#include <QPainter>
#include <QQmlContext>
#include <QQmlFile>
#include <QQuickWindow>
#include <QScreen>
#include <QSet>
#include <QSGImageNode>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

// The white drawn over every label: alpha 0.10 of full.
constexpr int kBaseWhite = 26;

// The status an image item reports once its picture is loaded.
constexpr int kImageReady = 1;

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

// Each channel of premultiplied `x` times a / 255, rounded as Qt's raster
// engine rounds it, so a label blended here looks exactly as one the
// renderer blends over the scene.
inline QRgb byteMul(QRgb x, uint a)
{
    uint t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = x + ((x >> 8) & 0xff00ff) + 0x800080;
    x &= 0xff00ff00;
    return x | t;
}

bool wholeNumber(qreal v)
{
    return std::abs(v - std::round(v)) < 1e-6;
}

// What each mask value gives for a label colour, worked out once per colour
// and redraw: many keys of an effect share their colour.
class ColourTables
{
public:
    const QRgb *of(QRgb c)
    {
        for (auto &entry : tables_) {
            if (entry.first == c)
                return entry.second.data();
        }
        if (tables_.size() >= kKept)
            tables_.erase(tables_.begin());
        tables_.emplace_back(c, std::array<QRgb, 256>());
        QRgb *byMask = tables_.back().second.data();
        for (int m = 0; m < 256; ++m) {
            const int effectA = qAlpha(c) * m / 255;
            const int whiteA = kBaseWhite * m / 255;
            const int keep = 255 - whiteA;
            byMask[m] = qRgba(whiteA + (qRed(c) * effectA / 255) * keep / 255,
                              whiteA + (qGreen(c) * effectA / 255) * keep / 255,
                              whiteA + (qBlue(c) * effectA / 255) * keep / 255, whiteA + effectA * keep / 255);
        }
        return byMask;
    }

private:
    static constexpr size_t kKept = 32;
    std::vector<std::pair<QRgb, std::array<QRgb, 256>>> tables_;
};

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

KeyGlowLayer::~KeyGlowLayer()
{
    for (const auto &c : keyWatches_)
        disconnect(c);
    for (const auto &c : ancestorWatches_)
        disconnect(c);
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

QVariantList KeyGlowLayer::keys() const
{
    QVariantList out;
    for (const auto &key : keyItems_)
        out << QVariant::fromValue<QObject *>(key.data());
    return out;
}

void KeyGlowLayer::setKeys(const QVariantList &keys)
{
    for (const auto &c : keyWatches_)
        disconnect(c);
    keyWatches_.clear();
    keyItems_.clear();
    const QMetaMethod changed = metaObject()->method(metaObject()->indexOfSlot("keyImageChanged()"));
    // What decides how a key's images look in the label's box.
    static const char *const kWatched[] = {"visible", "opacity", "x", "y", "width", "height", "status", "source"};
    auto watch = [&](QObject *object) {
        for (const char *name : kWatched) {
            const int index = object->metaObject()->indexOfProperty(name);
            const QMetaProperty property = object->metaObject()->property(index);
            if (index >= 0 && property.hasNotifySignal())
                keyWatches_.push_back(connect(object, property.notifySignal(), this, changed));
        }
    };
    QSet<QQuickItem *> holders; // the items holding keys, watched once
    for (const QVariant &entry : keys) {
        auto *key = qobject_cast<QQuickItem *>(entry.value<QObject *>());
        keyItems_.emplace_back(key);
        if (!key)
            continue;
        watch(key);
        for (QQuickItem *child : key->childItems())
            watch(child);
        for (QQuickItem *p = key->parentItem(); p && p != parentItem() && !holders.contains(p); p = p->parentItem()) {
            holders.insert(p);
            watch(p);
        }
    }
    allUnderChanged();
    emit keysChanged();
}

void KeyGlowLayer::keyImageChanged()
{
    const auto *item = qobject_cast<const QQuickItem *>(sender());
    bool found = false;
    for (size_t i = 0; item && i < keyItems_.size(); ++i) {
        if (keyItems_[i] == item || keyItems_[i] == item->parentItem()) {
            underChanged(i);
            found = true;
        }
    }
    if (!found)
        allUnderChanged(); // an item holding the keys
}

void KeyGlowLayer::underChanged(size_t i)
{
    if (i >= underStale_.size() || i >= changed_.size())
        return;
    underStale_[i] = true;
    changed_[i] = true;
    // In this very frame: the node must never show a key's old images over
    // its new ones.
    requestFrame();
}

void KeyGlowLayer::allUnderChanged()
{
    std::fill(underStale_.begin(), underStale_.end(), true);
    std::fill(changed_.begin(), changed_.end(), true);
    requestFrame();
}

void KeyGlowLayer::watchAncestors()
{
    for (const auto &c : ancestorWatches_)
        disconnect(c);
    ancestorWatches_.clear();
    auto recheck = [this] {
        bool full = true;
        for (const QQuickItem *p = this; p; p = p->parentItem())
            full = full && p->opacity() == 1.0;
        if (full == opaqueAllowed_)
            return;
        opaqueAllowed_ = full;
        // An opaque node drawn at partial opacity would show its copy of
        // the key's images over the key itself: redraw every label now.
        std::fill(changed_.begin(), changed_.end(), true);
        requestFrame();
    };
    for (QQuickItem *p = this; p; p = p->parentItem())
        ancestorWatches_.push_back(connect(p, &QQuickItem::opacityChanged, this, recheck));
    recheck();
}

void KeyGlowLayer::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemParentHasChanged || change == ItemSceneChange)
        watchAncestors();
    if (change == ItemDevicePixelRatioHasChanged || (change == ItemSceneChange && value.window))
        rebuildLabels();
    QQuickItem::itemChange(change, value);
}

void KeyGlowLayer::rebuildLabels()
{
    labels_.clear();
    shown_.clear();
    changed_.clear();
    underStale_.clear();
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
            QRectF line;
            {
                QPainter painter(&text);
                painter.scale(ratio_, ratio_);
                painter.setFont(font_);
                painter.setPen(Qt::white);
                painter.drawText(QRectF(0, 0, box.width(), box.height()), Qt::AlignCenter,
                                 controller_->keyName(i), &line);
            }
            const QImage alpha = text.convertToFormat(QImage::Format_Alpha8);
            QRect inside = opaqueBounds(alpha);
            Label label;
            if (!inside.isEmpty()) {
                // The whole text line in height, not only the inked rows:
                // labels of one row of keys then share their top and bottom,
                // and the renderer's regions of many of them stay simple.
                const int top = std::max(0, int(std::floor(line.top() * ratio_)));
                const int bottom = std::min(alpha.height(), int(std::ceil(line.bottom() * ratio_)));
                inside.setTop(std::min(inside.top(), top));
                inside.setBottom(std::max(inside.bottom(), bottom - 1));
                label.mask = alpha.copy(inside);
                label.at = device.topLeft() + inside.topLeft();
            }
            labels_.push_back(std::move(label));
        }
        // Labels of keys without a cap may overlap their neighbours'; an
        // opaque node there would hide the other label.
        for (size_t i = 0; i < labels_.size(); ++i) {
            const QRect a(labels_[i].at, labels_[i].mask.size());
            for (size_t j = i + 1; j < labels_.size() && !a.isEmpty(); ++j) {
                if (a.intersects(QRect(labels_[j].at, labels_[j].mask.size())))
                    labels_[i].alone = labels_[j].alone = false;
            }
        }
    }
    underStale_.assign(labels_.size(), true);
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
    if (changed)
        scheduleFrame();
}

void KeyGlowLayer::scheduleFrame()
{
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
    nextFrame_.stop();
    sinceFrame_.start();
    update();
}

QImage KeyGlowLayer::imageAt(const QUrl &url)
{
    const auto found = images_.constFind(url);
    if (found != images_.constEnd())
        return *found;
    QImage image;
    const QString file = QQmlFile::urlToLocalFileOrQrc(url);
    if (!file.isEmpty())
        image = QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    images_.insert(url, image); // a failure is not retried either
    return image;
}

// What key i's own images show in its label's box, if that is opaque and
// the layer can reproduce it exactly: each visible child image drawn one to
// one, in order, at full opacity.
void KeyGlowLayer::composeUnder(size_t i)
{
    Label &label = labels_[i];
    label.under = QImage();
    underStale_[i] = false;
    if (label.mask.isNull() || !label.alone || ratio_ != 1.0 || keyItems_.size() != labels_.size())
        return;
    QQuickItem *key = keyItems_[i];
    if (!key)
        return;
    for (const QQuickItem *p = key; p && p != parentItem(); p = p->parentItem()) {
        if (!p->isVisible() || p->opacity() != 1.0 || p->rotation() != 0.0 || p->scale() != 1.0)
            return;
    }
    const QRect box(label.at, label.mask.size());
    QImage composed(box.size(), QImage::Format_ARGB32_Premultiplied);
    composed.fill(Qt::transparent);
    {
        QPainter painter(&composed);
        for (QQuickItem *child : key->childItems()) {
            if (!child->isVisible())
                continue;
            const QVariant status = child->property("status");
            const QVariant source = child->property("source");
            if (!status.isValid() || status.toInt() != kImageReady || !source.isValid()
                || child->property("mirror").toBool() || child->opacity() != 1.0 || child->rotation() != 0.0
                || child->scale() != 1.0 || !child->childItems().isEmpty())
                return;
            const QQmlContext *context = qmlContext(child);
            const QUrl url = context ? context->resolvedUrl(source.toUrl()) : source.toUrl();
            const QImage image = imageAt(url);
            const QPointF at = child->mapToItem(this, QPointF(0, 0));
            if (image.isNull() || QSizeF(image.size()) != child->size() || !wholeNumber(at.x())
                || !wholeNumber(at.y()))
                return;
            painter.drawImage(at.toPoint() - box.topLeft(), image);
        }
    }
    for (int y = 0; y < composed.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(composed.constScanLine(y));
        for (int x = 0; x < composed.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return;
        }
    }
    label.under = composed.convertToFormat(QImage::Format_RGB32);
}

namespace {

// One node per label, holding the texture it shows (the image node of the
// renderer in use does not own it).
struct LabelNode : QSGNode
{
    std::unique_ptr<QSGTexture> texture;
    QSGImageNode *image = nullptr;
    size_t label = 0;
    bool opaque = false;
};

struct GlowNode : QSGNode
{
    std::vector<LabelNode *> labels; // owned by the node tree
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
    ColourTables tables;
    bool drawn = false;
    auto show = [&](LabelNode *child) {
        const size_t i = child->label;
        if (underStale_[i])
            composeUnder(i);
        const Label &label = labels_[i];
        const bool opaque = opaqueAllowed_ && !label.under.isNull();
        QImage image;
        if (opaque) {
            image = label.under.copy();
        } else {
            image = QImage(label.mask.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
        }
        // The label in its key's colour, over what the box holds.
        const QRgb *byMask = tables.of(shown_[i]);
        const int width = label.mask.width();
        const int height = label.mask.height();
        const uchar *maskBits = label.mask.constBits();
        const qsizetype maskStride = label.mask.bytesPerLine();
        uchar *bits = image.bits();
        const qsizetype stride = image.bytesPerLine();
        for (int y = 0; y < height; ++y) {
            const uchar *mask = maskBits + y * maskStride;
            auto *dst = reinterpret_cast<QRgb *>(bits + y * stride);
            for (int x = 0; x < width; ++x) {
                if (!mask[x])
                    continue;
                const QRgb over = byMask[mask[x]];
                const uint a = qAlpha(over);
                dst[x] = a == 255 ? over : over + byteMul(dst[x], 255 - a);
            }
        }
        std::unique_ptr<QSGTexture> texture(window()->createTextureFromImage(image));
        child->image->setTexture(texture.get());
        child->texture = std::move(texture);
        child->opaque = opaque;
        changed_[i] = false;
        drawn = true;
    };
    if (rebuilt_) {
        while (QSGNode *child = node->firstChild()) {
            node->removeChildNode(child);
            delete child;
        }
        node->labels.clear();
        // Bottom to top, right to left: the software renderer gathers the
        // opaque boxes of every frame from the last node to the first, and
        // a region grows cheapest from top left to bottom right.
        std::vector<size_t> order;
        for (size_t i = 0; i < labels_.size(); ++i) {
            if (!labels_[i].mask.isNull())
                order.push_back(i);
        }
        std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
            const QPoint pa = labels_[a].at, pb = labels_[b].at;
            return pa.y() != pb.y() ? pa.y() > pb.y() : pa.x() > pb.x();
        });
        for (size_t i : order) {
            const Label &label = labels_[i];
            auto *child = new LabelNode;
            child->label = i;
            child->image = window()->createImageNode();
            child->image->setFiltering(QSGTexture::Nearest);
            child->image->setRect(QRectF(label.at.x() / ratio_, label.at.y() / ratio_,
                                         label.mask.width() / ratio_, label.mask.height() / ratio_));
            child->appendChildNode(child->image);
            show(child); // a node enters the tree with its texture
            node->appendChildNode(child);
            node->labels.push_back(child);
        }
        // The software renderer places nodes added below a plain node as if
        // at the window's origin until something above them changes; have
        // it place the new ones under the item now.
        node->markDirty(QSGNode::DirtyForceUpdate);
        rebuilt_ = false;
    } else {
        for (LabelNode *child : node->labels) {
            if (changed_[child->label])
                show(child);
        }
    }
    if (drawn) {
        ++redraws_;
        opaqueLabels_ = int(std::count_if(node->labels.begin(), node->labels.end(),
                                          [](const LabelNode *n) { return n->opaque; }));
        QMetaObject::invokeMethod(this, &KeyGlowLayer::redrawsChanged, Qt::QueuedConnection);
    }
    return node;
}
