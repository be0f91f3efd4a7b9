#include "engine/fileserver/videofilewriter.h"

#include "engine/fileserver/videofileframe.h"

#include <cstring>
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

// The colour tags of an output picture of this size, as assumedMatrix reckons its matrix.
void addColourTags(VideoPlan& video)
{
    const bool hd = assumedMatrix(video.width, video.height) == AVCOL_SPC_BT709;
    const char* primaries = hd ? "bt709" : "smpte170m";
    video.options.emplace_back("color_primaries", primaries);
    video.options.emplace_back("color_trc", hd ? "bt709" : "smpte170m");
    video.options.emplace_back("colorspace", primaries);
    video.options.emplace_back("color_range", "tv");
}

// Black in limited-range yuv420p over the columns from `left` to the right edge of the picture.
void paintBlack(AVFrame* picture, int left = 0)
{
    for (int plane = 0; plane < 3; ++plane) {
        const int shift = plane == 0 ? 0 : 1;
        const int rows = (picture->height + shift) >> shift;
        const int from = left >> shift;
        const int columns = ((picture->width + shift) >> shift) - from;
        if (columns <= 0)
            continue;
        for (int y = 0; y < rows; ++y)
            std::memset(picture->data[plane] + qsizetype(y) * picture->linesize[plane] + from, plane == 0 ? 16 : 128,
                        size_t(columns));
    }
}

} // namespace

VideoFileWriter::VideoFileWriter(const QString& fileName, const VideoFilePlan& plan, const VideoFileSettings& input)
    : m_output(fileName, plan.muxer)
    , m_source(av::makeFrame())
    , m_canvas(av::makeFrame())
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
    addColourTags(video);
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
    AVFrame* picture = fitted(m_source.get());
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

AVFrame* VideoFileWriter::fitted(AVFrame* frame)
{
    const AVCodecContext* encoder = m_video->context();
    const PictureFit fit = fitPicture(*frame, encoder->width, encoder->height);
    if (fit.direct)
        return frame;
    const bool refit = !(fit == m_fit);
    m_fit = fit;
    prepareCanvas();
    if (refit)
        paintBlack(m_canvas.get());
    if (refit) {
        m_scaler.reset(sws_getContext(frame->width, frame->height, AV_PIX_FMT_YUV420P, fit.width, fit.height,
                                      AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr));
        av::checkAlloc(m_scaler.get(), "Scaling the picture");
        // The source's matrix and range become the output's: BT.601 or BT.709 by its size, limited.
        const AVColorSpace outputMatrix = assumedMatrix(encoder->width, encoder->height);
        av::check(sws_setColorspaceDetails(m_scaler.get(), sws_getCoefficients(fit.sourceMatrix), fit.sourceFullRange,
                                           sws_getCoefficients(outputMatrix), 0, 0, 1 << 16, 1 << 16),
                  "Converting the picture's colour");
    }
    uint8_t* planes[4] = {};
    for (int plane = 0; plane < 3; ++plane) {
        const int shift = plane == 0 ? 0 : 1;
        planes[plane] = m_canvas->data[plane] + qsizetype(fit.y >> shift) * m_canvas->linesize[plane]
                      + (fit.x >> shift);
    }
    sws_scale(m_scaler.get(), frame->data, frame->linesize, 0, frame->height, planes, m_canvas->linesize);
    // The scaler writes its lines in whole blocks, past the picture's right edge into the bar.
    if (fit.x + fit.width < encoder->width)
        paintBlack(m_canvas.get(), fit.x + fit.width);
    return m_canvas.get();
}

void VideoFileWriter::prepareCanvas()
{
    if (m_canvas->buf[0]) {
        // The encoder may still hold the previous picture; this gives us a copy of it if so, bars
        // and all.
        av::check(av_frame_make_writable(m_canvas.get()), "Allocating a picture");
        return;
    }
    const AVCodecContext* encoder = m_video->context();
    m_canvas->format = AV_PIX_FMT_YUV420P;
    m_canvas->width = encoder->width;
    m_canvas->height = encoder->height;
    av::check(av_frame_get_buffer(m_canvas.get(), 0), "Allocating a picture");
    paintBlack(m_canvas.get());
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
