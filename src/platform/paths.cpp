#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kdo {

QString settingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
         + QLatin1String(kSettingsFileName);
}

QString jobListFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
         + QLatin1String("/kivdezud/joblist.json");
}

QString videosFolder()
{
    const QString videos = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    return !videos.isEmpty() && QFileInfo(videos).isDir() ? videos : QDir::homePath();
}

QString executableFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString dataFolder()
{
    return dataFolderFor(executableFolder());
}

QString dataFolderFor(const QString& exe)
{
    // A build tree keeps the skin file beside the executable.
    if (QFileInfo::exists(exe + QLatin1String("/vi3duz.dll")))
        return exe;
    const QString installed = QDir::cleanPath(exe + QLatin1String("/../share/kivdezud"));
    if (QFileInfo::exists(installed))
        return installed;
    return exe;
}

QString iconThemeFolder()
{
    return QDir::cleanPath(dataFolder() + QLatin1String("/../icons/hicolor"));
}

// Named after the program, not after the application title with its version: a new version finds
// the same folder, and the window and the batch command share it.
QString tempFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QLatin1String("/kivdezud/temp");
}

// The desktop's Videos folder (XDG_VIDEOS_DIR of user-dirs.dirs, as `xdg-user-dir VIDEOS` gives
// it), else ~/Videos; the batch creates it when it is missing.
QString defaultOutputFolder()
{
    const QString videos = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    return videos.isEmpty() ? QDir::homePath() + QLatin1String("/Videos") : videos;
}

} // namespace kdo
