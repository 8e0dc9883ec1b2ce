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
// host draws whenever asked). The redraw tints only the rows of labels in
// which a key changed: each label in its key's effect colour, then white at
// alpha 0.10 over it, so unlit labels stay faintly readable. An alpha above 255
// (brightness levels above 7) is drawn as 255.
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QRect>
#include <QTimer>

#include <vector>

class EffectControler;

class KeyGlowLayer : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(EffectControler *controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    // Redraws so far (for the benchmark and tests).
    Q_PROPERTY(int redraws READ redraws NOTIFY redrawsChanged)

public:
    explicit KeyGlowLayer(QQuickItem *parent = nullptr);

    EffectControler *controller() const { return controller_; }
    void setController(EffectControler *controller);
    QFont font() const { return font_; }
    void setFont(const QFont &font);
    int redraws() const { return redraws_; }

signals:
    void controllerChanged();
    void fontChanged();
    void redrawsChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    struct Label
    {
        QImage mask; // Format_Alpha8, device pixels
        QPoint at;   // top-left in the canvas, device pixels
    };

    void rebuildLabels();
    void refresh();
    void requestFrame();
    void paintLabel(size_t i, QImage &into, QPoint origin) const;

    QPointer<EffectControler> controller_;
    QFont font_;
    qreal ratio_ = 1.0;
    struct Strip
    {
        QRect box; // device pixels
        std::vector<size_t> members;
    };

    std::vector<Label> labels_;
    std::vector<Strip> strips_;
    bool rebuilt_ = true;          // the labels changed: new nodes
    std::vector<quint32> shown_;   // colour and alpha per key, last seen
    std::vector<bool> changed_;    // keys whose label awaits a redraw
    int redraws_ = 0;
    QElapsedTimer sinceFrame_;
    QTimer nextFrame_;
};
