#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace kdo {

// Window placements of the small dialogs, in screen coordinates of outer (frame) corners. GUI
// thread only.

// The top-left corner that centres `window` over `over`.
QPoint centredOver(const QWidget& window, const QWidget& over);
// The main window's outer top-left corner moved by (dx, dy).
QPoint besideMainWindow(const QWidget& mainWindow, int dx, int dy);

// Room the window manager's frame takes around a window that has none yet.
inline constexpr QSize kFrameAllowance{16, 60};
// `wanted` within the screen's free area `available` (a window's frame included), never below
// `smallest`; `wanted` itself when the area is unknown.
QSize sizeOnScreen(QSize wanted, QSize smallest, const QRect& available);
// Resizes `window` to `wanted` within the free area of the screen it opens on.
void resizeOnScreen(QWidget& window, QSize wanted);

} // namespace kdo
