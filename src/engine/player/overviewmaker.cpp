/*
 * Builds an overview of each source on one background thread at a time: its length, thumbnails
 * spread over its picture, and loudness peaks per slice of its sound. The worker posts each piece
 * to the object's thread as a queued change, which is applied only while that source is still the
 * one being worked. Entries are kept for a bounded number of sources, most recently requested
 * last. They are dropped when the file's size or modification time changes. A request puts its
 * source at the head of the queue and stops the current worker, whose unfinished results are
 * cleared so it starts over later.
 */
#include "engine/player/overviewmaker.h"

#include "engine/av/avdecoder.h"
#include "engine/av/avinput.h"
#include "engine/av/avresampler.h"
#include "engine/player/picturescaler.h"
#include "engine/player/playerpicture.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace kdo {

namespace {

constexpr std::chrono::milliseconds kOpenTimeout{10000};
// The sound is summed to one channel at this rate: enough for the loudest sample of a slice.
constexpr int kLoudnessRate = 8000;
// The GUI hears of the loudness this often, in slices made.
constexpr int kLoudnessPost = 100;

// The overview gives way to playback and conversions: the thread runs at the lowest priority.
void lowerThisThreadsPriority()
{
#ifdef __linux__
    // On Linux, setpriority with a thread id changes only this thread's nice value; 19 is the
    // lowest priority.
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 19);
#endif
}

// Seconds of a timestamp of `stream` after the source's start.
double secondsOf(int64_t timestamp, const AVStream* stream, double start)
{
    // Negative for a frame without a timestamp; callers treat a negative time as unknown.
    return timestamp == AV_NOPTS_VALUE ? -1 : double(timestamp) * av_q2d(stream->time_base) - start;
}

// Only `kept` is read from the file.
void discardAllBut(AVFormatContext* context, const AVStream* kept)
{
    // A discarded stream's packets are skipped by the demuxer, so av_read_frame yields only
    // `kept`'s packets.
    for (unsigned i = 0; i < context->nb_streams; ++i)
        context->streams[i]->discard = context->streams[i] == kept ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
}

// The first frame `decoder` makes of `stream`'s packets from where the file stands; false at its end.
bool decodeOne(AVFormatContext* context, const AVStream* stream, av::Decoder& decoder, AVFrame* frame,
               const std::atomic<bool>* stop)
{
    // One packet is reused: it is unreferenced after each read, whether the packet was ours or
    // not.
    av::PacketPtr packet = av::makePacket();
    while (!stop->load()) {
        const int read = av_read_frame(context, packet.get());
        // At the end of the file the decoder is drained, and the first frame it still holds is
        // returned.
        if (read < 0) {
            decoder.send(nullptr);
            return decoder.receive(frame) == av::Step::Ok;
        }
        const bool ours = packet->stream_index == stream->index;
        if (ours)
            decoder.send(packet.get());
        av_packet_unref(packet.get());
        if (ours && decoder.receive(frame) == av::Step::Ok)
            return true;
    }
    // Stopped before a frame came out.
    return false;
}

} // namespace

OverviewMaker::OverviewMaker(QObject* parent)
    : QObject(parent)
{
}

OverviewMaker::~OverviewMaker()
{
    stopWorker();
}

void OverviewMaker::setChangedHandler(std::function<void(const QString&)> changed)
{
    m_changed = std::move(changed);
}

const OverviewMaker::Made* OverviewMaker::find(const QString& source) const
{
    for (const Made& made : m_made)
        if (made.source == source)
            return &made;
    return nullptr;
}

// A file that changed since its overview was made is made anew.
OverviewMaker::Made& OverviewMaker::entry(const QString& source)
{
    const QFileInfo file(source);
    const auto found = std::find_if(m_made.begin(), m_made.end(), [&](const Made& m) { return m.source == source; });
    // A matching entry is moved to the back, so the front always holds the source requested
    // longest ago.
    if (found != m_made.end() && found->size == file.size() && found->modified == file.lastModified()) {
        std::rotate(found, found + 1, m_made.end());
        return m_made.back();
    }
    if (found != m_made.end())
        m_made.erase(found);
    // When the bound is reached, the least recently requested source is forgotten.
    if (int(m_made.size()) >= kKeptSources)
        m_made.erase(m_made.begin());
    Made made;
    made.source = source;
    made.size = file.size();
    made.modified = file.lastModified();
    m_made.push_back(made);
    return m_made.back();
}

void OverviewMaker::request(const QString& source)
{
    Made& made = entry(source);
    // A finished overview is already there, and the one being made needs nothing more.
    if (made.finished || source == m_working)
        return;
    // Removing first keeps each source in the queue only once.
    m_waiting.removeAll(source);
    m_waiting.prepend(source);
    // The source the user turned to comes first; the one being made waits its turn again.
    if (!m_working.isEmpty()) {
        m_waiting.append(m_working);
        stopWorker();
    }
    startNext();
}

void OverviewMaker::stopWorker()
{
    if (!m_worker.joinable())
        return;
    m_stop->store(true);
    m_worker.join();
    // Thumbnails are inserted rather than replaced, so partial results must go before a rerun or
    // they would appear twice.
    if (Made* made = const_cast<Made*>(find(m_working)); made && !made->finished) {
        made->thumbnails.clear();
        made->loudness.clear();
    }
    m_working.clear();
}

void OverviewMaker::startNext()
{
    // Reached from a posted change once a source is finished; that post is the worker's last act,
    // so the join returns quickly.
    if (m_worker.joinable()) {
        m_worker.join();
        m_working.clear();
    }
    while (!m_waiting.isEmpty()) {
        const QString source = m_waiting.takeFirst();
        const Made* made = find(source);
        if (!made || made->finished)
            continue;
        m_working = source;
        // Each worker gets its own flag, and the lambda holds a raw pointer to it. m_stop is
        // replaced only here, after the previous worker has been joined.
        m_stop = std::make_unique<std::atomic<bool>>(false);
        m_worker = std::thread([this, source, stop = m_stop.get()] { make(source, stop); });
        return;
    }
}

void OverviewMaker::post(const QString& source, std::function<void(Made&)> change)
{
    // Runs the change on the object's thread. Changes for a source that was forgotten, or is no
    // longer the one being worked, are dropped.
    QMetaObject::invokeMethod(
        this,
        [this, source, change = std::move(change)] {
        Made* made = const_cast<Made*>(find(source));
        if (!made || source != m_working)
            return;
        change(*made);
        if (m_changed)
            m_changed(source);
        // A finished source hands the thread on to the next one waiting.
        if (made->finished)
            startNext();
        },
        Qt::QueuedConnection);
}

void OverviewMaker::make(const QString& source, const std::atomic<bool>* stop)
{
    lowerThisThreadsPriority();
    double length = 0;
    try {
        av::InputFile input(source, kOpenTimeout, stop);
        length = input.durationSeconds();
        // The length is posted before the slower parts, so the GUI has it early.
        post(source, [length](Made& made) { made.length = length; });
        makeThumbnails(source, stop);
        makeLoudness(source, length, stop);
    } catch (const std::exception&) {
        // An unreadable source keeps what was made of it.
    }
    // Also set after an error, so an unreadable source is not read again on its next request. A
    // stopped run stays unfinished.
    if (!stop->load())
        post(source, [](Made& made) { made.finished = true; });
}

void OverviewMaker::makeThumbnails(const QString& source, const std::atomic<bool>* stop)
{
    // Thumbnails and loudness each open their own input, so each reads the file from its start
    // with only its own stream.
    av::InputFile input(source, kOpenTimeout, stop);
    input.clearDeadline();
    AVFormatContext* context = input.context();
    const AVStream* stream = input.bestStream(AVMEDIA_TYPE_VIDEO);
    const double length = input.durationSeconds();
    if (!stream || !(length > 0))
        return;
    discardAllBut(context, stream);
    av::Decoder decoder(stream, 1);
    PictureScaler scaler;
    av::FramePtr frame = av::makeFrame();
    const double start = input.startSeconds();
    // Thumbnails sit at the middles of equal parts of the length: with a count of 4 and a length
    // of 100 s, at 12.5, 37.5, 62.5 and 87.5 s. A source shorter than one spacing gets one
    // thumbnail at its middle.
    const int count = std::clamp(int(length / kThumbnailSpacing), 1, kMostThumbnails);
    double lastKey = -1;
    for (int i = 0; i < count && !stop->load(); ++i) {
        const double at = length * (i + 0.5) / count;
        const int64_t target = std::llround((at + start) / av_q2d(stream->time_base));
        // Seeking backward lands on the key frame at or before the target. The decoder is flushed
        // so no state from the previous position mixes in.
        if (av_seek_frame(context, stream->index, target, AVSEEK_FLAG_BACKWARD) < 0)
            continue;
        decoder.flush();
        if (!decodeOne(context, stream, decoder, frame.get(), stop))
            continue;
        const double key = std::max(0.0, secondsOf(frame->best_effort_timestamp, stream, start));
        // Two targets that land on the same key frame give one thumbnail; only the previous key is
        // compared.
        if (std::abs(key - lastKey) < 1e-3)
            continue;
        lastKey = key;
        // Upright, deinterlaced and in SDR as the preview shows it.
        PlayerPicture pictures;
        pictures.send(frame.get(), stream, key);
        pictures.finish();
        const std::optional<PlayerPicture::Picture> picture = pictures.receive();
        if (!picture)
            continue;
        // A box 16 heights wide with the aspect kept makes the height the limit for any picture up
        // to 16:1.
        const QImage image = scaler.scale(picture->frame.get(), QSize(16 * kThumbnailHeight, kThumbnailHeight), true);
        post(source, [thumbnail = Thumbnail{key, image}](Made& made) {
            // Thumbnails stay in order of time.
            auto at = std::lower_bound(made.thumbnails.begin(), made.thumbnails.end(), thumbnail.seconds,
                                       [](const Thumbnail& t, double s) { return t.seconds < s; });
            made.thumbnails.insert(at, thumbnail);
        });
    }
}

void OverviewMaker::makeLoudness(const QString& source, double length, const std::atomic<bool>* stop)
{
    av::InputFile input(source, kOpenTimeout, stop);
    input.clearDeadline();
    AVFormatContext* context = input.context();
    const AVStream* stream = input.bestStream(AVMEDIA_TYPE_AUDIO);
    if (!stream || !(length > 0))
        return;
    discardAllBut(context, stream);
    av::Decoder decoder(stream, 1);
    const AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    av::Resampler resampler(mono, AV_SAMPLE_FMT_FLT, kLoudnessRate);
    av::FramePtr frame = av::makeFrame();
    av::PacketPtr packet = av::makePacket();
    const double start = input.startSeconds();
    // Each sample falls into slice index time / slice. With slice 0.5 s, sample 4000 of a frame
    // beginning at 10.0 s lies at 10.5 s, which is index 21.
    const double slice = length / kLoudnessSlices;
    QVector<float> peaks(kLoudnessSlices, 0.0f);
    std::vector<uint8_t> samples;
    double heard = 0; // seconds of sound read so far, for frames without a timestamp
    int lastPosted = 0;
    bool more = true;
    while (more && !stop->load()) {
        // At the end, `more` turns false: a null packet drains the decoder, and the loop ends once
        // the drained frames are read.
        more = av_read_frame(context, packet.get()) >= 0;
        if (more && packet->stream_index != stream->index) {
            av_packet_unref(packet.get());
            continue;
        }
        decoder.send(more ? packet.get() : nullptr);
        av_packet_unref(packet.get());
        while (decoder.receive(frame.get()) == av::Step::Ok) {
            const double at = secondsOf(frame->best_effort_timestamp, stream, start);
            // A frame without a timestamp is placed right after the sound read before it.
            const double begin = at >= 0 ? at : heard;
            const int count = resampler.convert(frame.get(), samples);
            const auto* values = reinterpret_cast<const float*>(samples.data());
            for (int n = 0; n < count; ++n) {
                const int index = int((begin + double(n) / kLoudnessRate) / slice);
                if (index >= 0 && index < kLoudnessSlices)
                    peaks[index] = std::max(peaks[index], std::min(1.0f, std::abs(values[n])));
            }
            // Uses the frame's own sample count and rate, not the resampled count, to find where
            // the next frame begins.
            heard = begin + double(frame->nb_samples) / frame->sample_rate;
            const int reached = std::clamp(int(heard / slice), 0, kLoudnessSlices);
            // The GUI gets a copy of all peaks each time another kLoudnessPost slices have been
            // reached.
            if (reached - lastPosted >= kLoudnessPost) {
                lastPosted = reached;
                post(source, [peaks](Made& made) { made.loudness = peaks; });
            }
        }
    }
    // The final peaks, including the slices since the last post.
    if (!stop->load())
        post(source, [peaks](Made& made) { made.loudness = peaks; });
}

// Each query gives 0, empty or false for a source with no entry.
double OverviewMaker::length(const QString& source) const
{
    const Made* made = find(source);
    return made ? made->length : 0;
}

QList<ClipOverview::Thumbnail> OverviewMaker::thumbnails(const QString& source) const
{
    const Made* made = find(source);
    return made ? made->thumbnails : QList<Thumbnail>();
}

QVector<float> OverviewMaker::loudness(const QString& source) const
{
    const Made* made = find(source);
    return made ? made->loudness : QVector<float>();
}

bool OverviewMaker::finished(const QString& source) const
{
    const Made* made = find(source);
    return made && made->finished;
}

} // namespace kdo
