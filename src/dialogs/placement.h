#pragma once

#include <QPoint>

class QWidget;

namespace kdo {

// Window placements of the small dialogs, in screen coordinates of outer (frame) corners. GUI
// thread only.

// The top-left corner that centres `window` over `over`.
QPoint centredOver(const QWidget& window, const QWidget& over);
// The main window's outer top-left corner moved by (dx, dy).
QPoint besideMainWindow(const QWidget& mainWindow, int dx, int dy);

} // namespace kdo
