#include "engine/fileserver/videofilereader.h"

#include "engine/av/avstreams.h"
#include "engine/fileserver/videofileframe.h"
#include "platform/filenames.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>

extern "C" {
#include <libavutil/imgutils.h>
}

namespace kdo {

struct VideoFileReader::Picture {
    av::FramePtr frame; // released once packed
    int64_t index = 0;  // the frame slot its timestamp falls on
    int64_t span = 1;   // slots it covers when it is the last picture
    QByteArray packed;
};

namespace {

// Video ending this close to its promised end is a normal end.
constexpr double kShortfallSeconds = 0.5;
constexpr double kShortfallShare = 0.02;

} // namespace

VideoFileReader::VideoFileReader(const QString& fileName)
    : m_fileName(fileName)
    , m_packet(av::makePacket())
    , m_fileSize(fileStatus(fileName).size)
{
    openInput();
    openDecoders();
    m_videoStart = clockStart();
    estimateFrameCount();
    if (!hasVideo())
        return;
    // A file whose first picture cannot be decoded fails here, not half-way through a copy.
    m_firstFrame = decode(Source::Video);
    if (!m_firstFrame)
        throw EngineError("No picture can be decoded from " + fileName.toStdString());
    planPictures(*m_firstFrame);
    m_current = decodePicture();
    if (!m_current)
        throw EngineError("No picture can be decoded from " + fileName.toStdString(), FailureKind::SourceDamaged);
}

// Frames are handed out upright, progressive and in SDR at the source's own size and pixel shape.
// A source that is all that already (the usual case) runs no filters: its pictures stay where the
// decoder put them.
void VideoFileReader::planPictures(const AVFrame& first)
{
    const AVStream* video = input()->streams[m_videoIndex];
    m_pictureSource = av::adoptFrame(av::describeStream(video), &first);
    av::PictureTarget target;
    target.format = AV_PIX_FMT_YUV420P;
    target.keepSampleAspect = true;
    m_picturePlan = av::planPicture(m_pictureSource, target);
    applyPicturePlan();
}

void VideoFileReader::applyPicturePlan()
{
    m_pictureFilter.reset();
    if (m_picturePlan.passThrough())
        return;
    m_width = m_picturePlan.width;
    m_height = m_picturePlan.height;
    m_sampleAspect = m_picturePlan.sampleAspect;
    m_pictureFilter = std::make_unique<av::PictureFilter>(m_pictureSource, m_picturePlan,
                                                          input()->streams[m_videoIndex]->time_base);
    m_pictureFilterFed = false;
}

// The next picture in stream order, through the filters when the source needs them; its pts is
// its best-effort timestamp. Null after the last one.
av::FramePtr VideoFileReader::nextPicture()
{
    if (!m_pictureFilter) {
        av::FramePtr frame = m_firstFrame ? std::move(m_firstFrame) : decode(Source::Video);
        if (frame)
            frame->pts = frame->best_effort_timestamp;
        return frame;
    }
    av::FramePtr picture = av::makeFrame();
    for (;;) {
        const av::Step step = m_pictureFilter->receive(picture.get());
        if (step == av::Step::Ok) {
            tagPicture(*picture);
            return picture;
        }
        if (step == av::Step::End || m_pictureFilterFed)
            return nullptr;
        av::FramePtr frame = m_firstFrame ? std::move(m_firstFrame) : decode(Source::Video);
        if (frame)
            frame->pts = frame->best_effort_timestamp;
        else
            m_pictureFilterFed = true; // the held pictures come out now
        m_pictureFilter->send(frame.get());
    }
}

// The filters' colour as the plan says it, where the last filter left it unsaid.
void VideoFileReader::tagPicture(AVFrame& picture) const
{
    const av::PictureColour& colour = m_picturePlan.colour;
    if (picture.color_primaries == AVCOL_PRI_UNSPECIFIED)
        picture.color_primaries = colour.primaries;
    if (picture.color_trc == AVCOL_TRC_UNSPECIFIED)
        picture.color_trc = colour.transfer;
    if (picture.colorspace == AVCOL_SPC_UNSPECIFIED)
        picture.colorspace = colour.matrix;
    if (picture.color_range == AVCOL_RANGE_UNSPECIFIED)
        picture.color_range = colour.range;
}

AVFormatContext* VideoFileReader::input() const
{
    return m_input->context();
}

AVStream* VideoFileReader::clockStream() const
{
    return input()->streams[hasVideo() ? m_videoIndex : m_audioIndex];
}

VideoFileReader::~VideoFileReader() = default;

void VideoFileReader::openInput()
{
    const std::string name = m_fileName.toStdString();
    // A path that blocks (a pipe, a dead network share) fails after a while instead of hanging.
    m_input = std::make_unique<av::InputFile>(m_fileName, std::chrono::seconds(20));
    m_input->clearDeadline();
    AVFormatContext* input = m_input->context();
    // The writers hold one audio stream: the source's default track, else its first.
    const AVStream* video = av::preferredStream(input, AVMEDIA_TYPE_VIDEO);
    const AVStream* audio = av::preferredStream(input, AVMEDIA_TYPE_AUDIO);
    m_videoIndex = video ? video->index : -1;
    m_audioIndex = audio ? audio->index : -1;
    if (m_videoIndex < 0 && m_audioIndex < 0)
        throw EngineError(name + " has neither video nor audio", FailureKind::UnsupportedStream);
    for (unsigned i = 0; i < input->nb_streams; ++i)
        if (int(i) != m_videoIndex && int(i) != m_audioIndex)
            input->streams[i]->discard = AVDISCARD_ALL;
}

void VideoFileReader::openDecoders()
{
    m_frameRate = kAudioOnlyFrameRate;
    if (hasVideo()) {
        AVStream* video = input()->streams[m_videoIndex];
        // Pictures are decoded straight into frame arrays, which are then handed out as they are.
        m_videoDecoder = std::make_unique<av::Decoder>(video, 0, &VideoFileFrame::getBuffer, m_framePool.get());
        m_width = video->codecpar->width;
        m_height = video->codecpar->height;
        if (m_width <= 0 || m_height <= 0)
            throw EngineError(m_fileName.toStdString() + " has no frame size");
        m_sampleAspect = av_guess_sample_aspect_ratio(input(), video, nullptr);
        m_frameRate = av_guess_frame_rate(input(), video, nullptr);
        if (m_frameRate.num <= 0 || m_frameRate.den <= 0)
            throw EngineError(m_fileName.toStdString() + " has no frame rate");
    }

    if (m_audioIndex < 0)
        return;
    const AVStream* audio = input()->streams[m_audioIndex];
    m_audioDecoder = std::make_unique<av::Decoder>(audio, 1);
    m_sampleRate = audio->codecpar->sample_rate;
    m_channels = std::min(audio->codecpar->ch_layout.nb_channels, 2);
    if (m_sampleRate <= 0 || m_channels <= 0)
        throw EngineError(m_fileName.toStdString() + " has an audio stream without a format");
    m_fifo.reset(av::checkAlloc(av_audio_fifo_alloc(AV_SAMPLE_FMT_S16, m_channels, 4096), "av_audio_fifo_alloc"));
    av::ChannelLayout layout;
    layout.setDefault(m_channels);
    m_resampler = std::make_unique<av::Resampler>(layout.get(), AV_SAMPLE_FMT_S16, m_sampleRate);
}

// Where the positions count from, in the clock stream's time base: the first picture's time, or
// for a source without one its first sound's. An audio file's first blocks may only prime its
// decoder (WMA's) and are never heard; counting from them would put silence before its sound.
int64_t VideoFileReader::clockStart()
{
    const AVStream* clock = clockStream();
    const int64_t stated = clock->start_time == AV_NOPTS_VALUE ? 0 : clock->start_time;
    if (hasVideo())
        return stated;
    const av::FramePtr first = decode(Source::Audio);
    const int64_t heard = first ? first->best_effort_timestamp : AV_NOPTS_VALUE;
    rewind();
    return heard == AV_NOPTS_VALUE ? stated : heard;
}

// Neither the stream nor the container knows the length: count the pictures' packets, or find where
// the last audio packet ends. A long or slow file is counted for a bounded time only, and the rest
// is reckoned from the share of the file read; an estimate too long is harmless (the clip ends
// where its data ends), one too short would cut the clip, so the reckoning leans long.
double VideoFileReader::countLength()
{
    constexpr auto kCountSeconds = std::chrono::seconds(10);
    constexpr double kEstimateMargin = 1.1;
    using Clock = std::chrono::steady_clock;
    // Taken now: rewinding below opens the file again and frees its streams.
    const AVRational timeBase = clockStream()->time_base;
    const auto start = Clock::now();
    int64_t packets = 0;
    int64_t audioEnd = 0;
    bool complete = true;
    while (av_read_frame(input(), m_packet.get()) >= 0) {
        if (m_packet->stream_index == m_videoIndex)
            ++packets;
        else if (!hasVideo() && m_packet->stream_index == m_audioIndex && m_packet->pts != AV_NOPTS_VALUE)
            audioEnd = std::max(audioEnd, m_packet->pts + m_packet->duration - m_videoStart);
        av_packet_unref(m_packet.get());
        if (Clock::now() - start >= kCountSeconds) {
            complete = false;
            break;
        }
    }
    double share = 1.0;
    if (!complete) {
        const int64_t read = avio_tell(input()->pb);
        if (read > 0 && m_fileSize > read)
            share = double(read) / double(m_fileSize);
    }
    rewind();
    const double scale = complete ? 1.0 : kEstimateMargin / share;
    if (hasVideo()) {
        m_frameCount = std::min<int64_t>(int64_t(std::ceil(double(packets) * scale)), INT_MAX);
        return 0;
    }
    return double(audioEnd) * av_q2d(timeBase) * scale;
}

// Audio alone is counted in whole frames rounded up, so none of it is cut off.
void VideoFileReader::estimateFrameCount()
{
    const AVStream* clock = clockStream();
    // Counted from the stream's start: a sound that starts later (after blocks that only prime its
    // decoder) runs its count on past its data, where it ends.
    const int64_t streamStart = clock->start_time == AV_NOPTS_VALUE ? m_videoStart : clock->start_time;
    double seconds = 0;
    if (clock->duration != AV_NOPTS_VALUE && clock->duration > 0) {
        seconds = double(clock->duration) * av_q2d(clock->time_base);
    } else if (input()->duration != AV_NOPTS_VALUE && input()->duration > 0) {
        seconds = double(input()->duration) / AV_TIME_BASE;
        if (input()->start_time != AV_NOPTS_VALUE)
            seconds -= double(streamStart) * av_q2d(clock->time_base) - double(input()->start_time) / AV_TIME_BASE;
    }
    if (hasVideo() && seconds > 0 && input()->duration_estimation_method == AVFMT_DURATION_FROM_PTS)
        seconds = decodedVideoEnd(seconds);
    // A length from the header or index is a promise the data must keep; a scanned one is not.
    m_lengthPromised = seconds > 0 && input()->duration_estimation_method != AVFMT_DURATION_FROM_BITRATE;
    if (seconds <= 0)
        seconds = countLength();
    if (seconds > 0) {
        const double frames = seconds * av_q2d(m_frameRate);
        m_frameCount = std::clamp<int64_t>(hasVideo() ? std::llround(frames) : int64_t(std::ceil(frames - 1e-6)), 1,
                                           INT_MAX);
    }
    if (m_frameCount == 0)
        throw EngineError(m_fileName.toStdString() + " has no frames to read");
}

// A length reckoned from the last timestamps the demuxer finds near the end (a program stream's)
// falls short by the pictures after them, which carry none: the end of the last picture decoded,
// from a little before that reckoned end, is the real one. Seconds after the first picture.
double VideoFileReader::decodedVideoEnd(double reckoned)
{
    constexpr double kTailSeconds = 3.0;
    const AVStream* video = input()->streams[m_videoIndex];
    const AVRational timeBase = video->time_base;
    const int64_t target = m_videoStart
                         + av_rescale_q(std::llround(std::max(0.0, reckoned - kTailSeconds) * 1000),
                                        AVRational{1, 1000}, timeBase);
    double end = reckoned;
    if (av_seek_frame(input(), m_videoIndex, target, AVSEEK_FLAG_BACKWARD) >= 0) {
        const int64_t frameTicks = std::max<int64_t>(1, av_rescale_q(1, av_inv_q(m_frameRate), timeBase));
        try {
            m_videoDecoder->flush();
            int64_t at = AV_NOPTS_VALUE;
            while (const av::FramePtr frame = decode(Source::Video)) {
                // A picture without a timestamp follows the one before it.
                const int64_t ts = frame->best_effort_timestamp;
                at = ts != AV_NOPTS_VALUE ? ts : at == AV_NOPTS_VALUE ? at : at + frameTicks;
                if (at != AV_NOPTS_VALUE)
                    end = std::max(end, double(at - m_videoStart + std::max(frame->pkt_duration, frameTicks))
                                            * av_q2d(timeBase));
            }
        } catch (const EngineError&) {
            // A damaged tail: the reckoned length stands, and reading it reports the damage.
        }
    }
    rewind();
    return end;
}

bool VideoFileReader::nextPacket(Source source)
{
    std::deque<av::PacketPtr>& own = source == Source::Video ? m_videoPackets : m_audioPackets;
    if (!own.empty()) {
        av_packet_move_ref(m_packet.get(), own.front().get());
        own.pop_front();
        return true;
    }
    const int wanted = source == Source::Video ? m_videoIndex : m_audioIndex;
    while (!m_inputEnded) {
        const int result = av_read_frame(input(), m_packet.get());
        if (result == AVERROR_EOF) {
            m_inputEnded = true;
            checkDataEnd();
            break;
        }
        // A read error is no end of the file: what follows it is lost.
        av::check(result, "The source cannot be read to its end", FailureKind::SourceDamaged);
        m_lastPacketCut = (m_packet->flags & AV_PKT_FLAG_CORRUPT) != 0;
        const int index = m_packet->stream_index;
        if (index == wanted)
            return true;
        // Packets of the other stream wait for their reader, unless that stream is finished.
        if (index == m_videoIndex && !m_videoDecoded)
            m_videoPackets.push_back(av::makePacket());
        else if (index == m_audioIndex && !m_audioDecoded && m_samplesQueued < samplesBefore(m_frameCount))
            m_audioPackets.push_back(av::makePacket());
        else {
            av_packet_unref(m_packet.get());
            continue;
        }
        std::deque<av::PacketPtr>& other = index == m_videoIndex ? m_videoPackets : m_audioPackets;
        av_packet_move_ref(other.back().get(), m_packet.get());
    }
    return false;
}

av::FramePtr VideoFileReader::decode(Source source)
{
    av::Decoder& decoder = source == Source::Video ? *m_videoDecoder : *m_audioDecoder;
    bool& draining = source == Source::Video ? m_videoDraining : m_audioDraining;
    av::FramePtr frame = av::makeFrame();
    for (;;) {
        const av::Step step = decoder.receive(frame.get());
        if (step == av::Step::Ok)
            return frame;
        if (step == av::Step::End || draining)
            return nullptr;
        const bool hasPacket = nextPacket(source);
        draining = !hasPacket;
        decoder.send(hasPacket ? m_packet.get() : nullptr);
        av_packet_unref(m_packet.get());
    }
}

std::unique_ptr<VideoFileReader::Picture> VideoFileReader::decodePicture()
{
    av::FramePtr frame = nextPicture();
    if (!frame)
        return nullptr;
    const AVRational timeBase = input()->streams[m_videoIndex]->time_base;
    const AVRational slot = av_inv_q(m_frameRate);
    auto picture = std::make_unique<Picture>();
    const int64_t pts = frame->pts;
    picture->index = pts == AV_NOPTS_VALUE ? m_lastIndex + 1 : av_rescale_q(pts - m_videoStart, timeBase, slot);
    if (frame->pkt_duration > 0)
        picture->span = std::max<int64_t>(1, av_rescale_q(frame->pkt_duration, timeBase, slot));
    picture->frame = std::move(frame);
    m_lastIndex = picture->index;
    return picture;
}

QByteArray VideoFileReader::readVideoFrame()
{
    if (!hasVideo() || m_nextFrame >= m_frameCount)
        return {};
    if (!m_current && !m_videoDecoded)
        m_current = decodePicture();
    if (!m_current) {
        endVideo();
        return {};
    }
    // The picture shown at slot m_nextFrame is the last one whose slot is not after it.
    for (;;) {
        if (!m_next && !m_videoDecoded) {
            m_next = decodePicture();
            m_videoDecoded = !m_next;
        }
        if (!m_next || m_next->index > m_nextFrame)
            break;
        m_current = std::move(m_next);
    }
    if (!m_next && m_nextFrame >= m_current->index + m_current->span) {
        endVideo();
        return {};
    }
    if (m_current->packed.isEmpty())
        pack(*m_current);
    ++m_nextFrame;
    return m_current->packed;
}

void VideoFileReader::pack(Picture& picture)
{
    AVFrame* frame = picture.frame.get();
    if (frame->sample_aspect_ratio.num <= 0 || frame->sample_aspect_ratio.den <= 0)
        frame->sample_aspect_ratio = m_sampleAspect;
    const auto format = AVPixelFormat(frame->format);
    const bool sourceShape = format == AV_PIX_FMT_YUV420P && frame->width == m_width && frame->height == m_height;
    if (sourceShape)
        picture.packed = VideoFileFrame::adopt(frame);
    if (picture.packed.isEmpty())
        picture.packed = converted(*frame, sourceShape);
    picture.frame.reset();
}

// A packed copy of a picture the decoder did not place in a frame array, converted to yuv420p at
// the size frames are handed out at unless it is that already. The conversion keeps the picture's
// matrix and range, which its header then tells.
QByteArray VideoFileReader::converted(AVFrame& frame, bool sourceShape)
{
    QByteArray packed = VideoFileFrame::allocate(m_width, m_height);
    uint8_t* planes[4];
    int linesizes[4];
    VideoFileFrame::writablePlanes(packed, planes, linesizes);
    const auto format = AVPixelFormat(frame.format);
    if (sourceShape) {
        av_image_copy(planes, linesizes, const_cast<const uint8_t**>(frame.data), frame.linesize, format, m_width,
                      m_height);
    } else {
        m_scaler.reset(sws_getCachedContext(m_scaler.release(), frame.width, frame.height, format, m_width, m_height,
                                            AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr));
        av::checkAlloc(m_scaler.get(), "Converting the picture format");
        // The JPEG formats are full range whatever the frame says.
        const bool jpeg = format == AV_PIX_FMT_YUVJ420P || format == AV_PIX_FMT_YUVJ422P
                       || format == AV_PIX_FMT_YUVJ444P || format == AV_PIX_FMT_YUVJ440P
                       || format == AV_PIX_FMT_YUVJ411P;
        if (jpeg)
            frame.color_range = AVCOL_RANGE_JPEG;
        const int full = frame.color_range == AVCOL_RANGE_JPEG;
        const int* coefficients = sws_getCoefficients(SWS_CS_DEFAULT);
        av::check(sws_setColorspaceDetails(m_scaler.get(), coefficients, full, coefficients, full, 0, 1 << 16, 1 << 16),
                  "Converting the picture format");
        sws_scale(m_scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, linesizes);
    }
    VideoFileFrame::describe(packed, frame);
    return packed;
}

// Checked as soon as the input ends, which is ahead of the frames handed out: a caller that stops at
// the last frame still learns that the data broke off.
void VideoFileReader::checkDataEnd() const
{
    if (fileStatus(m_fileName).size < m_fileSize)
        throw EngineError("The source file became shorter while it was read.", FailureKind::SourceTruncated);
    if (m_lengthPromised && m_lastPacketCut)
        throw EngineError("The source's data breaks off before its end.", FailureKind::SourceDamaged);
}

void VideoFileReader::checkEnding() const
{
    checkDataEnd();
    if (!m_lengthPromised)
        return;
    const double rate = av_q2d(m_frameRate);
    const double promised = double(m_frameCount) / rate;
    const double read = double(m_nextFrame) / rate;
    if (read < promised - std::max(kShortfallSeconds, kShortfallShare * promised))
        throw EngineError(QStringLiteral("The source's data ends at %1 s, but the file says it lasts %2 s.")
                              .arg(read, 0, 'f', 2)
                              .arg(promised, 0, 'f', 2)
                              .toStdString(),
                          FailureKind::SourceTruncated);
}

void VideoFileReader::endVideo()
{
    checkEnding();
    // The real end is now known: the clip, and with it the audio, ends here.
    m_frameCount = std::min(m_frameCount, m_nextFrame);
    m_videoDecoded = true;
    m_current.reset();
    m_next.reset();
    m_videoPackets.clear();
}

int64_t VideoFileReader::samplesBefore(int64_t frame) const
{
    return av_rescale_rnd(frame, int64_t(m_sampleRate) * m_frameRate.den, m_frameRate.num, AV_ROUND_UP);
}

int VideoFileReader::width() const
{
    if (m_sampleAspect.num <= 0 || m_sampleAspect.den <= 0)
        return m_width;
    return std::max(1, int(std::lround(m_width * av_q2d(m_sampleAspect))));
}

int VideoFileReader::framePosition() const
{
    return hasVideo() ? int(m_nextFrame) : audioPosition();
}

// How far audio may be handed out, in frames: to the end of the latest picture decoded, which
// the copy's video keeps ahead of its audio, and so never past the last picture when the header
// counts more frames than the file holds.
int64_t VideoFileReader::videoEnd() const
{
    const Picture* latest = m_next ? m_next.get() : m_videoDecoded ? m_current.get() : nullptr;
    return latest ? std::min(m_frameCount, latest->index + latest->span) : m_frameCount;
}

int VideoFileReader::audioPosition() const
{
    if (m_audioIndex < 0)
        return 0;
    return int(av_rescale_rnd(m_samplesRead, m_frameRate.num, int64_t(m_sampleRate) * m_frameRate.den, AV_ROUND_DOWN));
}

int VideoFileReader::audioLength() const
{
    return m_audioIndex < 0 ? 0 : int(m_frameCount);
}

QByteArray VideoFileReader::readAudio(int sampleFrames)
{
    if (m_audioIndex < 0 || sampleFrames <= 0)
        return {};
    const int64_t remaining = samplesBefore(videoEnd()) - m_samplesRead;
    if (remaining <= 0)
        return {};
    int wanted = int(std::min<int64_t>(sampleFrames, remaining));
    fillAudio(m_samplesRead + wanted);
    const int queued = av_audio_fifo_size(m_fifo.get());
    if (queued < wanted && hasVideo())
        writeSilence(wanted - queued); // the audio stream ended before the video
    else if (queued < wanted && queued == 0)
        return {};
    wanted = std::min(wanted, av_audio_fifo_size(m_fifo.get()));
    QByteArray out(qsizetype(wanted) * m_channels * 2, Qt::Uninitialized);
    void* planes[1] = {out.data()};
    av::check(av_audio_fifo_read(m_fifo.get(), planes, wanted), "Reading audio");
    m_samplesRead += wanted;
    return out;
}

void VideoFileReader::fillAudio(int64_t wanted)
{
    while (m_samplesQueued < wanted && !m_audioDecoded) {
        av::FramePtr frame = decode(Source::Audio);
        if (!frame) {
            m_audioDecoded = true;
            m_audioPackets.clear();
            break;
        }
        queueAudio(frame.get());
    }
}

void VideoFileReader::queueAudio(const AVFrame* frame)
{
    const int samples = m_resampler->convert(frame, m_converted);

    // Where this frame belongs, counted from the first video frame.
    int64_t start = m_samplesQueued;
    if (frame->pts != AV_NOPTS_VALUE) {
        const AVRational perSample{1, m_sampleRate};
        start = av_rescale_q(frame->pts, input()->streams[m_audioIndex]->time_base, perSample)
              - av_rescale_q(m_videoStart, clockStream()->time_base, perSample);
    }
    // The first frame that reaches the position is placed exactly; later ones only when they jump
    // by more than 50 ms, so timestamp jitter neither clicks nor drifts. Frames wholly before the
    // position (a seek lands early) place nothing, or the first one kept would go in unplaced.
    const int64_t offset = start - m_samplesQueued;
    const bool place = !m_audioAligned || std::abs(offset) > m_sampleRate / 20;
    int64_t skip = 0;
    if (place && offset > 0)
        writeSilence(offset);
    else if (place && offset < 0)
        skip = -offset;
    const int64_t limit = samplesBefore(m_frameCount) - m_samplesQueued;
    const int64_t keep = std::min<int64_t>(samples - skip, limit);
    if (keep <= 0)
        return;
    m_audioAligned = true;
    void* planes[1] = {m_converted.data() + skip * m_channels * int64_t(sizeof(int16_t))};
    av::check(av_audio_fifo_write(m_fifo.get(), planes, int(keep)), "Buffering audio");
    m_samplesQueued += keep;
}

void VideoFileReader::writeSilence(int64_t samples)
{
    // Never more than the clip still needs, however far a timestamp jumps.
    samples = std::min(samples, samplesBefore(m_frameCount) - m_samplesQueued);
    if (samples <= 0)
        return;
    std::vector<int16_t> silence(std::size_t(std::min<int64_t>(samples, 65536)) * std::size_t(m_channels), 0);
    void* planes[1] = {silence.data()};
    for (int64_t left = samples; left > 0;) {
        const int chunk = int(std::min<int64_t>(left, 65536));
        av::check(av_audio_fifo_write(m_fifo.get(), planes, chunk), "Buffering audio");
        left -= chunk;
    }
    m_samplesQueued += samples;
}

void VideoFileReader::resetDecoding()
{
    if (m_videoDecoder)
        m_videoDecoder->flush();
    if (m_audioDecoder)
        m_audioDecoder->flush();
    m_videoDraining = false;
    m_audioDraining = false;
    m_videoPackets.clear();
    m_audioPackets.clear();
    m_inputEnded = false;
    m_lastPacketCut = false;
    m_current.reset();
    m_next.reset();
    m_firstFrame.reset();
    m_videoDecoded = false;
    m_audioDecoded = false;
    m_audioAligned = false;
    // Pictures the filters hold belong to the old position.
    if (m_pictureFilter)
        applyPicturePlan();
    if (m_fifo)
        av_audio_fifo_reset(m_fifo.get());
    if (m_resampler)
        m_resampler->reset();
}

void VideoFileReader::rewind()
{
    // Opening the file again is the one way back to the start that every demuxer gets exactly
    // right (a timestamp seek to the start of an MPEG program stream can land a GOP late).
    resetDecoding();
    m_lastIndex = -1;
    m_videoDecoder.reset();
    m_audioDecoder.reset();
    m_input.reset();
    const int64_t frameCount = m_frameCount;
    openInput();
    openDecoders();
    m_frameCount = frameCount;
    if (hasVideo())
        applyPicturePlan();
}

void VideoFileReader::seekVideoFrame(int frame)
{
    const int64_t target = std::clamp<int64_t>(frame, 0, m_frameCount);
    // Seeking to the start of an untouched source (the usual first call) costs nothing.
    if (target == 0 && m_nextFrame == 0 && m_current && !m_next && m_samplesRead == 0 && m_samplesQueued == 0)
        return;
    resetDecoding();
    m_nextFrame = target;
    m_samplesRead = m_audioIndex < 0 ? 0 : samplesBefore(target);
    m_samplesQueued = m_samplesRead;
    if (!hasVideo()) {
        seekAudioOnly(target);
        return;
    }
    const AVStream* video = input()->streams[m_videoIndex];
    const int64_t timestamp = m_videoStart + av_rescale_q(target, av_inv_q(m_frameRate), video->time_base);
    if (target > 0 && av_seek_frame(input(), m_videoIndex, timestamp, AVSEEK_FLAG_BACKWARD) >= 0) {
        m_lastIndex = target - 1;
        m_current = decodePicture();
        // Landing after the frame (a missing index, a bad key frame flag) means reading from the start.
        if (!m_current || m_current->index <= target)
            return;
    }
    rewind();
}

// Audio finds its place by its timestamps (queueAudio drops what comes before the position), so
// the seek only has to land early: it aims a second before the position.
void VideoFileReader::seekAudioOnly(int64_t frame)
{
    if (frame == 0) {
        rewind();
        return;
    }
    const AVStream* audio = clockStream();
    const int64_t early = av_rescale_q(frame, av_inv_q(m_frameRate), audio->time_base)
                        - av_rescale_q(1, AVRational{1, 1}, audio->time_base);
    if (av_seek_frame(input(), m_audioIndex, m_videoStart + std::max<int64_t>(early, 0), AVSEEK_FLAG_BACKWARD) < 0)
        rewind();
}

} // namespace kdo
