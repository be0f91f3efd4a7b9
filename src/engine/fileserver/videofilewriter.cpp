#include "engine/fileserver/videofilewriter.h"

#include "engine/fileserver/videofileframe.h"

#include <string>

extern "C" {
#include <libavutil/channel_layout.h>
}

namespace kdo {

namespace {

std::string encoderName(AVCodecID id)
{
    const AVCodec* codec = avcodec_find_encoder(id);
    if (!codec)
        throw EngineError(std::string("No encoder for ") + avcodec_get_name(id));
    return codec->name;
}

} // namespace

VideoFileWriter::VideoFileWriter(const QString& fileName, const VideoFilePlan& plan, const VideoFileSettings& input)
    : m_output(fileName, plan.muxer)
    , m_source(av::makeFrame())
    , m_scaled(av::makeFrame())
    , m_samples(av::makeFrame())
    , m_inputRate(frameRateFraction(input.frameRate))
{
    if (plan.videoCodec != AV_CODEC_ID_NONE)
        openVideo(plan);
    if (plan.audioCodec != AV_CODEC_ID_NONE) {
        m_inputChannels = input.inputChannels;
        m_inputSampleRate = input.inputSampleRate;
        openAudio(plan);
    }
    m_output.writeHeader();
}

VideoFileWriter::~VideoFileWriter() = default;

void VideoFileWriter::openVideo(const VideoFilePlan& plan)
{
    VideoPlan video;
    video.encoder = encoderName(plan.videoCodec);
    video.width = plan.width;
    video.height = plan.height;
    video.frameRate = plan.frameRate;
    video.bitRate = plan.videoBitRate;
    video.gopSize = plan.gopSize;
    if (plan.maxRate > 0)
        video.options.emplace_back("maxrate", std::to_string(plan.maxRate));
    if (plan.bufferSize > 0)
        video.options.emplace_back("bufsize", std::to_string(plan.bufferSize));
    m_video = av::openVideoEncoder(m_output, video);
}

void VideoFileWriter::openAudio(const VideoFilePlan& plan)
{
    if (m_inputChannels <= 0 || m_inputSampleRate <= 0)
        throw EngineError("SetAudioInput was not given an audio format");
    AudioPlan audio;
    audio.encoder = encoderName(plan.audioCodec);
    audio.sampleRate = plan.sampleRate;
    audio.channels = plan.channels;
    audio.bitRate = plan.audioBitRate;
    m_audioSink = std::make_unique<av::EncoderAudioSink>(av::openAudioEncoder(m_output, audio));
    m_audio = std::make_unique<av::AudioQueue>(*m_audioSink);
    m_samples->format = AV_SAMPLE_FMT_S16;
    m_samples->sample_rate = m_inputSampleRate;
    av_channel_layout_default(&m_samples->ch_layout, m_inputChannels);
}

int VideoFileWriter::audioPosition() const
{
    if (m_inputSampleRate <= 0)
        return 0;
    return int(
        av_rescale_rnd(m_samplesIn, m_inputRate.num, int64_t(m_inputSampleRate) * m_inputRate.den, AV_ROUND_DOWN));
}

void VideoFileWriter::writeVideoFrame(const QByteArray& frame)
{
    if (!m_video)
        throw EngineError("WriteVideoFrame: the output has no video stream");
    VideoFileFrame::wrap(frame, m_source.get());
    AVFrame* picture = scaled(m_source.get());
    // Frames are repeated or left out by time, never by counting, so the video keeps the audio's
    // length at any pair of rates: output frame j is due while the middle of its span, (j + 1/2)
    // output frames, lies before the end of this source frame. The video then lasts the source's
    // length rounded to the nearest output frame.
    const AVRational out = m_video->context()->framerate;
    const AVRational in = m_inputRate;
    while ((2 * m_framesOut + 1) * out.den * in.num < 2 * (m_framesIn + 1) * in.den * out.num) {
        picture->pts = m_framesOut++;
        m_video->send(picture);
    }
    ++m_framesIn;
}

AVFrame* VideoFileWriter::scaled(AVFrame* frame)
{
    const AVCodecContext* encoder = m_video->context();
    if (frame->width == encoder->width && frame->height == encoder->height)
        return frame;
    if (!m_scaled->buf[0]) {
        m_scaled->format = AV_PIX_FMT_YUV420P;
        m_scaled->width = encoder->width;
        m_scaled->height = encoder->height;
        av::check(av_frame_get_buffer(m_scaled.get(), 0), "Allocating a picture");
    } else {
        // The encoder may still hold the previous picture; this gives us a fresh one if so.
        av::check(av_frame_make_writable(m_scaled.get()), "Allocating a picture");
    }
    m_scaler.reset(sws_getCachedContext(m_scaler.release(), frame->width, frame->height, AV_PIX_FMT_YUV420P,
                                        m_scaled->width, m_scaled->height, AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr,
                                        nullptr, nullptr));
    av::checkAlloc(m_scaler.get(), "Scaling the picture");
    sws_scale(m_scaler.get(), frame->data, frame->linesize, 0, frame->height, m_scaled->data, m_scaled->linesize);
    return m_scaled.get();
}

void VideoFileWriter::writeAudio(const QByteArray& audio)
{
    if (!m_audio)
        throw EngineError("WriteAudio: the output has no audio stream");
    const int bytesPerSample = 2 * m_inputChannels;
    if (audio.size() % bytesPerSample != 0)
        throw EngineError("WriteAudio: the array does not hold whole samples");
    const int samples = int(audio.size() / bytesPerSample);
    // The queue only reads the samples: the frame points into the caller's array.
    m_samples->nb_samples = samples;
    m_samples->data[0] = reinterpret_cast<uint8_t*>(const_cast<char*>(audio.constData()));
    m_samples->linesize[0] = int(audio.size());
    m_samples->extended_data = m_samples->data;
    m_audio->push(m_samples.get(), 0, samples);
    m_samples->data[0] = nullptr;
    m_samplesIn += samples;
}

void VideoFileWriter::finish()
{
    // A file without a single frame or sample (a copy stopped at once) would be an empty or
    // undecodable file under the output's name.
    if (m_framesIn == 0 && m_samplesIn == 0)
        throw EngineError("Nothing was written to the output", FailureKind::EmptySpan);
    if (m_audio)
        m_audio->finish();
    if (m_video)
        m_video->send(nullptr);
    m_output.finish();
    m_output.commit();
}

} // namespace kdo
