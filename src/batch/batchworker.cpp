#include "batch/batchworker.h"

#include "batch/consoledialogs.h"
#include "engine/convert/ffmpegconverter.h"
#include "engine/fileserver/videofile.h"
#include "jobs/failuretext.h"
#include "jobs/jobplan.h"
#include "core/formatsetup.h"
#include "core/mainstate.h"
#include "platform/filenames.h"
#include "platform/paths.h"
#include "platform/pump.h"
#include "settings/compressorchoice.h"
#include "settings/enginelists.h"
#include "settings/outputformats.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace kdo {

namespace {

// The format and frame size the batch's options chose, as the setup reads them from the window's panel.
class BatchFormatChoice final : public FormatChoice {
public:
    BatchFormatChoice(int format, int width, int height)
        : m_format(format)
        , m_width(width)
        , m_height(height)
    {
    }
    int selectedOutputFormat() const override { return m_format; }
    QString widthText() const override { return QString::number(m_width); }
    QString heightText() const override { return QString::number(m_height); }
    void setFrameSizeTexts(int width, int height) override
    {
        m_width = width;
        m_height = height;
    }

private:
    int m_format;
    int m_width;
    int m_height;
};

// The frame size a job uses: the given one, the source's own, or the one the window would show for
// the format (its own section, else the [Video] keys).
void chooseFrameSize(const BatchSettings& settings, SettingsRecord& record)
{
    switch (settings.size) {
    case BatchOptions::Size::Original:
        record.keepOriginalSize = true;
        return;
    case BatchOptions::Size::Custom:
        record.keepOriginalSize = false;
        record.outputWidth = settings.width;
        record.outputHeight = settings.height;
        return;
    case BatchOptions::Size::Stored:
        break;
    }
    const IniFile& ini = settings.ini;
    if (const FrameSizeKeys* section = frameSizeSection(settings.format)) {
        record.keepOriginalSize = readSetting(ini, section->original);
        record.outputWidth = readSetting(ini, section->width);
        record.outputHeight = readSetting(ini, section->height);
    } else {
        record.keepOriginalSize = readSetting(ini, key::VideoBoriginal);
        record.outputWidth = readSetting(ini, key::VideoWidth);
        record.outputHeight = readSetting(ini, key::VideoHeight);
    }
}

// MP3, WMA and WAV jobs report their position on a fifth of the scale.
double engineFraction(int format, double position, double duration)
{
    if (!(duration > 0) || !std::isfinite(position))
        return 0;
    const OutputFormatInfo* info = outputFormatInfo(format);
    const bool fifthScale = info && info->audioOnly && format != FormatM4a;
    return std::clamp(position / duration * (fifthScale ? 5 : 1), 0.0, 1.0);
}

} // namespace

// Made on the worker's thread at its first job, so that the converter's events arrive there.
struct BatchWorker::Parts {
    explicit Parts(BatchWorker& worker)
        : reader(worker.m_makeReader ? worker.m_makeReader() : std::make_unique<FfmpegVideoFile>())
        , dialogs([&worker](const QString& text) { emit worker.warned(text); })
        , choice(worker.m_settings.format, worker.m_settings.width, worker.m_settings.height)
        , setup(state, choice, {converter, *reader, writer, dialogs})
    {
        // Whatever a setup step stores stays in this worker's memory.
        state.settings.settingsIni = std::make_unique<IniFile>(worker.m_settings.ini);
        state.settings.settingsIni->keepCopyInMemory();
        chooseFrameSize(worker.m_settings, state.settings);
        fillEngineLists(state.valueLists, converter, writer);
        if (worker.m_settings.firstStart)
            writeDefaultCompressorChoice(state.settings.ini(), state.valueLists);
    }

    FfmpegConverter converter;
    std::unique_ptr<IVideoFile> reader;
    FfmpegVideoFile writer;
    ConsoleDialogs dialogs;
    MainState state;
    BatchFormatChoice choice;
    FormatSetup setup;
    std::unique_ptr<QTemporaryDir> temporaryFolder;
};

BatchWorker::BatchWorker(const BatchSettings& settings, ReaderFactory makeReader, JobLog log)
    : m_settings(settings)
    , m_makeReader(std::move(makeReader))
    , m_log(std::move(log))
{
}

BatchWorker::~BatchWorker() = default;

BatchWorker::Parts& BatchWorker::parts()
{
    if (!m_parts) {
        m_parts = std::make_unique<Parts>(*this);
        connect(&m_parts->converter, &DVideoEdit::OnComplete, this, [this] { m_engineDone = true; });
        connect(&m_parts->converter, &DVideoEdit::OnProcessing, this, [this](double position, double duration) {
            const double fraction = engineFraction(m_settings.format, position, duration);
            emit progressed(m_jobId, m_passShare * fraction);
        });
    }
    return *m_parts;
}

void BatchWorker::shutdown()
{
    m_parts.reset();
}

void BatchWorker::stop()
{
    m_stopped = true;
    if (m_parts)
        m_parts->converter.StopConvert();
}

void BatchWorker::convert(const BatchJob& job)
{
    QElapsedTimer clock;
    clock.start();
    BatchJobOutcome outcome;
    outcome.id = job.id;
    m_jobId = job.id;
    m_passShare = 1;
    JobOutcome result{FailureKind::Stopped, {}, true};
    if (!m_stopped) {
        try {
            result = runPlanned(job);
        } catch (const EngineError& e) {
            result = {e.kind(), QString::fromUtf8(e.what()), false};
        } catch (const std::exception& e) {
            result = {FailureKind::Unknown, QString::fromUtf8(e.what()), false};
        }
    }
    if (m_stopped) {
        outcome.status = BatchJobOutcome::Status::Stopped;
    } else if (result.made() && fileExists(job.output)) {
        outcome.status = BatchJobOutcome::Status::Converted;
        outcome.kept = keptStreams(parts().converter.lastJobPlan());
    } else {
        outcome.status = BatchJobOutcome::Status::Failed;
        outcome.kind = result.made() ? FailureKind::Unknown : result.kind;
        outcome.reason = userFailureText(outcome.kind, result.technical);
    }
    outcome.seconds = double(clock.elapsed()) / 1000;
    emit finished(outcome);
}

// The runner has reserved the output's name; the plan keeps it.
JobOutcome BatchWorker::runPlanned(const BatchJob& job)
{
    Parts& p = parts();
    JobInput input;
    input.source = job.source;
    input.marks = SpanMarks{job.begin, job.end};
    input.format = m_settings.format;
    input.outputFolder = QFileInfo(job.output).absolutePath();
    input.output = job.output;
    if (outputFormatInfo(m_settings.format)->road == FormatRoad::FileServer)
        input.temporaryAvi = temporaryAvi();
    const PlannedJob planned = planJob(input, [](const QString& name) { return fileExists(name); });
    const JobParts jobParts{
        p.converter, *p.reader, p.writer, p.setup, p.state.settings.ini(), p.state.valueLists.wmacb_format, m_log};
    return runJob(planned, jobParts, *this);
}

void BatchWorker::firstPassStarting()
{
    m_passShare = 0.5;
}

// Waits for the converter's completion, which a stop brings about promptly; a stop that came
// before the pass began reaches the converter now.
EngineWait BatchWorker::engineStarted(bool started)
{
    if (!started)
        return EngineWait::Completed;
    m_engineDone = false;
    if (m_stopped)
        parts().converter.StopConvert();
    pumpUntil([this] { return m_engineDone; });
    return m_stopped ? EngineWait::Stopped : EngineWait::Completed;
}

bool BatchWorker::beforeRound()
{
    pumpMessages();
    return !m_stopped;
}

// The second of two passes is the job's second half.
void BatchWorker::copyMoved(CopyPass pass, int position, int lastFrame)
{
    const double fraction = lastFrame > 0 ? std::clamp(double(position) / lastFrame, 0.0, 1.0) : 0.0;
    emit progressed(m_jobId, pass == CopyPass::Whole ? fraction : 0.5 + 0.5 * fraction);
}

// The temporary AVI of this worker, in a folder of its own under the program's temporary folder.
QString BatchWorker::temporaryAvi()
{
    Parts& p = parts();
    if (!p.temporaryFolder) {
        QDir().mkpath(tempFolder());
        p.temporaryFolder = std::make_unique<QTemporaryDir>(tempFolder() + QStringLiteral("/batch-XXXXXX"));
    }
    return p.temporaryFolder->filePath(QStringLiteral("temp.avi"));
}

} // namespace kdo
