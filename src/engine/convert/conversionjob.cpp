#include "engine/convert/conversionjob.h"

#include "engine/av/avoutput.h"
#include "engine/av/avstreams.h"
#include "engine/convert/amraudiosink.h"
#include "engine/convert/audiotrack.h"
#include "engine/convert/coverart.h"
#include "engine/convert/outputplan.h"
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

SourceInfo describeSources(const av::ClipReader* video, const av::ClipReader& audio)
{
    SourceInfo s;
    if (video && video->present()) {
        s.hasVideo = true;
        s.width = video->format().width;
        s.height = video->format().height;
        s.frameRate = video->format().frameRate;
    }
    if (audio.present()) {
        s.hasAudio = true;
        s.sampleRate = audio.format().sampleRate;
        s.channels = audio.format().channels;
        s.bitsPerSample = audio.format().bitsPerSample;
    }
    return s;
}

// The first clip's source, whose tags, chapters and track list the output follows; null without clips.
std::unique_ptr<av::InputFile> openFirst(const std::vector<ClipSpan>& clips, const std::atomic<bool>* stop)
{
    if (clips.empty())
        return nullptr;
    return std::make_unique<av::InputFile>(clips.front().file, kOpenTimeout, stop);
}

using Track = std::variant<VideoTrack*, AudioTrack*, SubtitleTrack*>;

class Conversion {
public:
    Conversion(const JobRequest& request, const JobControl& control)
        : m_request(request)
        , m_control(control)
    {
    }

    void run()
    {
        const std::atomic<bool>* stop = &m_control.stop;
        std::optional<av::ClipReader> videoReader;
        if (!m_request.videoClips.empty())
            videoReader.emplace(m_request.videoClips, AVMEDIA_TYPE_VIDEO, stop);
        std::vector<std::unique_ptr<av::ClipReader>> audioReaders;
        audioReaders.push_back(std::make_unique<av::ClipReader>(m_request.audioClips, AVMEDIA_TYPE_AUDIO, stop));
        const OutputPlan plan = planOutput(m_request, describeSources(videoReader ? &*videoReader : nullptr,
                                                                      *audioReaders.front()));

        const auto videoSource = openFirst(m_request.videoClips, stop);
        const auto audioSource = openFirst(m_request.audioClips, stop);
        const AVFormatContext* primary = videoSource ? videoSource->context() : nullptr;
        if (!primary && audioSource)
            primary = audioSource->context();
        std::vector<AVStream*> audioStreams;
        if (plan.audio && audioSource)
            audioStreams = chooseAudioTracks(plan, *audioSource, audioReaders);

        av::OutputFile output(m_request.outputPath, plan.muxer.c_str());
        std::unique_ptr<av::Encoder> videoEncoder;
        if (plan.video) {
            videoEncoder = av::openVideoEncoder(output, *plan.video);
            if (const AVStream* source = videoSource ? videoSource->bestStream(AVMEDIA_TYPE_VIDEO) : nullptr)
                copyStreamTags(source, videoEncoder->stream());
        }
        std::vector<std::unique_ptr<av::AudioSink>> audioSinks;
        OptionList muxerOptions = plan.muxerOptions;
        for (size_t i = 0; plan.audio && i < audioReaders.size(); ++i) {
            // Each kept track is planned for its own channels.
            const std::optional<AudioPlan> audioPlan = audioReaders.size() == 1
                                                         ? plan.audio
                                                         : planOutput(m_request,
                                                                      describeSources(videoReader ? &*videoReader
                                                                                                  : nullptr,
                                                                                      *audioReaders[i]))
                                                               .audio;
            if (!audioPlan)
                throw EngineError("an audio track has no format this output can take");
            audioSinks.push_back(openAudioSink(output, *audioPlan, muxerOptions, plan.fitAsfPackets && i == 0));
            if (i < audioStreams.size() && audioStreams[i])
                copyStreamTags(audioStreams[i], output.context()->streams[output.context()->nb_streams - 1]);
        }
        const std::vector<av::ClipReader::Clip>& clips = videoReader && videoReader->present()
                                                           ? videoReader->clips()
                                                           : audioReaders.front()->clips();
        std::vector<std::unique_ptr<SubtitleTrack>> subtitles;
        if (primary)
            subtitles = openSubtitles(plan.subtitles, primary, clips, output);
        std::optional<CoverArt> cover;
        const AVStream* picture = primary ? av::coverPicture(primary) : nullptr;
        if (plan.coverArt && picture && !plan.video)
            cover.emplace(picture, output);
        if (primary)
            copyFileTags(primary, output.context());
        if (plan.chapters)
            copyChapters(clips, output.context(), stop);
        output.writeHeader(muxerOptions);
        if (cover)
            cover->writePicture();

        std::optional<VideoTrack> video;
        if (videoEncoder)
            video.emplace(*videoReader, *videoEncoder, plan.video->pixelFormat == AV_PIX_FMT_BGR24);
        std::vector<std::unique_ptr<AudioTrack>> audio;
        for (size_t i = 0; i < audioSinks.size(); ++i)
            audio.push_back(std::make_unique<AudioTrack>(*audioReaders[i], *audioSinks[i]));

        std::vector<Track> tracks;
        double span = 0;
        if (video) {
            tracks.emplace_back(&*video);
            span = videoReader->span();
        }
        for (size_t i = 0; i < audio.size(); ++i) {
            tracks.emplace_back(audio[i].get());
            span = std::max(span, audioReaders[i]->span());
        }
        for (const auto& s : subtitles)
            tracks.emplace_back(s.get());

        transcode(tracks, span);
        for (const Track& t : tracks)
            std::visit([](auto* track) { track->finish(); }, t);
        if (output.packetCount() == 0)
            throw EngineError(m_control.stop ? "stopped before anything was converted"
                                             : "the sources gave nothing to convert");
        output.finish();
        output.commit();
        if (!m_control.stop)
            m_control.progress(span, span);
    }

    // What the output left out of the source, in words.
    QString note() const { return m_notes.join(QLatin1Char(' ')); }

private:
    // The source's audio streams the output keeps, each with its reader in `readers`: every one, or
    // only the preferred one where the output holds one.
    std::vector<AVStream*> chooseAudioTracks(const OutputPlan& plan, const av::InputFile& source,
                                             std::vector<std::unique_ptr<av::ClipReader>>& readers)
    {
        const std::vector<AVStream*> streams = av::usableStreams(source.context(), AVMEDIA_TYPE_AUDIO);
        if (streams.size() <= 1 || !plan.everyAudioTrack) {
            if (streams.size() > 1)
                m_notes << QStringLiteral("Only the default of the source's %1 audio tracks was kept: the format "
                                          "holds one.")
                               .arg(streams.size());
            return {source.bestStream(AVMEDIA_TYPE_AUDIO)};
        }
        readers.clear();
        for (size_t i = 0; i < streams.size(); ++i)
            readers.push_back(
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
    std::vector<std::unique_ptr<SubtitleTrack>> openSubtitles(SubtitleForm form, const AVFormatContext* source,
                                                              const std::vector<av::ClipReader::Clip>& clips,
                                                              av::OutputFile& output)
    {
        std::vector<std::unique_ptr<SubtitleTrack>> tracks;
        const std::vector<AVStream*> streams = subtitleStreams(source);
        for (size_t i = 0; i < streams.size(); ++i) {
            const AVStream* st = streams[i];
            if (!SubtitleTrack::canHold(form, st->codecpar->codec_id)) {
                m_notes << QStringLiteral("Subtitle track %1 (%2) was left out: the format cannot hold it.")
                               .arg(i + 1)
                               .arg(QLatin1String(avcodec_get_name(st->codecpar->codec_id)));
                continue;
            }
            tracks.push_back(std::make_unique<SubtitleTrack>(clips, int(i), st, form, output, &m_control.stop));
            copyStreamTags(st, output.context()->streams[output.context()->nb_streams - 1]);
        }
        return tracks;
    }

    // Feeds whichever track is behind, so the muxer interleaves without buffering much; subtitle
    // entries go out when the sound and picture reach them.
    void transcode(const std::vector<Track>& tracks, double span)
    {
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
            std::visit([](auto* track) { track->step(); }, *behind);
            double reached = span;
            for (const Track& t : tracks)
                if (!std::holds_alternative<SubtitleTrack*>(t) && !done(t))
                    reached = std::min(reached, position(t));
            if (reached < span)
                m_control.progress(reached, span);
        }
    }

    const JobRequest& m_request;
    const JobControl& m_control;
    QStringList m_notes;
};

} // namespace

JobResult runConversion(const JobRequest& request, const JobControl& control)
{
    Conversion conversion(request, control);
    try {
        conversion.run();
        return {true, {}, conversion.note()};
    } catch (const std::exception& e) {
        return {false, QString::fromStdString(e.what()), conversion.note()};
    }
}

} // namespace kdo
