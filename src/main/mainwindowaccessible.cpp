#include "main/mainwindowaccessible.h"

#include "main/batchstatusdisplay.h"
#include "main/tfm_main.h"

#include <QAccessibleWidget>

namespace kdo {

namespace {

// A plain top-level widget is a "client" area to readers; the main window is a window.
class MainWindowAccessible final : public QAccessibleWidget {
public:
    explicit MainWindowAccessible(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Window)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return BatchStatusDisplay::programTitle();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* mainWindowAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(Tfm_main::staticMetaObject.className()))
        return new MainWindowAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void installMainWindowAccessibility()
{
    // Qt keeps one entry per factory function, so a second window adds none.
    QAccessible::installFactory(mainWindowAccessibleFactory);
}

} // namespace kdo
