#include "engine/fileserver/videofilewriter.h"

#include "engine/fileserver/videofileframe.h"

#include <cstring>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/samplefmt.h>
}

namespace kdo {

namespace {

const AVCodec* findEncoder(AVCodecID id)
{
    const AVCodec* codec = avcodec_find_encoder(id);
    if (!codec)
        throw EngineError(std::string("No encoder for ") + avcodec_get_name(id));
    return codec;
}

} // namespace

VideoFileWriter::VideoFileWriter(const QString& fileName, const VideoFilePlan& plan, const VideoFileSettings& input)
    : m_target(fileName)
    , m_packet(av::makePacket())
    , m_source(av::makeFrame())
    , m_scaled(av::makeFrame())
    , m_audioFrame(av::makeFrame())
    , m_converted(av::makeFrame())
    , m_inputRate(frameRateFraction(input.frameRate))
{
    const QByteArray tempName = m_target.tempName().toUtf8();
    AVFormatContext* output = nullptr;
    av::check(avformat_alloc_output_context2(&output, nullptr, plan.muxer, tempName.constData()),
              "Creating the output");
    m_output.reset(output);
    if (plan.videoCodec != AV_CODEC_ID_NONE)
        openVideo(plan);
    if (plan.audioCodec != AV_CODEC_ID_NONE) {
        m_inputChannels = input.inputChannels;
        m_inputSampleRate = input.inputSampleRate;
        openAudio(plan);
    }
    av::check(avio_open(&output->pb, tempName.constData(), AVIO_FLAG_WRITE), "Creating the output file");
    av::check(avformat_write_header(output, nullptr), "Writing the output header");
}

VideoFileWriter::~VideoFileWriter() = default;

void VideoFileWriter::openVideo(const VideoFilePlan& plan)
{
    const AVCodec* codec = findEncoder(plan.videoCodec);
    m_video.reset(av::checkAlloc(avcodec_alloc_context3(codec), "avcodec_alloc_context3"));
    AVCodecContext* c = m_video.get();
    c->width = plan.width;
    c->height = plan.height;
    c->pix_fmt = AV_PIX_FMT_YUV420P;
    c->time_base = av_inv_q(plan.frameRate);
    c->framerate = plan.frameRate;
    c->sample_aspect_ratio = AVRational{1, 1};
    c->bit_rate = plan.videoBitRate;
    c->rc_max_rate = plan.maxRate;
    c->rc_buffer_size = plan.bufferSize;
    c->gop_size = plan.gopSize;
    c->thread_count = 0;
    if (m_output->oformat->flags & AVFMT_GLOBALHEADER)
        c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av::check(avcodec_open2(c, codec, nullptr), "Opening the video encoder");
    m_videoStream = addStream(c);
    m_videoStream->sample_aspect_ratio = c->sample_aspect_ratio;
}

void VideoFileWriter::openAudio(const VideoFilePlan& plan)
{
    if (m_inputChannels <= 0 || m_inputSampleRate <= 0)
        throw EngineError("SetAudioInput was not given an audio format");
    const AVCodec* codec = findEncoder(plan.audioCodec);
    m_audio.reset(av::checkAlloc(avcodec_alloc_context3(codec), "avcodec_alloc_context3"));
    AVCodecContext* c = m_audio.get();
    c->sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_S16;
    c->sample_rate = plan.sampleRate;
    av_channel_layout_default(&c->ch_layout, plan.channels);
    c->bit_rate = plan.audioBitRate;
    c->time_base = AVRational{1, plan.sampleRate};
    if (m_output->oformat->flags & AVFMT_GLOBALHEADER)
        c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av::check(avcodec_open2(c, codec, nullptr), "Opening the audio encoder");
    m_audioStream = addStream(c);

    AVChannelLayout inputLayout{};
    av_channel_layout_default(&inputLayout, m_inputChannels);
    SwrContext* resampler = nullptr;
    av::check(swr_alloc_set_opts2(&resampler, &c->ch_layout, c->sample_fmt, c->sample_rate, &inputLayout,
                                  AV_SAMPLE_FMT_S16, m_inputSampleRate, 0, nullptr),
              "Setting up audio conversion");
    m_resampler.reset(resampler);
    av::check(swr_init(resampler), "Setting up audio conversion");

    const int frameSize = c->frame_size > 0 ? c->frame_size : 1152;
    m_fifo.reset(av::checkAlloc(av_audio_fifo_alloc(c->sample_fmt, plan.channels, 2 * frameSize), "av_audio_fifo_alloc"));
    m_audioFrame->format = c->sample_fmt;
    m_audioFrame->sample_rate = c->sample_rate;
    av::check(av_channel_layout_copy(&m_audioFrame->ch_layout, &c->ch_layout), "Setting up audio frames");
    m_audioFrame->nb_samples = frameSize;
    av::check(av_frame_get_buffer(m_audioFrame.get(), 0), "Allocating audio frames");
}

AVStream* VideoFileWriter::addStream(AVCodecContext* encoder)
{
    AVStream* stream = av::checkAlloc(avformat_new_stream(m_output.get(), nullptr), "avformat_new_stream");
    av::check(avcodec_parameters_from_context(stream->codecpar, encoder), "Setting up the output stream");
    stream->time_base = encoder->time_base;
    // The encoder's buffer size (CPB properties) tells the MPEG muxer the VBV it must honour.
    for (int i = 0; i < encoder->nb_coded_side_data; ++i) {
        const AVPacketSideData& data = encoder->coded_side_data[i];
        uint8_t* copy = av::checkAlloc(av_stream_new_side_data(stream, data.type, data.size), "av_stream_new_side_data");
        std::memcpy(copy, data.data, data.size);
    }
    return stream;
}

int VideoFileWriter::audioPosition() const
{
    if (m_inputSampleRate <= 0)
        return 0;
    return int(av_rescale_rnd(m_samplesIn, m_inputRate.num, int64_t(m_inputSampleRate) * m_inputRate.den,
                              AV_ROUND_DOWN));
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
    const AVRational out = m_video->framerate;
    const AVRational in = m_inputRate;
    while ((2 * m_framesOut + 1) * out.den * in.num < 2 * (m_framesIn + 1) * in.den * out.num) {
        picture->pts = m_framesOut++;
        encode(m_video.get(), m_videoStream, picture);
    }
    ++m_framesIn;
}

AVFrame* VideoFileWriter::scaled(AVFrame* frame)
{
    if (frame->width == m_video->width && frame->height == m_video->height)
        return frame;
    if (!m_scaled->buf[0]) {
        m_scaled->format = AV_PIX_FMT_YUV420P;
        m_scaled->width = m_video->width;
        m_scaled->height = m_video->height;
        av::check(av_frame_get_buffer(m_scaled.get(), 0), "Allocating a picture");
    } else {
        // The encoder may still hold the previous picture; this gives us a fresh one if so.
        av::check(av_frame_make_writable(m_scaled.get()), "Allocating a picture");
    }
    m_scaler.reset(sws_getCachedContext(m_scaler.release(), frame->width, frame->height, AV_PIX_FMT_YUV420P,
                                        m_video->width, m_video->height, AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr,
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
    convertAudio(reinterpret_cast<const uint8_t*>(audio.constData()), samples);
    m_samplesIn += samples;
    encodeAudioFrames(false);
}

void VideoFileWriter::convertAudio(const uint8_t* input, int samples)
{
    const int capacity = swr_get_out_samples(m_resampler.get(), samples);
    if (capacity <= 0)
        return;
    if (m_converted->nb_samples < capacity) {
        av_frame_unref(m_converted.get());
        m_converted->format = m_audio->sample_fmt;
        av::check(av_channel_layout_copy(&m_converted->ch_layout, &m_audio->ch_layout), "Converting audio");
        m_converted->nb_samples = capacity;
        av::check(av_frame_get_buffer(m_converted.get(), 0), "Converting audio");
    }
    const uint8_t* in[1] = {input};
    const int made = av::check(swr_convert(m_resampler.get(), m_converted->extended_data, capacity,
                                           input ? in : nullptr, samples),
                               "Converting audio");
    av::check(av_audio_fifo_write(m_fifo.get(), reinterpret_cast<void**>(m_converted->extended_data), made),
              "Buffering audio");
}

void VideoFileWriter::encodeAudioFrames(bool flushing)
{
    const int frameSize = m_audioFrame->nb_samples;
    const bool shortLastFrame = m_audio->codec->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME;
    for (int queued = av_audio_fifo_size(m_fifo.get()); queued >= frameSize || (flushing && queued > 0);
         queued = av_audio_fifo_size(m_fifo.get())) {
        av::check(av_frame_make_writable(m_audioFrame.get()), "Encoding audio");
        const int samples = std::min(queued, frameSize);
        av::check(av_audio_fifo_read(m_fifo.get(), reinterpret_cast<void**>(m_audioFrame->extended_data), samples),
                  "Encoding audio");
        if (samples < frameSize && !shortLastFrame)
            av_samples_set_silence(m_audioFrame->extended_data, samples, frameSize - samples,
                                   m_audio->ch_layout.nb_channels, m_audio->sample_fmt);
        else
            m_audioFrame->nb_samples = samples;
        m_audioFrame->pts = m_audioPts;
        m_audioPts += m_audioFrame->nb_samples;
        encode(m_audio.get(), m_audioStream, m_audioFrame.get());
        m_audioFrame->nb_samples = frameSize;
    }
}

void VideoFileWriter::encode(AVCodecContext* encoder, AVStream* stream, const AVFrame* frame)
{
    av::check(avcodec_send_frame(encoder, frame), "Encoding");
    for (;;) {
        if (av::step(avcodec_receive_packet(encoder, m_packet.get()), "Encoding") != av::Step::Ok)
            return;
        av_packet_rescale_ts(m_packet.get(), encoder->time_base, stream->time_base);
        m_packet->stream_index = stream->index;
        av::check(av_interleaved_write_frame(m_output.get(), m_packet.get()), "Writing the output");
    }
}

void VideoFileWriter::finish()
{
    // A file without a single frame or sample (a copy stopped at once) would be an empty or
    // undecodable file under the output's name.
    if (m_framesIn == 0 && m_samplesIn == 0)
        throw EngineError("Nothing was written to the output");
    if (m_audio) {
        convertAudio(nullptr, 0);
        encodeAudioFrames(true);
        encode(m_audio.get(), m_audioStream, nullptr);
    }
    if (m_video)
        encode(m_video.get(), m_videoStream, nullptr);
    av::check(av_write_trailer(m_output.get()), "Finishing the output");
    av::check(avio_closep(&m_output->pb), "Closing the output file");
    m_output.reset();
    m_target.commit();
}

} // namespace kdo
