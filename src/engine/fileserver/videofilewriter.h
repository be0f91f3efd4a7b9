#pragma once

#include "engine/av/av.h"
#include "engine/av/avaudioqueue.h"
#include "engine/av/avaudiosink.h"
#include "engine/av/avencoder.h"
#include "engine/av/avoutput.h"
#include "engine/fileserver/picturefit.h"
#include "engine/fileserver/videofileplan.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace kdo {

// Encodes the frames and audio of a VideoFileReader into one output file as planned (audio only
// when the plan has no video codec): fits each picture inside the output size with its displayed
// aspect kept and black bars around it (the output has square pixels), converts its colour to the
// output's (BT.601 for a picture of standard definition, BT.709 for high definition, limited
// range, tagged where the codec carries it), converts the frame rate by time (never by counting
// frames) and resamples the audio to the encoder's format. Positions count what was given, on the
// source's frame scale.
class VideoFileWriter {
public:
    // Creates the output under a temporary name, opens the encoders and writes the header;
    // throws EngineError (and leaves no file) when anything is refused. Any one thread.
    VideoFileWriter(const QString& fileName, const VideoFilePlan& plan, const VideoFileSettings& input);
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
    AVFrame* fitted(AVFrame* frame);
    void prepareCanvas();

    // Declared first: the encoders write into it, and an unfinished file is removed last.
    av::OutputFile m_output;
    std::unique_ptr<av::Encoder> m_video;
    std::unique_ptr<av::EncoderAudioSink> m_audioSink;
    std::unique_ptr<av::AudioQueue> m_audio;
    av::FramePtr m_source;
    av::FramePtr m_canvas; // the output picture: the fitted source on black
    av::SwsPtr m_scaler;
    PictureFit m_fit;       // how the last source picture was placed on the canvas
    av::FramePtr m_samples; // wraps the caller's interleaved samples, owns no data

    AVRational m_inputRate{25, 1}; // source frames per second
    int m_inputChannels = 0;
    int m_inputSampleRate = 0;
    int64_t m_framesIn = 0;
    int64_t m_framesOut = 0;
    int64_t m_samplesIn = 0;
};

} // namespace kdo
