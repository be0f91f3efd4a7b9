#include "settings/settingsstore.h"

#include "settings/compressorchoice.h"
#include "settings/enginelists.h"
#include "settings/outputformats.h"
#include "settings/outputformattarget.h"
#include "settings/settingkeys.h"
#include "settings/settingsrecord.h"
#include "settings/valuelists.h"

namespace kdo {

namespace {

// Steps shared by the load and the first-start defaults.
void readVideoSection(SettingsRecord& record, const QString& path, OutputFormatTarget& panel)
{
    record.settingsIni = std::make_unique<IniFile>(path);
    const IniFile& ini = *record.settingsIni;

    const int format = readSetting(ini, key::VideoOutFormat);
    panel.selectOutputFormat(format >= 0 && format < kOutputFormatCount ? format : FormatAvi);

    record.outputHeight = readSetting(ini, key::VideoHeight);
    record.outputWidth = readSetting(ini, key::VideoWidth);

    record.keepOriginalSize = readSetting(ini, key::VideoBoriginal);
    panel.checkSizeRadio(record.keepOriginalSize);

    record.outputFolder = readSetting(ini, key::VideoOutput);
}

} // namespace

void loadSettings(SettingsRecord& record, const QString& path, OutputFormatTarget& panel)
{
    readVideoSection(record, path, panel);
    panel.applyOutputFormat();
}

void createDefaultSettings(SettingsRecord& record, const QString& path, OutputFormatTarget& panel,
                           const EngineLists& lists)
{
    readVideoSection(record, path, panel);
    IniFile& ini = *record.settingsIni;

    const int video = pickDefaultVideoCompressor(lists.avicb_vc);
    writeSetting(ini, key::AviVc, video);
    writeSetting(ini, key::AviVcStr, entryText(lists.avicb_vc, video));

    const int audio = pickDefaultAudioCompressor(lists.avicb_ac);
    writeSetting(ini, key::AviAc, audio);
    writeSetting(ini, key::AviAcStr, entryText(lists.avicb_ac, audio));
}

void saveSettings(SettingsRecord& record, const OutputFormatTarget& panel)
{
    if (!record.settingsIni)
        return;
    IniFile& ini = *record.settingsIni;
    writeSetting(ini, key::VideoOutFormat, panel.selectedOutputFormat());
    writeSetting(ini, key::VideoHeight, record.outputHeight);
    writeSetting(ini, key::VideoWidth, record.outputWidth);
    writeSetting(ini, key::VideoBoriginal, record.keepOriginalSize);
    record.settingsIni.reset();
}

} // namespace kdo
