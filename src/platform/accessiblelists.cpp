#include "platform/accessiblelists.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QFormLayout>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>

namespace kdo {

namespace {

class LabelledListAccessible final : public QAccessibleWidget {
public:
    explicit LabelledListAccessible(QComboBox* list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {
    }

    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }

    // The list of entries, as Qt's own drop-down offers it.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == list()->view() ? 0 : -1;
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return name();
        case QAccessible::Value:
        case QAccessible::Description:
            return list()->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << showMenuAction() << pressAction();
    }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction())
            list()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == showMenuAction() || action == pressAction())
            return {QStringLiteral("Alt+Down")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    // A widget's own name is its accessible name or its label's text; a list whose row starts with
    // a choice (a radio button's "Bitrate:") is named by that choice, and a list alone in a group
    // by the group.
    QString name() const
    {
        QString own = QAccessibleWidget::text(QAccessible::Name);
        if (!own.isEmpty())
            return own;
        if (const auto* form = qobject_cast<const QFormLayout*>(list()->parentWidget()->layout()))
            if (const auto* choice = qobject_cast<const QAbstractButton*>(form->labelForField(list())))
                return plainCaption(choice->text());
        const auto* group = qobject_cast<const QGroupBox*>(list()->parentWidget());
        if (!group || group->findChildren<QComboBox*>(Qt::FindDirectChildrenOnly).size() != 1)
            return own;
        return plainCaption(group->title());
    }

    // A caption without its accelerator and its closing colon.
    static QString plainCaption(QString caption)
    {
        caption.remove(QLatin1Char('&'));
        while (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QChar(0xff1a))
               || caption.endsWith(QLatin1Char(' ')))
            caption.chop(1);
        return caption;
    }
};

QAccessibleInterface* labelledListFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(QComboBox::staticMetaObject.className()))
        return new LabelledListAccessible(static_cast<QComboBox*>(object));
    return nullptr;
}

} // namespace

// Qt asks the factories installed last first, so this one answers before Qt's own.
void installLabelledListAccessibility()
{
    QAccessible::installFactory(labelledListFactory);
}

} // namespace kdo
