/*
 * A child widget that covers its window, paints the current skin section and turns mouse input
 * into signals that name elements. applySection builds one SkinSurfaceElement per element spec and
 * bumps a generation counter. The mouse handlers, pressElement and moveSlider record that counter
 * before emitting and stop if a handler applied a new section, since the element pointers they
 * hold would then be destroyed. Hover, pressed and slider-drag state live in three members that
 * paintEvent reads to choose each element's look, and an event filter on the window keeps the
 * surface the window's size.
 */
#include "engine/skin/skinsurface.h"

#include "engine/skin/skinaccessible.h"
#include "engine/skin/skinelementcontrol.h"
#include "engine/skin/skinelementpainter.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

namespace kdo {

namespace {

QRect toQRect(const SkinRect& r)
{
    // SkinRect's right and bottom edges are exclusive, while QRect's corner is inclusive:
    // SkinRect{0, 0, 10, 10} becomes a 10 x 10 QRect ending at (9, 9).
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

} // namespace

SkinSurface::SkinSurface(QWidget* window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("SkinSurface"));
    installSkinAccessibility();
    // Mouse tracking delivers move events with no button held, which hover needs. The opaque-paint
    // attribute holds because paintEvent covers every pixel.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(window->rect());
    lower();
    window->installEventFilter(this);
    show();
}

SkinSurface::~SkinSurface() = default;

void SkinSurface::applySection(const SkinSection& section)
{
    ++m_generation;
    // Hover and pressed pointers are cleared before the old elements are destroyed, so no member
    // can point at a freed element.
    m_hover = nullptr;
    m_pressed = nullptr;
    m_dragging = false;
    m_elements.clear();
    m_section = section;
    for (const SkinElementSpec& def : m_section.elements)
        m_elements.push_back(std::make_unique<SkinSurfaceElement>(*this, def));
    m_root = std::make_unique<SkinSurfaceRoot>(*this, m_section.name);
    update();
}

SkinSurfaceElement* SkinSurface::element(const QString& name) const
{
    for (const auto& e : m_elements)
        if (e->elementName() == name)
            return e.get();
    return nullptr;
}

SkinSurfaceElement* SkinSurface::elementAt(QPoint point) const
{
    // Walks back to front because later elements paint above earlier ones, so the topmost hit
    // wins. Hidden elements and decorations are passed over, letting a click reach what lies
    // beneath them.
    for (auto it = m_elements.rbegin(); it != m_elements.rend(); ++it) {
        const SkinSurfaceElement& e = **it;
        if (e.isVisible() && isHitTestable(e.def().kind) && toQRect(e.getRect()).contains(point))
            return it->get();
    }
    return nullptr;
}

// Measured on the window, which the surface fills: the window's size is known at once, the
// surface's only once the window's resize event has reached it.
QSize SkinSurface::growth() const
{
    const QSize window = parentWidget()->size();
    // A window smaller than its section gives zero growth rather than a negative value.
    return QSize(qMax(0, window.width() - m_section.width), qMax(0, window.height() - m_section.height));
}

// Anchored elements moved with the window: their keyboard controls follow them.
void SkinSurface::resizeEvent(QResizeEvent* event)
{
    for (const auto& e : m_elements)
        if (e->control())
            e->control()->follow();
    QWidget::resizeEvent(event);
}

void SkinSurface::repaintArea(const SkinRect& rect)
{
    update(toQRect(rect));
}

bool SkinSurface::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

bool SkinSurface::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // When no tip applies, any shown tip is hidden and the event is ignored; the event still
        // counts as handled here.
        if (!showToolTip(help->pos(), help->globalPos())) {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void SkinSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    SkinElementPainter elementPainter(painter);
    // The surface is marked opaque, so nothing clears it; without a valid section fill, the
    // palette's window colour is painted first.
    if (!m_section.look.fill.isValid())
        painter.fillRect(rect(), palette().window());
    elementPainter.paintBackground(m_section.look, rect());
    for (const auto& e : m_elements) {
        if (!e->isVisible())
            continue;
        const QRect area = toQRect(e->getRect());
        // Elements outside the area being repainted are skipped.
        if (!event->region().intersects(area))
            continue;
        SkinElementView view;
        view.kind = e->def().kind;
        view.look = &e->def().look;
        view.rect = area;
        view.text = e->text();
        view.position = e->getPosition();
        view.enabled = e->isEnabled();
        // While a button is held on one element, no other element lights up as the pointer passes
        // over it.
        view.hover = view.enabled && e.get() == m_hover && (!m_pressed || m_pressed == m_hover);
        // The pressed look shows only while the pointer is over the pressed element, or anywhere
        // during a slider drag.
        view.pressed = view.enabled && e.get() == m_pressed && (m_pressed == m_hover || m_dragging);
        view.focused = e->control() && e->control()->hasFocus();
        elementPainter.paint(view);
    }
}

void SkinSurface::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    SkinSurfaceElement* target = elementAt(point);
    const unsigned generation = m_generation;
    setHover(target);
    m_pressed = target;
    // Only a left-button press on a slider starts a drag; other kinds and buttons just record the
    // press.
    m_dragging = target && event->button() == Qt::LeftButton && target->def().kind == SkinKind::Slider;
    if (target)
        target->redraw();
    emit mouseDown(nameOf(target), int(event->button()), point.x(), point.y());
    // A handler may have applied another section; the pressed element is gone then.
    if (generation != m_generation)
        return;
    if (m_dragging)
        trackSlider(target, point.x());
}

void SkinSurface::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_dragging && (event->buttons() & Qt::LeftButton)) {
        trackSlider(m_pressed, point.x());
        return;
    }
    setHover(elementAt(point));
}

void SkinSurface::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // Kept before m_pressed is cleared, because mouseUp must still name it.
    SkinSurfaceElement* pressed = m_pressed;
    SkinSurfaceElement* released = elementAt(point);
    const unsigned generation = m_generation;
    m_pressed = nullptr;
    m_dragging = false;
    if (pressed)
        pressed->redraw();
    setHover(released);
    // Like a captured mouse, the release belongs to the element that took the press.
    emit mouseUp(nameOf(pressed), int(event->button()), point.x(), point.y());
    if (generation != m_generation)
        return;
    // A click needs a left-button release over the same element that took the press, and a section
    // that no handler has replaced.
    if (pressed && pressed == released && event->button() == Qt::LeftButton)
        emit clicked(pressed->elementName());
}

// Replays a full left click at the element's centre, checking the generation between signals,
// since each handler may replace the section.
void SkinSurface::pressElement(SkinSurfaceElement& element)
{
    const QString name = element.elementName();
    const QPoint middle = toQRect(element.getRect()).center();
    const unsigned generation = m_generation;
    emit mouseDown(name, int(Qt::LeftButton), middle.x(), middle.y());
    if (generation != m_generation)
        return;
    emit mouseUp(name, int(Qt::LeftButton), middle.x(), middle.y());
    if (generation == m_generation)
        emit clicked(name);
}

void SkinSurface::moveSlider(SkinSurfaceElement& slider, int position)
{
    const QString name = slider.elementName();
    const QPoint middle = toQRect(slider.getRect()).center();
    const unsigned generation = m_generation;
    emit mouseDown(name, int(Qt::LeftButton), middle.x(), middle.y());
    if (generation != m_generation)
        return;
    // Sets the position directly instead of mapping a point, then emits down, scrollTrack and up
    // as a drag would.
    slider.setPosition(position);
    emit scrollTrack(name, slider.getPosition());
    if (generation == m_generation)
        emit mouseUp(name, int(Qt::LeftButton), middle.x(), middle.y());
}

void SkinSurface::leaveEvent(QEvent* event)
{
    // During a slider drag, leaving the window keeps the hover, so the slider keeps its look until
    // release.
    if (!m_dragging)
        setHover(nullptr);
    QWidget::leaveEvent(event);
}

void SkinSurface::setHover(SkinSurfaceElement* element)
{
    // Redraws the old and new elements only when the hover actually changes.
    if (element == m_hover)
        return;
    if (m_hover)
        m_hover->redraw();
    m_hover = element;
    if (m_hover)
        m_hover->redraw();
}

void SkinSurface::trackSlider(SkinSurfaceElement* slider, int x)
{
    // sliderPosition maps x inside the slider's rectangle to a position, which the element stores
    // and the signal then reports back.
    slider->setPosition(SkinElementPainter::sliderPosition(toQRect(slider->getRect()), x));
    emit scrollTrack(slider->elementName(), slider->getPosition());
}

bool SkinSurface::showToolTip(QPoint point, QPoint globalPoint)
{
    const SkinSurfaceElement* target = elementAt(point);
    if (!target || target->def().tip.isEmpty())
        return false;
    QToolTip::showText(globalPoint, target->def().tip, this, toQRect(target->getRect()));
    return true;
}

QString SkinSurface::nameOf(const SkinSurfaceElement* element)
{
    return element ? element->elementName() : QString();
}

} // namespace kdo
