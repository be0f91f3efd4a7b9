/*
 * Restores the video settings and the format panel from the settings file at start-up and writes
 * them back at exit. The load and the first start share one reader that opens the file into the
 * record. The record then owns the file until saveSettings releases it. On top of that, the load
 * applies the format to the panel and reports an unreadable file, while the first start writes the
 * compressor choice. A save without an open file does nothing.
 */
#include "settings/settingsstore.h"

#include "settings/compressorchoice.h"
#include "settings/enginelists.h"
#include "settings/outputformats.h"
#include "settings/outputformattarget.h"
#include "settings/settingkeys.h"
#include "settings/settingsrecord.h"

#include "platform/dialogs.h"

#include <QCoreApplication>

namespace kdo {

namespace {

// Steps shared by the load and the first-start defaults.
void readVideoSection(SettingsRecord& record, const QString& path, OutputFormatTarget& panel)
{
    // Replacing the pointer destroys any IniFile the record held before; all later reads and the
    // save use this one.
    record.settingsIni = std::make_unique<IniFile>(path);
    const IniFile& ini = *record.settingsIni;

    const int format = readSetting(ini, key::VideoOutFormat);
    // An out-of-range stored value, such as -1 or kOutputFormatCount, falls back to FormatAvi
    // instead of reaching past the format table.
    panel.selectOutputFormat(format >= 0 && format < kOutputFormatCount ? format : FormatAvi);

    record.outputHeight = readSetting(ini, key::VideoHeight);
    record.outputWidth = readSetting(ini, key::VideoWidth);

    record.keepOriginalSize = readSetting(ini, key::VideoBoriginal);
    // The record's size fields are already loaded when the radio's click behaviour may run here.
    panel.checkSizeRadio(record.keepOriginalSize);

    record.outputFolder = readSetting(ini, key::VideoOutput);
}

QString reasonText(IniFile::Unreadable reason)
{
    switch (reason) {
    case IniFile::Unreadable::NotARegularFile:
        return QCoreApplication::translate("kdo::SettingsStore", "it is not a regular file");
    case IniFile::Unreadable::TooLarge:
        // The limit is shown in whole MB; the integer division rounds down.
        return QCoreApplication::translate("kdo::SettingsStore", "it is larger than %1 MB")
            .arg(IniFile::kMaxFileSize / (1024 * 1024));
    case IniFile::Unreadable::ReadFailed:
        // ReadFailed falls through to the generic text after the switch.
        break;
    }
    return QCoreApplication::translate("kdo::SettingsStore", "it could not be read");
}

// Tells the user that the file cannot be read; the session then keeps its settings in memory.
void reportUnreadable(IniFile& ini, Dialogs& dialogs)
{
    const std::optional<IniFile::Unreadable> reason = ini.unreadable();
    // A readable file gets no message and is left as it is.
    if (!reason)
        return;
    dialogs.messageBox(Dialogs::Icon::Warning, QCoreApplication::translate("kdo::SettingsStore", "Settings"),
                       QCoreApplication::translate(
                           "kdo::SettingsStore", "The settings file %1 cannot be read: %2. The program starts with the "
                                                 "default settings and leaves that file as it is.")
                           .arg(ini.path(), reasonText(*reason)),
                       int(Dialogs::Button::Ok), Dialogs::Button::Ok);
    // From here on, writes stay in memory, so the unreadable file is not overwritten.
    ini.keepInMemoryOnly();
}

} // namespace

void loadSettings(SettingsRecord& record, const QString& path, OutputFormatTarget& panel, Dialogs& dialogs)
{
    readVideoSection(record, path, panel);
    // Only the load applies the format; the first start does not.
    panel.applyOutputFormat();
    // Reported last, once the record and the panel hold the values read.
    reportUnreadable(*record.settingsIni, dialogs);
}

void createDefaultSettings(SettingsRecord& record, const QString& path, OutputFormatTarget& panel,
                           const EngineLists& lists)
{
    readVideoSection(record, path, panel);
    writeDefaultCompressorChoice(*record.settingsIni, lists);
}

void saveSettings(SettingsRecord& record, const OutputFormatTarget& panel)
{
    // A start-up that never opened the file returns here, so defaults cannot replace the stored
    // settings.
    if (!record.settingsIni)
        return;
    IniFile& ini = *record.settingsIni;
    // The format comes from the panel, not the record, and is -1 when nothing is selected; the
    // next load maps that back to FormatAvi.
    writeSetting(ini, key::VideoOutFormat, panel.selectedOutputFormat());
    writeSetting(ini, key::VideoHeight, record.outputHeight);
    writeSetting(ini, key::VideoWidth, record.outputWidth);
    writeSetting(ini, key::VideoBoriginal, record.keepOriginalSize);
    // After this, ini() throws and a second save does nothing.
    record.settingsIni.reset();
}

} // namespace kdo
