/*
 * Builds what each batch worker needs: its engines, its handling of dialogs and setup, the
 * settings every job reads, and the batch outcome of a finished job. batchWorkerPolicy puts
 * batchEngines, or a given factory, and console dialogs into a WorkerPolicy. batchJobSettings
 * copies the shared settings and fixes the frame size. batchOutcome judges the worker's result
 * against the output file and turns the verdict into a batch status.
 */
#include "batch/batchjobs.h"

#include "batch/consoledialogs.h"
#include "core/mainstate.h"
#include "engine/convert/ffmpegconverter.h"
#include "engine/fileserver/videofile.h"
#include "jobs/failuretext.h"
#include "jobs/jobverdict.h"
#include "settings/compressorchoice.h"
#include "settings/enginelists.h"
#include "settings/outputformats.h"
#include "settings/settingkeys.h"

namespace kdo {

namespace {

class BatchEngines final : public JobEngines {
public:
    // An empty factory means the real FfmpegVideoFile. The reader is made in the constructor, so
    // it is made on whichever thread builds the engines.
    explicit BatchEngines(const ReaderFactory& makeReader)
        : m_reader(makeReader ? makeReader() : std::make_unique<FfmpegVideoFile>())
    {
    }
    DVideoEdit& engine() override { return m_converter; }
    IVideoFile& reader() override { return *m_reader; }
    IVideoFile& writer() override { return m_writer; }

private:
    FfmpegConverter m_converter;
    std::unique_ptr<IVideoFile> m_reader;
    FfmpegVideoFile m_writer;
};

// The frame size a job uses: the given one, the source's own, or the one the window would show for
// the format (its own section, else the [Video] keys).
void chooseFrameSize(const BatchSettings& settings, JobSettings& job)
{
    // Original and Custom return at once; only Stored falls through to read the keys stored for
    // the format.
    switch (settings.size) {
    case BatchOptions::Size::Original:
        job.keepOriginalSize = true;
        return;
    case BatchOptions::Size::Custom:
        job.keepOriginalSize = false;
        job.outputWidth = settings.width;
        job.outputHeight = settings.height;
        return;
    case BatchOptions::Size::Stored:
        break;
    }
    const IniFile& ini = settings.ini;
    if (const FrameSizeKeys* section = frameSizeSection(settings.format)) {
        job.keepOriginalSize = readSetting(ini, section->original);
        job.outputWidth = readSetting(ini, section->width);
        job.outputHeight = readSetting(ini, section->height);
    } else {
        job.keepOriginalSize = readSetting(ini, key::VideoBoriginal);
        job.outputWidth = readSetting(ini, key::VideoWidth);
        job.outputHeight = readSetting(ini, key::VideoHeight);
    }
}

} // namespace

JobEnginesFactory batchEngines(ReaderFactory makeReader)
{
    // The int the factory receives is not used. Each call makes a fresh set of engines that shares
    // only makeReader.
    return [makeReader = std::move(makeReader)](int) { return std::make_unique<BatchEngines>(makeReader); };
}

WorkerPolicy batchWorkerPolicy(const BatchSettings& settings, JobEnginesFactory makeEngines)
{
    WorkerPolicy policy;
    policy.makeEngines = makeEngines ? std::move(makeEngines) : batchEngines();
    policy.makeDialogs = [](std::function<void(const QString& text)> say) {
        return std::make_unique<ConsoleDialogs>(std::move(say));
    };
    // firstStart is captured by value, so the lambda does not refer to `settings` after this
    // function returns.
    policy.completeSettings = [firstStart = settings.firstStart](MainState& state, JobEngines& engines) {
        fillEngineLists(state.valueLists, engines.engine(), engines.writer());
        if (firstStart)
            writeDefaultCompressorChoice(state.settings.ini(), state.valueLists);
    };
    return policy;
}

// The frame-size fields read as the options gave them; whatever a setup step stores stays in the
// worker's memory.
std::shared_ptr<const JobSettings> batchJobSettings(const BatchSettings& settings)
{
    auto job = std::make_shared<JobSettings>();
    job->ini = settings.ini;
    job->ini.keepCopyInMemory();
    chooseFrameSize(settings, *job);
    job->format = settings.format;
    job->widthText = QString::number(settings.width);
    job->heightText = QString::number(settings.height);
    return job;
}

BatchJobOutcome batchOutcome(int id, const JobOutcome& outcome, const QString& output, bool stopped)
{
    BatchJobOutcome said;
    said.id = id;
    const JobVerdict verdict = judgeOutcome(outcome, output);
    // A stop comes first: even a complete output counts as Stopped once the stop reached the job.
    if (stopped) {
        said.status = BatchJobOutcome::Status::Stopped;
    } else if (verdict.status == JobStatus::Finish || verdict.status == JobStatus::Stopped) {
        said.status = BatchJobOutcome::Status::Converted;
        said.kept = outcome.kept;
    } else {
        said.status = BatchJobOutcome::Status::Failed;
        said.kind = verdict.kind;
        // The technical text goes with the failure only when no output was made; when some was,
        // the user text stands alone.
        said.reason = userFailureText(verdict.kind, outcome.made() ? QString() : outcome.technical);
    }
    return said;
}

} // namespace kdo
