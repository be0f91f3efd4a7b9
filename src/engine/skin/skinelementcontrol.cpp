/*
 * Keeps one invisible widget per named element in step with that element. follow copies the
 * element's place and visibility, and followEnabled sets whether it is a Tab stop. Keys become the
 * same surface calls the mouse uses: pressElement for buttons and moveSlider for sliders. Gaining
 * or losing focus redraws the element so the surface's painter can add or remove the focus ring.
 */
#include "engine/skin/skinelementcontrol.h"

#include "engine/skin/skinsurface.h"
#include "engine/skin/skinsurfaceelement.h"

#include <QKeyEvent>

namespace kdo {

// Parenting to the surface makes the control one of the surface's children, which is what the
// surface's pane interface lists.
SkinElementControl::SkinElementControl(SkinSurface& surface, SkinSurfaceElement& element)
    : QWidget(&surface)
    , m_surface(surface)
    , m_element(element)
{
    setObjectName(element.elementName());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // Same rule as followEnabled: only enabled buttons and sliders are Tab stops.
    setFocusPolicy(takesFocus() && element.isEnabled() ? Qt::TabFocus : Qt::NoFocus);
    if (!element.def().tip.isEmpty())
        setAccessibleDescription(element.def().tip);
    follow();
}

bool SkinElementControl::takesFocus() const
{
    const SkinKind kind = m_element.def().kind;
    return kind == SkinKind::Button || kind == SkinKind::Slider;
}

void SkinElementControl::followEnabled()
{
    const bool stop = takesFocus() && m_element.isEnabled();
    // Focus is handed on before the policy drops, so a control that can no longer take focus does
    // not keep it.
    if (!stop && hasFocus())
        focusNextChild();
    setFocusPolicy(stop ? Qt::TabFocus : Qt::NoFocus);
}

void SkinElementControl::follow()
{
    const SkinRect r = m_element.getRect();
    // SkinRect's right and bottom are exclusive, while QRect's corner points are inclusive: left
    // 10, right 30 becomes 10..29, width 20.
    setGeometry(QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)));
    setVisible(m_element.isVisible());
}

void SkinElementControl::postPress()
{
    // With this as the context object, a queued call still pending when the control is destroyed
    // never runs.
    QMetaObject::invokeMethod(
        this, [this] { m_surface.pressElement(m_element); }, Qt::QueuedConnection);
}

void SkinElementControl::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // The keypad flag is ignored so that keypad Enter and arrows count as plain keys.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && m_element.def().kind == SkinKind::Button
        && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        m_surface.pressElement(m_element);
        return;
    }
    if (plain && m_element.def().kind == SkinKind::Slider && moveSliderByKey(key))
        return;
    QWidget::keyPressEvent(event);
}

// Position 4950 moves to 5050 with Right or Up and to 3950 with Page Down. Other keys return false
// so the caller hands them to QWidget.
bool SkinElementControl::moveSliderByKey(int key)
{
    const int position = m_element.getPosition();
    int target = position;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        target = position - kSliderStep;
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        target = position + kSliderStep;
        break;
    case Qt::Key_PageDown:
        target = position - kSliderPage;
        break;
    case Qt::Key_PageUp:
        target = position + kSliderPage;
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = kSkinSliderMaximum;
        break;
    default:
        return false;
    }
    m_surface.moveSlider(m_element, target);
    return true;
}

void SkinElementControl::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The redraw lets the surface paint the focus ring; focusOutEvent does the same to remove it.
    m_element.redraw();
}

void SkinElementControl::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    m_element.redraw();
}

} // namespace kdo
