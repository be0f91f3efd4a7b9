#pragma once

#include <QString>

namespace kdo {

struct EngineLists;
class Dialogs;
class OutputFormatTarget;
struct SettingsRecord;

// The start-up load, the first-start defaults and the exit save of the settings. GUI thread only;
// a refused write raises IniWriteError.

// Opens the settings file at `path` and restores the record and the format panel from it,
// applying the stored format to the panel. A stored format outside the format table selects entry
// 0. A file that cannot be read (not a regular file, too large, refused) gives the defaults and a
// message that names it; the session then keeps its settings in memory and leaves the file as it is.
void loadSettings(SettingsRecord& record, const QString& path, OutputFormatTarget& panel, Dialogs& dialogs);

// For a start without a settings file: the same reads (all yield their defaults) without applying
// the format, then the automatic AVI compressor choice is written, which creates the file.
void createDefaultSettings(SettingsRecord& record, const QString& path, OutputFormatTarget& panel,
                           const EngineLists& lists);

// Writes [Video] OutFormat, height, width and Boriginal and releases the file. Does nothing when
// the file was never opened, so a failed start-up cannot overwrite the stored settings.
void saveSettings(SettingsRecord& record, const OutputFormatTarget& panel);

} // namespace kdo
