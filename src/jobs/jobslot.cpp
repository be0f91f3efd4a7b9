#include "jobs/jobslot.h"

#include "engine/videoedit.h"
#include "core/formatsetup.h"
#include "core/mainstate.h"
#include "core/progressscale.h"
#include "platform/dialogs.h"
#include "platform/muldiv.h"
#include "platform/pump.h"

#include <QThread>

#include <optional>

namespace kdo {

namespace {

// The format and frame-size fields as the window showed them when the batch started. A size the
// setup falls back to is kept for the batch's later jobs; the window shows its own fields.
class CopiedFormatChoice final : public FormatChoice {
public:
    explicit CopiedFormatChoice(const BatchSettingsCopy& settings)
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

// The format setup's messages are asked by the scheduler on its own thread; the slot waits for
// the answer in its own event loop, and a stop answers with the default button.
class JobSlot::RelayedDialogs final : public Dialogs {
public:
    explicit RelayedDialogs(JobSlot& slot)
        : m_slot(slot)
    {
    }
    Button messageBox(Icon icon, const QString& title, const QString& text, Buttons buttons,
                      Button defaultButton) override
    {
        m_answer.reset();
        emit m_slot.asked(m_slot.m_slot, int(icon), title, text, buttons, int(defaultButton));
        pumpUntil([this] { return m_answer.has_value() || m_slot.m_stopped; });
        return m_answer ? Button(*m_answer) : defaultButton;
    }
    QStringList openFiles(const QString&, const QString&, const QStringList&, QPoint) override { return {}; }
    void openUrl(const QString&) override {}
    void openPath(const QString&) override {}
    void startProgram(const QString&, const QStringList&) override {}

    void answer(int button) { m_answer = button; }

private:
    JobSlot& m_slot;
    std::optional<int> m_answer;
};

// The engines and the format setup of the running job; made on the slot's thread.
struct JobSlot::Parts {
    Parts(JobSlot& slot, const BatchSettingsCopy& settings, std::unique_ptr<JobEngines> made)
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
                                                                    engines->writer(), *slot.m_dialogs});
    }

    std::unique_ptr<JobEngines> engines;
    MainState state;
    CopiedFormatChoice choice;
    std::unique_ptr<FormatSetup> setup;
    std::shared_ptr<const BatchSettingsCopy> settings; // what the parts were made from
};

JobSlot::JobSlot(int slot, JobEnginesFactory makeEngines, JobLog log)
    : m_slot(slot)
    , m_makeEngines(std::move(makeEngines))
    , m_log(std::move(log))
    , m_dialogs(std::make_unique<RelayedDialogs>(*this))
{
    qRegisterMetaType<kdo::SlotJob>();
    qRegisterMetaType<kdo::JobOutcome>();
    qRegisterMetaType<kdo::JobRoad>();
}

JobSlot::~JobSlot() = default;

void JobSlot::run(const SlotJob& job)
{
    m_running = true;
    m_stopped = false;
    m_stalled = false;
    m_shownPosition = -1;
    JobOutcome outcome;
    try {
        outcome = runPlanned(job);
    } catch (const EngineError& e) {
        outcome = {e.kind(), QString::fromUtf8(e.what()), false};
    } catch (const std::exception& e) {
        outcome = {FailureKind::Unknown, QString::fromUtf8(e.what()), false};
    }
    m_running = false;
    emit finished(m_slot, outcome);
    if (m_shutdownAfterRun)
        shutdown();
}

// The parts follow the batch: a new batch's settings make new ones, on the same engines.
JobOutcome JobSlot::runPlanned(const SlotJob& job)
{
    if (!m_parts || m_parts->settings != job.settings) {
        std::unique_ptr<JobEngines> engines = m_parts ? std::move(m_parts->engines) : nullptr;
        if (!engines) {
            engines = m_makeEngines(m_slot);
            connect(&engines->engine(), &DVideoEdit::OnComplete, this, [this] { engineCompleted(); });
            connect(&engines->engine(), &DVideoEdit::OnProcessing, this,
                    [this](double position, double duration) { emit processing(m_slot, position, duration); });
        }
        m_parts.reset();
        m_parts = std::make_unique<Parts>(*this, *job.settings, std::move(engines));
        m_parts->settings = job.settings;
    }
    Parts& p = *m_parts;
    const JobParts parts{p.engines->engine(),
                         p.engines->reader(),
                         p.engines->writer(),
                         *p.setup,
                         p.state.settings.ini(),
                         p.state.valueLists.wmacb_format,
                         m_log};
    return runJob(job.planned, parts, *this);
}

void JobSlot::stop()
{
    m_stopped = true;
    if (m_parts && m_running)
        m_parts->engines->engine().StopConvert();
}

void JobSlot::stopStalled()
{
    if (!m_running || !m_parts)
        return;
    m_stalled = true;
    m_parts->engines->engine().StopConvert();
}

void JobSlot::shutdown()
{
    if (m_running) {
        stop();
        m_shutdownAfterRun = true;
        return;
    }
    m_parts.reset();
    thread()->quit();
}

void JobSlot::answer(int button)
{
    m_dialogs->answer(button);
}

void JobSlot::engineCompleted()
{
    m_engineDone = true;
    emit completed(m_slot);
}

void JobSlot::jobStarting(const PlannedJob& planned)
{
    if (planned.road == JobRoad::Engine)
        m_parts->engines->engine().setVideoSampleSize(24);
    emit jobBegan(m_slot, planned.road);
}

void JobSlot::firstPassStarting()
{
    m_parts->engines->engine().setVideoSampleSize(24);
    emit firstPassBegan(m_slot);
}

// Waits in this thread's event loop for the engine's end, which a stop or a stall brings about
// promptly: the job ends only once its file is finished or removed. A stop that came before the
// pass began reaches the engine now.
EngineWait JobSlot::engineStarted(bool started)
{
    m_engineDone = false;
    m_stalled = false;
    emit enginePassBegan(m_slot, started);
    if (!started)
        return EngineWait::Completed;
    if (m_stopped)
        m_parts->engines->engine().StopConvert();
    pumpUntil([this] { return m_engineDone; });
    if (m_stalled)
        return EngineWait::Stalled;
    return m_stopped ? EngineWait::Stopped : EngineWait::Completed;
}

void JobSlot::firstPassEnded()
{
    emit firstPassDone(m_slot);
}

bool JobSlot::beforeRound()
{
    pumpMessages();
    return !m_stopped;
}

// Only a move the progress scale shows is passed on.
void JobSlot::copyMoved(CopyPass pass, int position, int lastFrame)
{
    const int shown = MulDiv(position, kProgressFull, lastFrame) + (pass == CopyPass::Second ? kProgressFull + 1 : 0);
    if (shown == m_shownPosition)
        return;
    m_shownPosition = shown;
    emit copyAdvanced(m_slot, int(pass), position, lastFrame);
}

} // namespace kdo
