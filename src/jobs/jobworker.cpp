#include "jobs/jobworker.h"

#include "core/formatsetup.h"
#include "core/mainstate.h"
#include "core/progressscale.h"
#include "engine/videoedit.h"
#include "jobs/jobplan.h"
#include "platform/dialogs.h"
#include "platform/muldiv.h"
#include "platform/pump.h"
#include "settings/outputformats.h"

#include <QThread>

namespace kdo {

namespace {

// Progress events that may pass at position 0 before an engine pass counts as stuck on a source it
// cannot decode.
constexpr int kStallEvents = 500;

// The format and frame-size fields as the front end showed them when the batch started. A size the
// setup falls back to is kept for the batch's later jobs; the front end keeps its own fields.
class CopiedFormatChoice final : public FormatChoice {
public:
    explicit CopiedFormatChoice(const JobSettings& settings)
        : m_format(settings.format)
        , m_width(settings.widthText)
        , m_height(settings.heightText)
    {
    }
    int selectedOutputFormat() const override { return m_format; }
    QString widthText() const override { return m_width; }
    QString heightText() const override { return m_height; }
    void setFrameSizeTexts(int width, int height) override
    {
        m_width = QString::number(width);
        m_height = QString::number(height);
    }

private:
    int m_format;
    QString m_width;
    QString m_height;
};

} // namespace

// The format setup's messages are asked by the scheduler on its own thread; the worker waits for
// the answer in its own event loop, and a stop answers with the default button.
class JobWorker::RelayedDialogs final : public Dialogs {
public:
    explicit RelayedDialogs(JobWorker& worker)
        : m_worker(worker)
    {
    }
    Button messageBox(Icon icon, const QString& title, const QString& text, Buttons buttons,
                      Button defaultButton) override
    {
        emit m_worker.asked(m_worker.m_id, int(icon), title, text, buttons, int(defaultButton));
        return m_worker.waitForAnswer() ? Button(*m_worker.m_answer) : defaultButton;
    }
    QStringList openFiles(const QString&, const QString&, const QStringList&, QPoint) override { return {}; }
    void openUrl(const QString&) override {}
    void openPath(const QString&) override {}
    void startProgram(const QString&, const QStringList&) override {}

private:
    JobWorker& m_worker;
};

// The engines and the format setup of the running batch; made on the worker's thread.
struct JobWorker::Parts {
    Parts(Dialogs& dialogs, const JobSettings& settings, std::unique_ptr<JobEngines> made)
        : engines(std::move(made))
        , choice(settings)
    {
        state.settings.settingsIni = std::make_unique<IniFile>(settings.ini);
        state.settings.keepOriginalSize = settings.keepOriginalSize;
        state.settings.outputWidth = settings.outputWidth;
        state.settings.outputHeight = settings.outputHeight;
        state.valueLists = settings.lists;
        setup = std::make_unique<FormatSetup>(state, choice,
                                              FormatSetup::Services{engines->engine(), engines->reader(),
                                                                    engines->writer(), dialogs});
    }

    std::unique_ptr<JobEngines> engines;
    MainState state;
    CopiedFormatChoice choice;
    std::unique_ptr<FormatSetup> setup;
    std::shared_ptr<const JobSettings> settings; // what the parts were made from
};

JobWorker::JobWorker(int id, WorkerPolicy policy, JobLog log)
    : m_id(id)
    , m_policy(std::move(policy))
    , m_log(std::move(log))
{
    if (m_policy.makeDialogs)
        m_dialogs = m_policy.makeDialogs([this](const QString& text) { emit warned(text); });
    else
        m_dialogs = std::make_unique<RelayedDialogs>(*this);
    qRegisterMetaType<kdo::WorkerJob>();
    qRegisterMetaType<kdo::JobOutcome>();
    qRegisterMetaType<kdo::JobRoad>();
}

JobWorker::~JobWorker() = default;

void JobWorker::run(const WorkerJob& job)
{
    m_running = true;
    m_stopped = false;
    m_stalled = false;
    m_shownPosition = -1;
    m_format = job.planned.format;
    JobOutcome outcome;
    try {
        outcome = runPlanned(job);
    } catch (const EngineError& e) {
        outcome = {e.kind(), QString::fromUtf8(e.what()), false};
    } catch (const std::exception& e) {
        outcome = {FailureKind::Unknown, QString::fromUtf8(e.what()), false};
    }
    m_running = false;
    emit finished(m_id, outcome, m_stopped);
    if (m_shutdownAfterRun)
        shutdown();
}

// The parts follow the batch: a new batch's settings make new ones, on the same engines.
void JobWorker::makeParts(const WorkerJob& job)
{
    std::unique_ptr<JobEngines> engines = m_parts ? std::move(m_parts->engines) : nullptr;
    if (!engines) {
        engines = m_policy.makeEngines(m_id);
        connect(&engines->engine(), &DVideoEdit::OnComplete, this, [this] { engineCompleted(); });
        connect(&engines->engine(), &DVideoEdit::OnProcessing, this,
                [this](double position, double duration) { engineProcessing(position, duration); });
    }
    m_parts.reset();
    m_parts = std::make_unique<Parts>(*m_dialogs, *job.settings, std::move(engines));
    m_parts->settings = job.settings;
    if (m_policy.completeSettings)
        m_policy.completeSettings(m_parts->state, *m_parts->engines);
}

// A made file's streams copied as they were are told with the outcome.
JobOutcome JobWorker::runPlanned(const WorkerJob& job)
{
    if (!m_parts || m_parts->settings != job.settings)
        makeParts(job);
    Parts& p = *m_parts;
    const JobParts parts{p.engines->engine(),
                         p.engines->reader(),
                         p.engines->writer(),
                         *p.setup,
                         p.state.settings.ini(),
                         p.state.valueLists.wmacb_format,
                         m_log};
    JobOutcome outcome = runJob(job.planned, parts, *this);
    if (outcome.made())
        outcome.kept = keptStreams(p.engines->engine().lastJobPlan());
    return outcome;
}

void JobWorker::stop()
{
    m_stopped = true;
    if (m_parts && m_running)
        m_parts->engines->engine().StopConvert();
}

void JobWorker::shutdown()
{
    if (m_running) {
        stop();
        m_shutdownAfterRun = true;
        return;
    }
    m_parts.reset();
    thread()->quit();
}

void JobWorker::answer(int button)
{
    m_answer = button;
}

// Waits in this thread's event loop for the front end's answer; false when a stop came first.
bool JobWorker::waitForAnswer()
{
    m_answer.reset();
    pumpUntil([this] { return m_answer.has_value() || m_stopped; });
    return m_answer.has_value();
}

void JobWorker::engineCompleted()
{
    m_engineDone = true;
    emit completed(m_id);
}

// An engine that keeps reporting position 0 cannot decode the source. M4A jobs report no position
// the stall could be told by.
void JobWorker::engineProcessing(double position, double duration)
{
    emit processing(m_id, position, duration);
    if (!m_running || m_stopped || m_format == FormatM4a)
        return;
    if (++m_processingEvents == kStallEvents + 1 && position == 0)
        giveUpStalled();
}

// The engine ends the pass promptly; its output is removed once it has, before finished.
void JobWorker::giveUpStalled()
{
    emit stalled(m_id);
    if (!m_policy.makeDialogs)
        waitForAnswer();
    if (m_stopped || !m_parts)
        return;
    m_stalled = true;
    m_parts->engines->engine().StopConvert();
}

void JobWorker::jobStarting(const PlannedJob& planned)
{
    if (planned.road == JobRoad::Engine)
        m_parts->engines->engine().setVideoSampleSize(24);
    emit jobBegan(m_id, planned.road);
}

void JobWorker::firstPassStarting()
{
    m_parts->engines->engine().setVideoSampleSize(24);
    emit firstPassBegan(m_id);
}

// Waits in this thread's event loop for the engine's end, which a stop or a stall brings about
// promptly: the job ends only once its file is finished or removed. A stop that came before the
// pass began reaches the engine now.
EngineWait JobWorker::engineStarted(bool started)
{
    m_engineDone = false;
    m_stalled = false;
    m_processingEvents = 0;
    emit enginePassBegan(m_id, started);
    if (!started)
        return EngineWait::Completed;
    if (m_stopped)
        m_parts->engines->engine().StopConvert();
    pumpUntil([this] { return m_engineDone; });
    if (m_stalled)
        return EngineWait::Stalled;
    return m_stopped ? EngineWait::Stopped : EngineWait::Completed;
}

void JobWorker::firstPassEnded()
{
    emit firstPassDone(m_id);
}

bool JobWorker::beforeRound()
{
    pumpMessages();
    return !m_stopped;
}

void JobWorker::copyMoved(CopyPass pass, int position, int lastFrame)
{
    const int shown = MulDiv(position, kProgressFull, lastFrame) + (pass == CopyPass::Second ? kProgressFull + 1 : 0);
    if (shown == m_shownPosition)
        return;
    m_shownPosition = shown;
    emit copyAdvanced(m_id, int(pass), position, lastFrame);
}

} // namespace kdo
