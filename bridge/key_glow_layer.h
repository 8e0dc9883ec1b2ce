#pragma once
// The glowing key labels of the lighting preview, drawn for the whole
// keyboard by one item ("Key_GlowLayer") instead of two text items per key:
// an effect step changes up to a hundred label colours, and redrawing that
// through per-key bindings would cost far more than the step itself.
//
// Each label is rendered once into an alpha mask (again when the font, the
// keys or the pixel ratio change). When the controller reports a change,
// the layer compares what every key shows with the last frame and, only if
// something differs, schedules one redraw, at most one per frame of the
// screen (an effect may step faster than the screen shows, and a widget
// host draws whenever asked). The redraw tints only the labels whose key
// changed: each label in its key's effect colour, then white at alpha 0.10
// over it, so unlit labels stay faintly readable. An alpha above 255
// (brightness levels above 7) is drawn as 255.
//
// Every label is a node of its own, as small as its text. Where the key's
// own images (its cap, and its frame while shown) are opaque under the
// whole label, the node carries those pixels with the label drawn over
// them and is itself opaque: the software renderer then repaints only that
// small box and nothing beneath it, which is what keeps an animated effect
// cheap without a GPU. Anything the layer cannot reproduce exactly (a
// translucent cap, a key or layer drawn at partial opacity, a fractional
// pixel ratio) leaves that label a plain translucent node over the scene.
#include <QElapsedTimer>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QRect>
#include <QTimer>
#include <QUrl>
#include <QVariantList>

#include <vector>

class EffectControler;

class KeyGlowLayer : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(EffectControler *controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    // The key items in the controller's key order; the images each holds
    // (cap, frame) lie under its label.
    Q_PROPERTY(QVariantList keys READ keys WRITE setKeys NOTIFY keysChanged)
    // Redraws so far (for the benchmark and tests).
    Q_PROPERTY(int redraws READ redraws NOTIFY redrawsChanged)
    // Labels drawn as opaque nodes in the last redraw: the fewer, the more
    // of the page under them each step repaints (the benchmark prints it).
    Q_PROPERTY(int opaqueLabels READ opaqueLabels NOTIFY redrawsChanged)

public:
    explicit KeyGlowLayer(QQuickItem *parent = nullptr);
    ~KeyGlowLayer() override;

    EffectControler *controller() const { return controller_; }
    void setController(EffectControler *controller);
    QFont font() const { return font_; }
    void setFont(const QFont &font);
    QVariantList keys() const;
    void setKeys(const QVariantList &keys);
    int redraws() const { return redraws_; }
    int opaqueLabels() const { return opaqueLabels_; }

signals:
    void controllerChanged();
    void fontChanged();
    void keysChanged();
    void redrawsChanged();

private slots:
    void keyImageChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    struct Label
    {
        QImage mask;  // Format_Alpha8, device pixels
        QPoint at;    // top-left in the layer, device pixels
        QImage under; // Format_RGB32: the key's images in the box; null if not opaque or unknown
        bool alone = true; // no other label's box meets this one
    };

    void rebuildLabels();
    void refresh();
    void scheduleFrame();
    void requestFrame();
    void underChanged(size_t i);
    void allUnderChanged();
    void watchAncestors();
    void composeUnder(size_t i);
    QImage imageAt(const QUrl &url);
    QImage drawLabel(size_t i);

    QPointer<EffectControler> controller_;
    QFont font_;
    qreal ratio_ = 1.0;
    std::vector<QPointer<QQuickItem>> keyItems_;
    std::vector<QMetaObject::Connection> keyWatches_;
    std::vector<QMetaObject::Connection> ancestorWatches_;
    QHash<QUrl, QImage> images_; // key images by address, premultiplied

    std::vector<Label> labels_;
    bool rebuilt_ = true;          // the labels changed: new nodes
    bool opaqueAllowed_ = true;    // the layer and all above it at full opacity
    std::vector<quint32> shown_;   // colour and alpha per key, last seen
    std::vector<bool> changed_;    // keys whose label awaits a redraw
    std::vector<bool> underStale_; // keys whose images changed since composed
    int redraws_ = 0;
    int opaqueLabels_ = 0;
    QElapsedTimer sinceFrame_;
    QTimer nextFrame_;
};
