/*
 * Runs the batch's sources on a fixed set of JobWorker objects, each on its own thread, while the
 * runner's own thread waits in a local event loop. Sources wait in a queue; startNext takes the
 * next one, prepares its folder and name (ending it at once as skipped or failed when that cannot
 * be done) and queues the job on a free worker. The worker's finished signal comes back to
 * jobFinished, which reports the outcome, releases the reserved name and starts the next source.
 * Every source gets an entry in m_jobs whose index is its id, and endJob reports each entry once.
 * Progress weighs each job by the seconds of its span.
 */
#include "batch/batchrunner.h"

#include "batch/batchreport.h"
#include "batch/batchjobs.h"
#include "batch/outputmanifest.h"
#include "core/intakerules.h"
#include "core/outputnames.h"
#include "core/progressscale.h"
#include "jobs/jobplan.h"
#include "platform/filenames.h"
#include "platform/partialfiles.h"
#include "platform/paths.h"
#include "settings/outputformats.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace kdo {

namespace {

// The updating line is drawn at most this often.
constexpr qint64 kDrawInterval = 250;
// The time left is shown once the batch has run this long.
constexpr qint64 kEstimateAfter = 3000;

OutputOrigin originOf(const BatchJob& job, int format)
{
    // The source, format and span together identify what made an output; writeManifest stores this
    // beside a kept file and outputMatch compares against it.
    return {job.source, format, job.begin, job.end};
}

double spanSeconds(double sourceSeconds, const std::optional<double>& begin, const std::optional<double>& end)
{
    // Source 100 s, begin 10, end 150: last is 100 and the span 90; a begin past the source's end
    // gives 0, never a negative weight.
    const double last = end ? std::min(*end, sourceSeconds) : sourceSeconds;
    return std::max(0.0, last - begin.value_or(0.0));
}

} // namespace

BatchRunner::BatchRunner(const BatchSettings& settings, int workers, BatchReport& report, JobLog log,
                         JobEnginesFactory makeEngines)
    : m_settings(settings)
    , m_jobSettings(batchJobSettings(settings))
    , m_report(report)
{
    // One policy, built once, is shared by every worker.
    const WorkerPolicy policy = batchWorkerPolicy(settings, std::move(makeEngines));
    for (int i = 0; i < workers; ++i) {
        auto worker = std::make_unique<Worker>();
        worker->thread = new QThread(this);
        worker->worker = std::make_unique<JobWorker>(i, policy, log);
        worker->worker->moveToThread(worker->thread);
        // The raw pointers the lambdas capture stay valid because each Worker lives behind a
        // unique_ptr, whose target does not move when m_workers grows.
        Worker* place = worker.get();
        JobWorker* w = worker->worker.get();
        // The runner is the context object, so these lambdas run on the runner's thread, not on
        // the worker's thread that emits.
        connect(w, &JobWorker::finished, this,
                [this, place](int, const JobOutcome& outcome, bool stopped) { jobFinished(*place, outcome, stopped); });
        // Engine progress during the first of two passes is scaled to half of the job; planJob
        // sets the share back to 1 for each new job.
        connect(w, &JobWorker::firstPassBegan, this, [place] { place->passShare = 0.5; });
        connect(w, &JobWorker::processing, this,
                [this, place](int, double position, double duration) { engineProgressed(*place, position, duration); });
        connect(w, &JobWorker::copyAdvanced, this, [this, place](int, int pass, int position, int lastFrame) {
            copyProgressed(*place, pass, position, lastFrame);
        });
        connect(w, &JobWorker::warned, this, [this](const QString& text) { m_report.warning(text); });
        // Started only once every connection is made, so no signal can be lost.
        worker->thread->start();
        m_workers.push_back(std::move(worker));
    }
}

// The workers' engines end on their threads, and their temporary folders go.
BatchRunner::~BatchRunner()
{
    for (const auto& worker : m_workers) {
        JobWorker* w = worker->worker.get();
        // The blocking call runs shutdown on the worker's thread and waits for it, so it must be
        // made from the runner's thread; only then is the thread asked to quit and waited for.
        QMetaObject::invokeMethod(
            w, [w] { w->shutdown(); }, Qt::BlockingQueuedConnection);
        worker->thread->quit();
        worker->thread->wait();
    }
}

void BatchRunner::run(const Plan& plan, const std::vector<BatchSource>& sources)
{
    m_plan = plan;
    m_pending.assign(sources.begin(), sources.end());
    // The total weight is the sum of every source's span; showProgress divides the finished share
    // by it.
    for (const BatchSource& source : sources)
        m_totalWeight += spanSeconds(source.seconds, plan.begin, plan.end);
    m_clock.start();
    m_lastDrawn.start();
    // A stop that arrived before run had no queue to empty then, so the sources are stopped here.
    if (m_stopping)
        stopPending();
    QEventLoop loop;
    m_loop = &loop;
    for (const auto& worker : m_workers)
        startNext(*worker);
    // startNext quits the loop only while it runs; when no worker was given a job, exec would
    // never return, so it is not entered.
    if (!idle())
        loop.exec();
    // Cleared so a later stop or finished signal does not quit a loop that has ended.
    m_loop = nullptr;
    m_report.finish();
}

void BatchRunner::stop()
{
    if (m_stopping)
        return;
    m_stopping = true;
    stopPending();
    for (const auto& worker : m_workers) {
        JobWorker* w = worker->worker.get();
        QMetaObject::invokeMethod(
            w, [w] { w->stop(); }, Qt::QueuedConnection);
    }
    // Unless stopped files are kept, running jobs are reported as stopped at once; jobFinished
    // later removes their files and, seeing them reported, does not report them again.
    if (!m_plan.keepStopped)
        for (Running& running : m_jobs)
            if (!running.reported)
                reportStopped(running);
    // With workers still busy, the last jobFinished quits the loop through startNext, which starts
    // nothing once stopping.
    if (m_loop && idle())
        m_loop->quit();
}

// The sources no job was started for end as stopped, without an output.
void BatchRunner::stopPending()
{
    while (!m_pending.empty()) {
        // Copied before pop_front, which would destroy the front element.
        const BatchSource source = m_pending.front();
        m_pending.pop_front();
        // Each never-started source still gets an entry and an id, so the counts cover every
        // source.
        reportStopped(addJob(source));
    }
}

BatchRunner::Running& BatchRunner::addJob(const BatchSource& source)
{
    Running running;
    // The id is the entry's index in m_jobs; the output name stays empty until prepareOutput
    // reserves one.
    running.job = BatchJob{int(m_jobs.size()), source.path, {}, m_plan.begin, m_plan.end};
    running.weight = spanSeconds(source.seconds, m_plan.begin, m_plan.end);
    m_jobs.push_back(running);
    return m_jobs.back();
}

void BatchRunner::reportStopped(Running& running)
{
    BatchJobOutcome outcome;
    outcome.id = running.job.id;
    outcome.status = BatchJobOutcome::Status::Stopped;
    endJob(outcome);
}

bool BatchRunner::idle() const
{
    return std::none_of(m_workers.begin(), m_workers.end(), [](const auto& worker) { return worker->busy; });
}

// Skipped sources and those without an output name end here; the next one with a name goes to the worker.
void BatchRunner::startNext(Worker& worker)
{
    // Sources that end during preparation do not occupy the worker; the loop moves on to the next
    // one.
    while (!m_stopping && !m_pending.empty()) {
        const BatchSource source = m_pending.front();
        m_pending.pop_front();
        if (!prepareOutput(addJob(source)))
            continue;
        worker.busy = true;
        JobWorker* w = worker.worker.get();
        // m_jobs.back() is the entry addJob just made for this source.
        const WorkerJob job = planJob(worker, m_jobs.back().job);
        // Queued so that run executes on the worker's own thread; the job is captured by value.
        QMetaObject::invokeMethod(
            w, [w, job] { w->run(job); }, Qt::QueuedConnection);
        return;
    }
    if (m_loop && idle())
        m_loop->quit();
}

bool BatchRunner::prepareOutput(Running& running)
{
    const QString ext = QString::fromLatin1(outputFormatInfo(m_settings.format)->extension);
    const QString caption = fileCaption(QFileInfo(running.job.source).fileName());
    BatchJobOutcome outcome;
    outcome.id = running.job.id;
    const QString folder = outputFolderOf(running.job.source);
    // An empty folder means the source lies outside the mirror root.
    if (folder.isEmpty()) {
        outcome.kind = FailureKind::OutputNotWritable;
        outcome.reason = QStringLiteral("The source is not in the --mirror-tree folder %1.")
                             .arg(QDir::toNativeSeparators(displayFileName(m_plan.mirrorRoot)));
        endJob(outcome);
        return false;
    }
    if (!prepareFolder(folder)) {
        outcome.kind = FailureKind::OutputNotWritable;
        outcome.reason = QStringLiteral("The output folder %1 cannot be created.")
                             .arg(QDir::toNativeSeparators(displayFileName(folder)));
        endJob(outcome);
        return false;
    }
    // The check comes before a name is reserved, so a skipped source never holds a name.
    if (m_plan.skipExisting) {
        QStringList incomplete;
        running.existing = completeOutput(folder, caption, ext, running, incomplete);
        if (!running.existing.isEmpty()) {
            outcome.status = BatchJobOutcome::Status::Skipped;
            outcome.reason = QStringLiteral("Its output is already in the output folder.");
            endJob(outcome);
            return false;
        }
        // Earlier outputs that were found but not whole are only noted; endJob makes the note the
        // converted record's reason.
        if (!incomplete.isEmpty())
            running.note = QStringLiteral("converted again: the earlier output %1 is not whole (it does not last the "
                                          "span to convert, is cut short or changed since)")
                               .arg(QDir::toNativeSeparators(displayFileName(incomplete.join(QStringLiteral(", ")))));
    }
    // The reservation holds the name until jobFinished releases it, so two jobs writing to one
    // folder cannot take the same name.
    running.job.output = m_reservation.reserve(folder, caption, ext);
    if (running.job.output.isEmpty()) {
        outcome.kind = FailureKind::NoFreeName;
        outcome.reason = QStringLiteral("No free output file name is left in the output folder.");
        endJob(outcome);
        return false;
    }
    return true;
}

// The output folder, or with a mirror root the source's folder below it in the output folder;
// empty for a source outside the root.
QString BatchRunner::outputFolderOf(const QString& source) const
{
    if (m_plan.mirrorRoot.isEmpty())
        return m_plan.outputFolder;
    // Mirror root /in/ and source /in/a/b.avi give "a", so the folder is the output folder
    // followed by "a/".
    const QString relative = QDir(m_plan.mirrorRoot).relativeFilePath(QFileInfo(source).absolutePath());
    if (relative == QLatin1String("."))
        return m_plan.outputFolder;
    // A path climbing out of the root, or an absolute one when no relative path joins the two,
    // means the source is outside it.
    if (relative.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(relative))
        return {};
    return m_plan.outputFolder + relative + QLatin1Char('/');
}

// Made once per batch; what killed processes left there (partial files, name claims) is cleared.
bool BatchRunner::prepareFolder(const QString& folder)
{
    if (m_preparedFolders.contains(folder))
        return true;
    // A nonzero result from makeFolderPath is taken as failure.
    if (makeFolderPath(folder) != 0)
        return false;
    // Cleared only the first time this batch prepares the folder, before any of its own jobs write
    // there, so its own partial files are never removed.
    removeStalePartials(folder);
    OutputReservation::removeStaleClaims(folder);
    m_preparedFolders.insert(folder);
    return true;
}

QString BatchRunner::completeOutput(const QString& folder, const QString& caption, const QString& ext,
                                    const Running& running, QStringList& incomplete) const
{
    constexpr double kTolerance = 1.0;
    const OutputOrigin origin = originOf(running.job, m_settings.format);
    QString complete;
    // Every name the job could have had, in the order they are given out.
    freeOutputName(folder, caption, ext, [&](const QString& name) {
        // Once a complete output is found, the later names are not examined.
        if (!complete.isEmpty() || !fileExists(name))
            return true;
        const OutputMatch match = outputMatch(name, origin);
        // A file whose match is Other counts as neither complete nor incomplete.
        if (match == OutputMatch::Other)
            return true;
        // Without a measuring function the seconds are 0, so a job with a span longer than a
        // second is never taken as done.
        const double seconds = m_plan.outputSeconds ? m_plan.outputSeconds(name) : 0.0;
        // Span 90 s and a file of 89.4 s differ by 0.6, within the tolerance; a file of 88.5 s is
        // listed as incomplete.
        if (match == OutputMatch::Same && std::abs(seconds - running.weight) <= kTolerance
            && (!m_plan.outputWhole || m_plan.outputWhole(name)))
            complete = name;
        else
            incomplete << name;
        return true;
    });
    return complete;
}

void BatchRunner::recordOrigin(const Running& running, BatchJobOutcome::Status status)
{
    // Only a file that stays gets a manifest: a converted one, or a stopped one under
    // --keep-stopped.
    const bool stays = status == BatchJobOutcome::Status::Converted
                    || (status == BatchJobOutcome::Status::Stopped && m_plan.keepStopped);
    if (!stays || running.job.output.isEmpty() || !fileExists(running.job.output))
        return;
    if (!writeManifest(running.job.output, originOf(running.job, m_settings.format)))
        m_report.warning(QStringLiteral("which source made %1 cannot be recorded beside it; --skip-existing will not "
                                        "take it for done")
                             .arg(QDir::toNativeSeparators(displayFileName(running.job.output))));
}

// The runner has reserved the output's name; the plan keeps it.
WorkerJob BatchRunner::planJob(Worker& worker, const BatchJob& job)
{
    // The job id ties the worker's progress signals to this job; the share resets to the whole
    // job, and the clock times it.
    worker.jobId = job.id;
    worker.passShare = 1;
    worker.clock.start();
    JobInput input;
    input.source = job.source;
    input.marks = SpanMarks{job.begin, job.end};
    input.format = m_settings.format;
    input.outputFolder = QFileInfo(job.output).absolutePath();
    input.output = job.output;
    // Formats on the FileServer road are given a temporary AVI path in the worker's own folder.
    if (outputFormatInfo(m_settings.format)->road == FormatRoad::FileServer)
        input.temporaryAvi = temporaryAvi(worker);
    return {kdo::planJob(input, [](const QString& name) { return fileExists(name); }), m_jobSettings};
}

// The temporary AVI of a worker, in a folder of its own under the program's temporary folder.
QString BatchRunner::temporaryAvi(Worker& worker)
{
    // Made once per worker and reused by its later jobs; the QTemporaryDir removes the folder when
    // it is destroyed.
    if (!worker.temporaryFolder) {
        QDir().mkpath(tempFolder());
        worker.temporaryFolder = std::make_unique<QTemporaryDir>(tempFolder() + QStringLiteral("/batch-XXXXXX"));
    }
    return worker.temporaryFolder->filePath(QStringLiteral("temp.avi"));
}

// A job reported when the stop came has its file removed now that the worker is done with it.
void BatchRunner::jobFinished(Worker& worker, const JobOutcome& result, bool stopped)
{
    // Marked free before startNext, which may hand this worker the next source.
    worker.busy = false;
    Running& running = m_jobs[std::size_t(worker.jobId)];
    BatchJobOutcome outcome = batchOutcome(worker.jobId, result, running.job.output, stopped);
    outcome.seconds = double(worker.clock.elapsed()) / 1000;
    // A job counts as stopped when stop already reported it or when the worker says it stopped.
    const bool ended = running.reported || outcome.status == BatchJobOutcome::Status::Stopped;
    if (ended && !m_plan.keepStopped)
        removeFile(running.job.output);
    // A job reported by stop is recorded as stopped even if the worker finished it, so its file
    // gets a manifest only under --keep-stopped.
    recordOrigin(running, ended ? BatchJobOutcome::Status::Stopped : outcome.status);
    if (!running.reported)
        endJob(outcome);
    // Released after the file is removed or recorded, so the name can go to a later job.
    m_reservation.release(running.job.output);
    // Under a stop nothing new starts, and startNext quits the loop once every worker is free.
    startNext(worker);
}

// Reports the job's outcome, once.
void BatchRunner::endJob(const BatchJobOutcome& outcome)
{
    Running& running = m_jobs[std::size_t(outcome.id)];
    running.reported = true;
    ++m_finished;
    // The job's weight moves into the finished total and its fraction is zeroed, so showProgress
    // does not count it twice.
    running.fraction = 0;
    m_doneWeight += running.weight;
    BatchJobOutcome said = outcome;
    // The reason of a converted job is replaced by the note, which stays empty unless an earlier
    // output was found not whole.
    if (said.status == BatchJobOutcome::Status::Converted)
        said.reason = running.note;
    m_report.jobEnded(running.job.source, reportedOutput(running, said.status), said);
    // Drawn at once, without waiting out the interval, so every finished job shows.
    showProgress(true);
}

// The file a record names: the job's own when it is there to stay, or the earlier output a skip
// found; never a name the job did not make, nor a stopped job's file that is to be removed.
QString BatchRunner::reportedOutput(const Running& running, BatchJobOutcome::Status status) const
{
    // A name the job was given but never wrote counts as no output.
    const bool made = !running.job.output.isEmpty() && fileExists(running.job.output);
    switch (status) {
    case BatchJobOutcome::Status::Converted:
        return made ? running.job.output : QString();
    case BatchJobOutcome::Status::Stopped:
        return made && m_plan.keepStopped ? running.job.output : QString();
    case BatchJobOutcome::Status::Skipped:
        return running.existing;
    case BatchJobOutcome::Status::Failed:
    case BatchJobOutcome::Status::Refused:
        break;
    }
    return {};
}

void BatchRunner::engineProgressed(const Worker& worker, double position, double duration)
{
    // The engine's fraction of its pass is scaled by the pass share: halfway through a first pass
    // of two gives 0.25.
    jobProgressed(worker.jobId, worker.passShare * enginePassFraction(m_settings.format, position, duration));
}

// The second of two passes is the job's second half.
void BatchRunner::copyProgressed(const Worker& worker, int pass, int position, int lastFrame)
{
    // A last frame of 0 gives 0 instead of dividing by zero.
    const double fraction = lastFrame > 0 ? std::clamp(double(position) / lastFrame, 0.0, 1.0) : 0.0;
    // Any pass but Whole is taken as the second half: position 50 of 100 gives 0.5 + 0.5 × 0.5 =
    // 0.75.
    jobProgressed(worker.jobId, CopyPass(pass) == CopyPass::Whole ? fraction : 0.5 + 0.5 * fraction);
}

void BatchRunner::jobProgressed(int jobId, double fraction)
{
    // An id outside m_jobs, such as that of an idle worker, changes no fraction.
    if (jobId >= 0 && std::size_t(jobId) < m_jobs.size())
        m_jobs[std::size_t(jobId)].fraction = fraction;
    showProgress(false);
}

void BatchRunner::showProgress(bool now)
{
    // Progress signals redraw at most every 250 ms; a finished job passes now and always draws.
    if (!now && m_lastDrawn.elapsed() < kDrawInterval)
        return;
    m_lastDrawn.restart();
    double done = m_doneWeight;
    for (const Running& running : m_jobs)
        done += running.weight * running.fraction;
    // With a total weight of 0 the share stays 0 instead of dividing by zero.
    const double share = m_totalWeight > 0 ? std::clamp(done / m_totalWeight, 0.0, 1.0) : 0.0;
    std::optional<int> left;
    const qint64 elapsed = m_clock.elapsed();
    // After 60 s at a share of 0.25 the time left is 60 × 0.75 / 0.25 = 180 s.
    if (elapsed >= kEstimateAfter && share > 0 && share < 1)
        left = int(std::ceil(double(elapsed) / 1000 * (1 - share) / share));
    // The total counts the entries made so far and the sources still queued.
    const int total = int(m_jobs.size() + m_pending.size());
    m_report.progress(m_finished, total, int(share * 100), left);
}

} // namespace kdo
