#pragma once

#include "engine/skin/skinmodel.h"

#include <QRect>

class QPainter;

namespace kdo {

// What one element shows at the moment of painting.
struct SkinElementView {
    SkinKind kind = SkinKind::Panel;
    const SkinLook* look = nullptr;
    QRect rect;
    QString text;
    int position = 0; // sliders: 0..10000
    bool hover = false;
    bool pressed = false;
    bool enabled = true;  // false: drawn greyed, never hovered or pressed
    bool focused = false; // has the keyboard focus: a ring is drawn inside its edge
};

// Paints elements and window backgrounds in the looks of the skin file. GUI thread (or any thread
// painting on a QImage).
class SkinElementPainter {
public:
    explicit SkinElementPainter(QPainter& painter)
        : m_painter(painter)
    {
    }

    void paintBackground(const SkinLook& look, const QRect& rect);
    void paint(const SkinElementView& view);

    // How opaque a disabled element is drawn over the background.
    static constexpr qreal kDisabledOpacity = 0.38;

    // The thumb's diameter and the span its centre travels for a slider of `rect`.
    static int sliderThumb(const QRect& rect);
    static int sliderPosition(const QRect& rect, int x);

private:
    void paintDisabledElement(const SkinElementView& view);
    void paintElement(const SkinElementView& view);
    void paintBox(const QRectF& rect, const QColor& fill, const QColor& fill2, const QColor& border, int radius);
    void paintText(const SkinElementView& view, const QRect& rect, const QColor& color);
    void paintButton(const SkinElementView& view);
    void paintSlider(const SkinElementView& view);
    void paintFocusRing(const SkinElementView& view);
    QColor textColor(const SkinElementView& view) const;

    QPainter& m_painter;
};

} // namespace kdo
