/*
 * Implements the facets of a surface element and of the section root. An element stores its
 * rectangle as it lies in a window of the section's size and works out its place on screen from
 * the surface's growth and its anchors each time it is asked, so resizing the window moves it
 * without updating any stored rectangle. Each setter returns early when the value is unchanged;
 * otherwise it stores the value, asks the surface to repaint the area touched, and, for an element
 * that owns a control, lets the control follow or announces the change. The root hands lookups and
 * painting straight to the surface.
 */
#include "engine/skin/skinsurfaceelement.h"

#include "engine/skin/skinaccessible.h"
#include "engine/skin/skinelementcontrol.h"
#include "engine/skin/skinsurface.h"

namespace kdo {

namespace {

// The smallest rectangle holding both: {0,0,10,10} and {5,5,20,15} give {0,0,20,15}.
SkinRect united(const SkinRect& a, const SkinRect& b)
{
    return SkinRect{qMin(a.left, b.left), qMin(a.top, b.top), qMax(a.right, b.right), qMax(a.bottom, b.bottom)};
}

} // namespace

SkinSurfaceElement::SkinSurfaceElement(SkinSurface& surface, const SkinElementSpec& def)
    : m_surface(surface)
    , m_spec(def)
    , m_rect(def.rect)
    , m_text(def.text)
    , m_visible(def.visible)
{
    // Only hit-testable kinds get a control; for decorations m_control stays null, which is why
    // each facet below checks it first.
    if (isHitTestable(def.kind))
        m_control = std::make_unique<SkinElementControl>(surface, *this);
}

SkinSurfaceElement::~SkinSurfaceElement() = default;

QWidget* SkinSurfaceElement::keyboardWidget() const
{
    // Null both for decorations and for controls that do not take focus.
    return m_control && m_control->takesFocus() ? m_control.get() : nullptr;
}

QString SkinSurfaceElement::elementName() const
{
    return m_spec.name;
}

SkinElement* SkinSurfaceElement::findElement(const QString&)
{
    return nullptr;
}

void SkinSurfaceElement::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    redraw();
    if (m_control)
        announceTextChange(*m_control);
}

QString SkinSurfaceElement::text() const
{
    return m_text;
}

SkinRect SkinSurfaceElement::getRect() const
{
    const QSize growth = m_surface.growth();
    return anchoredRect(m_rect, m_spec.anchors, growth.width(), growth.height());
}

// Unlike getRect, this starts from the spec's rect, so it ignores any setRect and gives the place
// the skin file laid out.
SkinRect SkinSurfaceElement::layoutRect() const
{
    const QSize growth = m_surface.growth();
    return anchoredRect(m_spec.rect, m_spec.anchors, growth.width(), growth.height());
}

// The element keeps its place at the section's size, so it goes on following the window.
void SkinSurfaceElement::setRect(const SkinRect& rect)
{
    const SkinRect old = getRect();
    if (rect == old)
        return;
    const QSize growth = m_surface.growth();
    // Anchoring an empty rect gives only the shift each edge takes at the current growth. Taking
    // it off stores the rect at the section's size: with a right-edge shift of 40, a requested
    // right of 300 is stored as 260.
    const SkinRect shift = anchoredRect(SkinRect{}, m_spec.anchors, growth.width(), growth.height());
    m_rect = SkinRect{rect.left - shift.left, rect.top - shift.top, rect.right - shift.right,
                      rect.bottom - shift.bottom};
    // The old area shows the background again, the new one the element.
    if (m_control)
        m_control->follow();
    // One repaint of the union covers both areas, even when they do not overlap.
    m_surface.repaintArea(united(old, rect));
}

void SkinSurfaceElement::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    if (m_control)
        m_control->follow();
    // The same area is repainted whether the element appears or disappears.
    redraw();
}

bool SkinSurfaceElement::isVisible() const
{
    return m_visible;
}

void SkinSurfaceElement::redraw()
{
    m_surface.repaintArea(getRect());
}

int SkinSurfaceElement::getPosition() const
{
    return m_position;
}

void SkinSurfaceElement::setPosition(int position)
{
    // Out-of-range values are clamped before the comparison, so -5 becomes 0; a clamped value
    // equal to the current one changes nothing and announces nothing.
    const int clamped = qBound(0, position, kSkinSliderMaximum);
    if (clamped == m_position)
        return;
    m_position = clamped;
    redraw();
    if (m_control)
        announcePositionChange(*m_control);
}

void SkinSurfaceElement::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    redraw();
    if (m_control) {
        // The control's own enabled state is brought into line before the change is announced.
        m_control->followEnabled();
        announceEnabledChange(*m_control);
    }
}

bool SkinSurfaceElement::isEnabled() const
{
    return m_enabled;
}

SkinSurfaceRoot::SkinSurfaceRoot(SkinSurface& surface, const QString& sectionName)
    : m_surface(surface)
    , m_sectionName(sectionName)
{
}

QString SkinSurfaceRoot::elementName() const
{
    return m_sectionName;
}

SkinElement* SkinSurfaceRoot::findElement(const QString& name)
{
    return m_surface.element(name);
}

SkinRect SkinSurfaceRoot::getRect() const
{
    // The root always starts at the surface's origin and takes its current size, whatever the
    // section's size.
    return SkinRect{0, 0, m_surface.width(), m_surface.height()};
}

void SkinSurfaceRoot::redraw()
{
    // Schedules a repaint of the whole surface rather than of one area.
    m_surface.update();
}

} // namespace kdo
