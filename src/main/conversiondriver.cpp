#include "main/conversiondriver.h"

#include "engine/videoedit.h"
#include "main/enginejobstart.h"
#include "main/failuretext.h"
#include "main/fileservertranscode.h"
#include "main/formatsetup.h"
#include "main/intakerules.h"
#include "main/joblist.h"
#include "main/joblistview.h"
#include "main/mainstate.h"
#include "main/outputnames.h"
#include "main/progressscale.h"
#include "main/waitwindowtimer.h"
#include "platform/dialogs.h"
#include "platform/muldiv.h"
#include "platform/partialfiles.h"
#include "platform/paths.h"
#include "platform/pump.h"
#include "settings/outputformats.h"
#include "settings/settingkeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTreeWidgetItem>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace kdo {

namespace {

constexpr int kHalfScale = kProgressFull / 2;
// Progress events that may pass at position 0 before a job counts as stuck on an unreadable source.
constexpr int kStallEvents = 500;
constexpr int kAudioSpeedUp = 5;
// Between the two passes the bar shows almost nothing and no percent.
constexpr int kBetweenPasses = 50;

// The engine's position on a scale of `scale`, truncated; 0 when the duration is no length. Far
// too large positions are capped, which draws the same as the position itself.
int scaledPosition(double position, double duration, int scale)
{
    if (!(duration > 0) || !std::isfinite(position) || !std::isfinite(duration))
        return 0;
    return int(std::clamp(position * scale / duration, 0.0, 2.0 * kProgressFull));
}

QString withSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) || folder.endsWith(QDir::separator()) ? folder : folder + QLatin1Char('/');
}

bool isAudioOnlyFormat(int format)
{
    const OutputFormatInfo* info = outputFormatInfo(format);
    return info && info->audioOnly;
}

// A mark the user never set is the source's real start or end.
double clipBegin(const Timerec& job)
{
    return job.beginSet ? double(job.beginTime) : 0.0;
}

double clipEnd(const Timerec& job)
{
    return job.endSet ? double(job.endTime) : kClipToSourceEnd;
}

// Why a job cannot start at all, in English as the saved job list keeps it (the row shows it in the
// user's language); empty when it can.
QString jobProblem(const Timerec& job, const QString& outputName)
{
    if (job.endSet && job.endTime <= clipBegin(job))
        return QString::fromLatin1(
            QT_TRANSLATE_NOOP("kdo::ConversionDriver", "The end mark is not after the begin mark."));
    if (outputName.isEmpty())
        return QString::fromLatin1(
            QT_TRANSLATE_NOOP("kdo::ConversionDriver", "No free output file name is left in the output folder."));
    return {};
}

// Milliseconds of the steady clock, which on this platform stands still while the machine sleeps.
qint64 steadyMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Audio sources convert many times faster per second than video ones; the extension tells which
// kind a source is without opening it.
bool isAudioSource(const QString& path)
{
    static const QStringList audio{QStringLiteral(".mp3"),  QStringLiteral(".wav"), QStringLiteral(".wma"),
                                   QStringLiteral(".m4a"),  QStringLiteral(".aac"), QStringLiteral(".ogg"),
                                   QStringLiteral(".flac"), QStringLiteral(".amr"), QStringLiteral(".ac3")};
    return audio.contains(fileExtension(QFileInfo(path).fileName()).toLower());
}

// The seconds of source a job converts.
double spanSeconds(const Timerec& job)
{
    const int end = job.endSet ? job.endTime : job.duration;
    const int begin = job.beginSet ? job.beginTime : 0;
    return std::max(0, end - begin);
}

} // namespace

ConversionDriver::ConversionDriver(QObject* parent, MainState& state, Services services)
    : QObject(parent)
    , m_state(state)
    , m_services(std::move(services))
    , m_estimate(steadyMilliseconds)
{
    DVideoEdit* engine = &m_services.videoEdit;
    connect(engine, &DVideoEdit::OnProcessing, this, [this](double position, double duration) {
        m_services.guard([&] { VideoEdit1Processing(position, duration); });
    });
    connect(engine, &DVideoEdit::OnComplete, this, [this] { m_services.guard([this] { VideoEdit1Complete(); }); });
}

void ConversionDriver::setEstimateClock(BatchEstimate::Clock clock)
{
    m_estimate = BatchEstimate(std::move(clock));
}

ConversionDriver::~ConversionDriver()
{
    removeTempAvi();
}

void ConversionDriver::convertWithEngine()
{
    runBatch(Road::Engine, Rows::All);
}

void ConversionDriver::convertWithFileServer()
{
    runBatch(Road::FileServer, Rows::All);
}

void ConversionDriver::convertFailedWithEngine()
{
    runBatch(Road::Engine, Rows::FailedOrInterrupted);
}

void ConversionDriver::convertFailedWithFileServer()
{
    runBatch(Road::FileServer, Rows::FailedOrInterrupted);
}

bool ConversionDriver::hasFailedOrInterruptedJobs() const
{
    for (int row = 0; row < m_services.jobList.rowCount(); ++row)
        if (converts(row, Rows::FailedOrInterrupted))
            return true;
    return false;
}

// A missing source is never converted.
bool ConversionDriver::converts(int row, Rows rows) const
{
    const QString status = m_services.jobList.status(row);
    if (rows == Rows::FailedOrInterrupted)
        return status == failed() || status == interrupted();
    return status != missing();
}

// The row count is taken once: rows cannot be added or removed while a batch runs.
void ConversionDriver::runBatch(Road road, Rows rows)
{
    if (!startBatch(rows))
        return;
    startEstimate(rows);
    const int rowCount = m_services.jobList.rowCount();
    for (int row = 0; row < rowCount; ++row) {
        if (!m_state.converting)
            break;
        if (!converts(row, rows))
            continue;
        if (road == Road::FileServer) {
            convertJobWithFileServer(row);
        } else if (!convertJobWithEngine(row)) {
            // The WMA profile is missing: the batch has ended where it stood.
            m_summary.stopped = true;
            emit batchEnded(m_summary);
            return;
        }
    }
    endBatch(road);
}

bool ConversionDriver::startBatch(Rows rows)
{
    JobList& jobList = m_services.jobList;
    bool anyToConvert = false;
    for (int row = 0; row < jobList.rowCount() && !anyToConvert; ++row)
        anyToConvert = converts(row, rows);
    if (!anyToConvert)
        return false;
    if (m_state.previewActive && m_services.stopPreview)
        m_services.stopPreview();
    if (m_state.converting)
        return false;
    QString& folder = m_state.settings.outputFolder;
    // An empty folder would make every output a file of the working folder.
    if (folder.isEmpty()) {
        m_services.dialogs.messageBox(Dialogs::Icon::Information, tr("Information"),
                                      tr("Output folder is empty. Please click settings window to choose "
                                         "an output folder."),
                                      int(Dialogs::Button::Ok), Dialogs::Button::Ok);
        return false;
    }
    // One level only; a folder that cannot be made or written is reported before any job runs.
    if (!QFileInfo::exists(folder))
        QDir().mkdir(folder);
    if (!outputFolderWritable(folder))
        return false;
    m_state.converting = true;
    folder = withSeparator(folder);
    removeStalePartials(folder);
    jobList.LV()->clearSelection();
    return true;
}

// Writes and removes a file of our own in the folder: that is what every job will do there.
bool ConversionDriver::outputFolderWritable(const QString& folder)
{
    const QFileInfo info(folder);
    QString problem;
    if (!info.exists()) {
        problem = tr("it does not exist and cannot be created");
    } else if (!info.isDir()) {
        problem = tr("it is not a folder");
    } else {
        QTemporaryFile probe(withSeparator(folder) + QStringLiteral(".kdo-write-check-XXXXXX"));
        if (probe.open())
            return true;
        problem = probe.errorString();
    }
    m_services.dialogs.messageBox(Dialogs::Icon::Warning, tr("Information"),
                                  tr("The output folder \"%1\" cannot be written: %2. No file was "
                                     "converted; please choose another output folder in the settings.")
                                      .arg(QDir::toNativeSeparators(folder), problem),
                                  int(Dialogs::Button::Ok), Dialogs::Button::Ok);
    return false;
}

// The estimate counts only the rows this batch converts.
void ConversionDriver::startEstimate(Rows rows)
{
    const bool audioOutput = isAudioOnlyFormat(m_services.formatSetup.formatIndex());
    std::vector<BatchEstimate::Job> jobs;
    m_batchRows.clear();
    for (int row = 0; row < m_services.jobList.rowCount(); ++row) {
        if (!converts(row, rows))
            continue;
        m_batchRows.push_back(row);
        const Timerec& job = m_state.jobTable[std::size_t(row)];
        const bool audio = audioOutput || isAudioSource(job.sourcePath);
        jobs.push_back({spanSeconds(job), audio ? BatchEstimate::Kind::Audio : BatchEstimate::Kind::Video});
    }
    m_estimate.start(std::move(jobs));
    m_summary = BatchSummary{};
    emit batchStarted();
}

void ConversionDriver::startEstimatedJob(int row)
{
    const auto place = std::find(m_batchRows.begin(), m_batchRows.end(), row);
    m_estimate.startJob(int(place - m_batchRows.begin()));
}

void ConversionDriver::reportJobProgress(double fraction)
{
    if (!m_state.converting)
        return;
    m_estimate.setJobProgress(std::isfinite(fraction) ? fraction : 0.0);
    emit batchMoved(
        BatchPlace{m_estimate.jobNumber(), m_estimate.jobCount(), m_estimate.percent(), m_estimate.secondsLeft()});
}

// Said once per batch, with every failed file and its reason in the box's details.
void ConversionDriver::reportFailures()
{
    if (m_summary.failed == 0)
        return;
    const int ran = m_summary.converted + m_summary.failed;
    const QString text = ran == 1 ? tr("The file could not be converted.")
                                  : tr("%1 of %2 files could not be converted.").arg(m_summary.failed).arg(ran);
    m_services.dialogs.messageBox(Dialogs::Icon::Warning, tr("Information"), text, int(Dialogs::Button::Ok),
                                  Dialogs::Button::Ok,
                                  Dialogs::Extras{tr("Point at a \"Failed\" row to see its reason."),
                                                  m_summary.failures.join(QLatin1Char('\n'))});
}

void ConversionDriver::endBatch(Road road)
{
    m_summary.stopped = !m_state.converting;
    m_state.converting = false;
    if (road == Road::FileServer)
        m_singlePass = true;
    m_services.showProgress(0);
    m_services.jobList.repaintRows();
    // The status line and the desktop's notice come before the summary box waits for the user. A
    // batch that the window's close stopped ends after the settings file was released.
    emit batchEnded(m_summary);
    const auto& ini = m_state.settings.settingsIni;
    if (ini)
        reportFailures();
    if (ini && readSetting(*ini, key::VideoOpen))
        m_services.dialogs.openPath(m_state.settings.outputFolder);
}

// Returns false when the batch has to end at once (no WMA profile).
bool ConversionDriver::convertJobWithEngine(int row)
{
    m_waitWindowArmed = false;
    const Timerec job = m_state.jobTable[std::size_t(row)];
    FormatSetup& setup = m_services.formatSetup;
    setup.applyFormatSettings(job.sourcePath);
    const QString output = outputName(row);
    m_state.convertingRow = row;
    startEstimatedJob(row);
    reportJobProgress(0);
    m_services.jobList.repaintRows();
    prepareEngine();

    const int format = setup.formatIndex();
    if (format == FormatWma && !selectWmaProfile()) {
        m_services.dialogs.messageBox(Dialogs::Icon::Information, tr("Information"),
                                      tr("WMA settings error. Please click settings window to reset."),
                                      int(Dialogs::Button::Ok), Dialogs::Button::Ok);
        stopConversion();
        return false;
    }
    const QString problem = jobProblem(job, output);
    m_engineRunning = problem.isEmpty() && startEngineJob(format, job, output);
    const bool started = m_engineRunning;
    setStatus(row, converting());
    m_processingEvents = 0;
    if (!started)
        m_services.videoEdit.StopConvert();
    const bool succeeded = started && waitForEngine();
    endJob(row, succeeded, problem.isEmpty() ? m_services.videoEdit.lastJobError() : problem);
    return true;
}

bool ConversionDriver::startEngineJob(int format, const Timerec& job, const QString& outputName)
{
    m_jobCompleted = false;
    return startEngineConversion(m_services.videoEdit, m_state.settings.ini(), format,
                                 EngineJob{job.sourcePath, clipBegin(job), clipEnd(job), outputName});
}

// Waits while the engine converts and the batch runs. True when the job made its file: the engine
// says so for a completed job; a stopped job keeps its valid, shorter file.
bool ConversionDriver::waitForEngine()
{
    pumpUntil([this] { return !(m_engineRunning && m_state.converting); });
    return !m_jobCompleted || m_services.videoEdit.lastJobSucceeded();
}

void ConversionDriver::prepareEngine()
{
    m_services.videoEdit.setVideoSampleSize(24);
    if (QWidget* window = m_services.videoEdit.previewSurface())
        window->hide();
}

void ConversionDriver::convertJobWithFileServer(int row)
{
    m_waitWindowArmed = false;
    m_singlePass = true;
    // The file server writes MPEG unless RealMedia is selected.
    const int written = m_services.formatSetup.formatIndex() == FormatRealMedia ? FormatRealMedia : FormatMpeg1;
    m_state.outputExt = QString::fromLatin1(outputFormatInfo(written)->extension);
    const QString output = outputName(row);
    m_state.convertingRow = row;
    startEstimatedJob(row);
    reportJobProgress(0);
    m_services.jobList.repaintRows();
    setStatus(row, converting());
    const QString problem = jobProblem(m_state.jobTable[std::size_t(row)], output);
    if (!problem.isEmpty()) {
        endJob(row, false, problem);
        return;
    }
    const QString source = m_state.jobTable[std::size_t(row)].sourcePath;
    m_failureReason.clear();
    Transcode result = transcodeFile(source, output);
    // A failed output (full disk, unwritable folder) would fail the same way after a first pass.
    if (result == Transcode::SourceFailed && m_state.converting)
        result = convertThroughTempAvi(source, output);
    endJob(row, result == Transcode::Done, m_failureReason);
}

// The temporary AVI is removed when the job ends, whichever way it ended.
ConversionDriver::Transcode ConversionDriver::convertThroughTempAvi(const QString& source, const QString& output)
{
    m_singlePass = false;
    const QString temporary = makeTempAvi(source);
    Transcode result = Transcode::Done; // a stop during the first pass leaves no output rather than an empty one
    if (m_state.converting && temporary.isEmpty()) {
        m_failureReason = m_services.videoEdit.lastJobError();
        result = Transcode::SourceFailed;
    } else if (m_state.converting) {
        result = transcodeFile(temporary, output);
    }
    removeTempAvi();
    return result;
}

void ConversionDriver::removeTempAvi()
{
    if (!m_tempAvi.isEmpty())
        QFile::remove(m_tempAvi);
}

// The second of two passes copies the temporary AVI, which holds only the span, whole. Two pumps
// per round keep the window answering; the bar follows the reader's frame position.
ConversionDriver::Transcode ConversionDriver::transcodeFile(const QString& source, const QString& output)
{
    std::optional<SpanMarks> marks;
    if (m_singlePass) {
        const Timerec& job = m_state.jobTable[std::size_t(m_state.convertingRow)];
        marks = SpanMarks{job.beginSet ? std::optional<double>(job.beginTime) : std::nullopt,
                          job.endSet ? std::optional<double>(job.endTime) : std::nullopt};
    }
    const auto pumpAndGoOn = [this] {
        if (!m_state.converting)
            return false;
        pumpMessages();
        pumpMessages();
        return m_state.converting;
    };
    const auto showPosition = [this](int position, int lastFrame) {
        const int progress = m_singlePass ? MulDiv(position, kProgressFull, lastFrame)
                                          : kHalfScale + MulDiv(position, kHalfScale, lastFrame);
        m_services.showProgress(progress);
        reportJobProgress(double(progress) / kProgressFull);
    };
    const TranscodeResult result = transcodeThroughFileServer({m_services.videoFileRead, m_services.videoFileWrite,
                                                               m_services.formatSetup},
                                                              source, output, marks, pumpAndGoOn, showPosition);
    if (result.outcome != Transcode::Done)
        m_failureReason = result.reason;
    return result.outcome;
}

// The temporary AVI is one file for every job; the engine never writes over a file, so a copy
// left by an earlier run is removed first, with the partial files of killed writers.
QString ConversionDriver::makeTempAvi(const QString& source)
{
    const QString folder = withSeparator(tempFolder());
    QDir().mkpath(folder);
    removeStalePartials(folder);
    m_waitWindowArmed = false;
    m_services.formatSetup.applyTemporaryAviSettings(source);
    const QString temporary = folder + QStringLiteral("temp") + m_state.outputExt;
    m_tempAvi = temporary;
    QFile::remove(temporary);

    const Timerec job = m_state.jobTable[std::size_t(m_state.convertingRow)];
    m_services.jobList.repaintRows();
    prepareEngine();
    DVideoEdit& engine = m_services.videoEdit;
    engine.ClearClips();
    engine.AddVideoClip(source, clipBegin(job), clipEnd(job), 0);
    engine.AddAudioClip(source, clipBegin(job), clipEnd(job));
    m_jobCompleted = false;
    m_engineRunning = engine.ConvertToFile(temporary);
    const bool started = m_engineRunning;
    setStatus(m_state.convertingRow, converting());
    m_processingEvents = 0;
    if (!started)
        engine.StopConvert();
    const bool succeeded = started && waitForEngine();
    m_services.showProgress(kBetweenPasses);
    return succeeded ? temporary : QString();
}

bool ConversionDriver::selectWmaProfile()
{
    return kdo::selectWmaProfile(m_services.videoEdit, m_state.settings.ini(), m_state.valueLists.wmacb_format);
}

void ConversionDriver::stopConversion()
{
    if (m_state.previewActive)
        return;
    m_engineRunning = false;
    m_state.converting = false;
    m_services.videoEdit.StopConvert();
    m_services.showProgress(0);
}

void ConversionDriver::VideoEdit1Processing(double iCurPos, double iDuration)
{
    const int format = m_services.formatSetup.formatIndex();
    if (iDuration > 0) {
        // MP3, WMA, WAV, FLAC and Opus jobs report on a fifth of the scale.
        const bool fifthScale = isAudioOnlyFormat(format) && format != FormatM4a;
        const double done = std::clamp(iCurPos / iDuration * (fifthScale ? kAudioSpeedUp : 1), 0.0, 1.0);
        reportJobProgress(m_singlePass ? done : done / 2);
    }
    // M4A jobs run the bar as a busy indicator, one unit per event.
    if (format == FormatM4a) {
        m_state.progressValue = m_state.progressValue + 1 > kProgressHeld ? 0 : m_state.progressValue + 1;
        m_services.showProgress(m_state.progressValue);
        return;
    }
    ++m_processingEvents;
    // An engine that keeps reporting position 0 cannot decode the source.
    if (m_processingEvents > kStallEvents && iCurPos == 0) {
        if (m_processingEvents > kStallEvents + 1)
            return;
        offerDecoderDownload();
        m_services.videoEdit.StopConvert();
        m_engineRunning = false;
    }
    m_state.progressValue = scaledPosition(iCurPos, iDuration, m_singlePass ? kProgressFull : kHalfScale);
    if (isAudioOnlyFormat(format)) { // M4A has returned above
        m_state.progressValue *= kAudioSpeedUp;
        if (m_state.progressValue > kProgressHeld)
            m_state.progressValue = 0;
        m_services.showProgress(m_state.progressValue);
    } else if (m_state.progressValue < kProgressFull) {
        m_services.showProgress(m_state.progressValue);
    } else {
        // The job is writing its file's end: the bar holds, and the wait window may follow.
        m_state.progressValue = kProgressHeld;
        if (!m_waitWindowArmed) {
            m_services.timer1.arm();
            m_waitWindowArmed = true;
            m_services.showProgress(kProgressHeld);
        }
    }
}

void ConversionDriver::offerDecoderDownload()
{
    const QString fileName = QFileInfo(m_state.jobTable[std::size_t(m_state.convertingRow)].sourcePath).fileName();
    const Dialogs::Button answer = m_services.dialogs.messageBox(
        Dialogs::Icon::Information, tr("Information"),
        fileName
            + tr(" can not be supported, this problem may be solved by download and install free video "
                 "encode. Will you download it?"),
        Dialogs::Button::Yes | Dialogs::Button::No, Dialogs::Button::Yes);
    if (answer == Dialogs::Button::Yes)
        m_services.dialogs.openUrl(refusalPage(IntakeRoad::AddFiles, fileExtension(fileName).toLower()));
}

void ConversionDriver::VideoEdit1Complete()
{
    m_services.timer1.closeWaitWindow();
    m_engineRunning = false;
    m_state.progressValue = 0;
    m_jobCompleted = true;
    // A first pass stopped with its batch finishes its file after the job ended.
    if (!m_state.converting)
        removeTempAvi();
    if (m_state.previewActive && m_services.stopPreview)
        m_services.stopPreview();
}

QString ConversionDriver::outputName(int row) const
{
    const QTreeWidgetItem* item = m_services.jobList.LV()->topLevelItem(row);
    const QString caption = item ? item->text(0) : QString();
    return freeOutputName(m_state.settings.outputFolder, caption, m_state.outputExt);
}

// The row shows how the job ended; a failed job keeps its reason.
void ConversionDriver::endJob(int row, bool succeeded, const QString& reason)
{
    Timerec& job = m_state.jobTable[std::size_t(row)];
    job.failureReason = succeeded ? QString() : reason;
    const QString words = succeeded ? QString() : userFailureText(reason);
    m_services.jobList.setStatus(row, succeeded ? finished() : failed(), words);
    m_estimate.endJob();
    if (succeeded) {
        ++m_summary.converted;
    } else {
        ++m_summary.failed;
        m_summary.failures.append(QFileInfo(job.sourcePath).fileName() + QStringLiteral(": ") + words);
    }
    reportJobProgress(0);
}

void ConversionDriver::setStatus(int row, const QString& status)
{
    m_services.jobList.setStatus(row, status);
}

} // namespace kdo
