/*
 * Drives ConversionDriver over a real JobList, OutputFormatPanel, Tfm_hint and WaitWindowTimer,
 * with a scripted engine, reader, writer, dialogs and skin that all append to one CallLog, so each
 * test reads what the driver did as one ordered list of calls. A convert command returns at once;
 * the scripted engine's onConvert callback decides when progress and completion arrive, mostly
 * through zero-time timers so they land on the event loop, and finishBatch waits for batchEnded.
 * The tests cover batch start and refusal, row statuses and reasons, trim marks, output names,
 * progress scaling, stalls, the wait window, the two-pass file-server road with its temporary AVI,
 * partial files, and two files at once with engines per slot.
 */
#include "dialogs/tfm_hint.h"
#include "doubles/calllog.h"
#include "doubles/scripteddialogs.h"
#include "widgets/scriptedskin.h"
#include "doubles/scriptedvideoedit.h"
#include "doubles/scriptedvideofile.h"
#include "doubles/sharedjobengines.h"
#include "engine/engineerror.h"
#include "main/conversiondriver.h"
#include "main/joblist.h"
#include "main/joblistview.h"
#include "core/mainstate.h"
#include "main/outputformatpanel.h"
#include "main/skinbinding.h"
#include "core/trimmarks.h"
#include "main/waitwindowtimer.h"
#include "platform/partialfiles.h"
#include "platform/paths.h"
#include "settings/inifile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

// Readable failures of QString and QStringList comparisons.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using namespace kdo;

// The driver over the real job list, format panel, wait window and its timer, with a
// scripted engine, file server, dialogs and skin sharing one call log, and a real settings file.
class DriverTest : public ::testing::Test {
protected:
    // Holds the cache folder, the settings file, the output folder and the files tests make;
    // removed with the fixture.
    QTemporaryDir temp;
    // One log shared by the engine, reader, writer, dialogs and skin doubles, so calls of all of
    // them appear in one order.
    test::CallLog log;
    test::ScriptedVideoEdit engine{log};
    // The reader and writer are told apart in the log by their prefixes "read." and "write.".
    test::ScriptedVideoFile reader{log, "read"};
    test::ScriptedVideoFile writer{log, "write"};
    test::ScriptedDialogs dialogs{log};
    test::ScriptedSkin skin{log};
    // Parent of the panel, list and hint, given a fixed size in SetUp.
    QWidget window;
    MainState state;
    BoundSkinElements elements;
    // Texts of exceptions the guard caught; TearDown fails the test if any was caught.
    QStringList guardedErrors;
    // Every value the driver sends to its progress sink, in order; a finished batch leaves 0 last.
    QList<int> progress;
    // Counts calls of the preview-stop service given to the driver.
    int previewStops = 0;
    QString out;
    // Held by pointer so SetUp builds them in order, each from the ones before; members are
    // destroyed in reverse, so the driver, built from the others, goes first.
    std::unique_ptr<OutputFormatPanel> panel;
    std::unique_ptr<JobList> list;
    std::unique_ptr<Tfm_hint> hint;
    std::unique_ptr<WaitWindowTimer> timer1;
    std::unique_ptr<ConversionDriver> driver;

    void SetUp() override
    {
        // Points the XDG cache variable into temp before anything is built, so cache files the run
        // writes stay inside temp.
        qputenv("XDG_CACHE_HOME", temp.filePath("cache").toUtf8());
        window.resize(702, 444);
        // The hint window's skin element; the wait-window tests find its calls under "Shint".
        skin.addElement("hint", "Shint");
        // A real IniFile in temp, read as the stored settings.
        state.settings.settingsIni = std::make_unique<IniFile>(temp.filePath("roradurezadadez.ini"));
        // The stored AVI choices are the one entry of each value list, so the stored settings
        // match what can be picked.
        ini().writeString("AVI", "VCStr", "Full Uncompressed");
        ini().writeString("AVI", "ACStr", "Full Uncompressed");
        state.valueLists.avicb_vc = {"Full Uncompressed"};
        state.valueLists.avicb_ac = {"Full Uncompressed"};
        // The folder itself is not made here: EmptyListStartsNothing checks that a batch that
        // starts nothing leaves it absent.
        out = temp.filePath("out");
        state.settings.outputFolder = out;

        // Runs a handler and keeps any std::exception's text, so an exception from an event
        // handler is reported by TearDown instead of leaving the event loop.
        const HandlerGuard guard = [this](const std::function<void()>& body) {
            try {
                body();
            } catch (const std::exception& e) {
                guardedErrors << e.what();
            }
        };
        panel = std::make_unique<OutputFormatPanel>(&window, state.settings, guard);
        // Format 0 is the engine road, writing a file with the .avi suffix.
        panel->selectOutputFormat(0);
        // The list shares the engine and dialogs: addRows answers its file dialog with the paths,
        // and row lengths come from engine.durations.
        list = std::make_unique<JobList>(&window, state,
                                         JobList::Services{engine, dialogs,
                                                           [](const QString&, const QString&) { return QString(); },
                                                           elements, [] {}, guard});
        hint = std::make_unique<Tfm_hint>(skin, &window);
        // No parent; the wait-window tests read whether it is armed and whether the hint is shown.
        timer1 = std::make_unique<WaitWindowTimer>(nullptr, state, *hint, guard);
        // Each job's engines come from SharedJobEngines::factory over the single engine, reader
        // and writer, so every job's calls land in the shared log.
        driver = std::make_unique<ConversionDriver>(
            nullptr, state,
            ConversionDriver::Services{engine, test::SharedJobEngines::factory(engine, reader, writer), dialogs, *list,
                                       [this](int value) { progress << value; }, *panel, *timer1,
                                       [this] {
            // The preview-stop service counts its calls and clears previewActive, so the driver
            // sees the preview gone.
            ++previewStops;
            state.previewActive = false;
                                       },
                                       guard});
    }
    // Runs after each test, so a guarded exception fails the test that raised it.
    void TearDown() override { EXPECT_TRUE(guardedErrors.isEmpty()) << guardedErrors.join("; ").toStdString(); }

    // Dereferences the settings file set in SetUp; valid only after it.
    IniFile& ini() { return *state.settings.settingsIni; }
    // Runs a convert command, which returns at once, and waits in the event loop until the batch
    // it started has ended.
    void finishBatch(void (ConversionDriver::*command)())
    {
        bool ended = false;
        // Connected before the command, so a batch that ends inside it still sets the flag.
        const auto connection = QObject::connect(driver.get(), &ConversionDriver::batchEnded,
                                                 [&ended] { ended = true; });
        (driver.get()->*command)();
        // A refused batch never sets converting and is not waited for; a running one gets up to
        // ten seconds before the expectation fails.
        if (state.converting) {
            EXPECT_TRUE(QTest::qWaitFor([&ended] { return ended; }, 10000));
        }
        // Disconnected so a later call's flag answers only its own batch.
        QObject::disconnect(connection);
    }
    QString outFile(const QString& name) const { return out + "/" + name; }

    // Durations are set before addFiles so the list reads each row's length from them; the log is
    // cleared so a test sees only calls after the rows were added. Default 10 s.
    void addRows(const QStringList& paths, double seconds = 10)
    {
        for (const QString& p : paths)
            engine.durations[p] = seconds;
        dialogs.fileSelections << paths;
        list->addFiles();
        // ASSERT stops the test if the dialog answer did not add one row per path.
        ASSERT_EQ(list->rowCount(), paths.size());
        log.clear();
    }
    // Marks in whole seconds with both flags set, as the engine calls show: trim(0, 2, 7) gives
    // AddVideoClip(/src/a.avi,2,7,0).
    void trim(int row, int begin, int end)
    {
        Timerec& job = state.jobTable[std::size_t(row)];
        job.beginTime = begin;
        job.endTime = end;
        job.beginSet = true;
        job.endSet = true;
    }
    // Column 3 of the row holds its status text, and its tooltip the reason.
    QString status(int row) const { return list->LV()->topLevelItem(row)->text(3); }
    QStringList statuses() const
    {
        QStringList all;
        for (int row = 0; row < list->rowCount(); ++row)
            all << status(row);
        return all;
    }
    // Each started conversion completes once the driver waits for it, as the engine reports it.
    void completeEachJob(std::function<void()> beforeCompletion = {})
    {
        // The completion goes through a zero-time timer so it arrives after the driver has started
        // waiting for the job; beforeCompletion runs just before it, where tests set the job's
        // outcome or send progress.
        engine.onConvert = [this, beforeCompletion] {
            QTimer::singleShot(0, &engine, [this, beforeCompletion] {
                if (beforeCompletion)
                    beforeCompletion();
                emit engine.OnComplete();
            });
        };
    }
    // The calls that start with one of `prefixes`, in order.
    QStringList callsStarting(const QStringList& prefixes) const
    {
        // Keeps the log's order; the break keeps a call matched by two prefixes once, as one
        // matched by both "Convert" and "ConvertToFile".
        QStringList kept;
        for (const QString& call : log.calls)
            for (const QString& p : prefixes)
                if (call.startsWith(p)) {
                    kept << call;
                    break;
                }
        return kept;
    }
};

// --- Batch start and end -------------------------------------------------------------------------

TEST_F(DriverTest, EmptyListStartsNothing)
{
    // Neither command with no rows calls any double, starts a batch or makes the output folder.
    finishBatch(&ConversionDriver::convertWithEngine);
    finishBatch(&ConversionDriver::convertWithFileServer);
    EXPECT_TRUE(log.calls.isEmpty());
    EXPECT_FALSE(state.converting);
    EXPECT_FALSE(QFileInfo::exists(out));
}

TEST_F(DriverTest, EmptyOutputFolderAsksForOneAndStartsNothing)
{
    addRows({"/src/a.avi"});
    // Cleared after the rows are added, so only the folder check stops the batch.
    state.settings.outputFolder.clear();
    finishBatch(&ConversionDriver::convertWithEngine);
    EXPECT_EQ(log.calls, QStringList{"messageBox(Information|Output folder is empty. Please click settings window to "
                                     "choose an output folder.)"});
    EXPECT_FALSE(state.converting);
    EXPECT_EQ(status(0), "Ready");
}

TEST_F(DriverTest, EngineBatchConvertsEveryRowWithItsTrimSpanAndOpensTheFolder)
{
    // Two rows, the first trimmed to 2..7 s and the second with no marks, plus a live preview and
    // a selection that the batch ends.
    addRows({"/src/a.avi", "/src/b.mp4"});
    trim(0, 2, 7);
    list->selectRow(1);
    state.previewActive = true;
    completeEachJob();
    finishBatch(&ConversionDriver::convertWithEngine);

    EXPECT_EQ(previewStops, 1);
    // Worked: unset marks go to the engine as 0 and inf; b.mp4 is written as b.avi, since format 0
    // names the output after the source's base name with .avi; the folder is opened once with a
    // trailing slash.
    EXPECT_EQ(callsStarting({"VideoSampleSize", "ClearClips", "Add", "Convert", "StopConvert", "openPath"}),
              (QStringList{"VideoSampleSize=24", "ClearClips", "AddVideoClip(/src/a.avi,2,7,0)",
                           "AddAudioClip(/src/a.avi,2,7)", "ConvertToFile(" + outFile("a.avi") + ")",
                           "VideoSampleSize=24", "ClearClips", "AddVideoClip(/src/b.mp4,0,inf,0)",
                           "AddAudioClip(/src/b.mp4,0,inf)", "ConvertToFile(" + outFile("b.avi") + ")",
                           "openPath(" + out + "/)"}));
    EXPECT_EQ(statuses(), (QStringList{"Finish", "Finish"}));
    EXPECT_TRUE(QFileInfo(out).isDir());
    // The batch leaves no row selected and the progress at 0.
    EXPECT_EQ(list->selectedRow(), -1);
    EXPECT_FALSE(state.converting);
    EXPECT_EQ(progress.last(), 0);
}

TEST_F(DriverTest, AutoOpenOffLeavesTheFolderClosedAndASecondConvertInsideABatchDoesNothing)
{
    ini().writeBool("Video", "Open", false);
    addRows({"/src/a.avi", "/src/b.avi"});
    // The second convertWithEngine runs inside the first job while the batch is converting; two
    // ConvertToFile calls show it started nothing.
    completeEachJob([this] { driver->convertWithEngine(); });
    finishBatch(&ConversionDriver::convertWithEngine);
    EXPECT_EQ(log.matching("ConvertToFile").size(), 2);
    // Video/Open false leaves out the openPath call the other tests expect.
    EXPECT_TRUE(log.matching("openPath").isEmpty());
}

// One row of the engine table: a case name, an output format, settings written before the batch,
// and the calls expected.
struct EngineJobCase {
    const char* name;
    int format;
    std::vector<std::pair<const char*, int>> stored; // "Section/Key", value
    QStringList calls;                               // after VideoSampleSize=24
};

class EngineJobs : public DriverTest, public ::testing::WithParamInterface<EngineJobCase> {};

TEST_P(EngineJobs, StartTheEngineWithTheStoredValues)
{
    const EngineJobCase& c = GetParam();
    for (const auto& [where, value] : c.stored) {
        // "Section/Key" is split at "/" into the ini section and key; each value is written as an
        // integer.
        const QStringList parts = QString(where).split('/');
        ini().writeInteger(parts[0], parts[1], value);
    }
    // The WMA entries and profiles the format 10 cases read; profiles 0 and 2 contain "Audio 192"
    // and profile 1 does not, so the table expects WMVProfile set to 0 and then 2.
    state.valueLists.wmacb_format = {"32 kbps", "64 kbps", "Audio 96", "Audio 192"};
    engine.wmvProfiles = {{"Windows Media Audio 9 for Audio 192", true},
                          {"Video 768", false},
                          {"Windows Media Audio 9 for Audio 192 VBR", true}};
    panel->selectOutputFormat(c.format);
    addRows({"/src/a.avi"});
    completeEachJob();
    finishBatch(&ConversionDriver::convertWithEngine);
    // Keeps the calls after the first VideoSampleSize=24 and before openPath; if openPath is
    // absent, indexOf gives -1 and mid keeps the rest.
    QStringList calls = log.calls.mid(log.calls.indexOf("VideoSampleSize=24") + 1);
    calls = calls.mid(0, calls.indexOf("openPath(" + out + "/)"));
    QStringList expected = c.calls;
    // Each "OUT" in the expected calls is replaced with this run's output folder.
    expected.replaceInStrings("OUT", out);
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(status(0), "Finish");
}

// A format's stored and default cases differ only where the stored integers change the engine's
// arguments; audio-only formats add no video clip, and video formats add both clips with the same
// span.
INSTANTIATE_TEST_SUITE_P(
    Table, EngineJobs,
    ::testing::Values(
        EngineJobCase{"Mp3Defaults",
                      9,
                      {},
                      {"AudioChannels=2", "ClearClips", "AddAudioClip(/src/a.avi,0,inf)",
                       "ConvertToMP3(OUT/a.mp3,44100,128)"}},
        EngineJobCase{"Mp3Stored",
                      9,
                      {{"MP3/NC", 0}, {"MP3/BT", 13}, {"MP3/FR", 7}},
                      {"AudioChannels=1", "ClearClips", "AddAudioClip(/src/a.avi,0,inf)",
                       "ConvertToMP3(OUT/a.mp3,48000,160)"}},
        EngineJobCase{"WavStored",
                      11,
                      {{"WAV/WC", 0}, {"WAV/SR", 3}, {"WAV/BS", 0}},
                      {"ClearClips", "AddAudioClip(/src/a.avi,0,inf)", "ConvertToWAV(OUT/a.wav,1,22050,1)"}},
        EngineJobCase{"WavDefaults",
                      11,
                      {},
                      {"ClearClips", "AddAudioClip(/src/a.avi,0,inf)", "ConvertToWAV(OUT/a.wav,2,44100,2)"}},
        EngineJobCase{"M4aAudioOnly",
                      8,
                      {},
                      {"ClearClips", "AddAudioClip(/src/a.avi,0,inf)", "ConvertToFile(OUT/a.m4a)"}},
        EngineJobCase{"WmaLastMatchingProfileWins",
                      10,
                      {},
                      {"ClearClips", "WMVProfile=0", "WMVProfile=2", "AddAudioClip(/src/a.avi,0,inf)",
                       "ConvertToWMA(OUT/a.wma)"}},
        EngineJobCase{"FlvVideo",
                      7,
                      {},
                      {"ClearClips", "AddVideoClip(/src/a.avi,0,inf,0)", "AddAudioClip(/src/a.avi,0,inf)",
                       "ConvertToFile(OUT/a.flv)"}},
        EngineJobCase{"MkvVideo",
                      13,
                      {},
                      {"ClearClips", "AddVideoClip(/src/a.avi,0,inf,0)", "AddAudioClip(/src/a.avi,0,inf)",
                       "ConvertToFile(OUT/a.mkv)"}},
        EngineJobCase{"FlacAudioOnly",
                      15,
                      {},
                      {"ClearClips", "AddAudioClip(/src/a.avi,0,inf)", "ConvertToFile(OUT/a.flac)"}},
        EngineJobCase{"OpusAudioOnly",
                      16,
                      {},
                      {"ClearClips", "AddAudioClip(/src/a.avi,0,inf)", "ConvertToFile(OUT/a.opus)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DriverTest, WmaEntryThatNoProfileContainsEndsTheBatchAtOnce)
{
    // No WMA profile contains the chosen entry: one message, one StopConvert, no conversion, no
    // folder opened, and both rows stay Ready.
    state.valueLists.wmacb_format = {"32 kbps", "64 kbps", "Audio 96", "Audio 192"};
    engine.wmvProfiles = {{"Windows Media Audio 9 for Audio 96", true}};
    panel->selectOutputFormat(10);
    addRows({"/src/a.avi", "/src/b.avi"});
    finishBatch(&ConversionDriver::convertWithEngine);
    EXPECT_EQ(callsStarting({"messageBox", "StopConvert", "Convert", "openPath"}),
              (QStringList{"messageBox(Information|WMA settings error. Please click settings window to reset.)",
                           "StopConvert"}));
    EXPECT_EQ(statuses(), (QStringList{"Ready", "Ready"}));
    EXPECT_FALSE(state.converting);
    // engineRunning is false once the settings error has ended the batch.
    EXPECT_FALSE(driver->engineRunning());
    EXPECT_EQ(progress.last(), 0);
}

// --- Statuses -------------------------------------------------------------------------------------

TEST_F(DriverTest, StatusTellsAFinishedJobFromARefusedOrFailedOne)
{
    // Three rounds over the same two rows, each with one engine outcome for both jobs.
    addRows({"/src/a.avi", "/src/b.avi"});
    completeEachJob();
    struct Case {
        bool starts;
        bool succeeds;
        const char* status;
    };
    engine.jobError = "The source's data ends at 3.00 s, but the file says it lasts 10.00 s.";
    // Worked: a job that starts and fails ends Failed with no StopConvert; one that never starts
    // ends Failed with one StopConvert per row, two here.
    for (const Case c : {Case{true, false, "Failed"}, Case{true, true, "Finish"}, Case{false, true, "Failed"}}) {
        engine.conversionsStart = c.starts;
        engine.jobSucceeds = c.succeeds;
        log.clear();
        // A round after a Finish round asks whether finished rows convert again; Yes keeps both
        // rows in the round.
        if (statuses().contains("Finish"))
            dialogs.answers = {Dialogs::Button::Yes}; // converted again
        finishBatch(&ConversionDriver::convertWithEngine);
        EXPECT_EQ(statuses(), (QStringList{c.status, c.status})) << c.starts << c.succeeds;
        // A failed job keeps the engine's reason; a finished one has none.
        EXPECT_EQ(state.jobTable[0].failureReason, c.status == QString("Failed") ? engine.jobError : QString());
        EXPECT_EQ(log.matching("StopConvert").size(), c.starts ? 0 : 2);
        EXPECT_FALSE(state.converting);
    }
}

// --- Reasons and the batch's place ---------------------------------------------------------------

TEST_F(DriverTest, AFailedRowShowsItsReasonAndTheBatchSaysOnceHowManyFailed)
{
    // Three rows, the second failing from a full disk, the others converting.
    addRows({"/src/a.avi", "/src/b.avi", "/src/c.avi"});
    int job = 0;
    // The counter rises in the before-completion step, so job 1 is the second row's job;
    // jobFailure is set each time but counts only when the job fails.
    completeEachJob([this, &job] {
        // The second job runs out of disk space; the others convert.
        engine.jobSucceeds = job != 1;
        engine.jobError = job == 1 ? "write the output: No space left on device" : "";
        engine.jobFailure = FailureKind::DiskFull;
        ++job;
    });
    // Each batchEnded summary; one is expected per batch.
    QList<ConversionDriver::BatchSummary> ended;
    QObject::connect(driver.get(), &ConversionDriver::batchEnded, [&](const auto& summary) { ended << summary; });
    finishBatch(&ConversionDriver::convertWithEngine);

    EXPECT_EQ(statuses(), (QStringList{"Finish", "Failed", "Finish"}));
    const QTreeWidgetItem* failedRow = list->LV()->topLevelItem(1);
    // Worked: the tooltip is the text of the failure kind, then the engine's own error in
    // parentheses.
    EXPECT_EQ(failedRow->toolTip(3), "No space left on the output disk (write the output: No space left on device)");
    EXPECT_TRUE(list->LV()->topLevelItem(0)->toolTip(3).isEmpty());

    // One box for the whole batch, with a warning icon and a detailed text of "file: reason" for
    // the failed row.
    EXPECT_EQ(log.matching("messageBox"), QStringList{"messageBox(Information|1 of 3 files could not be converted.)"});
    EXPECT_EQ(dialogs.lastIcon, Dialogs::Icon::Warning);
    EXPECT_EQ(dialogs.extrasGiven.last().detailedText,
              "b.avi: No space left on the output disk (write the output: No space left on device)");
    // The summary counts two converted and one failed, and the batch was not stopped.
    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended[0].converted, 2);
    EXPECT_EQ(ended[0].failed, 1);
    EXPECT_FALSE(ended[0].stopped);
}

// What a made file left out or replaced (a damaged sound packet played as silence, say) is the
// row's tip, as a failed row's reason is.
TEST_F(DriverTest, AFinishedRowTellsWhatItsFileLeftOut)
{
    // A note is given although the job succeeds; the row ends Finish and its status tooltip is the
    // note unchanged.
    addRows({"/src/a.avi"});
    engine.jobNote = "2 of 600 audio packets were damaged and play as silence (at 1.2 s, 3.4 s).";
    completeEachJob();
    finishBatch(&ConversionDriver::convertWithEngine);
    EXPECT_EQ(status(0), "Finish");
    EXPECT_EQ(list->statusToolTip(0), engine.jobNote);
}

TEST_F(DriverTest, ARowThatConvertsAgainLosesItsOldReason)
{
    // The first run fails with OutputNotWritable; the second converts the Failed row with no
    // question, and its tooltip empties.
    addRows({"/src/a.avi"});
    completeEachJob();
    engine.jobSucceeds = false;
    engine.jobError = "open output: Permission denied";
    engine.jobFailure = FailureKind::OutputNotWritable;
    finishBatch(&ConversionDriver::convertWithEngine);
    EXPECT_EQ(list->LV()->topLevelItem(0)->toolTip(3),
              "The output folder cannot be written (open output: Permission denied)");
    engine.jobSucceeds = true;
    finishBatch(&ConversionDriver::convertWithEngine);
    EXPECT_EQ(status(0), "Finish");
    EXPECT_TRUE(list->LV()->topLevelItem(0)->toolTip(3).isEmpty());
}

// "Convert" over rows already converted asks once whether they are converted again, since each would
// make a second file: No converts only the others, Yes every row, Cancel none.
TEST_F(DriverTest, ConvertAsksOnceBeforeConvertingFinishedRowsAgain)
{
    // All three rows finish first, then row 1 is marked Failed before each case, so two finished
    // rows are in question.
    addRows({"/src/a.avi", "/src/b.avi", "/src/c.avi"});
    completeEachJob();
    finishBatch(&ConversionDriver::convertWithEngine);
    ASSERT_EQ(statuses(), (QStringList{"Finish", "Finish", "Finish"}));
    const struct {
        Dialogs::Button answer;
        QStringList sources; // converted
    } cases[] = {
        {Dialogs::Button::Cancel, {}},
        {Dialogs::Button::No, {"/src/b.avi"}},
        {Dialogs::Button::Yes, {"/src/a.avi", "/src/b.avi", "/src/c.avi"}},
    };
    for (const auto& c : cases) {
        // Row 1 carries a reason, so it is converted in every case, and its status is reset for
        // the next case.
        list->setStatus(1, JobStatus::Failed, "no space");
        log.clear();
        dialogs.answers = {c.answer};
        finishBatch(&ConversionDriver::convertWithEngine);
        // Worked: a and c are finished, so "2 files", with No the default; Cancel converts
        // nothing, No only b.avi, Yes all three.
        EXPECT_EQ(log.matching("messageBox"),
                  QStringList{"messageBox(Convert|2 files were already converted. Convert them again?)"});
        EXPECT_EQ(dialogs.lastIcon, Dialogs::Icon::Question);
        EXPECT_EQ(dialogs.lastDefault, Dialogs::Button::No);
        QStringList converted;
        // The source path is the text between the first "(" and the first "," of the call.
        for (const QString& call : log.matching("AddVideoClip"))
            converted << call.section('(', 1).section(',', 0, 0);
        EXPECT_EQ(converted, c.sources) << int(c.answer);
        EXPECT_FALSE(state.converting);
    }
    // With nothing but finished rows, No starts nothing.
    log.clear();
    // With all three rows finished, No leaves nothing to convert: the question is asked once and
    // no job starts.
    dialogs.answers = {Dialogs::Button::No};
    finishBatch(&ConversionDriver::convertWithEngine);
    EXPECT_EQ(log.matching("messageBox").size(), 1);
    EXPECT_TRUE(log.matching("AddVideoClip").isEmpty());
    EXPECT_EQ(statuses(), (QStringList{"Finish", "Finish", "Finish"}));
}

TEST_F(DriverTest, AnOutputFolderThatCannotBeWrittenIsNamedOnceAndNoJobStarts)
{
    addRows({"/src/a.avi", "/src/b.avi"});
    // The superuser writes into any folder of ours, but not into sysfs.
    const bool superuser = geteuid() == 0;
    if (superuser) {
        state.settings.outputFolder = "/sys";
    } else {
        QDir().mkpath(out);
        // Read and search only for the owner, so writing into out is refused for a user that is
        // not the superuser.
        QFile::setPermissions(out, QFile::ReadOwner | QFile::ExeOwner);
    }
    const QString folder = state.settings.outputFolder;
    finishBatch(&ConversionDriver::convertWithEngine);
    // Write permission is given back before any ASSERT can return, so temp can still remove the
    // folder.
    QFile::setPermissions(out, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Exactly one call: the folder check comes before any engine call.
    ASSERT_EQ(log.calls.size(), 1);
    EXPECT_TRUE(
        log.calls[0].startsWith("messageBox(Information|The output folder \"" + folder + "\" cannot be written: "))
        << log.calls[0].toStdString();
    // Matched without its first letter, so either case of the system's message passes.
    EXPECT_TRUE(log.calls[0].contains("ermission denied")) << log.calls[0].toStdString();
    EXPECT_EQ(dialogs.lastIcon, Dialogs::Icon::Warning);
    EXPECT_EQ(statuses(), (QStringList{"Ready", "Ready"}));
    EXPECT_FALSE(state.converting);
}

TEST_F(DriverTest, AnOutputFolderThatCannotBeMadeOrIsAFileIsNamedAndNoJobStarts)
{
    addRows({"/src/a.avi"});
    // First a path under folders that do not exist, then a path that is a plain file.
    for (const QString& folder : {temp.filePath("no/such/folder"), temp.filePath("plain-file")}) {
        // The file is made on each pass, the first included, so it exists when the second pass
        // names it as the folder.
        QFile file(temp.filePath("plain-file"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        state.settings.outputFolder = folder;
        log.clear();
        finishBatch(&ConversionDriver::convertWithEngine);
        EXPECT_EQ(log.calls.size(), 1);
        EXPECT_TRUE(log.calls.value(0).contains("The output folder \"" + folder)) << log.calls.value(0).toStdString();
        EXPECT_EQ(status(0), "Ready");
        EXPECT_FALSE(state.converting);
    }
}

TEST_F(DriverTest, TheBatchReportsItsPlaceAndPercentOverTheWholeBatch)
{
    // Two rows of 10 s; the clock the driver estimates with moves one second per reported second,
    // so the pace is one source second per clock second.
    addRows({"/src/a.avi", "/src/b.avi"});
    qint64 now = 0;
    // setEstimateClock replaces the driver's clock with now, in milliseconds.
    driver->setEstimateClock([&now] { return now; });
    QList<ConversionDriver::BatchPlace> places;
    QObject::connect(driver.get(), &ConversionDriver::batchMoved, [&](const auto& place) { places << place; });
    engine.onConvert = [this, &now] {
        QTimer::singleShot(0, &engine, [this, &now] {
            for (int second = 1; second <= 10; ++second) {
                now += 1000;
                emit engine.OnProcessing(second, 10);
            }
            emit engine.OnComplete();
        });
    };
    finishBatch(&ConversionDriver::convertWithEngine);

    // The first place is file 1 of 2 at 0 % with no estimate yet; the percent never falls, and the
    // second file is seen.
    ASSERT_FALSE(places.isEmpty());
    EXPECT_EQ(places.first().fileNumber, 1);
    EXPECT_EQ(places.first().fileCount, 2);
    EXPECT_EQ(places.first().percent, 0);
    EXPECT_FALSE(places.first().secondsLeft.has_value());
    int lastPercent = 0;
    bool secondFileSeen = false;
    for (const auto& place : places) {
        EXPECT_GE(place.percent, lastPercent);
        lastPercent = place.percent;
        secondFileSeen = secondFileSeen || place.fileNumber == 2;
        EXPECT_GE(place.secondsLeft.value_or(0), 0);
    }
    EXPECT_TRUE(secondFileSeen);
    EXPECT_EQ(places.last().percent, 100);
    EXPECT_EQ(places.last().secondsLeft, std::optional<int>(0));
    // Half way through, the measured pace says ten seconds remain.
    const auto half = std::find_if(places.begin(), places.end(), [](const auto& p) { return p.percent == 50; });
    ASSERT_NE(half, places.end());
    EXPECT_EQ(half->secondsLeft, std::optional<int>(10));
}

// --- Trim marks -----------------------------------------------------------------------------------

TEST_F(DriverTest, UnsetMarksStandForTheSourcesRealStartAndEnd)
{
    // Three rows of 11.52 s: no marks, an end mark of 11000 ms, and a begin mark of 3000 ms.
    addRows({"/src/a.mp4", "/src/b.mp4", "/src/c.mp4"}, 11.52);
    setEndMark(state.jobTable[1], 11000); // the user's end, on the same second the whole-second length shows
    setBeginMark(state.jobTable[2], 3000);
    completeEachJob();
    finishBatch(&ConversionDriver::convertWithEngine);
    // Worked: 11000 ms goes to the engine as 11 and 3000 ms as 3; an unset begin is 0 and an unset
    // end inf.
    EXPECT_EQ(callsStarting({"Add"}),
              (QStringList{"AddVideoClip(/src/a.mp4,0,inf,0)", "AddAudioClip(/src/a.mp4,0,inf)",
                           "AddVideoClip(/src/b.mp4,0,11,0)", "AddAudioClip(/src/b.mp4,0,11)",
                           "AddVideoClip(/src/c.mp4,3,inf,0)", "AddAudioClip(/src/c.mp4,3,inf)"}));
    // Column 1 shows the span to the source's exact length, 11.520 s, not the whole-second one.
    EXPECT_EQ(list->LV()->topLevelItem(0)->text(1), "00:00:00 - 00:00:11.520");
    EXPECT_EQ(statuses(), (QStringList{"Finish", "Finish", "Finish"}));
}

TEST_F(DriverTest, AnEndMarkAtOrBeforeTheBeginFailsTheJobOnBothRoadsWithThatReason)
{
    addRows({"/src/a.avi", "/src/b.avi", "/src/c.avi"});
    // Row 0's end equals its begin and row 1's end lies before it; row 2 is whole.
    trim(0, 5, 5);
    trim(1, 6, 2);
    completeEachJob();
    // Format 0 goes through the engine command, format 2 through the file-server one, each over
    // all three rows.
    for (const int format : {0, 2}) {
        SCOPED_TRACE(format);
        panel->selectOutputFormat(format);
        log.clear();
        finishBatch(format == 0 ? &ConversionDriver::convertWithEngine : &ConversionDriver::convertWithFileServer);
        EXPECT_EQ(statuses(), (QStringList{"Failed", "Failed", "Finish"}));
        for (int row : {0, 1})
            EXPECT_EQ(state.jobTable[std::size_t(row)].failureReason, "The end mark is not after the begin mark.");
        // Neither road touched the two sources.
        const QStringList work = callsStarting({"Add", "Convert", "read.", "write."});
        // The paths of the two bad rows appear in no engine, reader or writer call, and no output
        // of theirs exists.
        EXPECT_EQ(work.filter("/src/a.avi").size() + work.filter("/src/b.avi").size(), 0);
        EXPECT_EQ(QDir(out).entryList({"a.*", "b.*"}, QDir::Files), QStringList{});
    }
}

// The stopped job's row says what its file is once the engine has ended: cut short and kept
// ("Stopped"), nothing ("Interrupted"), or whole, when the stop came after its last frame.
TEST_F(DriverTest, StopInAJobTellsWhatItsFileIsOnceTheEngineHasEndedAndLeavesLaterRowsAlone)
{
    // Each case sets the length the stopped file reads back as, the status it gives row 0, and the
    // converted and keptShorter counts of the summary.
    struct Case {
        double keptSeconds; // the length the stopped engine's file reads back as
        const char* status;
        int converted;
        int keptShorter;
    };
    // Worked: 4 s of a 10 s source is a shorter file, Stopped; 0 s leaves no file, Interrupted; 10
    // s is whole, Finish and counted as converted.
    for (const Case& c : {Case{4, "Stopped", 0, 1}, Case{0, "Interrupted", 0, 0}, Case{10, "Finish", 1, 0}}) {
        SCOPED_TRACE(c.status);
        // Rows and output are cleared so each case starts from an empty list and folder.
        list->clearJobs();
        QDir(out).removeRecursively();
        addRows({"/src/a.avi", "/src/b.avi", "/src/c.avi"});
        // Row 2 is already Finish and stays so through the batch.
        list->setStatus(2, JobStatus::Finish);
        // Set under the output's path, where the scripted engine looks up what a made file reads
        // back as.
        engine.durations[outFile("a.avi")] = c.keptSeconds;
        std::vector<ConversionDriver::BatchSummary> ended;
        const auto connection = QObject::connect(driver.get(), &ConversionDriver::batchEnded,
                                                 [&ended](const ConversionDriver::BatchSummary& summary) {
            ended.push_back(summary);
        });
        QStringList stoppingRows;
        bool stoppingState = false;
        engine.onConvert = [&] {
            // The stop comes from the event loop just after the first job starts; statuses and
            // flags are read at once, before the engine has ended.
            QTimer::singleShot(0, driver.get(), [&] {
                driver->stopConversion();
                stoppingRows = statuses();
                stoppingState = state.converting && state.stopping;
            });
        };
        finishBatch(&ConversionDriver::convertWithEngine);
        QObject::disconnect(connection);
        EXPECT_TRUE(stoppingState);
        // While winding down row 0 reads "Stopping…", rows not begun keep their status, and
        // converting and stopping are both set.
        EXPECT_EQ(stoppingRows, (QStringList{QString::fromUtf8("Stopping…"), "Ready", "Finish"}));
        EXPECT_EQ(statuses(), (QStringList{c.status, "Ready", "Finish"}));
        EXPECT_EQ(QFileInfo::exists(outFile("a.avi")), c.keptSeconds > 0);
        ASSERT_EQ(ended.size(), 1u);
        EXPECT_TRUE(ended[0].stopped);
        EXPECT_EQ(ended[0].converted, c.converted);
        EXPECT_EQ(ended[0].keptShorter, c.keptShorter);
        // Only row 0's job ran and was stopped once; the folder is still opened once.
        EXPECT_EQ(log.matching("ConvertToFile").size(), 1);
        EXPECT_EQ(log.matching("StopConvert").size(), 1);
        EXPECT_EQ(log.matching("openPath").size(), 1);
        EXPECT_FALSE(state.converting);
        EXPECT_FALSE(state.stopping);
        EXPECT_FALSE(driver->engineRunning());
        EXPECT_EQ(progress.last(), 0);
    }
}

// While a stopped job winds down the batch goes on converting: Convert starts nothing, and the
// batch ends only when the engine has ended.
TEST_F(DriverTest, AStoppedBatchEndsOnlyWhenItsEngineHasEndedAndNoBatchStartsMeanwhile)
{
    addRows({"/src/a.avi", "/src/b.avi"});
    // The engine does not complete on StopConvert, so the test sends the completion itself after
    // checking what happens meanwhile.
    engine.completesOnStop = false; // a slow encoder finishing its file
    engine.durations[outFile("a.avi")] = 3;
    bool ended = false;
    QObject::connect(driver.get(), &ConversionDriver::batchEnded, [&ended] { ended = true; });
    driver->convertWithEngine();
    // Waits until the first job has called ConvertToFile, so the stop reaches a running job.
    ASSERT_TRUE(QTest::qWaitFor([this] { return log.matching("ConvertToFile").size() == 1; }, 10000));
    driver->stopConversion();
    // Both convert commands fall inside the winding-down batch and must start nothing.
    driver->convertWithEngine();
    driver->convertFailedWithEngine();
    // Gives queued events 200 ms to run, so a batch that ended early would be seen.
    QTest::qWait(200);
    EXPECT_FALSE(ended);
    EXPECT_TRUE(state.converting);
    EXPECT_EQ(log.matching("ConvertToFile").size(), 1);
    // The completion ends the stopped job; its 3 s file is kept, so row 0 is Stopped and row 1
    // never starts.
    emit engine.OnComplete();
    ASSERT_TRUE(QTest::qWaitFor([&ended] { return ended; }, 10000));
    EXPECT_EQ(statuses(), (QStringList{"Stopped", "Ready"}));
    EXPECT_EQ(log.matching("ConvertToFile").size(), 1);
}

// A stop while a preview is loaded leaves the running job alone; the job's completion then ends the
// wait and resets the progress, and leaves the playback to the preview's own player.
TEST_F(DriverTest, StopWhileAPreviewIsLoadedDoesNothingAndTheCompletionEndsTheWait)
{
    addRows({"/src/a.avi"});
    bool runningAfterStop = false;
    bool convertingAfterStop = false;
    // The before-completion step sends half the progress, loads a preview and asks to stop, then
    // reads the driver's state at once.
    completeEachJob([this, &runningAfterStop, &convertingAfterStop] {
        emit engine.OnProcessing(5, 10);
        state.previewActive = true; // a preview the user loaded meanwhile
        driver->stopConversion();
        runningAfterStop = driver->engineRunning();
        convertingAfterStop = state.converting;
    });
    finishBatch(&ConversionDriver::convertWithEngine);
    EXPECT_TRUE(runningAfterStop);
    EXPECT_TRUE(convertingAfterStop);
    // No StopConvert: the stop left the job running, and it then finishes normally.
    EXPECT_TRUE(log.matching("StopConvert").isEmpty());
    EXPECT_EQ(status(0), "Finish");
    EXPECT_FALSE(driver->engineRunning());
    EXPECT_EQ(state.progressValue, 0);
    // The preview-stop service was not called, either by the stop or at the batch's end.
    EXPECT_EQ(previewStops, 0);
}

// --- Output names ---------------------------------------------------------------------------------

TEST_F(DriverTest, OutputNamesNeverTakeAnExistingFile)
{
    QDir().mkpath(out);
    // Opening for writing makes an empty file; the QFile closes when the temporary is destroyed.
    auto touch = [](const QString& path) { QFile(path).open(QIODevice::WriteOnly); };
    // Existing files: a.avi, b.avi and b_1.avi to b_100.avi.
    touch(outFile("a.avi"));
    for (int k = 1; k <= 100; ++k)
        touch(outFile(QStringLiteral("b_%1.avi").arg(k)));
    touch(outFile("b.avi"));
    // Each conversion makes its file, so a later row with the same caption finds it taken.
    completeEachJob();
    addRows({"/src/a.avi", "/src/b.avi", "/src/x/clip.avi", "/src/y/clip.mpg"});
    finishBatch(&ConversionDriver::convertWithEngine);
    // Worked: a.avi is taken, so a_1.avi; b.avi and b_1 to b_100 are all taken, so row b gets no
    // name and fails; the two clip rows get clip.avi and then clip_1.avi.
    EXPECT_EQ(log.matching("ConvertToFile"),
              (QStringList{"ConvertToFile(" + outFile("a_1.avi") + ")", "ConvertToFile(" + outFile("clip.avi") + ")",
                           "ConvertToFile(" + outFile("clip_1.avi") + ")"}));
    EXPECT_EQ(statuses(), (QStringList{"Finish", "Failed", "Finish", "Finish"}));

    log.clear();
    dialogs.answers = {Dialogs::Button::Yes}; // the finished rows converted again
    finishBatch(&ConversionDriver::convertWithEngine);
    // Worked: a_1.avi now exists, so a_2.avi; clip.avi and clip_1.avi exist, so clip_2.avi and
    // clip_3.avi; row b again gets no name.
    EXPECT_EQ(log.matching("ConvertToFile"),
              (QStringList{"ConvertToFile(" + outFile("a_2.avi") + ")", "ConvertToFile(" + outFile("clip_2.avi") + ")",
                           "ConvertToFile(" + outFile("clip_3.avi") + ")"}));
}

// --- Progress events ------------------------------------------------------------------------------

struct ProgressCase {
    // Fields: case name, output format, progressValue before the job, OnProcessing events as
    // (position, duration), values shown before completion, and whether the wait timer was armed
    // then.
    const char* name;
    int format;
    int startValue;
    std::vector<std::pair<double, double>> events;
    QList<int> shown;
    bool armed;
};

class ProgressEvents : public DriverTest, public ::testing::WithParamInterface<ProgressCase> {};

// The engine reports as it converts one row; what the bar showed and the timer are looked at
// before its completion.
TEST_P(ProgressEvents, ShowTheScaledPosition)
{
    const ProgressCase& c = GetParam();
    panel->selectOutputFormat(c.format);
    addRows({"/src/a.avi"});
    // The starting progress value, which the counting format carries on from.
    state.progressValue = c.startValue;
    QList<int> shown;
    bool armed = false;
    engine.onConvert = [this, &c, &shown, &armed] {
        // Sent inside onConvert, before the completion's timer, so all events are handled before
        // it.
        for (const auto& [position, duration] : c.events)
            emit engine.OnProcessing(position, duration);
        QTimer::singleShot(0, &engine, [this, &shown, &armed] {
            // Copied before OnComplete so values of the batch's end do not enter the comparison.
            shown = progress;
            armed = timer1->isArmed();
            emit engine.OnComplete();
        });
    };
    finishBatch(&ConversionDriver::convertWithEngine);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(armed, c.armed);
}

// Scale 0 to 10000. Worked: video 5 of 10 s is 5000; near or at the end it holds at 9999 and arms
// the timer, and 12 of 10 adds nothing. Audio formats run five times faster: 0.5 of 10 s is 5 %,
// times five 25 %, so 2500; 2 of 10 reaches 100 % and wraps to 0. Zero, negative or NaN durations
// and NaN positions show 0. The counting format steps by one per event from 9998: 9999, 0, 1.
INSTANTIATE_TEST_SUITE_P(
    Table, ProgressEvents,
    ::testing::Values(
        ProgressCase{"VideoHoldsAt9999AndArmsTheTimerOnce",
                     0,
                     0,
                     {{5, 10}, {9.99999, 10}, {10, 10}, {12, 10}},
                     {5000, 9999, 9999},
                     true},
        ProgressCase{"AudioRunsFiveTimesFasterAndWraps",
                     9,
                     0,
                     {{0.5, 10}, {1.9998, 10}, {2, 10}},
                     {2500, 9995, 0},
                     false},
        ProgressCase{"WavAlsoFiveTimes", 11, 0, {{1, 10}}, {5000}, false},
        ProgressCase{"OpusAlsoFiveTimes", 16, 0, {{1, 10}}, {5000}, false},
        ProgressCase{"WebmAsVideo", 14, 0, {{5, 10}}, {5000}, false},
        ProgressCase{"NoDurationShowsNothingDone", 0, 0, {{5, 0}, {5, -3}, {NAN, 10}, {5, NAN}}, {0, 0, 0, 0}, false},
        ProgressCase{"M4aCountsEventsAndWraps", 8, 9998, {{1, 10}, {7, 10}, {0, 0}}, {9999, 0, 1}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Fields: case name, source path, number of zero-position events sent, the answer to the question,
// and the page expected opened.
struct StallCase {
    const char* name;
    const char* source;
    int events;
    Dialogs::Button answer;
    const char* page; // opened on Yes, "" for none
};

class Stall : public DriverTest, public ::testing::WithParamInterface<StallCase> {};

// A stalled job is a failure, and what the engine wrote before it was stopped is removed.
TEST_P(Stall, AJobStuckAtPositionZeroIsStoppedAfterOneQuestionAndFails)
{
    const StallCase& c = GetParam();
    addRows({c.source, "/src/next.avi"});
    dialogs.answers = {c.answer};
    // The partial output's name is the source's base name with .avi, so "Movie.MOV" gives
    // Movie.avi.
    const QString partial = outFile(QFileInfo(c.source).completeBaseName() + ".avi");
    bool first = true;
    engine.onConvert = [&] {
        // Only the first job stalls; later ones complete at once.
        if (!first) {
            QTimer::singleShot(0, &engine, [this] { emit engine.OnComplete(); });
            return;
        }
        first = false;
        QFile file(partial);
        // A few bytes written before the job stalls, to see whether the driver removes them.
        if (file.open(QIODevice::WriteOnly))
            file.write("RIFF"); // what the engine wrote before the job stalled or ended
        QTimer::singleShot(0, &engine, [&] {
            for (int i = 0; i < c.events; ++i)
                emit engine.OnProcessing(0, 100);
            // Completion is sent only when the events are no stall; a stalled job is ended by the
            // driver's stop.
            if (c.events <= 500)
                emit engine.OnComplete();
        });
    };
    finishBatch(&ConversionDriver::convertWithEngine);
    const QString name = QFileInfo(c.source).fileName();
    // Worked: more than 500 events at position 0 is a stall: one question naming the file, the
    // summary box, one StopConvert, row 0 Failed with its reason and the partial file gone, row 1
    // Finish.
    if (c.events > 500) {
        EXPECT_EQ(
            log.matching("messageBox"),
            (QStringList{"messageBox(Information|" + name
                             + " can not be supported, this problem may be solved by download and install free video "
                               "encode. Will you download it?)",
                         "messageBox(Information|1 of 2 files could not be converted.)"}));
        EXPECT_EQ(log.matching("StopConvert").size(), 1);
        EXPECT_EQ(statuses(), (QStringList{"Failed", "Finish"}));
        EXPECT_EQ(list->LV()->topLevelItem(0)->toolTip(3), "The conversion made no progress and was given up");
        EXPECT_FALSE(QFileInfo::exists(partial));
    } else {
        EXPECT_TRUE(log.matching("messageBox").isEmpty()) << log.matching("messageBox").join("; ").toStdString();
        EXPECT_EQ(statuses(), (QStringList{"Finish", "Finish"}));
        EXPECT_TRUE(QFileInfo::exists(partial));
    }
    EXPECT_EQ(log.matching("openUrl"), *c.page ? QStringList{QString("openUrl(") + c.page + ")"} : QStringList{});
}

// 500 events are no stall; 501, 502 and 600 stall. A .MOV source and other types offer different
// pages on Yes; No opens none.
INSTANTIATE_TEST_SUITE_P(
    Table, Stall,
    ::testing::Values(StallCase{"FiveHundredEventsAreNoStall", "/src/a.avi", 500, Dialogs::Button::Yes, ""},
                      StallCase{"QuickTimeTypeOffersThePlayer", "/src/Movie.MOV", 502, Dialogs::Button::Yes,
                                "https://www.apple.com/quicktime/download"},
                      StallCase{"OtherTypesOfferTheDecoderPack", "/src/a.avi", 600, Dialogs::Button::Yes,
                                "https://kivdezud.example.org/down/ffdshow.exe"},
                      StallCase{"NoOpensNothing", "/src/a.avi", 501, Dialogs::Button::No, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The wait window (real time: the timer fires after a second and pauses two) --------------------

TEST_F(DriverTest, CompletionWithinASecondShowsNoWaitWindow)
{
    addRows({"/src/a.avi"});
    // The job reaches its end at once and completes at 200 ms, under the one-second delay of the
    // wait window.
    engine.onConvert = [this] {
        QTimer::singleShot(0, &engine, [this] { emit engine.OnProcessing(10, 10); });
        QTimer::singleShot(200, &engine, [this] { emit engine.OnComplete(); });
    };
    // The timer tells where its blocking pause begins and ends (the benches leave it out).
    QElapsedTimer pause;
    // -1 until pauseEnded fires.
    qint64 pausedMs = -1;
    QObject::connect(timer1.get(), &WaitWindowTimer::pauseStarted, [&] { pause.start(); });
    QObject::connect(timer1.get(), &WaitWindowTimer::pauseEnded, [&] { pausedMs = pause.elapsed(); });
    finishBatch(&ConversionDriver::convertWithEngine);
    // The timer is armed when the end is reached and still armed as the batch ends; it then
    // disarms within 3 s.
    EXPECT_TRUE(timer1->isArmed());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !timer1->isArmed(); }, 3000));
    // A further 50 ms lets any event queued by the disarming run before the hint is checked.
    QTest::qWait(50);
    EXPECT_FALSE(hint->isVisible());
    EXPECT_TRUE(log.matching("Shint").isEmpty());
    // 9999 is shown once, at the end position.
    EXPECT_EQ(progress.count(9999), 1);
    // The pause, from pauseStarted to pauseEnded, lasted at least kPauseMs.
    EXPECT_GE(pausedMs, WaitWindowTimer::kPauseMs);
}

TEST_F(DriverTest, LateCompletionClosesTheWaitWindowItOpened)
{
    addRows({"/src/a.avi", "/src/b.avi"});
    bool shownAtCompletion = false;
    bool first = true;
    // The first job reaches its end at once and completes at 3.5 s, after the one-second delay and
    // the two-second pause, so the hint window is up when it completes.
    engine.onConvert = [&] {
        if (!first) {
            QTimer::singleShot(0, &engine, [this] { emit engine.OnComplete(); });
            return;
        }
        first = false;
        QTimer::singleShot(0, &engine, [this] { emit engine.OnProcessing(10, 10); });
        QTimer::singleShot(3500, &engine, [&] {
            shownAtCompletion = hint->isVisible();
            emit engine.OnComplete();
        });
    };
    finishBatch(&ConversionDriver::convertWithEngine);
    EXPECT_TRUE(shownAtCompletion);
    EXPECT_FALSE(hint->isVisible());
    // One setVisible(1) in the log: the hint was shown once and not again for the second job.
    EXPECT_EQ(log.matching("Shint.setVisible"), QStringList{"Shint.setVisible(1)"});
    EXPECT_EQ(statuses(), (QStringList{"Finish", "Finish"}));
}

// --- File-server road -----------------------------------------------------------------------------

class FileServerTest : public DriverTest {
protected:
    void SetUp() override
    {
        DriverTest::SetUp();
        // Format 2 takes the file-server road; the source has 250 frames and 250 of audio, and
        // keepOriginalSize is on.
        panel->selectOutputFormat(2);
        reader.frameCount = 250;
        reader.audioLength = 250;
        state.settings.keepOriginalSize = true;
    }
    // The first pass's output in tempFolder(), read back by the second pass.
    QString temporaryAvi() const { return tempFolder() + "/temp.avi"; }
    // Stops the batch once the writer was given `frames` frames: the copy's thread waits until the
    // window has taken the stop, as a user's Stop between two frames.
    void stopAfterFrames(int frames)
    {
        // Called with the count written so far; only the count equal to frames stops the batch.
        writer.onWrite = [this, frames](int written) {
            if (written == frames)
                stopFromTheJob();
        };
    }
    // Called on the job's thread: the window's Stop, taken before the job goes on.
    void stopFromTheJob()
    {
        // Blocks the job's thread until the driver's thread has run stopConversion; a
        // BlockingQueuedConnection from the driver's own thread would deadlock, so this is only
        // called from a job's thread.
        QMetaObject::invokeMethod(
            driver.get(), [this] { driver->stopConversion(); }, Qt::BlockingQueuedConnection);
    }
    // The reader's calls, the writer's open and close, and the engine's ConvertToFile, in order.
    QStringList fileCalls() const { return callsStarting({"read.", "write.Open", "write.Close", "ConvertToFile"}); }
};

TEST_F(FileServerTest, CopiesTheTrimSpanAsFrameNumbers)
{
    addRows({"/src/a.avi", "/src/b.avi"});
    // Worked: at the reader's 25 frames per second, a trim of 2 to 6 s seeks to frame 50 and
    // copies up to frame 150; the second row is copied whole.
    trim(0, 2, 6);
    finishBatch(&ConversionDriver::convertWithFileServer);
    // The first nine reader and writer calls are the first job's, from opening the source to
    // closing both files.
    EXPECT_EQ(callsStarting({"read.", "write."}).mid(0, 9),
              (QStringList{"read.OpenFile(/src/a.avi)", "read.SeekVideoFrame(50)", "write.SetAudioInput(2,44100)",
                           "write.SetMPEGAudio(128,44100,2)", "write.SetVideoFormat(320,240,25)",
                           "write.SetMPEGVideo(2,2376,320,240,24)", "write.OpenOutput(" + outFile("a.mpg") + ",2)",
                           "write.CloseFile", "read.CloseFile"}));
    EXPECT_EQ(statuses(), (QStringList{"Finish", "Finish"}));
    EXPECT_EQ(writer.framesWritten(), 250); // the second row, whole
    // Progress up to the first 10000 is the first job's: one value per frame, 100 values never
    // falling.
    QList<int> firstJob = progress.mid(0, progress.indexOf(10000) + 1);
    EXPECT_EQ(firstJob.size(), 100); // one frame per round from frame 50 to frame 150
    EXPECT_TRUE(std::is_sorted(firstJob.begin(), firstJob.end()));
    EXPECT_EQ(firstJob.last(), 10000);
    EXPECT_EQ(progress.last(), 0);
    EXPECT_EQ(log.matching("openPath").size(), 1);
    EXPECT_FALSE(state.converting);
}

TEST_F(FileServerTest, MarksBecomeFramesAtTheSourcesFrameRateAndUnsetMarksTakeEveryFrame)
{
    // 1012 frames, more than the 1000 that 40 s would give at 25 frames per second.
    reader.frameCount = 1012; // 40.5 s at 25 frames per second; the row says 40 s
    reader.audioLength = 1012;
    addRows({"/src/a.avi"}, 40.5);
    trim(0, 10, 38);
    finishBatch(&ConversionDriver::convertWithFileServer);
    // Worked: begin 10 s × 25 = frame 250, and 38 − 10 = 28 s × 25 = 700 frames written; audio
    // follows within one.
    EXPECT_EQ(log.matching("read.SeekVideoFrame"), QStringList{"read.SeekVideoFrame(250)"});
    EXPECT_EQ(writer.FramePosition(), 700);
    EXPECT_NEAR(writer.AudioPosition(), 700, 1);

    Timerec& job = state.jobTable[0];
    // Both marks unset: the copy seeks to 0 and takes all 1012 frames, past the row's length in
    // whole seconds.
    job.beginSet = false;
    job.endSet = false;
    log.clear();
    dialogs.answers = {Dialogs::Button::Yes}; // converted again
    finishBatch(&ConversionDriver::convertWithFileServer);
    EXPECT_EQ(log.matching("read.SeekVideoFrame"), QStringList{"read.SeekVideoFrame(0)"});
    EXPECT_EQ(writer.FramePosition(), 1012);
    EXPECT_EQ(writer.AudioPosition(), 1012);
    EXPECT_EQ(statuses(), QStringList{"Finish"});
}

TEST_F(FileServerTest, RealMediaAndMpeg1WriteTheirOwnFileTypes)
{
    addRows({"/src/a.avi"});
    // Worked: format 6 opens a.rm with type 4, format 1 a.mpg with type 2; Yes answers the
    // question before the second pass over the finished row.
    for (const auto& [format, call] :
         {std::pair{6, "write.OpenOutput(%1/a.rm,4)"}, std::pair{1, "write.OpenOutput(%1/a.mpg,2)"}}) {
        panel->selectOutputFormat(format);
        log.clear();
        dialogs.answers = {Dialogs::Button::Yes}; // converted again the second time
        finishBatch(&ConversionDriver::convertWithFileServer);
        EXPECT_EQ(log.matching("write.OpenOutput"), QStringList{QString(call).arg(out)});
        EXPECT_EQ(status(0), "Finish");
    }
}

TEST_F(FileServerTest, ARefusedSourceGoesThroughTheTemporaryAvi)
{
    // The reader refuses the source, so the job takes the two-pass road through the temporary AVI.
    reader.refusedFiles = {"/src/a.avi"};
    QDir().mkpath(tempFolder());
    // A stale temporary AVI is left from before; the first pass must remove it before the engine
    // writes.
    QFile(temporaryAvi()).open(QIODevice::WriteOnly); // the previous job's copy
    addRows({"/src/a.avi"});
    trim(0, 2, 6);
    bool staleCopyGone = false;
    // Runs as the engine's first pass completes: records whether the stale copy is gone and sends
    // half and full progress.
    completeEachJob([&] {
        staleCopyGone = !QFileInfo::exists(temporaryAvi());
        emit engine.OnProcessing(5, 10);
        emit engine.OnProcessing(10, 10);
    });
    finishBatch(&ConversionDriver::convertWithFileServer);
    // Worked: the source is opened, refused and closed; the engine converts it with its trim into
    // temp.avi; the second pass reads temp.avi from frame 0, since the trim was applied in the
    // first pass.
    EXPECT_EQ(fileCalls(),
              (QStringList{"read.OpenFile(/src/a.avi)", "read.CloseFile", "ConvertToFile(" + temporaryAvi() + ")",
                           "read.OpenFile(" + temporaryAvi() + ")", "read.SeekVideoFrame(0)",
                           "write.OpenOutput(" + outFile("a.mpg") + ",2)", "write.CloseFile", "read.CloseFile"}));
    EXPECT_TRUE(staleCopyGone);
    EXPECT_TRUE(log.calls.contains("AddVideoClip(/src/a.avi,2,6,0)"));
    EXPECT_EQ(status(0), "Finish");
    // The first pass on the half scale, the gap between the passes, the second pass up to the end.
    ASSERT_GE(progress.size(), 5);
    // Worked: 5 of 10 s on the half scale is 2500, the end of the first pass 5000; 50 is the gap
    // shown between the passes.
    EXPECT_EQ(progress.mid(0, 3), (QList<int>{2500, 5000, 50}));
    EXPECT_GT(progress[3], 5000);
    EXPECT_EQ(progress[progress.size() - 2], 10000);

    // The next batch is single-pass again: its engine job runs on the whole scale.
    panel->selectOutputFormat(0);
    progress.clear();
    completeEachJob([this] { emit engine.OnProcessing(5, 10); });
    dialogs.answers = {Dialogs::Button::Yes}; // converted again
    finishBatch(&ConversionDriver::convertWithEngine);
    EXPECT_EQ(progress.value(0), 5000);
}

TEST_F(FileServerTest, AFailedPassFailsTheJob)
{
    addRows({"/src/a.avi", "/src/b.avi"});
    completeEachJob();
    // The temporary AVI is refused too, so the second pass fails and the first row with it.
    reader.refusedFiles = {"/src/a.avi", temporaryAvi()};
    finishBatch(&ConversionDriver::convertWithFileServer);
    EXPECT_EQ(statuses(), (QStringList{"Failed", "Finish"}));

    // The temporary AVI itself failed: no second pass reads whatever file is left there.
    reader.refusedFiles = {"/src/a.avi"};
    // Now the first pass's engine job itself fails, so no second pass opens whatever file is at
    // the temporary path.
    engine.jobSucceeds = false;
    log.clear();
    finishBatch(&ConversionDriver::convertWithFileServer);
    EXPECT_EQ(statuses(), (QStringList{"Failed", "Finish"}));
    EXPECT_TRUE(log.matching("read.OpenFile(" + temporaryAvi()).isEmpty());
}

// The reason comes from the failure's kind: a decoder's "Operation not permitted" in the first
// pass is a damaged source, never an output folder that cannot be written.
TEST_F(FileServerTest, AFirstPassThatCannotDecodeTheSourceSaysTheSourceIsDamaged)
{
    addRows({"/src/damaged.wmv"});
    completeEachJob();
    reader.refusedFiles = {"/src/damaged.wmv"};
    engine.jobSucceeds = false;
    engine.jobError = "decode: Operation not permitted";
    // The engine's first pass fails with the SourceDamaged kind; its error text alone does not say
    // so.
    engine.jobFailure = FailureKind::SourceDamaged;
    finishBatch(&ConversionDriver::convertWithFileServer);
    EXPECT_EQ(status(0), "Failed");
    EXPECT_EQ(list->LV()->topLevelItem(0)->toolTip(3),
              "The source is damaged: it cannot be read to its end (decode: Operation not permitted)");
}

// A file that takes the output's name after the job was named is never written over: the writer
// refuses it, as the real one does, and the job fails with that reason.
TEST_F(FileServerTest, AnOutputThatAppearsMeanwhileIsKeptAndTheJobFails)
{
    // The writer makes its file on opening, so it meets the file made in onOpen and must refuse
    // it.
    writer.createsOutput = true;
    addRows({"/src/a.avi"});
    // Runs when the reader opens the source, after the output was named and before the writer
    // opens it, and makes a file of that name.
    reader.onOpen = [this](const QString&) {
        QDir().mkpath(out);
        QFile other(outFile("a.mpg"));
        if (!other.exists() && other.open(QIODevice::WriteOnly))
            other.write("someone else's");
    };
    finishBatch(&ConversionDriver::convertWithFileServer);
    EXPECT_EQ(status(0), "Failed");
    EXPECT_EQ(list->LV()->topLevelItem(0)->toolTip(3),
              "An output file of that name already exists (the output file already exists)");
    QFile kept(outFile("a.mpg"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The other file's contents are unchanged.
    EXPECT_EQ(kept.readAll(), "someone else's");
}

TEST_F(FileServerTest, StopInTheFirstPassLeavesNoOutput)
{
    // Refused source, so the stop, sent from the event loop just after the first pass starts,
    // falls in that pass.
    reader.refusedFiles = {"/src/a.avi"};
    writer.createsOutput = true;
    addRows({"/src/a.avi", "/src/b.avi"});
    engine.onConvert = [this] { QTimer::singleShot(0, driver.get(), [this] { driver->stopConversion(); }); };
    finishBatch(&ConversionDriver::convertWithFileServer);
    // No output is opened or made; row 0 is Interrupted and row 1 never started.
    EXPECT_TRUE(log.matching("write.OpenOutput").isEmpty());
    EXPECT_FALSE(QFileInfo::exists(outFile("a.mpg")));
    // The job made no file: it is interrupted, so that the batch of interrupted rows takes it again.
    EXPECT_EQ(statuses(), (QStringList{"Interrupted", "Ready"}));
    EXPECT_TRUE(driver->hasFailedOrInterruptedJobs());
    EXPECT_EQ(log.matching("openPath").size(), 1);
}

TEST_F(FileServerTest, ReaderFailureInTheCopyClosesBothFilesAndRemovesThePartialOutput)
{
    // Reading frame 60 fails; the writer makes a real output file that must be removed.
    reader.failReadAtFrame = 60;
    writer.createsOutput = true;
    addRows({"/src/a.avi"});
    completeEachJob();
    finishBatch(&ConversionDriver::convertWithFileServer);
    const QStringList calls = fileCalls();
    const qsizetype firstPassEnd = calls.indexOf("ConvertToFile(" + temporaryAvi() + ")");
    ASSERT_GE(firstPassEnd, 2);
    // Just before the first pass begins, the reader was closed and then the writer: both files are
    // closed before the fallback.
    EXPECT_EQ(calls.mid(firstPassEnd - 2, 2), (QStringList{"read.CloseFile", "write.CloseFile"}));
    EXPECT_FALSE(QFileInfo::exists(outFile("a.mpg")));
    EXPECT_EQ(status(0), "Failed"); // the second pass fails at the same frame
    // The failure reason is the reader's own text from the second pass.
    EXPECT_EQ(state.jobTable[0].failureReason, "cannot decode frame 60");
}

TEST_F(FileServerTest, StopInTheCopyKeepsTheShorterFile)
{
    addRows({"/src/a.avi", "/src/b.avi"});
    // 0.4 s is what 10 frames make at 25 frames per second.
    engine.durations[outFile("a.mpg")] = 0.4;
    stopAfterFrames(10);
    finishBatch(&ConversionDriver::convertWithFileServer);
    // No first pass: a stopped copy keeps its shorter output and does not fall back to the engine.
    EXPECT_EQ(fileCalls(),
              (QStringList{"read.OpenFile(/src/a.avi)", "read.SeekVideoFrame(0)",
                           "write.OpenOutput(" + outFile("a.mpg") + ",2)", "write.CloseFile", "read.CloseFile"}));
    EXPECT_EQ(writer.framesWritten(), 10);
    EXPECT_TRUE(QFileInfo::exists(outFile("a.mpg")));
    EXPECT_EQ(statuses(), (QStringList{"Stopped", "Ready"}));
}

// A stop as a job opens its output (the moment one job ends and the next begins) leaves no file
// under the output name, and starts no first pass of the two-pass road.
TEST_F(FileServerTest, StopBeforeTheFirstFrameLeavesNoFileAndNoTemporaryAvi)
{
    writer.createsOutput = true;
    addRows({"/src/a.avi", "/src/b.avi"});
    // The stop comes as the reader opens the source, before any frame is written.
    reader.onOpen = [this](const QString&) { stopFromTheJob(); };
    finishBatch(&ConversionDriver::convertWithFileServer);
    EXPECT_EQ(fileCalls(),
              (QStringList{"read.OpenFile(/src/a.avi)", "read.SeekVideoFrame(0)",
                           "write.OpenOutput(" + outFile("a.mpg") + ",2)", "write.CloseFile", "read.CloseFile"}));
    // Neither the output nor any hidden file is left in the folder, and row 0 is Interrupted, not
    // Stopped.
    EXPECT_TRUE(QDir(out).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(statuses(), (QStringList{"Interrupted", "Ready"}));
}

// A failure on the output's side (no file made, a full disk) fails the job at once: a first pass
// into the cache folder would only fail the same way after filling it.
TEST_F(FileServerTest, AnOutputFailureFailsTheJobWithoutATemporaryAvi)
{
    writer.createsOutput = true;
    addRows({"/src/a.avi"});
    completeEachJob();
    for (const bool atOpen : {true, false}) {
        SCOPED_TRACE(atOpen);
        writer.failOpenOutput = atOpen;
        // First the writer fails on opening the output, then on writing frame 30; -1 turns the
        // write failure off.
        writer.failWriteAtFrame = atOpen ? -1 : 30;
        log.clear();
        finishBatch(&ConversionDriver::convertWithFileServer);
        // No engine pass and one reader open: the output failure fails the job at once.
        EXPECT_TRUE(log.matching("ConvertToFile").isEmpty());
        EXPECT_EQ(log.matching("read.OpenFile"), QStringList{"read.OpenFile(/src/a.avi)"});
        EXPECT_EQ(status(0), "Failed");
        EXPECT_TRUE(QDir(out).entryList(QDir::Files | QDir::Hidden).isEmpty());
        // The cache folder holds no temporary AVI either.
        EXPECT_TRUE(QDir(tempFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
}

// A begin at the source's end holds no frame: the job fails with the empty-span reason, and neither
// an output nor the temporary AVI of the fallback is made.
TEST_F(FileServerTest, ABeginAtTheEndFailsAsAnEmptySpanWithoutAFallback)
{
    addRows({"/src/a.avi"});
    // Begin at 10 s, the whole source's length, with no end mark: an empty span.
    trim(0, 10, 10);
    state.jobTable[0].endSet = false;
    finishBatch(&ConversionDriver::convertWithFileServer);
    EXPECT_EQ(status(0), "Failed");
    EXPECT_EQ(state.jobTable[0].failureReason, QString::fromLatin1(kNothingToConvert));
    EXPECT_EQ(state.jobTable[0].failureKind, FailureKind::EmptySpan);
    // The reader opens and closes; no writer call and no engine pass follow.
    EXPECT_EQ(fileCalls(), (QStringList{"read.OpenFile(/src/a.avi)", "read.CloseFile"}));
}

// The engine makes the temporary AVI as the real one does: the file appears when its job ends,
// which for a stopped job is after the driver's job has ended.
TEST_F(FileServerTest, TheTemporaryAviGoesWhenItsJobEndsAndWhenTheDriverDoes)
{
    reader.refusedFiles = {"/src/a.avi"};
    addRows({"/src/a.avi"});
    // Run as the engine's first pass completes, so the file appears when that job ends.
    auto makeTemporaryAvi = [this] {
        QFile file(temporaryAvi());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("RIFF");
    };
    bool presentInSecondPass = false;
    // Set true only if the second pass opened the temporary AVI while it existed.
    reader.onOpen = [&](const QString& name) {
        presentInSecondPass |= name == temporaryAvi() && QFileInfo::exists(name);
    };

    // Worked: first the second pass reads the temporary AVI and the row finishes; then it is
    // refused too and the row fails; either way the file is gone afterwards.
    for (const bool secondPassReads : {true, false}) {
        SCOPED_TRACE(secondPassReads);
        reader.refusedFiles = secondPassReads ? QStringList{"/src/a.avi"} : QStringList{"/src/a.avi", temporaryAvi()};
        completeEachJob(makeTemporaryAvi);
        if (status(0) == "Finish")
            dialogs.answers = {Dialogs::Button::Yes}; // converted again
        finishBatch(&ConversionDriver::convertWithFileServer);
        EXPECT_EQ(status(0), secondPassReads ? "Finish" : "Failed");
        EXPECT_FALSE(QFileInfo::exists(temporaryAvi()));
    }
    EXPECT_TRUE(presentInSecondPass);

    // Stopped in the first pass: the job ends once the engine has finished its file, which goes
    // with the job.
    engine.onConvert = [this] { QTimer::singleShot(0, driver.get(), [this] { driver->stopConversion(); }); };
    // The stop comes just after the first pass starts; the engine's 1 s file at the temporary path
    // goes with the job, which ends Interrupted.
    engine.durations[temporaryAvi()] = 1;
    finishBatch(&ConversionDriver::convertWithFileServer);
    EXPECT_EQ(status(0), "Interrupted");
    EXPECT_FALSE(QFileInfo::exists(temporaryAvi()));

    // At exit, whatever is left of it goes with the driver.
    makeTemporaryAvi();
    // A temporary AVI left at the driver's end is removed when the driver is destroyed.
    driver.reset();
    EXPECT_FALSE(QFileInfo::exists(temporaryAvi()));
}

// Partial files of a writer that no longer runs are removed when a batch starts writing into
// their folder; a partial being written, and any file that is not ours, stay.
TEST_F(DriverTest, ABatchRemovesThePartialFilesOfWritersThatNoLongerRun)
{
    QProcess finished;
    // "true" exits at once, giving the id of a process that has ended.
    finished.start("true");
    ASSERT_TRUE(finished.waitForStarted());
    const qint64 deadPid = finished.processId();
    ASSERT_TRUE(finished.waitForFinished());
    // A name for this process; partialFileWriter reads its id back from the name.
    const QString live = partialFileName("1x9k2");
    ASSERT_EQ(partialFileWriter(live), QCoreApplication::applicationPid());
    QStringList parts = live.split('-'); // ".kdo", "partial", machine, process id, random part
    ASSERT_EQ(parts.size(), 5);
    // The same name with the ended process's id.
    parts[3] = QString::number(deadPid);
    const QString stale = parts.join('-');
    ASSERT_EQ(partialFileWriter(stale), deadPid);
    // A machine part other than this one's, so the writer of that name is unknown and
    // partialFileWriter gives 0.
    parts[2] = parts[2] == "00000000" ? "00000001" : "00000000";
    const QString elsewhere = parts.join('-'); // a writer on another machine sharing the folder
    EXPECT_EQ(partialFileWriter(elsewhere), 0);
    // Kept: the live partial, the other machine's, names that lack the full form, and files not
    // named as partials.
    const QStringList kept{live,
                           elsewhere,
                           ".kdo-partial-" + QString::number(deadPid),
                           ".kdo-partial-x-1x9k2",
                           "clip.avi",
                           ".clip.avi.1x9k2.part"};
    QDir().mkpath(out);
    for (const QString& name : kept + QStringList{stale}) {
        QFile file(outFile(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A folder and a symbolic link with stale names, which are kept.
    const QString staleFolder = QString(stale).replace("1x9k2", "a1");
    QDir().mkpath(outFile(staleFolder));
    QFile::link(outFile("clip.avi"), outFile(QString(stale).replace("1x9k2", "b2")));

    addRows({"/src/a.avi"});
    completeEachJob();
    finishBatch(&ConversionDriver::convertWithEngine);
    // Worked: after the batch only the stale file is gone; the kept files, the new a.avi, and the
    // stale-named folder and link remain.
    QStringList expected = kept + QStringList{"a.avi", staleFolder, QString(stale).replace("1x9k2", "b2")};
    expected.sort();
    EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
              expected);
}

// --- Several files at once ------------------------------------------------------------------------

// Two files at once, each slot on engine doubles of its own with a log of its own (each slot's
// thread writes only its own); the engines report and complete when the test says so.
class TwoAtOnce : public DriverTest {
protected:
    // Each slot's thread writes only its own log, so the two logs need no sharing.
    test::CallLog logA;
    test::CallLog logB;
    test::ScriptedVideoEdit engineA{logA};
    test::ScriptedVideoEdit engineB{logB};
    test::ScriptedVideoFile readerA{logA, "read"};
    test::ScriptedVideoFile writerA{logA, "write"};
    test::ScriptedVideoFile readerB{logB, "read"};
    test::ScriptedVideoFile writerB{logB, "write"};
    QStringList placesShown; // "Files i-j of n, p%" as each move of the batch says
    // Set by batchEnded.
    bool ended = false;

    void SetUp() override
    {
        DriverTest::SetUp();
        // Two files at once; Video/Open false, so no openPath call.
        ini().writeInteger("Video", "FilesAtOnce", 2);
        ini().writeBool("Video", "Open", false);
        // The same guard as DriverTest's, needed again since that one is local to its SetUp.
        const HandlerGuard guard = [this](const std::function<void()>& body) {
            try {
                body();
            } catch (const std::exception& e) {
                guardedErrors << e.what();
            }
        };
        // Slot 0 gets engine A with its reader and writer, any other slot B's.
        JobEnginesFactory engines = [this](int slot) {
            return slot == 0 ? std::make_unique<test::SharedJobEngines>(engineA, readerA, writerA)
                             : std::make_unique<test::SharedJobEngines>(engineB, readerB, writerB);
        };
        // Replaces the driver DriverTest made, which is destroyed here; the preview-stop service
        // does nothing.
        driver = std::make_unique<ConversionDriver>(nullptr, state,
                                                    ConversionDriver::Services{engine, engines, dialogs, *list,
                                                                               [this](int value) { progress << value; },
                                                                               *panel, *timer1, [] {}, guard});
        // Each batchMoved place is written as "Files i-j of n, p%".
        QObject::connect(driver.get(), &ConversionDriver::batchMoved, [this](const ConversionDriver::BatchPlace& p) {
            placesShown << QStringLiteral("Files %1-%2 of %3, %4%")
                               .arg(p.fileNumber)
                               .arg(p.lastFileNumber)
                               .arg(p.fileCount)
                               .arg(p.percent);
        });
        QObject::connect(driver.get(), &ConversionDriver::batchEnded, [this] { ended = true; });
        // Each engine reports half of its span as it starts.
        for (test::ScriptedVideoEdit* e : {&engineA, &engineB})
            e->onConvert = [e] { emit e->OnProcessing(5, 10); };
    }
    // Runs the event loop up to ten seconds until the condition holds.
    bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 10000); }
    // Both engines have a job and both rows show their half.
    bool bothHalfWay(int rowA, int rowB)
    {
        return waitFor([&] { return status(rowA) == "Converting 50%" && status(rowB) == "Converting 50%"; });
    }
};

TEST_F(TwoAtOnce, TwoRowsConvertAtOnceEachWithItsPercentAndTheBarShowsTheBatch)
{
    // Three rows of 10 s; the first two share the file name clip.avi.
    addRows({"/src/x/clip.avi", "/src/y/clip.avi", "/src/c.avi"});
    driver->convertWithEngine();
    // Convert returned at once; the batch runs on.
    EXPECT_TRUE(state.converting);
    ASSERT_TRUE(bothHalfWay(0, 1)) << statuses().join(',').toStdString();
    EXPECT_EQ(status(2), "Ready");
    // Ten of thirty seconds are done: the bar and the title's percent show the batch.
    EXPECT_EQ(progress.last(), 3300);
    EXPECT_EQ(placesShown.last(), "Files 1-2 of 3, 33%");
    // Two sources of one name at once take two names.
    EXPECT_EQ(logA.matching("ConvertToFile"), QStringList{"ConvertToFile(" + outFile("clip.avi") + ")"});
    EXPECT_EQ(logB.matching("ConvertToFile"), QStringList{"ConvertToFile(" + outFile("clip_1.avi") + ")"});

    // The second slot ends first and takes the third row.
    emit engineB.OnComplete();
    ASSERT_TRUE(waitFor([&] { return status(1) == "Finish" && status(2) == "Converting 50%"; }));
    // Worked: row 1 done, rows 0 and 2 half: 10 + 5 + 5 = 20 of 30 s, 66 %, files 2 to 3 of 3.
    EXPECT_EQ(placesShown.last(), "Files 2-3 of 3, 66%");
    EXPECT_EQ(status(0), "Converting 50%");
    // Both remaining jobs complete; the batch ends with every row Finish and the bar at 0.
    emit engineA.OnComplete();
    emit engineB.OnComplete();
    ASSERT_TRUE(waitFor([&] { return ended; }));
    EXPECT_EQ(statuses(), (QStringList{"Finish", "Finish", "Finish"}));
    EXPECT_EQ(progress.last(), 0);
    EXPECT_FALSE(state.converting);
}

// Stop reaches every running job as it does one; the rows not begun stay as they were.
TEST_F(TwoAtOnce, StopStopsBothRunningJobs)
{
    addRows({"/src/a.avi", "/src/b.avi", "/src/c.avi"});
    driver->convertWithEngine();
    ASSERT_TRUE(bothHalfWay(0, 1));
    for (test::ScriptedVideoEdit* e : {&engineA, &engineB}) {
        // Each engine reads the sources as 10 s and the stopped outputs as 5 s, so both kept files
        // are shorter.
        e->durations["/src/a.avi"] = e->durations["/src/b.avi"] = 10;
        e->durations[outFile("a.avi")] = e->durations[outFile("b.avi")] = 5;
    }
    driver->stopConversion();
    // engineRunning is false right after stopConversion, before the batch has ended.
    EXPECT_FALSE(driver->engineRunning());
    ASSERT_TRUE(waitFor([&] { return ended; }));
    EXPECT_EQ(logA.matching("StopConvert").size(), 1);
    EXPECT_EQ(logB.matching("StopConvert").size(), 1);
    // A stopped engine job keeps its valid, shorter file.
    EXPECT_EQ(statuses(), (QStringList{"Stopped", "Stopped", "Ready"}));
    // Row c's output was never asked of either engine.
    EXPECT_TRUE(logA.matching("ConvertToFile(" + outFile("c.avi")).isEmpty());
    EXPECT_TRUE(logB.matching("ConvertToFile(" + outFile("c.avi")).isEmpty());
    EXPECT_EQ(progress.last(), 0);
}

TEST_F(TwoAtOnce, OneFailsAndTheOtherFinishes)
{
    addRows({"/src/a.avi", "/src/b.avi"});
    // Engine A's job fails from a full disk when it completes; engine B's succeeds.
    engineA.jobSucceeds = false;
    engineA.jobError = "write the output: No space left on device";
    engineA.jobFailure = FailureKind::DiskFull;
    driver->convertWithEngine();
    ASSERT_TRUE(bothHalfWay(0, 1));
    emit engineA.OnComplete();
    // Row 0 fails while row 1 still shows its half.
    ASSERT_TRUE(waitFor([&] { return status(0) == "Failed"; }));
    EXPECT_EQ(status(1), "Converting 50%");
    emit engineB.OnComplete();
    ASSERT_TRUE(waitFor([&] { return ended; }));
    EXPECT_EQ(statuses(), (QStringList{"Failed", "Finish"}));
    EXPECT_EQ(state.jobTable[0].failureKind, FailureKind::DiskFull);
    // One box for the batch counts the one failure.
    EXPECT_EQ(log.matching("messageBox"), QStringList{"messageBox(Information|1 of 2 files could not be converted.)"});
}

// The question about a source no engine can decode is asked from the window's event loop, after
// Convert has returned, while the other job goes on; the stalled job then fails and its partial
// file goes.
TEST_F(TwoAtOnce, AQuestionDuringTheBatchIsAskedFromTheEventLoopWhileTheOtherJobRuns)
{
    addRows({"/src/a.avi", "/src/b.avi"});
    // Starts true and turns false right after convertWithEngine returns; the dialog's whileModal
    // reads it.
    bool insideConvert = true;
    bool askedInsideConvert = true;
    QString otherRowWhileAsked;
    // Runs while the question is up: records whether Convert was still running and the other row's
    // status.
    dialogs.whileModal = [&] {
        askedInsideConvert = insideConvert;
        otherRowWhileAsked = status(0);
    };
    // No: open no page.
    dialogs.answers = {Dialogs::Button::No};
    driver->convertWithEngine();
    insideConvert = false;
    ASSERT_TRUE(bothHalfWay(0, 1));
    // A partial output for row 1, to be removed once the stalled job ends.
    QFile(outFile("b.avi")).open(QIODevice::WriteOnly);
    // 502 events at position 0, more than the 500 that are no stall.
    for (int i = 0; i < 502; ++i)
        emit engineB.OnProcessing(0, 10);
    ASSERT_TRUE(waitFor([&] { return status(1) == "Failed"; })) << statuses().join(',').toStdString();
    // The question came after Convert returned, with row 0 still at its half.
    EXPECT_FALSE(askedInsideConvert);
    EXPECT_EQ(otherRowWhileAsked, "Converting 50%");
    EXPECT_EQ(logB.matching("StopConvert").size(), 1);
    EXPECT_EQ(state.jobTable[1].failureKind, FailureKind::Stalled);
    emit engineB.OnComplete(); // the stopped engine ends its pass: what it wrote goes
    EXPECT_TRUE(waitFor([&] { return !QFileInfo::exists(outFile("b.avi")); }));
    // Engine A completes and the batch ends with row 0 Finish.
    emit engineA.OnComplete();
    ASSERT_TRUE(waitFor([&] { return ended; }));
    EXPECT_EQ(statuses(), (QStringList{"Finish", "Failed"}));
}

} // namespace
