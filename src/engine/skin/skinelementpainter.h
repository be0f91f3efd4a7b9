#pragma once

#include "engine/skin/skinmodel.h"

#include <QFont>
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

    // The smallest share of its look's size a text is shrunk to before it is cut with "…".
    static constexpr qreal kSmallestTextShare = 0.8;

    // The font `text` of `look` is painted in within `width` pixels: the look's own size, or the
    // largest smaller one, down to kSmallestTextShare of it, in which the whole text fits.
    static QFont fittedFont(const QFont& base, const SkinLook& look, const QString& text, int width);
    // Whether the element's text shows whole (shrunk perhaps, but not cut) in `base`'s family.
    static bool showsTextWhole(const QFont& base, const SkinElementView& view);

    // The thumb's diameter and the span its centre travels for a slider of `rect`.
    static int sliderThumb(const QRect& rect);
    static int sliderPosition(const QRect& rect, int x);

private:
    void paintDisabledElement(const SkinElementView& view);
    void paintElement(const SkinElementView& view);
    void paintBox(const QRectF& rect, const QColor& fill, const QColor& fill2, const QColor& border, int radius);
    void paintText(const SkinElementView& view, const QRect& rect, const QColor& color);
    void paintButton(const SkinElementView& view);
    static int buttonIconSize(const SkinLook& look, const QRect& content);
    static int buttonTextRoom(const SkinLook& look, const QRect& content);
    void paintSlider(const SkinElementView& view);
    void paintFocusRing(const SkinElementView& view);
    QColor textColor(const SkinElementView& view) const;

    QPainter& m_painter;
};

} // namespace kdo
