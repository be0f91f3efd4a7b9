/*
 * Computes window positions from frame geometry and fits a wanted size into a screen's free area.
 */
#include "dialogs/placement.h"

#include <QScreen>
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

QSize sizeOnScreen(QSize wanted, QSize smallest, const QRect& available)
{
    if (!available.isValid())
        return wanted;
    // Clamped to the free area less the frame room, then raised to `smallest`, so the minimum
    // wins: 720 x 420 on a 700 x 400 area gives 684 x 340.
    return wanted.boundedTo(available.size() - kFrameAllowance).expandedTo(smallest);
}

void resizeOnScreen(QWidget& window, QSize wanted)
{
    const QScreen* screen = window.screen();
    window.resize(sizeOnScreen(wanted, window.minimumSize(), screen ? screen->availableGeometry() : QRect()));
}

} // namespace kdo
