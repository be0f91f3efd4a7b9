#pragma once

#include "settings/inifile.h"

#include <QString>

#include <memory>

namespace kdo {

// The settings held in memory besides the file, and the open settings file itself. One instance
// in the main window's state, and one in each job worker's copy of it. Thread of its owner.
struct SettingsRecord {
    std::unique_ptr<IniFile> settingsIni; // open from loadSettings/createDefaultSettings to saveSettings
    int outputWidth = 320;
    int outputHeight = 240;
    bool keepOriginalSize = true;
    QString outputFolder;

    // The open settings file; raises std::logic_error when it is not open (before the start-up
    // load or after the exit save), which is a fault of the caller's order.
    IniFile& ini() const;
};

} // namespace kdo
