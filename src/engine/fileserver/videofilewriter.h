#pragma once

#include "engine/av/av.h"
#include "engine/fileserver/videofileplan.h"
#include "engine/fileserver/videofiletarget.h"

#include <QByteArray>
#include <QString>

namespace kdo {

// Encodes the frames and audio of a VideoFileReader into one output file as planned (audio only
// when the plan has no video codec): scales to
// the output size, converts the frame rate by time (never by counting frames) and resamples the
// audio to the encoder's format. Positions count what was given, on the source's frame scale.
class VideoFileWriter {
public:
    // Creates the output under a temporary name, opens the encoders and writes the header;
    // throws EngineError (and leaves no file) when anything is refused. Any one thread.
    VideoFileWriter(const QString& fileName, const VideoFilePlan& plan, const VideoFileSettings& input);
    // An unfinished writer removes its temporary file.
    ~VideoFileWriter();
    VideoFileWriter(const VideoFileWriter&) = delete;
    VideoFileWriter& operator=(const VideoFileWriter&) = delete;

    // Encodes one source frame array (see VideoFileFrame) as as many output frames as its time
    // span covers. Any one thread.
    void writeVideoFrame(const QByteArray& frame);
    // Encodes interleaved 16-bit samples at the input rate and channel count. Any one thread.
    void writeAudio(const QByteArray& audio);
    // Flushes both encoders, writes the trailer and gives the file its name; throws EngineError
    // (and leaves no file) when nothing was written. Any one thread.
    void finish();

    // Source frames and audio taken so far, in source frames; the thread that uses the writer.
    int framePosition() const { return int(m_framesIn); }
    int audioPosition() const;

private:
    void openVideo(const VideoFilePlan& plan);
    void openAudio(const VideoFilePlan& plan);
    AVStream* addStream(AVCodecContext* encoder);
    AVFrame* scaled(AVFrame* frame);
    void convertAudio(const uint8_t* input, int samples);
    void encodeAudioFrames(bool flushing);
    void encode(AVCodecContext* encoder, AVStream* stream, const AVFrame* frame);

    VideoFileTarget m_target; // declared first: removed only after the muxer closed the file
    av::OutputPtr m_output;
    av::CodecContextPtr m_video;
    av::CodecContextPtr m_audio;
    AVStream* m_videoStream = nullptr;
    AVStream* m_audioStream = nullptr;
    av::PacketPtr m_packet;
    av::FramePtr m_source;
    av::FramePtr m_scaled;
    av::SwsPtr m_scaler;
    av::SwrPtr m_resampler;
    av::FifoPtr m_fifo;
    av::FramePtr m_audioFrame;
    av::FramePtr m_converted;

    AVRational m_inputRate{25, 1}; // source frames per second
    int m_inputChannels = 0;
    int m_inputSampleRate = 0;
    int64_t m_framesIn = 0;
    int64_t m_framesOut = 0;
    int64_t m_samplesIn = 0;
    int64_t m_audioPts = 0;
};

} // namespace kdo
