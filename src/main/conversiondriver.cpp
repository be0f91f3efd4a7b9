#include "main/conversiondriver.h"

#include "engine/videoedit.h"
#include "jobs/failuretext.h"
#include "jobs/jobplan.h"
#include "jobs/jobverdict.h"
#include "core/formatsetup.h"
#include "core/intakerules.h"
#include "main/joblist.h"
#include "main/joblistview.h"
#include "core/mainstate.h"
#include "core/outputnames.h"
#include "core/progressscale.h"
#include "core/trimmarks.h"
#include "main/waitwindowtimer.h"
#include "platform/dialogs.h"
#include "platform/filenames.h"
#include "platform/muldiv.h"
#include "platform/partialfiles.h"
#include "platform/paths.h"
#include "settings/outputformats.h"
#include "settings/settingkeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QThread>
#include <QTreeWidgetItem>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace kdo {

namespace {

constexpr int kHalfScale = kProgressFull / 2;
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

// How many files a batch converts at once: [Video] FilesAtOnce, 0 for as many as the machine has
// cores; a value outside the setting's list reads as its default.
int filesAtOnceSetting(const IniFile& ini)
{
    const int files = readSetting(ini, key::VideoFilesAtOnce);
    if (files == 0)
        return std::max(1, QThread::idealThreadCount());
    return files >= 1 && files <= key::kMostFilesAtOnce ? files : key::VideoFilesAtOnce.defaultValue;
}

// The first slot's temporary AVI keeps the name of a batch of one file at a time.
QString temporaryAviPath(int slot)
{
    const QString name = slot == 0 ? QStringLiteral("temp") : QStringLiteral("temp%1").arg(slot + 1);
    return withSeparator(tempFolder()) + name + QString::fromLatin1(outputFormatInfo(FormatAvi)->extension);
}

} // namespace

ConversionDriver::ConversionDriver(QObject* parent, MainState& state, Services services)
    : QObject(parent)
    , m_state(state)
    , m_services(std::move(services))
    , m_estimate(steadyMilliseconds)
{
}

void ConversionDriver::setEstimateClock(BatchEstimate::Clock clock)
{
    m_estimate = BatchEstimate(std::move(clock));
}

// The slots' threads end after their jobs, which the stop ends at their next check.
ConversionDriver::~ConversionDriver()
{
    for (const auto& slot : m_slots) {
        JobWorker* runner = slot->runner;
        QMetaObject::invokeMethod(
            runner, [runner] { runner->stop(); }, Qt::QueuedConnection);
        QMetaObject::invokeMethod(
            runner, [runner] { runner->shutdown(); }, Qt::QueuedConnection);
    }
    for (const auto& slot : m_slots)
        slot->thread->wait();
    if (!m_tempAvi.isEmpty())
        QFile::remove(m_tempAvi);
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
    return anyRowConverts(Rows::FailedOrInterrupted);
}

// A missing source is never converted.
bool ConversionDriver::converts(int row, Rows rows) const
{
    const std::optional<JobStatus> status = m_services.jobList.status(row);
    if (rows == Rows::FailedOrInterrupted)
        return status == JobStatus::Failed || status == JobStatus::Interrupted || status == JobStatus::Stopped;
    if (rows == Rows::NotFinished && status == JobStatus::Finish)
        return false;
    return status && status != JobStatus::Missing;
}

bool ConversionDriver::anyRowConverts(Rows rows) const
{
    for (int row = 0; row < m_services.jobList.rowCount(); ++row)
        if (converts(row, rows))
            return true;
    return false;
}

// A batch of every row asks once whether the rows already converted are converted again, since each
// would make a second file; No takes only the others, Cancel nothing.
bool ConversionDriver::chooseFinishedRows(Rows& rows)
{
    if (rows != Rows::All)
        return true;
    int finished = 0;
    for (int row = 0; row < m_services.jobList.rowCount(); ++row)
        finished += m_services.jobList.status(row) == JobStatus::Finish ? 1 : 0;
    if (finished == 0)
        return true;
    const Dialogs::Button answer = m_services.dialogs.messageBox(
        Dialogs::Icon::Question, tr("Convert"),
        tr("%n file(s) were already converted. Convert them again?", nullptr, finished),
        (Dialogs::Button::Yes | Dialogs::Button::No) | int(Dialogs::Button::Cancel), Dialogs::Button::No);
    if (answer == Dialogs::Button::Yes)
        return true;
    if (answer != Dialogs::Button::No)
        return false;
    rows = Rows::NotFinished;
    return anyRowConverts(rows);
}

bool ConversionDriver::engineRunning() const
{
    return std::any_of(m_slots.begin(), m_slots.end(), [](const auto& slot) { return slot->engineRunning; });
}

bool ConversionDriver::anyJobRunning() const
{
    return std::any_of(m_slots.begin(), m_slots.end(), [](const auto& slot) { return slot->row >= 0; });
}

// Rows cannot be added or removed while a batch runs, so the rows to convert are taken once. The
// road is the format's: each job's plan names it.
void ConversionDriver::runBatch(Road, Rows rows)
{
    if (!startBatch(rows))
        return;
    m_filesAtOnce = filesAtOnceSetting(m_state.settings.ini());
    startEstimate(rows);
    m_profileMissing = false;
    m_settings = copySettings();
    m_pendingRows.assign(m_batchRows.begin(), m_batchRows.end());
    startSlots();
    startNextJobs();
    if (!anyJobRunning())
        endBatch();
}

bool ConversionDriver::startBatch(Rows& rows)
{
    JobList& jobList = m_services.jobList;
    if (!anyRowConverts(rows))
        return false;
    if (m_state.previewActive && m_services.stopPreview)
        m_services.stopPreview();
    // A stopped batch's jobs may still be ending.
    if (m_state.converting || anyJobRunning())
        return false;
    if (!chooseFinishedRows(rows))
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
    OutputReservation::removeStaleClaims(folder);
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
    const bool audioOutput = isAudioOnlyFormat(m_services.formatChoice.selectedOutputFormat());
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
    m_estimate.start(std::move(jobs), m_filesAtOnce);
    m_summary = BatchSummary{};
    emit batchStarted();
}

// What the jobs read of the settings, as they stand when the batch starts.
std::shared_ptr<const JobSettings> ConversionDriver::copySettings() const
{
    auto copy = std::make_shared<JobSettings>();
    copy->ini = m_state.settings.ini();
    copy->ini.keepCopyInMemory();
    copy->lists = m_state.valueLists;
    copy->keepOriginalSize = m_state.settings.keepOriginalSize;
    copy->outputWidth = m_state.settings.outputWidth;
    copy->outputHeight = m_state.settings.outputHeight;
    copy->format = m_services.formatChoice.selectedOutputFormat();
    copy->widthText = m_services.formatChoice.widthText();
    copy->heightText = m_services.formatChoice.heightText();
    return copy;
}

void ConversionDriver::startSlots()
{
    for (int index = int(m_slots.size()); index < m_filesAtOnce; ++index)
        makeSlot(index);
}

ConversionDriver::Slot& ConversionDriver::makeSlot(int index)
{
    auto slot = std::make_unique<Slot>();
    slot->thread = new QThread(this);
    // The format setup's questions and a stalled pass are asked here, on the window's thread.
    slot->runner = new JobWorker(index, WorkerPolicy{m_services.makeEngines, {}, {}}, m_services.log);
    slot->runner->moveToThread(slot->thread);
    connect(slot->thread, &QThread::finished, slot->runner, &QObject::deleteLater);
    JobWorker* runner = slot->runner;
    const HandlerGuard& guard = m_services.guard;
    connect(runner, &JobWorker::jobBegan, this,
            [this, guard](int i, JobRoad road) { guard([&] { jobStarting(i, road); }); });
    connect(runner, &JobWorker::firstPassBegan, this, [this, guard](int i) { guard([&] { firstPassStarting(i); }); });
    connect(runner, &JobWorker::enginePassBegan, this,
            [this, guard](int i, bool started) { guard([&] { engineStarted(i, started); }); });
    connect(runner, &JobWorker::firstPassDone, this, [this, guard](int i) { guard([&] { firstPassEnded(i); }); });
    connect(runner, &JobWorker::copyAdvanced, this, [this, guard](int i, int pass, int position, int lastFrame) {
        guard([&] { copyMoved(i, pass, position, lastFrame); });
    });
    connect(runner, &JobWorker::processing, this, [this, guard](int i, double position, double duration) {
        guard([&] { VideoEdit1Processing(i, position, duration); });
    });
    connect(runner, &JobWorker::completed, this, [this, guard](int i) { guard([&] { VideoEdit1Complete(i); }); });
    connect(runner, &JobWorker::asked, this,
            [this, guard](int i, int icon, const QString& title, const QString& text, int buttons, int defaultButton) {
        guard([&] { askForSlot(i, icon, title, text, buttons, defaultButton); });
    });
    connect(runner, &JobWorker::finished, this,
            [this, guard](int i, const JobOutcome& outcome) { guard([&] { jobFinished(i, outcome); }); });
    connect(runner, &JobWorker::stalled, this, [this, guard](int i) { guard([&] { jobStalled(i); }); });
    slot->thread->start();
    m_slots.push_back(std::move(slot));
    return *m_slots.back();
}

void ConversionDriver::startNextJobs()
{
    for (int index = 0; index < m_filesAtOnce && index < int(m_slots.size()); ++index) {
        if (!m_state.converting || m_state.stopping || m_pendingRows.empty())
            return;
        Slot& slot = *m_slots[std::size_t(index)];
        if (slot.row >= 0)
            continue;
        const int row = m_pendingRows.front();
        m_pendingRows.pop_front();
        startJob(slot, index, row);
    }
}

void ConversionDriver::startJob(Slot& slot, int index, int row)
{
    slot.row = row;
    slot.singlePass = true;
    slot.waitWindowArmed = false;
    slot.percent = -1;
    slot.planned = planRow(row, index);
    m_state.outputExt = jobOutputExtension(slot.planned.format);
    m_state.convertingRow = row;
    JobWorker* runner = slot.runner;
    const WorkerJob job{slot.planned, m_settings};
    QMetaObject::invokeMethod(
        runner, [runner, job] { runner->run(job); }, Qt::QueuedConnection);
}

// The name is claimed in the folder, so that no other job takes it, of this window or any other
// program writing there; the claim goes when the job has ended.
PlannedJob ConversionDriver::planRow(int row, int index)
{
    const Timerec& job = m_state.jobTable[std::size_t(row)];
    JobInput input;
    input.source = job.sourcePath;
    input.caption = fileCaption(QFileInfo(job.sourcePath).fileName());
    input.marks = SpanMarks{beginSeconds(job), endSeconds(job)};
    input.format = m_settings->format;
    input.outputFolder = m_state.settings.outputFolder;
    input.temporaryAvi = temporaryAviPath(index);
    input.output = m_reservation.reserve(withSeparator(input.outputFolder), input.caption,
                                         jobOutputExtension(input.format));
    // An empty name: every one is taken, and the plan says so.
    return planJob(input, [](const QString&) { return true; });
}

// The engine road shows the job once its format is set up; the file-server road before its copy.
void ConversionDriver::jobStarting(int index, JobRoad road)
{
    Slot& slot = *m_slots[std::size_t(index)];
    m_estimate.startJob(batchIndex(slot.row));
    reportJobProgress(slot, 0);
    m_services.jobList.repaintRows();
    // From here the job's engine may report before the driver hears that it started.
    slot.engineRunning = road == JobRoad::Engine && !m_state.stopping;
    if (road == JobRoad::Engine)
        prepareEngine();
    else
        setStatus(slot.row, JobStatus::Converting);
}

void ConversionDriver::firstPassStarting(int index)
{
    Slot& slot = *m_slots[std::size_t(index)];
    slot.singlePass = false;
    slot.waitWindowArmed = false;
    slot.engineRunning = !m_state.stopping;
    m_tempAvi = slot.planned.temporaryAvi;
    m_services.jobList.repaintRows();
    prepareEngine();
}

void ConversionDriver::engineStarted(int index, bool started)
{
    Slot& slot = *m_slots[std::size_t(index)];
    slot.engineRunning = started && !m_state.stopping;
    setStatus(slot.row, JobStatus::Converting);
    if (m_state.stopping)
        m_services.jobList.showStopping(slot.row);
    // The engine may have reported before the driver heard that it started.
    else if (several())
        m_services.jobList.showConvertingPercent(slot.row, std::max(slot.percent, 0));
}

void ConversionDriver::firstPassEnded(int)
{
    if (!several())
        m_services.showProgress(kBetweenPasses);
}

// The bar follows the reader's frame position; the second of two passes fills its second half.
void ConversionDriver::copyMoved(int index, int pass, int position, int lastFrame)
{
    Slot& slot = *m_slots[std::size_t(index)];
    const int progress = CopyPass(pass) == CopyPass::Whole ? MulDiv(position, kProgressFull, lastFrame)
                                                           : kHalfScale + MulDiv(position, kHalfScale, lastFrame);
    showJobProgress(slot, progress);
    reportJobProgress(slot, double(progress) / kProgressFull);
}

// The preview shares nothing with the jobs' engines but its place on the window.
void ConversionDriver::prepareEngine()
{
    if (QWidget* window = m_services.videoEdit.previewSurface())
        window->hide();
}

void ConversionDriver::askForSlot(int index, int icon, const QString& title, const QString& text, int buttons,
                                  int defaultButton)
{
    const Dialogs::Button answer = m_services.dialogs.messageBox(Dialogs::Icon(icon), title, text, buttons,
                                                                 Dialogs::Button(defaultButton));
    JobWorker* runner = m_slots[std::size_t(index)]->runner;
    QMetaObject::invokeMethod(
        runner, [runner, answer] { runner->answer(int(answer)); }, Qt::QueuedConnection);
}

// The worker waits for the question about the source before it gives the pass up.
void ConversionDriver::jobStalled(int index)
{
    Slot& slot = *m_slots[std::size_t(index)];
    if (slot.row >= 0 && !m_state.stopping) {
        slot.engineRunning = false;
        offerDecoderDownload(slot.row);
    }
    JobWorker* runner = slot.runner;
    QMetaObject::invokeMethod(
        runner, [runner] { runner->answer(0); }, Qt::QueuedConnection);
}

void ConversionDriver::jobFinished(int index, const JobOutcome& outcome)
{
    Slot& slot = *m_slots[std::size_t(index)];
    if (slot.row < 0)
        return;
    slot.engineRunning = false;
    const int row = slot.row;
    slot.row = -1;
    m_reservation.release(slot.planned.output);
    if (outcome.kind == FailureKind::ProfileMissing) {
        m_services.dialogs.messageBox(Dialogs::Icon::Information, tr("Information"),
                                      tr("WMA settings error. Please click settings window to reset."),
                                      int(Dialogs::Button::Ok), Dialogs::Button::Ok);
        m_profileMissing = true;
        stopConversion();
    } else {
        endJob(slot, row, outcome);
    }
    startNextJobs();
    if (m_state.converting && !anyJobRunning())
        endBatch();
}

// The batch stays converting, and says it is stopping, until its last job has wound down: each
// ends once its engine has finished or removed its file.
void ConversionDriver::stopConversion()
{
    if (m_state.previewActive && !m_state.closing)
        return;
    bool jobsRunning = false;
    for (const auto& slot : m_slots) {
        if (slot->row < 0)
            continue;
        jobsRunning = true;
        slot->engineRunning = false;
        JobWorker* runner = slot->runner;
        QMetaObject::invokeMethod(
            runner, [runner] { runner->stop(); }, Qt::QueuedConnection);
        m_services.jobList.showStopping(slot->row);
    }
    if (!jobsRunning)
        m_services.videoEdit.StopConvert();
    m_pendingRows.clear();
    m_services.showProgress(0);
    if (!m_state.converting || m_state.stopping)
        return;
    m_state.stopping = true;
    if (jobsRunning)
        emit batchStopping();
    else
        endBatch();
}

// Said once per batch, with every failed file and its reason in the box's details.
void ConversionDriver::reportFailures()
{
    if (m_summary.failed == 0)
        return;
    const int ran = m_summary.converted + m_summary.keptShorter + m_summary.failed;
    const QString text = ran == 1 ? tr("The file could not be converted.")
                                  : tr("%1 of %n file(s) could not be converted.", nullptr, ran).arg(m_summary.failed);
    m_services.dialogs.messageBox(Dialogs::Icon::Warning, tr("Information"), text, int(Dialogs::Button::Ok),
                                  Dialogs::Button::Ok,
                                  Dialogs::Extras{tr("Point at a \"Failed\" row to see its reason."),
                                                  m_summary.failures.join(QLatin1Char('\n'))});
}

// A batch that found no WMA profile ends where it stood, without its summary.
void ConversionDriver::endBatch()
{
    m_summary.stopped = m_state.stopping || m_profileMissing;
    m_state.converting = false;
    m_state.stopping = false;
    if (m_profileMissing) {
        emit batchEnded(m_summary);
        return;
    }
    m_services.showProgress(0);
    m_services.jobList.repaintRows();
    // The status line and the desktop's notice come before the summary box waits for the user. A
    // batch that the window's close stopped ends without either box: the window closes.
    emit batchEnded(m_summary);
    const auto& ini = m_state.settings.settingsIni;
    if (!ini || m_state.closing)
        return;
    reportFailures();
    if (readSetting(*ini, key::VideoOpen))
        m_services.dialogs.openPath(m_state.settings.outputFolder);
}

void ConversionDriver::reportJobProgress(Slot& slot, double fraction)
{
    if (!m_state.converting || m_state.stopping)
        return;
    m_estimate.setJobProgress(batchIndex(slot.row), std::isfinite(fraction) ? fraction : 0.0);
    const int percent = std::clamp(int(fraction * 100), 0, 100);
    if (several() && percent != slot.percent && m_services.jobList.status(slot.row) == JobStatus::Converting)
        m_services.jobList.showConvertingPercent(slot.row, percent);
    slot.percent = percent;
    reportPlace();
}

void ConversionDriver::reportPlace()
{
    if (!m_state.converting || m_state.stopping)
        return;
    if (several())
        m_services.showProgress(MulDiv(m_estimate.percent(), kProgressFull, 100));
    emit batchMoved(BatchPlace{m_estimate.jobNumber(), m_estimate.lastJobNumber(), m_estimate.jobCount(),
                               m_estimate.percent(), m_estimate.secondsLeft()});
}

// The place of a row in the batch's estimate.
int ConversionDriver::batchIndex(int row) const
{
    return int(std::find(m_batchRows.begin(), m_batchRows.end(), row) - m_batchRows.begin());
}

// Several files at once share the bar, which shows the batch.
void ConversionDriver::showJobProgress(Slot&, int value)
{
    if (!several())
        m_services.showProgress(value);
}

void ConversionDriver::VideoEdit1Processing(int index, double iCurPos, double iDuration)
{
    Slot& slot = *m_slots[std::size_t(index)];
    // A stopping job's row says so until it ends.
    if (slot.row < 0 || m_state.stopping)
        return;
    const int format = m_settings->format;
    if (iDuration > 0) {
        const double done = enginePassFraction(format, iCurPos, iDuration);
        reportJobProgress(slot, slot.singlePass ? done : done / 2);
    }
    // M4A jobs run the bar as a busy indicator, one unit per event.
    if (format == FormatM4a) {
        m_state.progressValue = m_state.progressValue + 1 > kProgressHeld ? 0 : m_state.progressValue + 1;
        showJobProgress(slot, m_state.progressValue);
        return;
    }
    m_state.progressValue = scaledPosition(iCurPos, iDuration, slot.singlePass ? kProgressFull : kHalfScale);
    if (reportsOnFifthScale(format)) {
        m_state.progressValue *= kFifthScaleSpeedUp;
        if (m_state.progressValue > kProgressHeld)
            m_state.progressValue = 0;
        showJobProgress(slot, m_state.progressValue);
    } else if (m_state.progressValue < kProgressFull) {
        showJobProgress(slot, m_state.progressValue);
    } else if (!several()) {
        // The job is writing its file's end: the bar holds, and the wait window may follow.
        m_state.progressValue = kProgressHeld;
        if (!slot.waitWindowArmed) {
            m_services.timer1.arm();
            slot.waitWindowArmed = true;
            m_services.showProgress(kProgressHeld);
        }
    }
}

void ConversionDriver::offerDecoderDownload(int row)
{
    const QString fileName = QFileInfo(m_state.jobTable[std::size_t(row)].sourcePath).fileName();
    const Dialogs::Button answer = m_services.dialogs.messageBox(
        Dialogs::Icon::Information, tr("Information"),
        tr("%1 can not be supported, this problem may be solved by download and install free video "
           "encode. Will you download it?")
            .arg(fileName),
        Dialogs::Button::Yes | Dialogs::Button::No, Dialogs::Button::Yes);
    if (answer == Dialogs::Button::Yes)
        m_services.dialogs.openUrl(refusalPage(IntakeRoad::AddFiles, fileExtension(fileName).toLower()));
}

void ConversionDriver::VideoEdit1Complete(int index)
{
    Slot& slot = *m_slots[std::size_t(index)];
    if (!several() || slot.waitWindowArmed)
        m_services.timer1.closeWaitWindow();
    slot.engineRunning = false;
    m_state.progressValue = 0;
}

// The row shows how the job ended; a failed job keeps its reason. A job that a stop ended before it
// made its file is interrupted, and one whose shorter file was kept is stopped, so that "Convert
// Failed and Interrupted Files" takes either again; only a whole file is finished.
void ConversionDriver::endJob(Slot& slot, int row, const JobOutcome& outcome)
{
    Timerec& job = m_state.jobTable[std::size_t(row)];
    const JobVerdict verdict = judgeOutcome(outcome, slot.planned.output);
    const bool failed = verdict.status == JobStatus::Failed;
    const bool made = verdict.status == JobStatus::Finish || verdict.status == JobStatus::Stopped;
    // A made file that is not there has no text of its own.
    const QString technical = outcome.made() ? QString() : outcome.technical;
    job.failureKind = failed ? verdict.kind : FailureKind::None;
    job.failureReason = !failed ? QString() : technical.isEmpty() ? failureKindName(verdict.kind) : technical;
    job.outputPath = made ? slot.planned.output : QString();
    const QString words = failed ? userFailureText(verdict.kind, technical) : outcome.note;
    m_services.jobList.setStatus(row, verdict.status, words);
    m_estimate.endJob(batchIndex(row));
    if (verdict.status == JobStatus::Stopped) {
        ++m_summary.keptShorter;
    } else if (made) {
        ++m_summary.converted;
    } else if (failed) {
        ++m_summary.failed;
        m_summary.failures.append(QFileInfo(job.sourcePath).fileName() + QStringLiteral(": ") + words);
    }
    reportPlace();
}

void ConversionDriver::setStatus(int row, JobStatus status)
{
    m_services.jobList.setStatus(row, status);
}

} // namespace kdo
