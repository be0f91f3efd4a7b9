#pragma once

#include "engine/skin/skinmodel.h"

#include <QAccessibleWidget>

namespace kdo {

class SkinElementControl;

// Registers the accessibility interfaces of the skin: the surface is a pane whose children are its
// elements' controls, each described by SkinElementAccessible. Registering again does nothing.
// GUI thread only.
void installSkinAccessibility();

// Tell screen readers that an element's text, position or availability changed. They cost nothing
// while no reader listens. GUI thread only.
void announceTextChange(SkinElementControl& control);
void announcePositionChange(SkinElementControl& control);
void announceEnabledChange(SkinElementControl& control);

// A named element as screen readers see it: a button (with the press action while it is enabled),
// a slider (with its position as the value), a progress bar (its position, 0..10000, as a read-only
// value) or a text; named by its caption, else by its tool tip (a text without a tip by what it
// says); focused, pressed, hidden and greyed as the element is. The press action is posted, so
// the reader's call returns at once even when the command runs a whole batch.
class SkinElementAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SkinElementAccessible(SkinElementControl* control);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    SkinElementControl& control() const;
    SkinKind kind() const;
};

} // namespace kdo
