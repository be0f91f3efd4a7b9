#include "engine/convert/conversionjob.h"

#include "engine/av/avoutput.h"
#include "engine/av/avstreams.h"
#include "engine/av/frametiming.h"
#include "engine/convert/amraudiosink.h"
#include "engine/convert/audiotrack.h"
#include "engine/convert/copytrack.h"
#include "engine/convert/coverart.h"
#include "engine/convert/keepplan.h"
#include "engine/convert/keepsource.h"
#include "engine/convert/outputplan.h"
#include "engine/convert/smartcut.h"
#include "engine/convert/sourcetags.h"
#include "engine/convert/subtitletrack.h"
#include "engine/convert/videotrack.h"

#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <variant>

namespace kdo {

namespace {

constexpr std::chrono::milliseconds kOpenTimeout{10000};

// ASF packets of 3200 bytes waste most of their room on wmav2 blocks, which are never split; a
// packet size of whole blocks keeps an audio-only file near its bitrate.
int asfPacketSize(int blockAlign)
{
    constexpr int kOverhead = 80;
    constexpr int kTarget = 3200;
    if (blockAlign <= 0)
        return kTarget;
    const int blocks = std::max(1, int(std::lround(double(kTarget - kOverhead) / blockAlign)));
    return std::clamp(blocks * blockAlign + kOverhead, 100, 65536);
}

// `source` with the sound of `audio`.
SourceInfo describeAudio(SourceInfo source, const av::ClipReader& audio)
{
    source.hasAudio = audio.present();
    if (audio.present()) {
        source.sampleRate = audio.format().sampleRate;
        source.channels = audio.format().channels;
        source.bitsPerSample = audio.format().bitsPerSample;
    }
    return source;
}

// The timing of the frames of the first clip that has a picture.
av::FrameTiming frameTiming(const av::ClipReader& video, const std::atomic<bool>* stop)
{
    for (const av::ClipReader::Clip& clip : video.clips()) {
        if (!clip.hasStream)
            continue;
        av::InputFile input(clip.span.file, kOpenTimeout, stop);
        const AVStream* stream = input.bestStream(AVMEDIA_TYPE_VIDEO);
        return stream ? av::scanFrameTiming(input, stream) : av::FrameTiming{};
    }
    return {};
}

SourceInfo describeSources(const av::ClipReader* video, const av::ClipReader& audio, const std::atomic<bool>* stop)
{
    SourceInfo s;
    if (video && video->present()) {
        s.hasVideo = true;
        s.width = video->format().width;
        s.height = video->format().height;
        // The stream's own rate is an average over frames of several rates where the timing varies.
        const av::FrameTiming timing = frameTiming(*video, stop);
        s.variableFrameRate = timing.variable && timing.dominantRate.num > 0;
        s.frameRate = s.variableFrameRate ? timing.dominantRate : video->format().frameRate;
        s.picture = video->format().picture;
        s.hdr = video->format().hdr;
    }
    return describeAudio(s, audio);
}

// The first clip's source, whose tags, chapters and track list the output follows; null without clips.
std::unique_ptr<av::InputFile> openFirst(const std::vector<ClipSpan>& clips, const std::atomic<bool>* stop)
{
    if (clips.empty())
        return nullptr;
    return std::make_unique<av::InputFile>(clips.front().file, kOpenTimeout, stop);
}

// Whether the job takes one span of one file for both its picture and its sound.
bool oneClip(const JobRequest& request)
{
    const auto same = [](const ClipSpan& a, const ClipSpan& b) {
        return a.file == b.file && a.begin == b.begin && a.end == b.end;
    };
    if (request.audioClips.size() > 1 || request.videoClips.size() > 1)
        return false;
    return request.videoClips.empty() || request.audioClips.empty()
        || same(request.videoClips.front(), request.audioClips.front());
}

// What a kept stream is, for the log: the source's codec and its own sizes and rates.
void describeCopied(PlanFacts& facts, const AVStream* video, const AVStream* audio)
{
    if (video) {
        facts.videoCodec = QLatin1String(avcodec_get_name(video->codecpar->codec_id));
        facts.videoBitRate = video->codecpar->bit_rate;
        facts.width = video->codecpar->width;
        facts.height = video->codecpar->height;
    }
    if (audio) {
        facts.audioCodec = QLatin1String(avcodec_get_name(audio->codecpar->codec_id));
        facts.audioBitRate = audio->codecpar->bit_rate;
        facts.sampleRate = audio->codecpar->sample_rate;
        facts.channels = audio->codecpar->ch_layout.nb_channels;
    }
}

// Where the picture of `source` starts, seconds after the file's start.
double firstFrameTime(const av::InputFile& source)
{
    const AVStream* video = source.bestStream(AVMEDIA_TYPE_VIDEO);
    if (!video || video->start_time == AV_NOPTS_VALUE)
        return 0;
    return std::max(0.0, double(video->start_time) * av_q2d(video->time_base) - source.startSeconds());
}

using Track = std::variant<VideoTrack*, AudioTrack*, SubtitleTrack*, CopyTrack*, SmartCutTrack*>;

class Conversion {
public:
    // `cutRefused`: why an earlier try found the cut around the marks unsafe; the picture is then
    // encoded.
    Conversion(const JobRequest& request, const JobControl& control, QString cutRefused = {})
        : m_request(request)
        , m_control(control)
        , m_cutRefused(std::move(cutRefused))
    {
    }

    void run()
    {
        openReaders();
        const SourceInfo& source = m_source = describeSources(videoReader(), *m_audioReaders.front(), &m_control.stop);
        const OutputPlan& plan = m_plan.emplace(planOutput(m_request, source));
        openSources(plan);
        chooseKept(plan, source);
        av::OutputFile& output = m_output.emplace(m_request.outputPath, plan.muxer.c_str());
        OptionList muxerOptions = plan.muxerOptions;
        openEncoders(plan, source, muxerOptions);
        keepNegativeTimes();
        describeOutput(plan);
        output.writeHeader(muxerOptions);
        if (m_cover)
            m_cover->writePicture();

        const double span = makeTracks(plan);
        transcode(span);
        for (const Track& t : m_tracks)
            std::visit([](auto* track) { track->finish(); }, t);
        noteDamagedSound();
        if (output.packetCount() == 0)
            throw m_control.stop ? EngineError("stopped before anything was converted", FailureKind::Stopped)
                                 : EngineError(kNothingToConvert, FailureKind::EmptySpan);
        // A begin past the source's last picture leaves a video output without one, whatever sound
        // (codec padding) still follows: that span is empty too.
        if (((m_video && m_video->position() <= 0) || (m_keptVideo && keptVideoPackets() == 0)) && !m_control.stop)
            throw EngineError(kNothingToConvert, FailureKind::EmptySpan);
        // Chapters go in with the trailer, cut where the sound and picture ended; a stopped job
        // finishes its shorter file with them, so the stop does not cut their reading short.
        if (plan.chapters && m_primary)
            copyChapters(placedClips(), output.context(), soundAndPictureEnd().value_or(0));
        output.finish();
        if (m_cut && !m_control.stop)
            m_cut->verify(output.temporaryPath());
        output.commit();
        if (!m_control.stop)
            m_control.progress(span, span);
    }

    // What the output left out of the source, in words.
    QString note() const { return m_notes.join(QLatin1Char(' ')); }

    // What the conversion made of its source, as far as it got: nothing before it was planned.
    PlanFacts facts() const
    {
        PlanFacts facts;
        if (!m_plan)
            return facts;
        facts.container = QString::fromStdString(m_plan->muxer);
        facts.sourceWidth = m_source.width;
        facts.sourceHeight = m_source.height;
        if (const std::optional<VideoPlan>& video = m_plan->video) {
            facts.videoCodec = QString::fromStdString(video->encoder);
            facts.videoBitRate = video->bitRate;
            facts.width = video->width;
            facts.height = video->height;
        }
        if (m_video)
            facts.pictureFilters = QString::fromStdString(m_video->firstFilters());
        if (const std::optional<AudioPlan>& audio = m_plan->audio) {
            facts.audioCodec = QString::fromStdString(audio->encoder);
            facts.audioBitRate = audio->bitRate;
            facts.sampleRate = audio->sampleRate;
            facts.channels = audio->channels;
            facts.audioTracks = int(m_audioKeep.size());
        }
        describeKept(facts);
        facts.subtitleTracks = int(m_subtitles.size());
        facts.chapters = m_plan->chapters && m_primary && m_primary->nb_chapters > 0;
        facts.coverArt = m_cover.has_value();
        return facts;
    }

private:
    const av::ClipReader* videoReader() const { return m_videoReader ? &*m_videoReader : nullptr; }

    // The plan of audio track `i`: each kept track is planned for its own channels.
    std::optional<AudioPlan> audioPlan(const OutputPlan& plan, size_t i) const
    {
        if (m_audioReaders.size() == 1)
            return plan.audio;
        return planOutput(m_request, describeAudio(m_source, *m_audioReaders[i])).audio;
    }

    // Which streams go into the output as they are, and why the others are encoded.
    void chooseKept(const OutputPlan& plan, const SourceInfo& source)
    {
        const std::vector<av::ClipReader::Clip>& clips = placedClips();
        KeepSpan span;
        span.oneClip = oneClip(m_request) && clips.size() == 1;
        span.trimmed = span.oneClip && (clips.front().span.begin > 0 || !clips.front().toEnd);
        const QString file = clips.empty() ? QString() : clips.front().span.file;
        m_trimmed = span.trimmed;
        // A job that can keep nothing does not look at its streams any further.
        if (const std::optional<EncodeReason> refusal = keepRefusal(m_request, span)) {
            m_videoKeep = {false, *refusal};
            m_audioKeep.assign(plan.audio ? m_audioReaders.size() : 0, StreamKeep{false, *refusal});
            return;
        }
        // A stream of a codec the format does not offer is not looked at any further either.
        const auto offered = [&](const AVStream* st) {
            return st && formatOffers(m_request, st->codecpar->codec_type, st->codecpar->codec_id);
        };
        const StreamKeep notHeld{false, EncodeReason::CodecNotHeld};
        if (const AVStream* video = m_videoSource ? m_videoSource->bestStream(AVMEDIA_TYPE_VIDEO) : nullptr;
            video && plan.video) {
            m_videoKeep = offered(video)
                            ? keepVideo(m_request, source, describeKeepSource(video, file, &m_control.stop), span)
                            : notHeld;
            if (m_videoKeep.copy)
                m_keptVideo = video;
        }
        for (size_t i = 0; plan.audio && i < m_audioReaders.size(); ++i) {
            const std::optional<AudioPlan> own = audioPlan(plan, i);
            const AVStream* audio = i < m_audioStreams.size() ? m_audioStreams[i] : nullptr;
            m_audioKeep.push_back(
                own && offered(audio)
                    ? keepAudio(m_request, *own, describeKeepSource(audio, file, &m_control.stop), span)
                    : notHeld);
        }
        if (m_keptVideo && !m_cutRefused.isEmpty())
            encodeVideo();
        if (m_keptVideo && m_trimmed)
            startCut();
    }

    // A kept picture whose cut cannot be made around the marks is encoded like any other.
    void encodeVideo()
    {
        if (m_packets)
            m_packets->forget(m_keptVideo->index);
        m_keptVideo = nullptr;
        m_videoKeep = {false, EncodeReason::CutUnsafe};
    }

    void startCut()
    {
        const av::ClipReader::Clip& clip = placedClips().front();
        const CutMarks marks{clip.span.begin,
                             clip.toEnd ? std::numeric_limits<double>::infinity() : clip.span.begin + clip.length};
        try {
            m_cut = std::make_unique<SmartCutTrack>(packetSource(), m_keptVideo, marks);
        } catch (const CutRefused& e) {
            m_cutRefused = QString::fromUtf8(e.what());
            encodeVideo();
            seekToSpan();
        }
    }

    // A cut's copied sound starts reading a little before the mark: a demuxer without an index (an
    // MP3's bit rate guess) may land seconds off, and reading the sound's packets alone is cheap.
    void seekToSpan()
    {
        constexpr double kLeadIn = 5.0;
        const double begin = placedClips().front().span.begin;
        if (m_packets && m_trimmed && begin > 0)
            m_packets->seek(std::max(0.0, begin - kLeadIn));
    }

    long long keptVideoPackets() const { return m_cut ? m_cut->packets() : m_copies.front()->packets(); }

    // Matroska takes a copied sound's packets before the picture's start (an encoder's priming) at
    // their own negative times, so that the picture still starts at 0.
    void keepNegativeTimes()
    {
        const bool copies = m_keptVideo || std::any_of(m_audioKeep.begin(), m_audioKeep.end(), [](const StreamKeep& k) {
                                return k.copy;
                            });
        if (copies && (m_plan->muxer == "matroska" || m_plan->muxer == "webm"))
            m_output->context()->avoid_negative_ts = AVFMT_AVOID_NEG_TS_DISABLED;
    }

    void describeKept(PlanFacts& facts) const
    {
        const AVStream* firstAudio = !m_audioKeep.empty() && m_audioKeep.front().copy && !m_audioStreams.empty()
                                       ? m_audioStreams.front()
                                       : nullptr;
        describeCopied(facts, m_keptVideo, firstAudio);
        if (m_keptVideo) {
            facts.videoRoute = m_trimmed ? StreamRoute::CutAroundMarks : StreamRoute::Copied;
            facts.pictureFilters.clear();
        } else if (m_plan->video) {
            facts.videoWhy = encodeReasonText(m_videoKeep.reason);
            if (!m_cutRefused.isEmpty())
                facts.videoWhy += QStringLiteral(": ") + m_cutRefused;
        }
        if (firstAudio)
            facts.audioRoute = StreamRoute::Copied;
        else if (!m_audioKeep.empty())
            facts.audioWhy = encodeReasonText(m_audioKeep.front().reason);
    }

    // The demuxer of the copied streams, made at their first use: the first clip's source.
    PacketSource& packetSource()
    {
        if (!m_packets) {
            av::InputFile& input = m_videoSource ? *m_videoSource : *m_audioSource;
            input.clearDeadline();
            std::vector<int> streams;
            if (m_keptVideo)
                streams.push_back(m_keptVideo->index);
            for (size_t i = 0; i < m_audioKeep.size(); ++i)
                if (m_audioKeep[i].copy)
                    streams.push_back(m_audioStreams[i]->index);
            m_packets.emplace(input, streams, &m_control.stop);
            seekToSpan();
        }
        return *m_packets;
    }

    // The span a copied sound takes: the whole source, or the clip's span from the mark on.
    CopySpan audioSpan() const
    {
        const av::ClipReader::Clip& clip = placedClips().front();
        CopySpan span;
        span.whole = !m_trimmed;
        if (m_trimmed) {
            span.begin = clip.span.begin;
            span.end = clip.toEnd ? std::numeric_limits<double>::infinity() : clip.span.begin + clip.length;
            // With a picture, the sound keeps its place against the picture's first frame; alone, it
            // starts at 0.
            if (m_plan->video)
                span.origin = m_cut ? m_cut->origin() : clip.span.begin;
        } else {
            // An encoded picture starts with the source's first frame, a copied one where the source
            // starts.
            span.origin = m_keptVideo || !m_videoSource ? 0.0 : firstFrameTime(*m_videoSource);
        }
        return span;
    }

    // A reader of the video and one of the preferred audio track, which chooseAudioTracks may
    // replace by one per track.
    void openReaders()
    {
        if (!m_request.videoClips.empty())
            m_videoReader.emplace(m_request.videoClips, AVMEDIA_TYPE_VIDEO, &m_control.stop);
        m_audioReaders.push_back(
            std::make_unique<av::ClipReader>(m_request.audioClips, AVMEDIA_TYPE_AUDIO, &m_control.stop));
    }

    // The first clips' sources, whose tags, chapters, subtitles and audio tracks the output follows.
    void openSources(const OutputPlan& plan)
    {
        m_videoSource = openFirst(m_request.videoClips, &m_control.stop);
        // The picture's and the sound's first clip are mostly the same file: it is looked at once.
        const bool sameFile = m_videoSource && !m_request.audioClips.empty()
                           && m_request.audioClips.front().file == m_request.videoClips.front().file;
        m_ownAudioSource = sameFile ? nullptr : openFirst(m_request.audioClips, &m_control.stop);
        m_audioSource = sameFile ? m_videoSource.get() : m_ownAudioSource.get();
        if (m_videoSource)
            m_primary = m_videoSource->context();
        else if (m_audioSource)
            m_primary = m_audioSource->context();
        if (plan.audio && m_audioSource)
            m_audioStreams = chooseAudioTracks(plan, *m_audioSource);
    }

    void openEncoders(const OutputPlan& plan, const SourceInfo& source, OptionList& muxerOptions)
    {
        av::OutputFile& output = *m_output;
        if (m_keptVideo) {
            m_keptVideoStream = addCopiedStream(output, m_keptVideo, m_trimmed);
            copyStreamTags(m_keptVideo, m_keptVideoStream);
            // HDR levels that travel only in the pictures' messages go into the container too.
            if (source.picture.hdr())
                av::attachHdrMetadata(m_keptVideoStream, source.hdr);
        } else if (plan.video) {
            m_videoEncoder = av::openVideoEncoder(output, *plan.video);
            // An HDR picture kept HDR: the container tells players its levels too.
            if (plan.picture.hdrFormat)
                av::attachHdrMetadata(m_videoEncoder->stream(), source.hdr);
            if (const AVStream* source = m_videoSource ? m_videoSource->bestStream(AVMEDIA_TYPE_VIDEO) : nullptr)
                copyStreamTags(source, m_videoEncoder->stream());
        }
        for (size_t i = 0; plan.audio && i < m_audioReaders.size(); ++i) {
            if (m_audioKeep[i].copy) {
                m_audioSinks.push_back(nullptr);
                m_keptAudioStreams.push_back(addCopiedStream(output, m_audioStreams[i], m_trimmed));
                copyStreamTags(m_audioStreams[i], lastStream());
                continue;
            }
            m_keptAudioStreams.push_back(nullptr);
            const std::optional<AudioPlan> own = audioPlan(plan, i);
            if (!own)
                throw EngineError("an audio track has no format this output can take");
            m_audioSinks.push_back(openAudioSink(output, *own, muxerOptions, plan.fitAsfPackets && i == 0));
            if (i < m_audioStreams.size() && m_audioStreams[i])
                copyStreamTags(m_audioStreams[i], lastStream());
        }
    }

    // Subtitles, cover, tags and chapters: what the header carries besides the sound and picture.
    void describeOutput(const OutputPlan& plan)
    {
        if (!m_primary)
            return;
        openSubtitles(plan.subtitles);
        const AVStream* picture = av::coverPicture(m_primary);
        if (plan.coverArt && picture && !plan.video) {
            if (const QString refusal = CoverArt::refusal(picture, m_output->context()); refusal.isEmpty())
                m_cover.emplace(picture, *m_output);
            else
                m_notes << QStringLiteral("The cover picture was left out: %1.").arg(refusal);
        }
        copyFileTags(m_primary, m_output->context());
        nameTracksByTitle(m_output->context());
    }

    // Where the clips lie on the output, as the picture (else the sound) places them.
    const std::vector<av::ClipReader::Clip>& placedClips() const
    {
        return m_videoReader && m_videoReader->present() ? m_videoReader->clips() : m_audioReaders.front()->clips();
    }

    AVStream* lastStream() const { return m_output->context()->streams[m_output->context()->nb_streams - 1]; }

    // The tracks in output order; returns the whole span of the sound and picture, seconds.
    double makeTracks(const OutputPlan& plan)
    {
        double span = 0;
        if (m_videoEncoder) {
            m_video.emplace(*m_videoReader, *m_videoEncoder, plan.picture);
            m_tracks.emplace_back(&*m_video);
            span = m_videoReader->span();
        } else if (m_cut) {
            m_cut->start(m_keptVideoStream, *m_output);
            m_tracks.emplace_back(m_cut.get());
            span = m_videoReader->span();
        } else if (m_keptVideo) {
            CopySpan whole;
            whole.origin = 0;
            m_copies.push_back(
                std::make_unique<CopyTrack>(packetSource(), m_keptVideo, m_keptVideoStream, *m_output, whole));
            m_tracks.emplace_back(m_copies.back().get());
            span = m_videoReader->span();
        }
        for (size_t i = 0; i < m_audioSinks.size(); ++i) {
            if (m_audioSinks[i]) {
                m_audio.push_back(std::make_unique<AudioTrack>(*m_audioReaders[i], *m_audioSinks[i]));
                m_tracks.emplace_back(m_audio.back().get());
            } else {
                m_copies.push_back(std::make_unique<CopyTrack>(packetSource(), m_audioStreams[i], m_keptAudioStreams[i],
                                                               *m_output, audioSpan()));
                m_tracks.emplace_back(m_copies.back().get());
            }
            span = std::max(span, m_audioReaders[i]->span());
        }
        for (const auto& s : m_subtitles)
            m_tracks.emplace_back(s.get());
        return span;
    }

    // The source's audio streams the output keeps, each with its reader: every one, or only the
    // preferred one where the output holds one.
    std::vector<AVStream*> chooseAudioTracks(const OutputPlan& plan, const av::InputFile& source)
    {
        const std::vector<AVStream*> streams = av::usableStreams(source.context(), AVMEDIA_TYPE_AUDIO);
        if (streams.size() <= 1 || !plan.everyAudioTrack) {
            if (streams.size() > 1)
                m_notes << QStringLiteral("Only the default of the source's %1 audio tracks was kept: the format "
                                          "holds one.")
                               .arg(streams.size());
            return {source.bestStream(AVMEDIA_TYPE_AUDIO)};
        }
        m_audioReaders.clear();
        for (size_t i = 0; i < streams.size(); ++i)
            m_audioReaders.push_back(
                std::make_unique<av::ClipReader>(m_request.audioClips, AVMEDIA_TYPE_AUDIO, &m_control.stop, int(i)));
        return streams;
    }

    static std::unique_ptr<av::AudioSink> openAudioSink(av::OutputFile& output, const AudioPlan& plan,
                                                        OptionList& muxerOptions, bool fitAsfPackets)
    {
        if (plan.encoder == "amr")
            return std::make_unique<av::AmrAudioSink>(output);
        auto sink = std::make_unique<av::EncoderAudioSink>(av::openAudioEncoder(output, plan));
        if (fitAsfPackets)
            muxerOptions.emplace_back("packet_size", std::to_string(asfPacketSize(sink->context()->block_align)));
        return sink;
    }

    // A track for each subtitle stream of the source that the output can hold; the others are
    // left out and named in the note.
    void openSubtitles(SubtitleForm form)
    {
        const std::vector<AVStream*> streams = subtitleStreams(m_primary);
        for (size_t i = 0; i < streams.size(); ++i) {
            const AVStream* st = streams[i];
            if (!SubtitleTrack::canHold(form, st->codecpar->codec_id)) {
                m_notes << QStringLiteral("Subtitle track %1 (%2) was left out: the format cannot hold it.")
                               .arg(i + 1)
                               .arg(QLatin1String(avcodec_get_name(st->codecpar->codec_id)));
                continue;
            }
            m_subtitles.push_back(
                std::make_unique<SubtitleTrack>(placedClips(), int(i), st, form, *m_output, &m_control.stop));
            copyStreamTags(st, lastStream());
        }
    }

    // Feeds whichever track is behind, so the muxer interleaves without buffering much; subtitle
    // entries go out when the sound and picture reach them.
    void transcode(double span)
    {
        const std::vector<Track>& tracks = m_tracks;
        const auto done = [](const Track& t) { return std::visit([](auto* track) { return track->done(); }, t); };
        const auto position = [](const Track& t) {
            return std::visit([](auto* track) { return track->position(); }, t);
        };
        while (!m_control.stop) {
            const Track* behind = nullptr;
            for (const Track& t : tracks)
                if (!done(t) && (!behind || position(t) < position(*behind)))
                    behind = &t;
            if (!behind)
                return;
            if (std::holds_alternative<SubtitleTrack*>(*behind))
                cutSubtitles();
            std::visit([](auto* track) { track->step(); }, *behind);
            double reached = span;
            for (const Track& t : tracks)
                if (!std::holds_alternative<SubtitleTrack*>(t) && !done(t))
                    reached = std::min(reached, position(t));
            if (reached < span)
                m_control.progress(reached, span);
        }
    }

    // The damaged packets of each audio track, whose sound was left out and replaced by silence.
    void noteDamagedSound()
    {
        for (size_t i = 0; i < m_audioReaders.size(); ++i)
            if (const long long damaged = m_audioReaders[i]->damagedPackets(); damaged > 0)
                m_notes << QStringLiteral("Audio track %1: %2 of its %3 packets were damaged and play as silence.")
                               .arg(i + 1)
                               .arg(damaged)
                               .arg(m_audioReaders[i]->packetsRead());
    }

    // Where the sound and picture have got, seconds; nothing while one of them goes on.
    std::optional<double> soundAndPictureEnd() const
    {
        double end = 0;
        for (const Track& t : m_tracks) {
            if (std::holds_alternative<SubtitleTrack*>(t))
                continue;
            if (!std::visit([](auto* track) { return track->done(); }, t))
                return std::nullopt;
            end = std::max(end, std::visit([](auto* track) { return track->position(); }, t));
        }
        return end;
    }

    // Once the sound and picture have ended, no subtitle starts or runs on past them.
    void cutSubtitles()
    {
        if (const std::optional<double> end = soundAndPictureEnd())
            for (const auto& s : m_subtitles)
                s->cutAt(*end);
    }

    const JobRequest& m_request;
    const JobControl& m_control;
    QStringList m_notes;
    SourceInfo m_source;
    std::optional<OutputPlan> m_plan;
    std::optional<av::ClipReader> m_videoReader;
    std::vector<std::unique_ptr<av::ClipReader>> m_audioReaders;
    std::unique_ptr<av::InputFile> m_videoSource;
    std::unique_ptr<av::InputFile> m_ownAudioSource; // when the sound's first clip is another file
    av::InputFile* m_audioSource = nullptr;
    const AVFormatContext* m_primary = nullptr; // the first video clip's source, else the first audio clip's
    std::vector<AVStream*> m_audioStreams;      // of m_audioSource, one per audio reader
    // What goes into the output as it is: the picture (null: encoded) and each audio track.
    StreamKeep m_videoKeep;
    const AVStream* m_keptVideo = nullptr;
    std::vector<StreamKeep> m_audioKeep;
    bool m_trimmed = false;
    QString m_cutRefused; // why the cut around the marks was found unsafe
    std::optional<PacketSource> m_packets;
    // Declared before everything that writes into it, so it is closed after them.
    std::optional<av::OutputFile> m_output;
    std::unique_ptr<av::Encoder> m_videoEncoder;
    std::vector<std::unique_ptr<av::AudioSink>> m_audioSinks; // null for a copied track
    AVStream* m_keptVideoStream = nullptr;
    std::vector<AVStream*> m_keptAudioStreams; // the output stream of each copied track, else null
    std::vector<std::unique_ptr<SubtitleTrack>> m_subtitles;
    std::optional<CoverArt> m_cover;
    std::optional<VideoTrack> m_video;
    std::vector<std::unique_ptr<AudioTrack>> m_audio;
    std::vector<std::unique_ptr<CopyTrack>> m_copies;
    std::unique_ptr<SmartCutTrack> m_cut;
    std::vector<Track> m_tracks;
};

} // namespace

// A stop breaks off whatever libav call is waiting (an open, a read), which then fails with its own
// text; the job was stopped, not failed.
JobResult runConversion(const JobRequest& request, const JobControl& control)
{
    std::optional<Conversion> conversion(std::in_place, request, control);
    const auto failed = [&](const char* text, FailureKind kind) {
        return JobResult{false, QString::fromStdString(text), control.stop ? FailureKind::Stopped : kind,
                         conversion->note(), conversion->facts()};
    };
    try {
        try {
            conversion->run();
        } catch (const CutRefused& e) {
            // The cut around the marks turned out unsafe while it was made: its file goes, and the
            // span is encoded instead.
            const QString why = QString::fromUtf8(e.what());
            conversion.reset();
            conversion.emplace(request, control, why);
            conversion->run();
        }
        return {true, {}, FailureKind::None, conversion->note(), conversion->facts()};
    } catch (const EngineError& e) {
        return failed(e.what(), e.kind());
    } catch (const std::exception& e) {
        return failed(e.what(), FailureKind::Unknown);
    }
}

} // namespace kdo
