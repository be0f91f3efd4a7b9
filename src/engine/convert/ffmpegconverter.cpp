/*
 * Converts the clip list through the FFmpeg libraries. The setters fill EditProperties and the
 * clip adders fill the clip lists. Each ConvertTo* call copies them into a JobRequest, checks it,
 * and runs runConversion on one worker thread at a time. The worker passes progress through a
 * shared JobChannel as throttled, merged queued calls, and its result reaches finishJob on the
 * owning thread. A generation counter drops progress and results from any job that a newer one has
 * replaced, and the last probe is kept briefly per unchanged file.
 */
#include "engine/convert/ffmpegconverter.h"

#include "engine/av/avprobe.h"
#include "platform/activitylog.h"
#include "platform/filenames.h"

extern "C" {
#include <libavutil/log.h>
}

#include <QDir>
#include <QFileInfo>

#include <chrono>
#include <optional>
#include <unistd.h>

namespace kdo {

namespace {

// A probe that reads or computes more than this is a file we cannot use (a hostile or endless
// file); the caller gets 0. Work, not wall-clock time, bounds it, so that a busy machine (every
// node of a batch is one) or a profiler never turns a readable file away. A sound file's probe
// reads a few megabytes in milliseconds of CPU; the bounds leave room for a badly interleaved
// file of large pictures.
av::WorkBudget probeBudget()
{
    // qint64(2) << 30 is 2147483648 bytes (2 GiB) of reading, paired with 20 seconds.
    return {qint64(2) << 30, std::chrono::seconds(20)};
}
// How long a probe's answer is kept for the next question about the same unchanged file.
constexpr std::chrono::milliseconds kProbeKept{5000};
// Progress is posted at most this often; the GUI sees the latest value.
constexpr std::chrono::milliseconds kProgressInterval{40};

// MP3, WMA and WAV jobs are always audio-only. A file job is audio-only only when its output type
// says so.
bool isAudioOnlyJob(const JobRequest& request)
{
    return request.kind != JobKind::File || isAudioOnlyOutputType(request.properties.outputType);
}

// The profile file named by WMVCustomFileName; the system builds it with '\' before the file name.
QString localProfilePath(const QString& path)
{
    // A path that exists as given is kept unchanged. Otherwise backslashes become slashes, so
    // "dir\\name.prx" becomes "dir/name.prx". Whether that path exists is left to readProfileFile.
    if (QFileInfo::exists(path))
        return path;
    QString local = path;
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return local;
}

} // namespace

// The compressor list calls back through the virtual configureCompressor at Configure time, after
// construction, so an override in a derived class is the one that runs.
FfmpegConverter::FfmpegConverter(QObject* parent)
    : DVideoEdit(parent)
    , m_videoCompressors([this](int index) { return configureCompressor(index); })
{
    // The engine reports failures in lastJobError; libav's own chatter would only fill stderr.
    av_log_set_level(AV_LOG_ERROR);
}

FfmpegConverter::~FfmpegConverter()
{
    // Raising stop before joining lets the worker end early rather than finish the whole file
    // while the destructor waits.
    if (m_channel)
        m_channel->stop = true;
    joinWorker();
}

void FfmpegConverter::setOutputType(int outputType)
{
    m_properties.outputType = outputType;
}
// Frames are always converted from the decoder's own format; the bit depth of the uncompressed
// AVI is fixed at 24.
void FfmpegConverter::setVideoSampleSize(int) {}
void FfmpegConverter::setUseVideoCompressor(bool use)
{
    m_properties.useVideoCompressor = use;
}
void FfmpegConverter::setVideoCompressor(int index)
{
    m_properties.videoCompressor = index;
}
void FfmpegConverter::setUseAudioCompressor(bool use)
{
    m_properties.useAudioCompressor = use;
}
void FfmpegConverter::setAudioCompressor(int index)
{
    m_properties.audioCompressor = index;
}
void FfmpegConverter::setOutputFileWidth(int width)
{
    m_properties.outputWidth = width;
}
void FfmpegConverter::setOutputFileHeight(int height)
{
    m_properties.outputHeight = height;
}
void FfmpegConverter::setAudioChannels(int channels)
{
    m_properties.audioChannels = channels;
}
void FfmpegConverter::setiPodProfile(int profile)
{
    m_properties.ipodProfile = profile;
}
void FfmpegConverter::setWMVProfile(int index)
{
    m_properties.wmvProfile = index;
    // A profile chosen from the table replaces a profile file chosen before.
    m_properties.wmvCustomFileName.clear();
}
void FfmpegConverter::setWMVCustomFileName(const QString& path)
{
    m_properties.wmvCustomFileName = path;
}
void FfmpegConverter::setVideo3GPVideoCodec(int codec)
{
    m_properties.video3gpCodec = codec;
}
void FfmpegConverter::setVideo3GPAudioCodec(int codec)
{
    m_properties.audio3gpCodec = codec;
}
void FfmpegConverter::setVideo3GPVideoBitrate(int bitsPerSecond)
{
    m_properties.video3gpBitrate = bitsPerSecond;
}
void FfmpegConverter::setVideo3GPAudioSampleRate(int hertz)
{
    m_properties.audio3gpSampleRate = hertz;
}
void FfmpegConverter::setFLVVideoBitrate(int bitsPerSecond)
{
    m_properties.flvVideoBitrate = bitsPerSecond;
}
void FfmpegConverter::setFLVAudioBitrate(int bitsPerSecond)
{
    m_properties.flvAudioBitrate = bitsPerSecond;
}
void FfmpegConverter::setFLVAudioSampleRate(int hertz)
{
    m_properties.flvAudioSampleRate = hertz;
}
void FfmpegConverter::setFLVAudioChannels(int channelListIndex)
{
    m_properties.flvAudioChannels = channelListIndex;
}
void FfmpegConverter::setEncodingSettings(const EncodingSettings& settings)
{
    m_properties.encoding = settings;
}

VideoCompressorList& FfmpegConverter::VideoCompressors()
{
    return m_videoCompressors;
}
EngineNameList& FfmpegConverter::AudioCompressors()
{
    return m_audioCompressors;
}
WmvProfileList& FfmpegConverter::WMVProfiles()
{
    return m_wmvProfiles;
}

const av::ProbeResult& FfmpegConverter::probe(const QString& fileName)
{
    const QFileInfo info(fileName);
    const qint64 size = info.exists() ? info.size() : -1;
    const QDateTime modified = info.lastModified();
    // The kept answer is reused only if the path, size (-1 for a missing file), modification time
    // and an age under 5 seconds all match. The returned reference stays valid until the next
    // probe replaces m_lastProbe.
    if (m_lastProbe && m_lastProbe->path == fileName && m_lastProbe->size == size && m_lastProbe->modified == modified
        && m_lastProbe->age.elapsed() < kProbeKept.count())
        return m_lastProbe->result;
    // Read before the probe: a file that changes meanwhile is probed again next time.
    m_lastProbe = LastProbe{fileName, size, modified, {}, av::probeMedia(fileName, probeBudget())};
    // The timer starts after the probe finishes, so the 5 seconds count from the answer.
    m_lastProbe->age.start();
    return m_lastProbe->result;
}

double FfmpegConverter::GetFileDuration(const QString& fileName)
{
    const av::ProbeResult& result = probe(fileName);
    // Only a duration query updates lastProbeError; width, height and frame-rate queries leave it
    // as it was.
    m_lastProbeError = result.problem;
    return result.duration;
}

QString FfmpegConverter::lastProbeError() const
{
    return m_lastProbeError;
}

int FfmpegConverter::GetVideoWidth(const QString& fileName)
{
    return probe(fileName).width;
}

int FfmpegConverter::GetVideoHeight(const QString& fileName)
{
    return probe(fileName).height;
}

double FfmpegConverter::GetFrameRate(const QString& fileName)
{
    return probe(fileName).frameRate;
}

void FfmpegConverter::ClearClips()
{
    m_videoClips.clear();
    m_audioClips.clear();
}

bool FfmpegConverter::AddVideoClip(const QString& fileName, double beginSeconds, double endSeconds, int)
{
    // The negated comparison also rejects NaN bounds and zero-length clips, and begins below zero
    // are refused. The fourth parameter is ignored.
    if (fileName.isEmpty() || !(endSeconds > beginSeconds) || beginSeconds < 0)
        return false;
    m_videoClips.push_back({fileName, beginSeconds, endSeconds});
    return true;
}

bool FfmpegConverter::AddAudioClip(const QString& fileName, double beginSeconds, double endSeconds)
{
    if (fileName.isEmpty() || !(endSeconds > beginSeconds) || beginSeconds < 0)
        return false;
    m_audioClips.push_back({fileName, beginSeconds, endSeconds});
    return true;
}

// The request copies the clip lists, properties and compressor values, so setter calls made during
// a running job do not reach it. Only file jobs carry the video clips; the audio jobs take the
// audio clips alone.
JobRequest FfmpegConverter::makeRequest(JobKind kind, const QString& outputFileName) const
{
    JobRequest r;
    r.kind = kind;
    r.outputPath = outputFileName;
    if (kind == JobKind::File)
        r.videoClips = m_videoClips;
    r.audioClips = m_audioClips;
    r.properties = m_properties;
    r.compressorValues = m_compressorSettings.values();
    return r;
}

bool FfmpegConverter::ConvertToFile(const QString& outputFileName)
{
    JobRequest r = makeRequest(JobKind::File, outputFileName);
    // The custom profile is read on the owning thread before the job starts. If it cannot be read,
    // the call is refused and no worker runs.
    if (r.properties.outputType == OutputTypeWmv && !r.properties.wmvCustomFileName.isEmpty()) {
        r.customProfile = readProfileFile(localProfilePath(r.properties.wmvCustomFileName));
        if (!r.customProfile)
            return refuse(
                {QStringLiteral("The profile file \"%1\" cannot be read.").arg(r.properties.wmvCustomFileName),
                 FailureKind::SettingsError});
    }
    return startJob(std::move(r));
}

bool FfmpegConverter::ConvertToMP3(const QString& outputFileName, int sampleRate, int kbitPerSecond)
{
    JobRequest r = makeRequest(JobKind::Mp3, outputFileName);
    r.sampleRate = sampleRate;
    r.kbitPerSecond = kbitPerSecond;
    // MP3 takes its channel count from setAudioChannels, while WAV takes it as an argument.
    r.channels = m_properties.audioChannels;
    return startJob(std::move(r));
}

bool FfmpegConverter::ConvertToWMA(const QString& outputFileName)
{
    return startJob(makeRequest(JobKind::Wma, outputFileName));
}

bool FfmpegConverter::ConvertToWAV(const QString& outputFileName, int channels, int sampleRate, int bytesPerSample)
{
    JobRequest r = makeRequest(JobKind::Wav, outputFileName);
    r.channels = channels;
    r.sampleRate = sampleRate;
    r.bytesPerSample = bytesPerSample;
    return startJob(std::move(r));
}

// Records a failed last job without touching any job still running, and returns false so the
// ConvertTo* calls can return it directly.
bool FfmpegConverter::refuse(const Refusal& refusal)
{
    m_lastSucceeded = false;
    m_lastError = refusal.reason;
    m_lastNote.clear();
    m_lastPlan = {};
    m_lastFailure = refusal.kind;
    return false;
}

FfmpegConverter::Refusal FfmpegConverter::checkRequest(const JobRequest& request) const
{
    // The checks run in a fixed order: clips, sources, output name, existing output, folder,
    // writability, output type. The first failure is the one reported. An audio-only job with no
    // clips is told that it has no audio clip, since only audio clips reach it.
    if (request.videoClips.empty() && request.audioClips.empty())
        return {isAudioOnlyJob(request) ? QStringLiteral("The clip list has no audio clip.")
                                        : QStringLiteral("The clip list is empty."),
                FailureKind::UnsupportedStream};
    for (const auto* clips : {&request.videoClips, &request.audioClips})
        for (const ClipSpan& clip : *clips)
            if (!fileStatus(clip.file).isFile)
                return {QStringLiteral("The source file \"%1\" does not exist.").arg(clip.file),
                        FailureKind::SourceUnreadable};
    const QFileInfo output(request.outputPath);
    if (request.outputPath.isEmpty() || output.fileName().isEmpty())
        return {QStringLiteral("No output file name was given."), FailureKind::OutputNotWritable};
    // An existing output is never overwritten; the job is refused with NameTaken.
    if (fileExists(request.outputPath))
        return {QStringLiteral("The output file \"%1\" already exists.").arg(request.outputPath),
                FailureKind::NameTaken};
    // Looked at by its bytes: a folder whose name is not UTF-8 is the very one the output goes to.
    const QString folder = output.absolutePath();
    if (!isFolder(folder))
        return {QStringLiteral("The output folder \"%1\" does not exist.").arg(displayFileName(folder)),
                FailureKind::OutputNotWritable};
    if (::access(fileNameBytes(folder).constData(), W_OK) != 0)
        return {QStringLiteral("The output folder \"%1\" is not writable.").arg(displayFileName(folder)),
                FailureKind::OutputNotWritable};
    if (request.kind == JobKind::File && !isEngineOutputType(request.properties.outputType))
        return {QStringLiteral("Output type %1 is not one this engine makes.").arg(request.properties.outputType),
                FailureKind::SettingsError};
    return {};
}

bool FfmpegConverter::startJob(JobRequest request)
{
    const Refusal refusal = checkRequest(request);
    if (!refusal.reason.isEmpty())
        return refuse(refusal);
    // A stopped job may still be finishing its file; the next one starts after it.
    joinWorker();
    // Progress and results queued by older jobs carry a smaller generation and are dropped in
    // deliverProgress and finishJob.
    const int generation = ++m_generation;
    // Audio-only jobs post their position at one fifth and leave the span unscaled: position 10 of
    // span 50 is posted as 2.
    const double scale = isAudioOnlyJob(request) ? 0.2 : 1.0;
    // Each job gets its own channel, so an earlier job's stop flag never carries over. The worker
    // holds its own reference, so the channel outlives its replacement in m_channel.
    auto channel = std::make_shared<JobChannel>();
    m_channel = channel;
    m_running = true;
    m_lastSucceeded = false;
    // Until finishJob runs, lastJobError returns this text and lastJobFailure returns Unknown.
    m_lastError = QStringLiteral("The conversion is still running.");
    m_lastFailure = FailureKind::Unknown;
    m_lastPlan = {};
    // The worker's libav messages belong to the job of the thread that asked for it.
    ActivityLog* const log = m_jobLog;
    const QString job = log ? log->jobOfThisThread() : QString();
    // Capturing this is allowed because the destructor and every later startJob join the worker
    // before the converter goes away or the thread is reused.
    m_worker = std::thread([this, generation, channel, scale, log, job, request = std::move(request)] {
        std::optional<ActivityLog::JobScope> jobScope;
        if (!job.isEmpty())
            jobScope.emplace(*log, job);
        auto lastPost = std::chrono::steady_clock::time_point{};
        double lastPosition = -1;
        const JobControl control{channel->stop,
                                 [&](double position, double span) {
            const auto now = std::chrono::steady_clock::now();
            // A position not beyond the last one posted is dropped. So is one that comes within 40
            // ms of the last post, unless it has reached the span. Starting from -1 and the epoch,
            // the first position always passes. With positions at 0 ms, 10 ms and 50 ms, the first
            // and third are posted.
            if (position <= lastPosition || (position < span && now - lastPost < kProgressInterval))
                return;
            lastPost = now;
            lastPosition = position;
            postProgress(generation, channel, position, span, scale);
                                 }};
        const JobResult result = runConversion(request, control);
        // Queuing the call as the worker's last step means the join in finishJob waits only for
        // the thread to exit.
        QMetaObject::invokeMethod(
            this, [this, generation, result] { finishJob(generation, result); }, Qt::QueuedConnection);
    });
    return true;
}

void FfmpegConverter::postProgress(int generation, const std::shared_ptr<JobChannel>& channel, double position,
                                   double span, double scale)
{
    channel->position = position * scale;
    channel->span = span;
    // Only the first post since the last delivery queues a call. Later posts just overwrite
    // position and span, and the pending call reads the newest values.
    if (!channel->progressPending.exchange(true))
        QMetaObject::invokeMethod(
            this, [this, generation, channel] { deliverProgress(generation, channel); }, Qt::QueuedConnection);
}

void FfmpegConverter::deliverProgress(int generation, const std::shared_ptr<JobChannel>& channel)
{
    // The flag is cleared before the values are read, so a post arriving during delivery queues a
    // new call instead of being lost.
    channel->progressPending = false;
    // Progress of a stopped or superseded job never reaches the caller.
    if (generation != m_generation || channel->stop)
        return;
    emit OnProcessing(channel->position, channel->span);
}

void FfmpegConverter::finishJob(int generation, const JobResult& result)
{
    // A result from a replaced job is ignored, leaving the current job's state and OnComplete
    // untouched.
    if (generation != m_generation)
        return;
    joinWorker();
    m_running = false;
    m_lastSucceeded = result.succeeded;
    m_lastError = result.error;
    m_lastNote = result.note;
    m_lastPlan = result.plan;
    m_lastFailure = result.succeeded ? FailureKind::None : result.kind;
    emit OnComplete();
}

void FfmpegConverter::joinWorker()
{
    if (m_worker.joinable())
        m_worker.join();
}

void FfmpegConverter::StopConvert()
{
    // Only raises the flag. Completion still arrives later through finishJob and OnComplete, while
    // progress stops reaching the caller at once.
    if (m_channel)
        m_channel->stop = true;
}

bool FfmpegConverter::lastJobSucceeded() const
{
    return m_lastSucceeded;
}
QString FfmpegConverter::lastJobError() const
{
    return m_lastError;
}
FailureKind FfmpegConverter::lastJobFailure() const
{
    return m_lastFailure;
}
QString FfmpegConverter::lastJobNote() const
{
    return m_lastNote;
}
PlanFacts FfmpegConverter::lastJobPlan() const
{
    return m_lastPlan;
}

// Only a preview uses the aspect-ratio flag.
void FfmpegConverter::setAspectRatio(bool) {}
void FfmpegConverter::Play()
{
    // Queued, so OnComplete arrives after Play has returned rather than inside it.
    QMetaObject::invokeMethod(this, &DVideoEdit::OnComplete, Qt::QueuedConnection);
}
void FfmpegConverter::PlayPaused()
{
    Play();
}
void FfmpegConverter::PausePlay() {}
void FfmpegConverter::ResumePlay() {}
void FfmpegConverter::StopPlay() {}
QWidget* FfmpegConverter::previewSurface()
{
    return nullptr;
}
QWidget* FfmpegConverter::newPreviewView()
{
    return nullptr;
}

// Without a dialog there is nothing to configure, so Configure on the compressor list returns
// false.
bool FfmpegConverter::configureCompressor(int)
{
    return false;
}

} // namespace kdo
