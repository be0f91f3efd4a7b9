/*
 * Gives screen readers a view of the skin. A factory installed into QAccessible gives each
 * SkinElementControl a SkinElementAccessible and gives the SkinSurface a plain pane interface.
 * SkinElementAccessible reads everything from the control's element and its definition when asked,
 * so name, value, state and actions follow the element as it changes; only the role is fixed at
 * construction. Reader actions and value writes go back through the control and the surface
 * (postPress, moveSlider), as keyboard input does. The announce functions raise the matching
 * change events so that readers query these methods again.
 */
#include "engine/skin/skinaccessible.h"

#include "engine/skin/skinelementcontrol.h"
#include "engine/skin/skinsurface.h"
#include "engine/skin/skinsurfaceelement.h"

namespace kdo {

namespace {

// Every kind not listed here (panel, label, icon, text) reads as static text.
QAccessible::Role roleOf(SkinKind kind)
{
    switch (kind) {
    case SkinKind::Button:
        return QAccessible::Button;
    case SkinKind::Slider:
        return QAccessible::Slider;
    case SkinKind::Progress:
        return QAccessible::ProgressBar;
    default:
        return QAccessible::StaticText;
    }
}

// Qt calls this with the object's class name; returning nullptr leaves every other object to Qt's
// own interfaces. The casts rely on the exact class-name match.
QAccessibleInterface* skinAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(SkinElementControl::staticMetaObject.className()))
        return new SkinElementAccessible(static_cast<SkinElementControl*>(object));
    if (className == QLatin1String(SkinSurface::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
    return nullptr;
}

} // namespace

void installSkinAccessibility()
{
    QAccessible::installFactory(skinAccessibleFactory);
}

// The role is taken once, from the element's kind at the time the interface is built.
SkinElementAccessible::SkinElementAccessible(SkinElementControl* control)
    : QAccessibleWidget(control, roleOf(control->element().def().kind))
{
}

// widget() is the control passed to the constructor, so the cast returns to the type it was built
// from.
SkinElementControl& SkinElementAccessible::control() const
{
    return *static_cast<SkinElementControl*>(widget());
}

SkinKind SkinElementAccessible::kind() const
{
    return control().element().def().kind;
}

void* SkinElementAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Only sliders and progress bars offer the value interface, so readers see no value range on
    // buttons or texts.
    if (type == QAccessible::ValueInterface && (kind() == SkinKind::Slider || kind() == SkinKind::Progress))
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString SkinElementAccessible::text(QAccessible::Text t) const
{
    const SkinSurfaceElement& element = control().element();
    switch (t) {
    case QAccessible::Name:
        // A text element with a tool tip is named by it and its text is its value; one without
        // (a status line) is named by what it says, as a label is.
        if (kind() == SkinKind::Text)
            return element.def().tip.isEmpty() ? element.text() : element.def().tip;
        // For the other kinds the caption comes first, then the tip, then the element's name; a
        // button with no text and the tip "Play" is named "Play".
        if (!element.text().isEmpty())
            return element.text();
        return element.def().tip.isEmpty() ? element.elementName() : element.def().tip;
    case QAccessible::Value:
        if (kind() == SkinKind::Progress)
            return QString::number(element.getPosition() * 100 / kSkinSliderMaximum) + QLatin1Char('%');
        // A slider's value is left empty here; readers take its number from currentValue.
        return kind() == SkinKind::Text ? element.text() : QString();
    case QAccessible::Description:
        return element.def().tip;
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State SkinElementAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Pressed follows the surface's pressed element, not the widget's own state.
    state.pressed = control().surface().isPressed(control().element());
    // A greyed element is insensitive to readers too, though its control still takes the focus.
    state.disabled = state.disabled || !control().element().isEnabled();
    return state;
}

QStringList SkinElementAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    // Prepending makes press the first, default action; a greyed button offers none. A slider's
    // steps are listed whether or not it is enabled.
    if (kind() == SkinKind::Button && control().element().isEnabled())
        names.prepend(pressAction());
    else if (kind() == SkinKind::Slider)
        names << increaseAction() << decreaseAction();
    return names;
}

void SkinElementAccessible::doAction(const QString& actionName)
{
    SkinSurfaceElement& element = control().element();
    const int step = SkinElementControl::kSliderStep;
    // Each action is checked against the kind as well, so a name sent to the wrong kind falls
    // through to the base class.
    if (actionName == pressAction() && kind() == SkinKind::Button) {
        // A press on a greyed button is dropped without any reply.
        if (element.isEnabled())
            control().postPress();
    } else if (actionName == increaseAction() && kind() == SkinKind::Slider)
        control().surface().moveSlider(element, element.getPosition() + step);
    else if (actionName == decreaseAction() && kind() == SkinKind::Slider)
        control().surface().moveSlider(element, element.getPosition() - step);
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList SkinElementAccessible::keyBindingsForAction(const QString& actionName) const
{
    // These are the keys keyPressEvent accepts as a button click.
    if (actionName == pressAction() && kind() == SkinKind::Button)
        return {QStringLiteral("Space"), QStringLiteral("Return")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

QVariant SkinElementAccessible::currentValue() const
{
    // This answers for every kind, but interface_cast only reaches it for sliders and progress
    // bars.
    return control().element().getPosition();
}

void SkinElementAccessible::setCurrentValue(const QVariant& value)
{
    // A progress bar is only read.
    if (kind() == SkinKind::Slider)
        control().surface().moveSlider(control().element(), value.toInt());
}

QVariant SkinElementAccessible::maximumValue() const
{
    // The range 0..kSkinSliderMaximum is the same one that SkinElementPainter maps slider
    // positions onto.
    return kSkinSliderMaximum;
}

QVariant SkinElementAccessible::minimumValue() const
{
    return 0;
}

QVariant SkinElementAccessible::minimumStepSize() const
{
    return SkinElementControl::kSliderStep;
}

// A text named by its tip keeps its name; the other elements' names follow their text.
void announceTextChange(SkinElementControl& control)
{
    const SkinElementSpec& def = control.element().def();
    // Nothing is built while no assistive technology is active.
    if (!QAccessible::isActive() || (def.kind == SkinKind::Text && !def.tip.isEmpty()))
        return;
    QAccessibleEvent event(&control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void announcePositionChange(SkinElementControl& control)
{
    const SkinKind kind = control.element().def().kind;
    // Only sliders and progress bars carry a value; for other kinds the call does nothing.
    if (!QAccessible::isActive() || (kind != SkinKind::Slider && kind != SkinKind::Progress))
        return;
    QAccessibleValueChangeEvent event(&control, control.element().getPosition());
    QAccessible::updateAccessibility(&event);
}

void announceEnabledChange(SkinElementControl& control)
{
    if (!QAccessible::isActive())
        return;
    // Only the disabled bit is flagged as changed; readers then call state() to learn its new
    // value.
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent event(&control, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace kdo
