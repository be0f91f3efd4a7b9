#pragma once

// The audio thread of a playback: decodes the clip list and converts it into the audio device's
// format, on the playback's timeline (gaps become silence, overlaps and the parts outside a clip's
// span are cut), into the session's queue.

#include "engine/av/av.h"
#include "engine/av/clipspan.h"
#include "engine/player/playersession.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kdo {

namespace av {
class ClipReader;
}

// Interleaved samples as the audio device takes them.
struct PcmFormat {
    int sampleRate = 0;
    int channels = 0;
    AVSampleFormat sampleFormat = AV_SAMPLE_FMT_S16;

    int bytesPerFrame() const { return channels * av_get_bytes_per_sample(sampleFormat); }
};

class PlayerAudio {
public:
    // Without a format there is no device to play to: the thread only learns how long the audio
    // lasts, so a silent playback still runs to its end. With one, the session's clock waits for
    // this thread. Constructed on any thread, run on the audio thread.
    PlayerAudio(std::shared_ptr<PlaybackSession> session, std::vector<ClipSpan> clips, std::optional<PcmFormat> format);

    // Decodes to the end of the clips or until the session is cancelled; a failure is recorded in
    // the session, never thrown. Audio thread.
    void run();

private:
    void decode(av::ClipReader& reader);
    bool pushSilence(int64_t frames);
    bool push(const uint8_t* data, int64_t frames);

    std::shared_ptr<PlaybackSession> m_session;
    std::vector<ClipSpan> m_clips;
    PcmFormat m_format;
    bool m_audible = false;
    std::vector<uint8_t> m_converted;
    int64_t m_written = 0; // sample frames on the timeline so far
    bool m_released = false;
};

} // namespace kdo
