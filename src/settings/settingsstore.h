#pragma once

#include <QString>

namespace kdo {

struct EngineLists;
class OutputFormatTarget;
struct SettingsRecord;

// The start-up load, the first-start defaults and the exit save of the settings. GUI thread only;
// a refused write raises IniWriteError.

// Opens the settings file at `path` and restores the record and the format panel from it,
// applying the stored format to the panel. A stored format outside 0..11 selects entry 0.
void loadSettings(SettingsRecord& record, const QString& path, OutputFormatTarget& panel);

// For a start without a settings file: the same reads (all yield their defaults) without applying
// the format, then the automatic AVI compressor choice is written, which creates the file.
void createDefaultSettings(SettingsRecord& record, const QString& path, OutputFormatTarget& panel,
                           const EngineLists& lists);

// Writes [Video] OutFormat, height, width and Boriginal and releases the file. Does nothing when
// the file was never opened, so a failed start-up cannot overwrite the stored settings.
void saveSettings(SettingsRecord& record, const OutputFormatTarget& panel);

} // namespace kdo
