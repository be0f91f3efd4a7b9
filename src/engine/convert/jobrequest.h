#pragma once

// What one conversion is asked to do: the clip list, the property values at its start, and the
// arguments of the method that started it. Copied into the job, so the caller may change the
// properties while it runs.

#include "engine/av/clipspan.h"
#include "engine/convert/wmvprofiletable.h"
#include "engine/videoedit.h"

#include <QString>

#include <optional>
#include <vector>

namespace kdo {

struct EditProperties {
    int outputType = OutputTypeAvi; // an EngineOutputType
    bool useVideoCompressor = false;
    int videoCompressor = 0;
    bool useAudioCompressor = false;
    int audioCompressor = 0;
    int outputWidth = 0; // 0: the source's
    int outputHeight = 0;
    int audioChannels = 2;
    int ipodProfile = 0;
    int wmvProfile = 11;
    QString wmvCustomFileName;
    int video3gpCodec = 0;
    int audio3gpCodec = 0;
    int video3gpBitrate = 192000;
    int audio3gpSampleRate = 44100;
    int flvVideoBitrate = 512000;
    int flvAudioBitrate = 128000;
    int flvAudioSampleRate = 44100;
    int flvAudioChannels = 1; // list index: 0 mono, 1 stereo
    EncodingSettings encoding;
};

enum class JobKind { File, Mp3, Wma, Wav };

struct JobRequest {
    JobKind kind = JobKind::File;
    QString outputPath;
    std::vector<ClipSpan> videoClips;
    std::vector<ClipSpan> audioClips;
    EditProperties properties;
    // ConvertToMP3 / ConvertToWAV arguments.
    int sampleRate = 0;
    int kbitPerSecond = 0;
    int channels = 0;
    int bytesPerSample = 0;
    // The user's value for each AVI video compressor (kbit/s or quality), by catalog index.
    std::vector<int> compressorValues;
    // The profile read from WMVCustomFileName, when that names one.
    std::optional<WmvProfile> customProfile;
};

} // namespace kdo
