/*
 * Draws one element from a SkinElementView snapshot, through a QPainter owned by the caller. paint
 * chooses normal or greyed drawing, then adds a focus ring on top. Boxes and text are built by
 * paintBox and paintText. Buttons lay out an icon and text together, and sliders draw a track, a
 * filled part and a thumb. fittedFont shrinks text to a share of its look's size before paintText
 * elides it, and showsTextWhole uses the same sizing so callers can test whether text fits.
 * sliderThumb and sliderPosition use the same geometry as paintSlider, so a pointer x maps back to
 * the position that places the thumb there.
 */
#include "engine/skin/skinelementpainter.h"

#include "engine/skin/skinicons.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>

namespace kdo {

namespace {

// Thumb diameter cap, track thickness, and the space between a button's icon and its text, all in
// pixels.
constexpr int kMaxThumb = 14;
constexpr int kTrackHeight = 4;
constexpr int kIconTextGap = 6;

// Returns an invalid QColor when no entry is valid.
QColor firstValid(std::initializer_list<QColor> colors)
{
    for (const QColor& c : colors)
        if (c.isValid())
            return c;
    return QColor();
}

} // namespace

int SkinElementPainter::sliderThumb(const QRect& rect)
{
    // The thumb is as tall as the slider, up to kMaxThumb.
    return qMin(rect.height(), kMaxThumb);
}

int SkinElementPainter::sliderPosition(const QRect& rect, int x)
{
    // This inverts paintSlider's thumbX. With width 114 and height 20, the thumb is 14 and the
    // span 100; x = 57 gives offset 57 - 7 = 50, which is half of kSkinSliderMaximum. The result
    // is clamped to 0..kSkinSliderMaximum, and a slider no wider than its thumb always reads 0.
    const int thumb = sliderThumb(rect);
    const int span = rect.width() - thumb;
    if (span <= 0)
        return 0;
    const double offset = x - rect.left() - thumb / 2.0;
    return qBound(0, qRound(offset * kSkinSliderMaximum / span), kSkinSliderMaximum);
}

void SkinElementPainter::paintBackground(const SkinLook& look, const QRect& rect)
{
    // Background: a square box with no border.
    paintBox(rect, look.fill, look.fill2, QColor(), 0);
}

// The focus ring is drawn at full strength on a disabled element too: the keyboard's place shows.
void SkinElementPainter::paint(const SkinElementView& view)
{
    if (view.enabled)
        paintElement(view);
    else
        paintDisabledElement(view);
    if (view.focused)
        paintFocusRing(view);
}

// A disabled element keeps its shape and shows through faded, in grey.
void SkinElementPainter::paintDisabledElement(const SkinElementView& view)
{
    SkinLook grey = *view.look;
    // Each colour loses its hue and saturation but keeps its lightness and alpha. Invalid colours
    // stay invalid, so parts set to "none" still draw nothing.
    for (QColor* colour : {&grey.fill, &grey.fill2, &grey.border, &grey.color})
        if (colour->isValid())
            *colour = QColor::fromHsl(0, 0, colour->lightness(), colour->alpha());
    SkinElementView faded = view;
    faded.look = &grey;
    faded.hover = false;
    faded.pressed = false;
    m_painter.save();
    // Multiplying keeps any opacity the caller already set.
    m_painter.setOpacity(m_painter.opacity() * kDisabledOpacity);
    paintElement(faded);
    m_painter.restore();
}

void SkinElementPainter::paintElement(const SkinElementView& view)
{
    const SkinLook& look = *view.look;
    switch (view.kind) {
    case SkinKind::Panel:
    // A progress element is drawn from its look and text alone; view.position is not read for it
    // here.
    case SkinKind::Progress:
        paintBox(view.rect, look.fill, look.fill2, look.border, look.radius);
        if (!view.text.isEmpty())
            paintText(view, view.rect, textColor(view));
        break;
    case SkinKind::Label:
    case SkinKind::Text:
        paintBox(view.rect, look.fill, look.fill2, look.border, look.radius);
        paintText(view, view.rect, textColor(view));
        break;
    case SkinKind::Icon:
        paintSkinIcon(m_painter, look.icon, view.rect, textColor(view));
        break;
    case SkinKind::Button:
        paintButton(view);
        break;
    case SkinKind::Slider:
        paintSlider(view);
        break;
    }
}

// Two rings, dark outside and bright inside, so the focus shows on light and dark looks alike.
// Inside the element's area, which is what a repaint of the element covers.
void SkinElementPainter::paintFocusRing(const SkinElementView& view)
{
    // The ring's corner radius is one less than the element's, never below 0. The outer 1-pixel
    // dark line sits at a half-pixel inset; the inner 2-pixel line sits 2 pixels in.
    const qreal radius = qMax(0, view.look->radius - 1);
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setPen(QPen(QColor(0x1a, 0x1a, 0x1a), 1));
    m_painter.drawRoundedRect(QRectF(view.rect).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    m_painter.setPen(QPen(QColor(0xff, 0x9f, 0x1a), 2));
    m_painter.drawRoundedRect(QRectF(view.rect).adjusted(2, 2, -2, -2), radius, radius);
    m_painter.restore();
}

void SkinElementPainter::paintBox(const QRectF& rect, const QColor& fill, const QColor& fill2, const QColor& border,
                                  int radius)
{
    // A fill2 with neither fill nor border draws nothing.
    if (rect.isEmpty() || (!fill.isValid() && !border.isValid()))
        return;
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing);
    QRectF box = rect;
    if (border.isValid()) {
        // Half-pixel inset keeps a one-pixel border on whole device pixels.
        box.adjust(0.5, 0.5, -0.5, -0.5);
        m_painter.setPen(QPen(border, 1));
    } else {
        m_painter.setPen(Qt::NoPen);
    }
    // The gradient runs top to bottom and needs both fills; fill2 alone is ignored.
    if (fill.isValid() && fill2.isValid()) {
        QLinearGradient gradient(box.topLeft(), box.bottomLeft());
        gradient.setColorAt(0, fill);
        gradient.setColorAt(1, fill2);
        m_painter.setBrush(gradient);
    } else if (fill.isValid()) {
        m_painter.setBrush(fill);
    } else {
        m_painter.setBrush(Qt::NoBrush);
    }
    m_painter.drawRoundedRect(box, radius, radius);
    m_painter.restore();
}

QFont SkinElementPainter::fittedFont(const QFont& base, const SkinLook& look, const QString& text, int width)
{
    QFont font = base;
    font.setBold(look.bold);
    // With size 20 and a share of 0.8, sizes 20 down to 16 are tried. If none fits, size 20 comes
    // back and paintText cuts the text. qMax keeps the smallest size at least 1 pixel.
    const int smallest = qMax(1, qRound(look.fontSize * kSmallestTextShare));
    for (int size = look.fontSize; size >= smallest; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            return font;
    }
    font.setPixelSize(look.fontSize);
    return font;
}

bool SkinElementPainter::showsTextWhole(const QFont& base, const SkinElementView& view)
{
    if (view.text.isEmpty())
        return true;
    // Buttons measure against the room left beside their icon, the same room paintButton gives the
    // text.
    const int room = view.kind == SkinKind::Button ? buttonTextRoom(*view.look, view.rect) : view.rect.width();
    return QFontMetrics(fittedFont(base, *view.look, view.text, room)).horizontalAdvance(view.text) <= room;
}

void SkinElementPainter::paintText(const SkinElementView& view, const QRect& rect, const QColor& color)
{
    if (view.text.isEmpty() || rect.isEmpty())
        return;
    m_painter.save();
    const QFont font = fittedFont(m_painter.font(), *view.look, view.text, rect.width());
    m_painter.setFont(font);
    m_painter.setPen(color);
    // Text still too wide at the smallest size is cut at the right with an ellipsis.
    const QString shown = QFontMetrics(font).elidedText(view.text, Qt::ElideRight, rect.width());
    m_painter.drawText(rect, int(view.look->align) | Qt::TextSingleLine, shown);
    m_painter.restore();
}

int SkinElementPainter::buttonIconSize(const SkinLook& look, const QRect& content)
{
    if (look.icon.isEmpty())
        return 0;
    // Without an iconsize, the icon is the smaller side of the content less 8.
    return look.iconSize > 0 ? look.iconSize : qMin(content.height(), content.width()) - 8;
}

// A button's icon and text are centred together, four pixels in from each side at least.
int SkinElementPainter::buttonTextRoom(const SkinLook& look, const QRect& content)
{
    const int iconSize = buttonIconSize(look, content);
    // Width 120 with a 16-pixel icon leaves 120 - 8 - 16 - 6 = 90 pixels of text room.
    return content.width() - 8 - iconSize - (iconSize > 0 ? kIconTextGap : 0);
}

void SkinElementPainter::paintButton(const SkinElementView& view)
{
    const SkinLook& look = *view.look;
    QColor fill = look.fill;
    QColor fill2 = look.fill2;
    QColor border = look.border;
    // Pressed falls back from the press fill to the hover fill to the plain fill, with no
    // gradient. Hover keeps the gradient only when no hover fill is set.
    if (view.pressed) {
        fill = firstValid({look.pressFill, look.hoverFill, look.fill});
        fill2 = QColor();
        border = firstValid({look.hoverBorder, look.border});
    } else if (view.hover) {
        fill = firstValid({look.hoverFill, look.fill});
        fill2 = look.hoverFill.isValid() ? QColor() : look.fill2;
        border = firstValid({look.hoverBorder, look.border});
    }
    paintBox(view.rect, fill, fill2, border, look.radius);

    const QColor color = textColor(view);
    // A pressed button's content sits one pixel lower.
    const QRect content = view.rect.translated(0, view.pressed ? 1 : 0);
    const int iconSize = buttonIconSize(look, content);
    if (view.text.isEmpty()) {
        const QRect iconBox(content.center().x() - iconSize / 2 + 1, content.center().y() - iconSize / 2 + 1, iconSize,
                            iconSize);
        paintSkinIcon(m_painter, look.icon, iconBox, color);
        return;
    }
    const int room = buttonTextRoom(look, content);
    // The measured width never exceeds the room, so a cut text still fits the group.
    const int textWidth = qMin(
        room, QFontMetrics(fittedFont(m_painter.font(), look, view.text, room)).horizontalAdvance(view.text));
    const int gap = iconSize > 0 ? kIconTextGap : 0;
    const int group = iconSize + gap + textWidth;
    // For a centre at x = 60, a 16-pixel icon, a 6-pixel gap and 50 pixels of text, the group is
    // 72 wide and starts at 60 + 1 - 36 = 25; the text starts at 47.
    const int left = (look.align & Qt::AlignLeft) ? content.left() + 8 : content.center().x() + 1 - group / 2;
    if (iconSize > 0)
        paintSkinIcon(m_painter, look.icon, QRect(left, content.center().y() - iconSize / 2 + 1, iconSize, iconSize),
                      color);
    SkinElementView label = view;
    SkinLook textLook = look;
    // The group is already placed, so the text is left-aligned inside its own box.
    textLook.align = Qt::AlignLeft | Qt::AlignVCenter;
    label.look = &textLook;
    paintText(label, QRect(left + iconSize + gap, content.top(), room, content.height()), color);
}

void SkinElementPainter::paintSlider(const SkinElementView& view)
{
    const SkinLook& look = *view.look;
    const QRect& r = view.rect;
    const int thumb = sliderThumb(r);
    const qreal centreY = r.top() + r.height() / 2.0;
    // The thumb centre travels from left + thumb/2 to right - thumb/2. At half of
    // kSkinSliderMaximum, width 114 and thumb 14 give 7 + 50 = 57, the x that sliderPosition maps
    // back.
    const qreal thumbX = r.left() + thumb / 2.0 + qreal(view.position) * (r.width() - thumb) / kSkinSliderMaximum;
    const QColor accent = firstValid({look.color, QColor(Qt::darkBlue)});

    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setPen(Qt::NoPen);
    const QRectF track(r.left(), centreY - kTrackHeight / 2.0, r.width(), kTrackHeight);
    m_painter.setBrush(firstValid({look.fill, QColor(Qt::lightGray)}));
    m_painter.drawRoundedRect(track, kTrackHeight / 2.0, kTrackHeight / 2.0);
    m_painter.setBrush(accent);
    // The accent fills the track from its left end to the thumb's centre.
    m_painter.drawRoundedRect(QRectF(track.left(), track.top(), thumbX - track.left(), kTrackHeight),
                              kTrackHeight / 2.0, kTrackHeight / 2.0);

    const QColor ring = (view.hover || view.pressed) ? firstValid({look.hoverColor, accent}) : accent;
    // One pixel less than half the thumb keeps the 2-pixel ring inside the thumb's diameter.
    const qreal radius = thumb / 2.0 - 1;
    m_painter.setBrush(QColor(Qt::white));
    m_painter.setPen(QPen(ring, 2));
    m_painter.drawEllipse(QPointF(thumbX, centreY), radius, radius);
    m_painter.restore();
}

// Pressed looks fall back through hover to plain, and every chain ends in black.
QColor SkinElementPainter::textColor(const SkinElementView& view) const
{
    const SkinLook& look = *view.look;
    if (view.pressed)
        return firstValid({look.pressColor, look.hoverColor, look.color, QColor(Qt::black)});
    if (view.hover)
        return firstValid({look.hoverColor, look.color, QColor(Qt::black)});
    return firstValid({look.color, QColor(Qt::black)});
}

} // namespace kdo
