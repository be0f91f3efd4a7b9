#pragma once

#include "engine/skin/skinmodel.h"

#include <QAccessibleWidget>

namespace kdo {

class SkinElementControl;

// Registers the accessibility interfaces of the skin: the surface is a pane whose children are its
// elements' controls, each described by SkinElementAccessible. Registering again does nothing.
// GUI thread only.
void installSkinAccessibility();

// A named element as screen readers see it: a button (with the press action), a slider (with its
// position as the value), a progress bar or a text; named by its caption, else by its tool tip;
// focused, pressed and hidden as the element is.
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
