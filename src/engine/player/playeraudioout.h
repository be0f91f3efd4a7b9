#pragma once

// The audio device side of a playback: a QAudioSink in push mode, fed from the session's queue on
// the GUI thread (a copy, never a wait on decoding). The device's processed time (what it has
// played, latency taken off) is the heard position the playback clock follows: the audio bytes
// start at the timeline's 0 and are written only while the clock runs.

#include "engine/player/playeraudio.h"
#include "engine/player/playersession.h"

#include <QByteArray>

#include <memory>

class QAudioSink;
class QIODevice;

namespace kdo {

class PlayerAudioOutput {
public:
    // Opens the default audio device; null when there is none or it refuses to start, and the
    // playback is then silent. GUI thread, like every member.
    static std::unique_ptr<PlayerAudioOutput> open();
    ~PlayerAudioOutput();

    // The sample format the audio thread must deliver.
    const PcmFormat& format() const { return m_format; }
    // Moves the session's queued audio into the device and tells its clock where the device is. A
    // device that fails mid-playback leaves the rest of the playback silent.
    void feed(PlaybackSession& session);
    void pause();
    void resume();

private:
    PlayerAudioOutput(std::unique_ptr<QAudioSink> sink, PcmFormat format);

    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_device = nullptr; // owned by m_sink
    PcmFormat m_format;
    QByteArray m_buffer;
    qsizetype m_pendingBytes = 0; // taken from the queue, not yet accepted by the device
    bool m_lost = false;
};

} // namespace kdo
