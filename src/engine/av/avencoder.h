#pragma once

// An opened encoder bound to one output stream: frames in, packets written to the output with their
// timestamps rescaled to the stream's time base.

#include "engine/av/av.h"
#include "engine/av/avoutput.h"
#include "engine/av/encoderplan.h"

#include <memory>

namespace kdo::av {

class Encoder {
public:
    // Takes an opened codec context whose stream was added to `output`. Owner thread throughout.
    Encoder(OutputFile& output, CodecContextPtr context, AVStream* stream);

    // Encodes one frame (its pts in the encoder's time base) and writes what comes out; null
    // drains the encoder to its end. Throws EngineError.
    void send(const AVFrame* frame);

    AVCodecContext* context() const { return m_context.get(); }
    AVStream* stream() const { return m_stream; }
    const OutputFile& output() const { return m_output; }

private:
    void writePackets();

    OutputFile& m_output;
    CodecContextPtr m_context;
    AVStream* m_stream;
    PacketPtr m_packet;
};

// Opens the encoder a plan names, adds its stream to `output` and copies its parameters there.
// Encoders run multi-threaded like the ffmpeg command line's. Throws EngineError with the reason
// when the encoder refuses the settings. Owner thread.
std::unique_ptr<Encoder> openVideoEncoder(OutputFile& output, const VideoPlan& plan);
std::unique_ptr<Encoder> openAudioEncoder(OutputFile& output, const AudioPlan& plan);

} // namespace kdo::av
