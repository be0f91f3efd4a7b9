#include "dialogs/placement.h"

#include <QWidget>

namespace kdo {

QPoint centredOver(const QWidget& window, const QWidget& over)
{
    const QRect frame = window.frameGeometry();
    return over.frameGeometry().center() - (frame.center() - frame.topLeft());
}

QPoint besideMainWindow(const QWidget& mainWindow, int dx, int dy)
{
    return mainWindow.frameGeometry().topLeft() + QPoint(dx, dy);
}

} // namespace kdo
