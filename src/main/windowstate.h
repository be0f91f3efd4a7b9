#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace kdo {

// What the main window keeps of itself from one run to the next: its frame geometry
// (QWidget::saveGeometry, the size it has when neither maximised nor full screen), whether it was
// maximised or full screen, and the job list's column widths. It is kept in window.ini of the
// program's state folder, apart from the settings file, whose keys are all encoding settings.
// Empty fields mean nothing was kept.
struct WindowState {
    QByteArray geometry;
    QList<int> columnWidths;
    bool maximized = false;
    bool fullScreen = false;
};

// $XDG_STATE_HOME/kivdezud/window.ini (~/.local/state/... by default). Any thread.
QString windowStateFilePath();

// A missing or unreadable file reads as an empty state; column widths that are not whole
// positive numbers are dropped whole. Any thread, one at a time per file.
WindowState readWindowState(const QString& path);
// Replaces the file, creating its folder; a file that cannot be written is left as it was, since
// losing the window's size costs the user nothing else. Any thread, one at a time per file.
void writeWindowState(const QString& path, const WindowState& state);

} // namespace kdo
