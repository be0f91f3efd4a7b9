#include "engine/convert/conversionjob.h"

#include "engine/convert/amraudiosink.h"
#include "engine/convert/audiotrack.h"
#include "engine/av/avoutput.h"
#include "engine/convert/outputplan.h"
#include "engine/convert/videotrack.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace kdo {

namespace {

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

class Conversion {
public:
    Conversion(const JobRequest& request, const JobControl& control)
        : m_request(request)
        , m_control(control)
    {
    }

    void run()
    {
        std::optional<av::ClipReader> videoReader;
        if (!m_request.videoClips.empty())
            videoReader.emplace(m_request.videoClips, AVMEDIA_TYPE_VIDEO, &m_control.stop);
        av::ClipReader audioReader(m_request.audioClips, AVMEDIA_TYPE_AUDIO, &m_control.stop);
        const OutputPlan plan = planOutput(m_request,
                                           describeSources(videoReader ? &*videoReader : nullptr, audioReader));

        av::OutputFile output(m_request.outputPath, plan.muxer.c_str());
        std::unique_ptr<av::Encoder> videoEncoder;
        if (plan.video)
            videoEncoder = av::openVideoEncoder(output, *plan.video);
        std::unique_ptr<av::AudioSink> audioSink;
        OptionList muxerOptions = plan.muxerOptions;
        if (plan.audio) {
            if (plan.audio->encoder == "amr") {
                audioSink = std::make_unique<av::AmrAudioSink>(output);
            } else {
                auto sink = std::make_unique<av::EncoderAudioSink>(av::openAudioEncoder(output, *plan.audio));
                if (plan.fitAsfPackets)
                    muxerOptions.emplace_back("packet_size",
                                              std::to_string(asfPacketSize(sink->context()->block_align)));
                audioSink = std::move(sink);
            }
        }
        output.writeHeader(muxerOptions);

        std::optional<VideoTrack> video;
        if (videoEncoder)
            video.emplace(*videoReader, *videoEncoder, plan.video->pixelFormat == AV_PIX_FMT_BGR24);
        std::optional<AudioTrack> audio;
        if (audioSink)
            audio.emplace(audioReader, *audioSink);
        const double span = std::max(video ? videoReader->span() : 0.0, audio ? audioReader.span() : 0.0);

        transcode(video ? &*video : nullptr, audio ? &*audio : nullptr, span);
        if (video)
            video->finish();
        if (audio)
            audio->finish();
        if (output.packetCount() == 0)
            throw m_control.stop ? EngineError("stopped before anything was converted", FailureKind::Stopped)
                                 : EngineError("the sources gave nothing to convert", FailureKind::EmptySpan);
        output.finish();
        output.commit();
        if (!m_control.stop)
            m_control.progress(span, span);
    }

private:
    // Feeds whichever track is behind, so the muxer interleaves without buffering much.
    void transcode(VideoTrack* video, AudioTrack* audio, double span)
    {
        while (!m_control.stop) {
            const bool videoActive = video && !video->done();
            const bool audioActive = audio && !audio->done();
            if (!videoActive && !audioActive)
                return;
            const bool videoFirst = videoActive && (!audioActive || video->position() <= audio->position());
            if (videoFirst)
                video->step();
            else
                audio->step();
            double position = span;
            if (video && !video->done())
                position = std::min(position, video->position());
            if (audio && !audio->done())
                position = std::min(position, audio->position());
            if (position < span)
                m_control.progress(position, span);
        }
    }

    const JobRequest& m_request;
    const JobControl& m_control;
};

} // namespace

JobResult runConversion(const JobRequest& request, const JobControl& control)
{
    try {
        Conversion(request, control).run();
        return {true, {}, FailureKind::None};
    } catch (const EngineError& e) {
        return {false, QString::fromStdString(e.what()), e.kind()};
    } catch (const std::exception& e) {
        return {false, QString::fromStdString(e.what()), FailureKind::Unknown};
    }
}

} // namespace kdo
