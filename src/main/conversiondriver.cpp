#include "main/conversiondriver.h"

#include "engine/videoedit.h"
#include "jobs/failuretext.h"
#include "jobs/jobplan.h"
#include "main/formatsetup.h"
#include "main/intakerules.h"
#include "main/joblist.h"
#include "main/joblistview.h"
#include "main/mainstate.h"
#include "main/outputnames.h"
#include "main/progressscale.h"
#include "main/trimmarks.h"
#include "main/waitwindowtimer.h"
#include "platform/dialogs.h"
#include "platform/filenames.h"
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
    const double end = endSeconds(job).value_or(double(lengthMs(job)) / 1000);
    return std::max(0.0, end - beginSeconds(job).value_or(0.0));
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
    const std::optional<JobStatus> status = m_services.jobList.status(row);
    if (rows == Rows::FailedOrInterrupted)
        return status == JobStatus::Failed || status == JobStatus::Interrupted;
    return status && status != JobStatus::Missing;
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
        if (!convertJob(row)) {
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
bool ConversionDriver::convertJob(int row)
{
    m_waitWindowArmed = false;
    m_singlePass = true;
    m_stalled = false;
    m_job = planRow(row);
    m_state.outputExt = jobOutputExtension(m_job.format);
    m_state.convertingRow = row;
    const JobParts parts{m_services.videoEdit,   m_services.videoFileRead, m_services.videoFileWrite,
                         m_services.formatSetup, m_state.settings.ini(),   m_state.valueLists.wmacb_format,
                         m_services.log};
    const JobOutcome outcome = runJob(m_job, parts, *this);
    if (outcome.kind == FailureKind::ProfileMissing) {
        m_services.dialogs.messageBox(Dialogs::Icon::Information, tr("Information"),
                                      tr("WMA settings error. Please click settings window to reset."),
                                      int(Dialogs::Button::Ok), Dialogs::Button::Ok);
        stopConversion();
        return false;
    }
    endJob(row, outcome);
    return true;
}

PlannedJob ConversionDriver::planRow(int row) const
{
    const Timerec& job = m_state.jobTable[std::size_t(row)];
    JobInput input;
    input.source = job.sourcePath;
    input.caption = fileCaption(QFileInfo(job.sourcePath).fileName());
    input.marks = SpanMarks{beginSeconds(job), endSeconds(job)};
    input.format = m_services.formatSetup.formatIndex();
    input.outputFolder = m_state.settings.outputFolder;
    input.temporaryAvi = withSeparator(tempFolder()) + QStringLiteral("temp")
                       + QString::fromLatin1(outputFormatInfo(FormatAvi)->extension);
    return planJob(input, [](const QString& name) { return fileExists(name); });
}

// The engine road shows the job once its format is set up; the file-server road before its copy.
void ConversionDriver::jobStarting(const PlannedJob& planned)
{
    startEstimatedJob(m_state.convertingRow);
    reportJobProgress(0);
    m_services.jobList.repaintRows();
    if (planned.road == JobRoad::Engine)
        prepareEngine();
    else
        setStatus(m_state.convertingRow, JobStatus::Converting);
}

void ConversionDriver::firstPassStarting()
{
    m_singlePass = false;
    m_waitWindowArmed = false;
    m_tempAvi = m_job.temporaryAvi;
    m_services.jobList.repaintRows();
    prepareEngine();
}

// Waits while the engine converts and the batch runs.
EngineWait ConversionDriver::engineStarted(bool started)
{
    removeStalledOutput();
    m_jobCompleted = false;
    m_stalled = false;
    m_engineRunning = started;
    setStatus(m_state.convertingRow, JobStatus::Converting);
    m_processingEvents = 0;
    if (!started)
        return EngineWait::Completed;
    pumpUntil([this] { return !(m_engineRunning && m_state.converting); });
    if (m_stalled)
        return EngineWait::Stalled;
    return m_jobCompleted ? EngineWait::Completed : EngineWait::Stopped;
}

void ConversionDriver::firstPassEnded()
{
    m_services.showProgress(kBetweenPasses);
}

// Two pumps per round keep the window answering.
bool ConversionDriver::beforeRound()
{
    if (!m_state.converting)
        return false;
    pumpMessages();
    pumpMessages();
    return m_state.converting;
}

// The bar follows the reader's frame position; the second of two passes fills its second half.
void ConversionDriver::copyMoved(CopyPass pass, int position, int lastFrame)
{
    const int progress = pass == CopyPass::Whole ? MulDiv(position, kProgressFull, lastFrame)
                                                 : kHalfScale + MulDiv(position, kHalfScale, lastFrame);
    m_services.showProgress(progress);
    reportJobProgress(double(progress) / kProgressFull);
}

bool ConversionDriver::stopped() const
{
    return !m_state.converting;
}

void ConversionDriver::prepareEngine()
{
    m_services.videoEdit.setVideoSampleSize(24);
    if (QWidget* window = m_services.videoEdit.previewSurface())
        window->hide();
}

void ConversionDriver::removeTempAvi()
{
    if (!m_tempAvi.isEmpty())
        QFile::remove(m_tempAvi);
}

// A stalled pass was stopped, and the engine may still finish a shorter file after the wait: it is
// removed once the engine has ended that pass (its completion, or the start of the next pass).
void ConversionDriver::removeStalledOutput()
{
    if (m_stalledOutput.isEmpty())
        return;
    QFile::remove(m_stalledOutput);
    m_stalledOutput.clear();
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
        m_stalled = true;
        m_stalledOutput = m_singlePass ? m_job.engine.output : m_job.temporaryAvi;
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
    removeStalledOutput();
    if (m_state.previewActive && m_services.stopPreview)
        m_services.stopPreview();
}

// The row shows how the job ended; a failed job keeps its reason. A job that a stop ended before it
// made its file is interrupted, so that "Convert Failed and Interrupted Files" takes it again.
void ConversionDriver::endJob(int row, const JobOutcome& outcome)
{
    Timerec& job = m_state.jobTable[std::size_t(row)];
    const bool interrupted = outcome.kind == FailureKind::Stopped;
    const bool failed = !outcome.made() && !interrupted;
    job.failureKind = failed ? outcome.kind : FailureKind::None;
    job.failureReason = !failed                     ? QString()
                      : outcome.technical.isEmpty() ? failureKindName(outcome.kind)
                                                    : outcome.technical;
    job.outputPath = outcome.made() ? m_job.output : QString();
    const QString words = failed ? userFailureText(outcome.kind, outcome.technical) : QString();
    m_services.jobList.setStatus(row,
                                 outcome.made() ? JobStatus::Finish
                                 : interrupted  ? JobStatus::Interrupted
                                                : JobStatus::Failed,
                                 words);
    m_estimate.endJob();
    if (outcome.made()) {
        ++m_summary.converted;
    } else if (failed) {
        ++m_summary.failed;
        m_summary.failures.append(QFileInfo(job.sourcePath).fileName() + QStringLiteral(": ") + words);
    }
    reportJobProgress(0);
}

void ConversionDriver::setStatus(int row, JobStatus status)
{
    m_services.jobList.setStatus(row, status);
}

} // namespace kdo
