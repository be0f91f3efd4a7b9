#pragma once

#include <QString>

namespace kdo {

// File and folder locations of this platform. Any thread.

// The settings file: roradurezadadez.ini in the user's configuration folder (XDG_CONFIG_HOME honoured).
QString settingsFilePath();
inline constexpr const char* kSettingsFileName = "roradurezadadez.ini";

// The program's reverse-DNS application id: the base name of its desktop entry, icon and metadata.
inline constexpr const char* kApplicationId = "org.example.kivdezud";
// The job-list file: joblist.json in the program's data folder, "kivdezud" in the user's data
// folder (XDG_DATA_HOME honoured).
QString jobListFilePath();

// The folder holding the skin, Profiles/ and help/: the executable's folder in a build tree,
// <prefix>/share/kivdezud when installed. Ends without a separator.
QString dataFolder();
// The same for an executable in `exeFolder`: that folder when it holds the skin file, else
// <exeFolder>/../share/kivdezud when that exists, else `exeFolder`.
QString dataFolderFor(const QString& exeFolder);

// The hicolor icon theme folder that holds the program's icons: <prefix>/share/icons/hicolor when
// installed, the build folder's icons/hicolor in a build tree (both beside the data folder).
QString iconThemeFolder();

// The folder of the temporary AVI of two-pass conversions: $XDG_CACHE_HOME/kivdezud/temp.
QString tempFolder();

// The default output folder: the desktop's Videos folder (XDG_VIDEOS_DIR), else ~/Videos. A
// folder stored in the settings file (an older "~/My Video" too) is kept as it is.
QString defaultOutputFolder();

// The user's Videos folder (XDG_VIDEOS_DIR), or the home folder when there is none.
QString videosFolder();

// The folder that holds the program's executable.
QString executableFolder();

} // namespace kdo
