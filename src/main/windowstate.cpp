/*
 * Keeps the main window's state in an INI file through QSettings: geometry bytes, the maximised
 * and full-screen flags, and column widths stored as a list of decimal strings.
 * windowStateFilePath picks the file under the XDG state folder, readWindowState turns a missing
 * file into default values, and writeWindowState makes the folder, writes all four keys and syncs.
 */
#include "main/windowstate.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace kdo {

namespace {

const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kColumnsKey = QStringLiteral("joblist/columns");
const QString kMaximizedKey = QStringLiteral("window/maximized");
const QString kFullScreenKey = QStringLiteral("window/fullscreen");

} // namespace

QString windowStateFilePath()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // An unset, empty or relative XDG_STATE_HOME falls back to the home folder's default, as the
    // XDG base directory rules ask.
    if (!QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/kivdezud/window.ini");
}

WindowState readWindowState(const QString& path)
{
    WindowState state;
    if (!QFileInfo(path).isFile())
        return state;
    const QSettings file(path, QSettings::IniFormat);
    state.geometry = file.value(kGeometryKey).toByteArray();
    state.maximized = file.value(kMaximizedKey, false).toBool();
    state.fullScreen = file.value(kFullScreenKey, false).toBool();
    const QStringList columns = file.value(kColumnsKey).toStringList();
    for (const QString& column : columns) {
        bool ok = false;
        const int width = column.toInt(&ok);
        // One bad entry, as in "120","x","80", empties the whole list, so no partial set of widths
        // is applied.
        if (!ok || width <= 0) {
            state.columnWidths.clear();
            break;
        }
        state.columnWidths.append(width);
    }
    return state;
}

void writeWindowState(const QString& path, const WindowState& state)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings file(path, QSettings::IniFormat);
    file.setValue(kGeometryKey, state.geometry);
    file.setValue(kMaximizedKey, state.maximized);
    file.setValue(kFullScreenKey, state.fullScreen);
    QStringList columns;
    for (int width : state.columnWidths)
        columns.append(QString::number(width));
    file.setValue(kColumnsKey, columns);
    // Writes the keys to the file before returning.
    file.sync();
}

} // namespace kdo
