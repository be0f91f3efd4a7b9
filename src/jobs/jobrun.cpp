#include "jobs/jobrun.h"

#include "engine/videoedit.h"
#include "jobs/failuretext.h"
#include "jobs/jobplan.h"
#include "core/formatsetup.h"
#include "platform/activitylog.h"
#include "platform/filenames.h"
#include "platform/partialfiles.h"
#include "settings/outputformats.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace kdo {

namespace {

// Why a planned job cannot start, in English as the saved job list keeps it.
QString problemText(FailureKind problem)
{
    return problem == FailureKind::EmptySpan ? QStringLiteral("The end mark is not after the begin mark.")
                                             : QStringLiteral("No free output file name is left in the output folder.");
}

// A refused or failed engine job whose engine named no kind still failed.
FailureKind engineFailure(const DVideoEdit& engine)
{
    const FailureKind kind = engine.lastJobFailure();
    return kind == FailureKind::None ? FailureKind::Unknown : kind;
}

// A kept file whose read-back length falls this short of its span was cut short by the stop.
constexpr double kWholeSpanSlack = 0.1;

class JobRun {
public:
    JobRun(const PlannedJob& planned, const JobParts& parts, JobEvents& events)
        : m_planned(planned)
        , m_parts(parts)
        , m_events(events)
    {
    }

    JobOutcome run()
    {
        const JobOutcome outcome = m_planned.road == JobRoad::FileServer ? runFileServer() : runEngine();
        return outcome.made() ? confirmMade(outcome) : outcome;
    }

    // What the job made of its source, as far as it got; empty when it started nothing. After a
    // first pass the source's picture is the one the engine read, not the temporary AVI's.
    const PlanFacts& facts() const { return m_facts; }

private:
    JobOutcome runEngine()
    {
        m_parts.setup.applyFormatSettings(m_planned.source);
        m_events.jobStarting(m_planned);
        if (m_planned.format == FormatWma && !selectWmaProfile(m_parts.engine, m_parts.ini, m_parts.wmaFormats))
            return {FailureKind::ProfileMissing, {}, false};
        if (m_planned.problem == FailureKind::None && m_events.stopped())
            return stoppedBeforeAFile();
        const bool started = m_planned.problem == FailureKind::None
                          && startEngineConversion(m_parts.engine, m_parts.ini, m_planned.format, m_planned.engine);
        const EngineWait end = m_events.engineStarted(started);
        if (!started)
            m_parts.engine.StopConvert();
        else
            m_facts = m_parts.engine.lastJobPlan();
        if (m_planned.problem != FailureKind::None)
            return {m_planned.problem, problemText(m_planned.problem), false};
        return engineOutcome(started, end, m_planned.output);
    }

    // The wait has ended with the engine's own end, so whatever it wrote is complete.
    JobOutcome engineOutcome(bool started, EngineWait end, const QString& output)
    {
        if (!started)
            return {engineFailure(m_parts.engine), m_parts.engine.lastJobError(), false};
        if (end == EngineWait::Stalled) {
            removeFile(output);
            return {FailureKind::Stalled, {}, false};
        }
        const bool stopped = end == EngineWait::Stopped;
        if (m_parts.engine.lastJobSucceeded())
            return {FailureKind::None, {}, stopped};
        // A pass that a stop ended without a file is interrupted, whatever call the stop broke off.
        if (stopped)
            return {FailureKind::Stopped, m_parts.engine.lastJobError(), true};
        return {engineFailure(m_parts.engine), m_parts.engine.lastJobError(), false};
    }

    static JobOutcome stoppedBeforeAFile() { return {FailureKind::Stopped, {}, true}; }

    JobOutcome runFileServer()
    {
        m_events.jobStarting(m_planned);
        if (m_planned.problem != FailureKind::None)
            return {m_planned.problem, problemText(m_planned.problem), false};
        if (m_events.stopped())
            return stoppedBeforeAFile();
        TranscodeResult result = copy(m_planned.source, m_planned.marks, CopyPass::Whole);
        // A failed output (full disk, unwritable folder) would fail the same way after a first pass.
        if (result.outcome == Transcode::SourceFailed && !m_events.stopped())
            return runTwoPasses();
        return copyOutcome(result);
    }

    // The temporary AVI holds only the span, so the second pass copies it whole.
    JobOutcome runTwoPasses()
    {
        const JobOutcome first = makeTemporaryAvi();
        JobOutcome outcome = first;
        if (first.made()) {
            outcome = copyOutcome(copy(m_planned.temporaryAvi, std::nullopt, CopyPass::Second));
            m_facts.sourceWidth = m_firstPass.sourceWidth;
            m_facts.sourceHeight = m_firstPass.sourceHeight;
            m_facts.pictureFilters = m_firstPass.pictureFilters;
        }
        QFile::remove(m_planned.temporaryAvi);
        return outcome;
    }

    // The engine never writes over a file: a copy left by an earlier run goes first, with the
    // partial files of killed writers.
    JobOutcome makeTemporaryAvi()
    {
        const QString folder = QFileInfo(m_planned.temporaryAvi).absolutePath();
        QDir().mkpath(folder);
        removeStalePartials(folder);
        m_parts.setup.applyTemporaryAviSettings(m_planned.source);
        QFile::remove(m_planned.temporaryAvi);
        m_events.firstPassStarting();
        DVideoEdit& engine = m_parts.engine;
        engine.ClearClips();
        engine.AddVideoClip(m_planned.source, m_planned.engine.begin, m_planned.engine.end, 0);
        engine.AddAudioClip(m_planned.source, m_planned.engine.begin, m_planned.engine.end);
        const bool started = engine.ConvertToFile(m_planned.temporaryAvi);
        const EngineWait end = m_events.engineStarted(started);
        if (!started)
            engine.StopConvert();
        if (started)
            m_firstPass = engine.lastJobPlan();
        m_events.firstPassEnded();
        // A stop during the first pass leaves no output: the job did not make its file.
        if (started && end == EngineWait::Stopped)
            return stoppedBeforeAFile();
        return engineOutcome(started, end, m_planned.temporaryAvi);
    }

    TranscodeResult copy(const QString& source, const std::optional<SpanMarks>& marks, CopyPass pass)
    {
        return transcodeThroughFileServer(
            {m_parts.reader, m_parts.writer, m_parts.setup}, source, m_planned.output, marks,
            [this] { return m_events.beforeRound(); },
            [this, pass](int position, int lastFrame) { m_events.copyMoved(pass, position, lastFrame); }, &m_facts);
    }

    // A copy that a stop ended has finished its shorter file; one that reached the span's end is
    // whole, whenever the stop came.
    JobOutcome copyOutcome(const TranscodeResult& result) const
    {
        const bool stopped = m_events.stopped();
        if (result.outcome == Transcode::Done)
            return {FailureKind::None, {}, result.cutShort};
        if (stopped && !fileExists(m_planned.output))
            return {FailureKind::Stopped, result.reason, true};
        return {result.kind == FailureKind::None ? FailureKind::Unknown : result.kind, result.reason, stopped};
    }

    // A made file is under its final name, or the job failed; a file a stop kept is read back for
    // its length (a stop that came after the last frame left a whole file), and one that reads as
    // nothing is no file.
    JobOutcome confirmMade(JobOutcome outcome) const
    {
        const QString& output = m_planned.output;
        const FileStatus file = fileStatus(output);
        if (!file.isFile || file.size == 0)
            return {FailureKind::OutputMissing,
                    QStringLiteral("the engine reported \"%1\" made, but it is not there").arg(output),
                    outcome.stopped};
        if (!outcome.stopped)
            return outcome;
        outcome.seconds = m_parts.engine.GetFileDuration(output);
        if (!(outcome.seconds > 0)) {
            removeFile(output);
            return stoppedBeforeAFile();
        }
        if (const double span = spanSeconds(); span > 0 && outcome.seconds >= span - kWholeSpanSlack)
            outcome.stopped = false;
        return outcome;
    }

    // The seconds of source the job converts; an unset end mark is the source's end.
    double spanSeconds() const
    {
        const EngineJob& span = m_planned.engine;
        const double end = std::isfinite(span.end) ? span.end : m_parts.engine.GetFileDuration(m_planned.source);
        return end - span.begin;
    }

    const PlannedJob& m_planned;
    const JobParts& m_parts;
    JobEvents& m_events;
    PlanFacts m_facts;
    PlanFacts m_firstPass; // the engine's pass from the source into the temporary AVI
};

void log(const JobParts& parts, const QString& line)
{
    if (parts.log)
        parts.log->write(line);
}

QString outcomeLine(const JobOutcome& outcome, qint64 milliseconds)
{
    const QString seconds = QString::number(double(milliseconds) / 1000, 'f', 1);
    if (outcome.keptShorter())
        return QStringLiteral("outcome: made (stopped, %1 s kept) in %2 s")
            .arg(QString::number(outcome.seconds, 'f', 2), seconds);
    if (outcome.made())
        return QStringLiteral("outcome: made in %1 s").arg(seconds);
    return QStringLiteral("outcome: failed, %1 in %2 s%3")
        .arg(failureKindName(outcome.kind), seconds,
             outcome.technical.isEmpty() ? QString() : QStringLiteral(": ") + outcome.technical);
}

} // namespace

JobOutcome runJob(const PlannedJob& planned, const JobParts& parts, JobEvents& events)
{
    // Every line of the job, libav's from the engine's threads included, carries its source.
    std::optional<ActivityLog::JobScope> jobScope;
    if (parts.log)
        jobScope.emplace(*parts.log, planned.source);
    parts.engine.logJobsTo(parts.log);
    QElapsedTimer clock;
    clock.start();
    log(parts, describeJob(planned));
    JobRun run(planned, parts, events);
    JobOutcome outcome = run.run();
    if (const QString plan = describePlan(run.facts()); !plan.isEmpty())
        log(parts, plan);
    // Streams the output format cannot hold (a picture subtitle in WebM, say) are left out, and
    // damaged sound is replaced by silence, not failed: the log and the row say so.
    if (planned.road == JobRoad::Engine && outcome.made() && !parts.engine.lastJobNote().isEmpty()) {
        outcome.note = parts.engine.lastJobNote();
        log(parts, QStringLiteral("left out: ") + outcome.note);
    }
    log(parts, outcomeLine(outcome, clock.elapsed()));
    return outcome;
}

} // namespace kdo
