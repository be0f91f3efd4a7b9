/*
 * Fills the engine's clip list and output settings for one job and starts its conversion, choosing
 * the call by format. WMA depends on selectWmaProfile running first, since only that function
 * clears the clips for it.
 */
#include "jobs/enginejobstart.h"

#include "engine/videoedit.h"
#include "settings/outputformats.h"
#include "settings/settingkeys.h"
#include "settings/valuelists.h"

namespace kdo {

bool selectWmaProfile(DVideoEdit& engine, const IniFile& ini, const QStringList& wmaFormats)
{
    engine.ClearClips();
    WmvProfileList& profiles = engine.WMVProfiles();
    const int count = profiles.Count();
    const QString wanted = entryText(wmaFormats, readSetting(ini, key::WmaFormat));
    bool found = false;
    // An empty wanted name skips the search and yields false. The loop does not stop at a match,
    // so the last profile whose name contains the wanted text is the one left selected.
    for (int i = 0; i < count && !wanted.isEmpty(); ++i) {
        if (profiles.Name(i).contains(wanted, Qt::CaseSensitive)) {
            engine.setWMVProfile(i);
            found = true;
        }
    }
    return found;
}

bool startEngineConversion(DVideoEdit& engine, const IniFile& ini, int format, const EngineJob& job)
{
    const OutputFormatInfo* info = outputFormatInfo(format);
    // Any format with a table entry that is not audio-only takes this generic path, with both a
    // video clip and an audio clip.
    if (info && !info->audioOnly) {
        engine.ClearClips();
        engine.AddVideoClip(job.source, job.begin, job.end, 0);
        engine.AddAudioClip(job.source, job.begin, job.end);
        return engine.ConvertToFile(job.output);
    }
    switch (format) {
    case FormatM4a:
    case FormatFlac:
    case FormatOpus:
        engine.ClearClips();
        engine.AddAudioClip(job.source, job.begin, job.end);
        return engine.ConvertToFile(job.output);
    case FormatMp3: {
        // The stored channel setting is one below the count, so a setting of 1 asks for two
        // channels.
        engine.setAudioChannels(readSetting(ini, key::Mp3Nc) + 1);
        engine.ClearClips();
        engine.AddAudioClip(job.source, job.begin, job.end);
        const int bitrate = parseBitrate(entryText(bitrateList(), readSetting(ini, key::Mp3Bt)));
        const int rate = parseSampleRate(entryText(sampleRateList(), readSetting(ini, key::Mp3Fr)));
        // The parsed bit rate is passed divided by 1000, so 128000 reaches the engine as 128.
        return engine.ConvertToMP3(job.output, rate, bitrate / 1000);
    }
    case FormatWma: // selectWmaProfile has emptied the clip list
        engine.AddAudioClip(job.source, job.begin, job.end);
        return engine.ConvertToWMA(job.output);
    case FormatWav: {
        engine.ClearClips();
        engine.AddAudioClip(job.source, job.begin, job.end);
        const int rate = parseSampleRate(entryText(sampleRateList(), readSetting(ini, key::WavSr)));
        const int channels = readSetting(ini, key::WavWc) + 1;
        return engine.ConvertToWAV(job.output, channels, rate, readSetting(ini, key::WavBs) + 1);
    }
    default: // no format selected
        return false;
    }
}

} // namespace kdo
