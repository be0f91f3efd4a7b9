#include "main/mainwindowaccessible.h"

#include "main/batchstatusdisplay.h"
#include "main/previewwindow.h"
#include "main/tfm_main.h"
#include "platform/accessiblelists.h"

#include <QAccessibleWidget>

namespace kdo {

namespace {

// A plain top-level widget is a "client" area (a filler) to readers; these are windows.
class WindowAccessible final : public QAccessibleWidget {
public:
    WindowAccessible(QWidget* window, bool namedAfterProgram)
        : QAccessibleWidget(window, QAccessible::Window)
        , m_namedAfterProgram(namedAfterProgram)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && m_namedAfterProgram)
            return BatchStatusDisplay::programTitle();
        return QAccessibleWidget::text(t);
    }

private:
    bool m_namedAfterProgram;
};

QAccessibleInterface* mainWindowAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(Tfm_main::staticMetaObject.className()))
        return new WindowAccessible(static_cast<QWidget*>(object), true);
    if (className == QLatin1String(PreviewWindow::staticMetaObject.className()))
        return new WindowAccessible(static_cast<QWidget*>(object), false);
    return nullptr;
}

} // namespace

void installMainWindowAccessibility()
{
    // Qt keeps one entry per factory function, so a second window adds none.
    QAccessible::installFactory(mainWindowAccessibleFactory);
    installLabelledListAccessibility();
}

} // namespace kdo
