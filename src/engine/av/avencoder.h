#pragma once

// An opened encoder bound to one output stream: frames in, packets written to the output with their
// timestamps rescaled to the stream's time base. An encoder whose library keeps process-wide state
// holds its library's gate while it opens and encodes (encoderlibraries.h).

#include "engine/av/av.h"
#include "engine/av/avoutput.h"
#include "engine/av/encoderplan.h"

#include <map>
#include <memory>
#include <mutex>

namespace kdo::av {

class LibraryGate;

class Encoder {
public:
    // Takes an opened codec context whose stream was added to `output`, and the hold on its
    // library's sole instance when it has one (released after the context is freed). Owner thread
    // throughout.
    Encoder(OutputFile& output, CodecContextPtr context, AVStream* stream,
            std::unique_lock<std::mutex> soleInstance = {});

    // Encodes one frame (its pts and, for video, its pkt_duration in the encoder's time base) and
    // writes what comes out; null drains the encoder to its end. Throws EngineError.
    void send(const AVFrame* frame);

    AVCodecContext* context() const { return m_context.get(); }
    AVStream* stream() const { return m_stream; }
    const OutputFile& output() const { return m_output; }

private:
    void writePackets();
    int receivePacket();

    OutputFile& m_output;
    std::unique_lock<std::mutex> m_soleInstance; // declared first: freed after the context
    CodecContextPtr m_context;
    AVStream* m_stream;
    PacketPtr m_packet;
    LibraryGate* m_gate;                    // null: the library's instances share nothing
    std::map<int64_t, int64_t> m_durations; // of the pictures sent, by their pts, until their packets come
};

// Opens the encoder a plan names, adds its stream to `output` and copies its parameters there.
// Encoders run multi-threaded like the ffmpeg command line's. Throws EngineError with the reason
// when the encoder refuses the settings. Owner thread.
std::unique_ptr<Encoder> openVideoEncoder(OutputFile& output, const VideoPlan& plan);
std::unique_ptr<Encoder> openAudioEncoder(OutputFile& output, const AudioPlan& plan);

} // namespace kdo::av
