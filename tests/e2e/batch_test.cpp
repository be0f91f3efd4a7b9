// Whole batches through the real engine and file server, driven the way the main window drives
// them: real job list, format panel, format setup, settings file and wait window; scripted dialogs
// record the folder opening. Every output is judged by probing and decoding it.
#include "app/ffmpegjobengines.h"
#include "dialogs/tfm_hint.h"
#include "doubles/calllog.h"
#include "doubles/refusingreader.h"
#include "doubles/scripteddialogs.h"
#include "widgets/scriptedskin.h"
#include "engine/editor/ffmpegvideoedit.h"
#include "engine/fileserver/videofile.h"
#include "main/conversiondriver.h"
#include "main/joblist.h"
#include "main/joblistview.h"
#include "core/mainstate.h"
#include "main/outputformatpanel.h"
#include "main/skinbinding.h"
#include "main/waitwindowtimer.h"
#include "platform/paths.h"
#include "settings/enginelists.h"
#include "settings/settingsstore.h"
#include "support/media.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <ostream>

// Lets googletest print QString values in failed assertions as quoted text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using namespace kdo;

// Source clips shared by every test of the suite. They are made once inside one temporary folder,
// which is removed with the struct in TearDownTestSuite.
struct Sources {
    QTemporaryDir dir;
    QString trimmed;  // a.avi: 3 s, mpeg4 + mp3; converted from 1 s to 3 s
    QString mp4;      // one/clip.mp4: 3 s, h264 + aac
    QString mpeg;     // two/clip.mpg: 3 s, MPEG-1 program stream, same caption as the MP4
    QString broken;   // broken.avi: probed fine, then overwritten before the batch
    QString tone;     // tone.wav: 3 s of audio only
    QString longClip; // long.avi: 20 s at 640x480, for stopping mid-job
};
// Owned by the suite and null outside SetUpTestSuite and TearDownTestSuite, which is why SetUp
// checks it.
Sources* s_sources = nullptr;

// Fills only duration, size and codec arguments; every other ClipSpec field keeps its default.
test::ClipSpec clip(double seconds, int width, int height, QStringList codecArgs = {})
{
    test::ClipSpec s;
    s.seconds = seconds;
    s.width = width;
    s.height = height;
    s.codecArgs = std::move(codecArgs);
    return s;
}

class BatchTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Test mode keeps QStandardPaths away from the user's real folders for the whole suite.
        QStandardPaths::setTestModeEnabled(true);
        s_sources = new Sources;
        Sources& s = *s_sources;
        QDir(s.dir.path()).mkpath("one");
        QDir(s.dir.path()).mkpath("two");
        s.trimmed = s.dir.filePath("a.avi");
        s.mp4 = s.dir.filePath("one/clip.mp4");
        s.mpeg = s.dir.filePath("two/clip.mpg");
        s.broken = s.dir.filePath("broken.avi");
        s.tone = s.dir.filePath("tone.wav");
        s.longClip = s.dir.filePath("long.avi");
        // A failing ASSERT returns from SetUpTestSuite here, leaving the later paths set but their
        // files not made.
        ASSERT_TRUE(test::makeClip(s.trimmed, clip(3, 160, 120)));
        ASSERT_TRUE(
            test::makeClip(s.mp4, clip(3, 160, 120, {"-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac"})));
        ASSERT_TRUE(test::makeClip(s.mpeg, clip(3, 160, 120, {"-c:v", "mpeg1video", "-c:a", "mp2"})));
        ASSERT_TRUE(test::makeClip(s.broken, clip(3, 160, 120)));
        // Zero size together with video switched off gives the audio-only source.
        test::ClipSpec tone = clip(3, 0, 0);
        tone.video = false;
        ASSERT_TRUE(test::makeClip(s.tone, tone));
        ASSERT_TRUE(test::makeClip(s.longClip, clip(20, 640, 480)));
    }
    static void TearDownTestSuite()
    {
        delete s_sources;
        s_sources = nullptr;
    }

    // Per-test folder that holds the settings file and the output folder; it is removed after each
    // test.
    QTemporaryDir temp;
    test::CallLog log;
    FfmpegVideoEdit engine;
    FfmpegVideoFile videoFileWrite;
    test::ScriptedDialogs dialogs{log};
    test::ScriptedSkin skin{log};
    QWidget window;
    MainState state;
    BoundSkinElements elements;
    // Exceptions caught by the handler guards; TearDown fails the test if any were caught.
    QStringList guardedErrors;
    QString out;
    std::unique_ptr<OutputFormatPanel> panel;
    std::unique_ptr<JobList> list;
    std::unique_ptr<Tfm_hint> hint;
    std::unique_ptr<WaitWindowTimer> timer1;
    std::unique_ptr<ConversionDriver> driver;

    void SetUp() override
    {
        ASSERT_NE(s_sources, nullptr);
        skin.addElement("hint", "Shint");
        window.resize(702, 444);
        // Runs each UI handler body and turns an escaping exception into a recorded error, so it
        // does not unwind through Qt's event loop.
        const HandlerGuard guard = [this](const std::function<void()>& body) {
            try {
                body();
            } catch (const std::exception& e) {
                guardedErrors << e.what();
            }
        };
        panel = std::make_unique<OutputFormatPanel>(&window, state.settings, guard);
        fillEngineLists(state.valueLists, engine, videoFileWrite);
        // Needs the panel and the value lists to exist first; the defaults are written to a new
        // settings file inside temp.
        createDefaultSettings(state.settings, temp.filePath("roradurezadadez.ini"), *panel, state.valueLists);
        out = temp.filePath("My Video");
        // Set after the defaults are written, so every output lands in this test's own folder.
        state.settings.outputFolder = out;
        // The two callbacks are stubs: one always returns an empty string, the other does nothing.
        list = std::make_unique<JobList>(&window, state,
                                         JobList::Services{engine, dialogs,
                                                           [](const QString&, const QString&) { return QString(); },
                                                           elements, [] {}, guard});
        hint = std::make_unique<Tfm_hint>(skin, &window);
        // Uses hint, which must be made just above.
        timer1 = std::make_unique<WaitWindowTimer>(nullptr, state, *hint, guard);
        // Jobs use the real ffmpeg engines by default; a test that needs other engines calls
        // makeDriver again.
        makeDriver(FfmpegJobEngines::factory());
    }
    void TearDown() override { EXPECT_TRUE(guardedErrors.isEmpty()) << guardedErrors.join("; ").toStdString(); }

    void makeDriver(JobEnginesFactory jobEngines)
    {
        const HandlerGuard guard = [this](const std::function<void()>& body) {
            try {
                body();
            } catch (const std::exception& e) {
                guardedErrors << e.what();
            }
        };
        // The old driver is dropped before the new one is made, so two drivers never hold the same
        // list, panel and timer1 at once.
        driver.reset();
        driver = std::make_unique<ConversionDriver>(nullptr, state,
                                                    ConversionDriver::Services{engine, std::move(jobEngines), dialogs,
                                                                               *list, [](int) {}, *panel, *timer1,
                                                                               [] {}, guard});
    }

    // Picks the format as a click on the format list does.
    void pickFormat(int format)
    {
        panel->selectOutputFormat(format);
        panel->applyOutputFormat();
    }
    void addRows(const QStringList& paths)
    {
        // Queues the paths as the answer of the scripted file dialog that addFiles opens.
        dialogs.fileSelections << paths;
        list->addFiles();
        ASSERT_EQ(list->rowCount(), paths.size());
    }
    void trim(int row, int begin, int end)
    {
        // Times are in seconds, as trim(0, 1, 3) on the 3 s a.avi gives the 2 s span expected
        // later. The set flags are raised together with the times.
        Timerec& job = state.jobTable[std::size_t(row)];
        job.beginTime = begin;
        job.endTime = end;
        job.beginSet = true;
        job.endSet = true;
    }
    // Starts the batch and waits in the event loop until it has ended.
    void convert(int format)
    {
        // Connected before the start, so a batch that ends inside the start call is not missed.
        bool ended = false;
        const auto connection = QObject::connect(driver.get(), &ConversionDriver::batchEnded,
                                                 [&ended] { ended = true; });
        // Formats 1, 2 and 6 (MPEG-1, MPEG-2 and RealMedia in the tables) take the file-server
        // road; every other format takes the engine road.
        if (format == 1 || format == 2 || format == 6)
            driver->convertWithFileServer();
        else
            driver->convertWithEngine();
        // No wait when the batch did not start.
        if (state.converting) {
            // Waits up to two minutes while the event loop runs, which lets the jobs' signals
            // reach the driver.
            EXPECT_TRUE(QTest::qWaitFor([&ended] { return ended; }, 120000));
        }
        QObject::disconnect(connection);
    }
    QStringList statuses() const
    {
        QStringList all;
        // Column 3 of each row holds its status text.
        for (int row = 0; row < list->rowCount(); ++row)
            all << list->LV()->topLevelItem(row)->text(3);
        return all;
    }
    // File names only, sorted by name, so the expected lists are written in alphabetical order.
    QStringList outputs() const { return QDir(out).entryList(QDir::Files, QDir::Name); }
};

struct FormatCase {
    const char* name;
    int format;
    const char* ext;
    const char* container; // a part of ffprobe's format_name
    int width;             // of the video stream; 0 for no video, -1 for a profile's own size
    int height;
};

class EveryFormat : public BatchTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(EveryFormat, ConvertsTheBatchIntoPlayableFiles)
{
    const FormatCase& c = GetParam();
    const Sources& s = *s_sources;
    // Both clip sources share a base name, so the second output gets the _1 suffix.
    addRows({s.trimmed, s.mp4, s.mpeg, s.broken});
    trim(0, 1, 3);
    // The last source turns unreadable after it was added.
    QFile broken(s.broken);
    ASSERT_TRUE(broken.open(QIODevice::ReadWrite));
    const QByteArray original = broken.readAll();
    // Replaced with filler after the row was added, so the row was accepted but can no longer be
    // decoded.
    broken.resize(0);
    broken.write(QByteArray(4096, 'x'));
    broken.close();

    pickFormat(c.format);
    convert(c.format);

    // Restored before any check, so a failed expectation still leaves the shared source intact for
    // the later cases.
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(original);
    broken.close();

    // Only the damaged row fails; the rows before it still finish.
    EXPECT_EQ(statuses(), (QStringList{"Finish", "Finish", "Finish", "Failed"}));
    const QString ext = c.ext;
    EXPECT_EQ(outputs(), (QStringList{"a" + ext, "clip" + ext, "clip_1" + ext}));
    // The output folder is opened exactly once, with a trailing slash.
    EXPECT_EQ(log.matching("openPath"), QStringList{"openPath(" + out + "/)"});
    EXPECT_FALSE(state.converting);

    // Expected lengths in output order: a is trimmed from 1 s to 3 s, and the two clips keep their
    // whole 3 s.
    const double spans[] = {2, 3, 3};
    for (int i = 0; i < 3; ++i) {
        const QString file = out + "/" + outputs().value(i);
        SCOPED_TRACE(file.toStdString());
        const test::Probed probed = test::probe(file);
        ASSERT_TRUE(probed.ok);
        EXPECT_TRUE(probed.formatName.contains(c.container)) << probed.formatName.toStdString();
        EXPECT_EQ(probed.count("audio"), 1);
        // A width of 0 marks an audio-only format; -1 expects one video stream but leaves its size
        // unchecked.
        EXPECT_EQ(probed.count("video"), c.width == 0 ? 0 : 1);
        if (c.width > 0) {
            ASSERT_NE(probed.first("video"), nullptr);
            EXPECT_EQ(probed.first("video")->width, c.width);
            EXPECT_EQ(probed.first("video")->height, c.height);
        }
        const test::Decoded decoded = test::decodeFully(file);
        EXPECT_TRUE(decoded.ok) << decoded.errors.toStdString();
        EXPECT_NEAR(decoded.seconds, spans[i], 0.5);
    }
}

// Each case is named by its name field, so the test names end in Avi, Mpeg1 and so on.
INSTANTIATE_TEST_SUITE_P(
    Table, EveryFormat,
    ::testing::Values(FormatCase{"Avi", 0, ".avi", "avi", 160, 120}, FormatCase{"Mpeg1", 1, ".mpg", "mpeg", 160, 120},
                      FormatCase{"Mpeg2", 2, ".mpg", "mpeg", 160, 120}, FormatCase{"Mpeg4", 3, ".mp4", "mp4", 320, 240},
                      FormatCase{"ThreeGp", 4, ".3gp", "3gp", 160, 120}, FormatCase{"Wmv", 5, ".wmv", "asf", -1, -1},
                      FormatCase{"RealMedia", 6, ".rm", "rm", 160, 120}, FormatCase{"Flv", 7, ".flv", "flv", 160, 120},
                      FormatCase{"M4a", 8, ".m4a", "mp4", 0, 0}, FormatCase{"Mp3", 9, ".mp3", "mp3", 0, 0},
                      FormatCase{"Wma", 10, ".wma", "asf", 0, 0}, FormatCase{"Wav", 11, ".wav", "wav", 0, 0},
                      FormatCase{"HevcMp4", 12, ".mp4", "mp4", 160, 120},
                      FormatCase{"Mkv", 13, ".mkv", "matroska", 160, 120},
                      FormatCase{"Webm", 14, ".webm", "webm", 160, 120}, FormatCase{"Flac", 15, ".flac", "flac", 0, 0},
                      FormatCase{"Opus", 16, ".opus", "ogg", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The window's jobs, two at once on threads of their own, write what the batch command writes one
// at a time with the same settings file: byte for byte, except where a container gives every file
// a random identifier of its own (Matroska, WebM, Ogg), which is compared by its decoded streams.
class SameAsTheBatchCommand : public BatchTest, public ::testing::WithParamInterface<FormatCase> {
protected:
    static QByteArray bytes(const QString& path)
    {
        QFile file(path);
        // Empty when the file cannot be opened.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Every stream's decoded frames, hashed frame by frame.
    static QByteArray decodedFrames(const QString& path)
    {
        QProcess ffmpeg;
        // framemd5 writes one hash line per decoded frame to stdout, and -map 0 takes every stream
        // of the input.
        ffmpeg.start("ffmpeg", {"-v", "error", "-nostdin", "-i", path, "-map", "0", "-f", "framemd5", "-"});
        ffmpeg.waitForFinished(60000);
        return ffmpeg.readAllStandardOutput();
    }
};

TEST_P(SameAsTheBatchCommand, TwoAtOnceWriteTheSameFilesAsOneAtATime)
{
    const FormatCase& c = GetParam();
    const Sources& s = *s_sources;
    // Two jobs at once for the window; the batch command below gets --jobs 1 and the same settings
    // file.
    state.settings.ini().writeInteger("Video", "FilesAtOnce", 2);
    addRows({s.trimmed, s.mp4});
    pickFormat(c.format);
    convert(c.format);
    ASSERT_EQ(statuses(), (QStringList{"Finish", "Finish"}));

    const QString batchOut = temp.filePath("batch");
    QDir().mkpath(batchOut);
    QProcess batch;
    // KDO_BATCH_EXE is a macro holding the batch program's path.
    batch.start(KDO_BATCH_EXE, {"--quiet", "--jobs", "1", "--format", QString::number(c.format), "--settings",
                                state.settings.ini().path(), "--output", batchOut, s.trimmed, s.mp4});
    ASSERT_TRUE(batch.waitForFinished(120000));
    ASSERT_EQ(batch.exitCode(), 0) << batch.readAllStandardError().toStdString();

    // Formats 13, 14 and 16 are Mkv, Webm and Opus in the table.
    const bool ownIdentifiers = c.format == 13 || c.format == 14 || c.format == 16;
    for (const QString& name : {QString("a") + c.ext, QString("clip") + c.ext}) {
        SCOPED_TRACE(name.toStdString());
        const QString window = out + "/" + name;
        const QString command = batchOut + "/" + name;
        ASSERT_TRUE(QFileInfo::exists(window) && QFileInfo::exists(command));
        if (ownIdentifiers) {
            const QByteArray frames = decodedFrames(window);
            EXPECT_FALSE(frames.isEmpty());
            EXPECT_EQ(frames, decodedFrames(command));
        } else {
            // Compared with == rather than EXPECT_EQ, so a mismatch prints the two sizes and not
            // the whole file contents.
            EXPECT_TRUE(bytes(window) == bytes(command))
                << QFileInfo(window).size() << " against " << QFileInfo(command).size() << " bytes";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SameAsTheBatchCommand,
    ::testing::Values(FormatCase{"Avi", 0, ".avi", "", 0, 0}, FormatCase{"Mpeg1", 1, ".mpg", "", 0, 0},
                      FormatCase{"Mpeg2", 2, ".mpg", "", 0, 0}, FormatCase{"Mpeg4", 3, ".mp4", "", 0, 0},
                      FormatCase{"ThreeGp", 4, ".3gp", "", 0, 0}, FormatCase{"Wmv", 5, ".wmv", "", 0, 0},
                      FormatCase{"RealMedia", 6, ".rm", "", 0, 0}, FormatCase{"Flv", 7, ".flv", "", 0, 0},
                      FormatCase{"M4a", 8, ".m4a", "", 0, 0}, FormatCase{"Mp3", 9, ".mp3", "", 0, 0},
                      FormatCase{"Wma", 10, ".wma", "", 0, 0}, FormatCase{"Wav", 11, ".wav", "", 0, 0},
                      FormatCase{"HevcMp4", 12, ".mp4", "", 0, 0}, FormatCase{"Mkv", 13, ".mkv", "", 0, 0},
                      FormatCase{"Webm", 14, ".webm", "", 0, 0}, FormatCase{"Flac", 15, ".flac", "", 0, 0},
                      FormatCase{"Opus", 16, ".opus", "", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class StopMidBatch : public BatchTest, public ::testing::WithParamInterface<int> {};

TEST_P(StopMidBatch, KeepsAValidShorterFileAndLeavesLaterRowsAlone)
{
    const int format = GetParam();
    addRows({s_sources->longClip, s_sources->trimmed});
    pickFormat(format);
    // Stops 300 ms into the batch, while the 20 s clip is still being converted. With the driver
    // as context, the call is dropped if the driver is already gone.
    QTimer::singleShot(300, driver.get(), [this] { driver->stopConversion(); });
    convert(format);
    // The stopped row says Stopped, and the row after it is never started.
    EXPECT_EQ(statuses(), (QStringList{"Stopped", "Ready"}));
    // The batch ends once the engine has finished the stopped file under its name.
    ASSERT_EQ(outputs().size(), 1) << outputs().join(' ').toStdString();
    const QString file = out + "/" + outputs().first();
    EXPECT_EQ(state.jobTable[0].outputPath, file);
    const test::Decoded decoded = test::decodeFully(file);
    EXPECT_TRUE(decoded.ok) << decoded.errors.toStdString();
    EXPECT_GT(decoded.seconds, 0);
    // Shorter than the 20 s source, so the stop really cut the output short.
    EXPECT_LT(decoded.seconds, 19);
    EXPECT_EQ(log.matching("openPath").size(), 1);
    EXPECT_FALSE(state.converting);
}

// Format 0 runs on the engine road and format 2 on the file-server road.
INSTANTIATE_TEST_SUITE_P(Roads, StopMidBatch, ::testing::Values(0, 2));

// An untrimmed source comes out whole on both roads; a source cut short after its header was
// written fails with a reason and leaves nothing behind.
class WholeLength : public BatchTest, public ::testing::WithParamInterface<int> {};

TEST_P(WholeLength, UntrimmedSourcesKeepTheirLengthAndTruncatedOnesFail)
{
    const int format = GetParam();
    const QString whole = temp.filePath("short.avi");
    // An uneven length, checked below within 0.05 s of the source's decoded length.
    ASSERT_TRUE(test::makeClip(whole, clip(2.9, 160, 120)));
    const QString full = temp.filePath("full.avi");
    ASSERT_TRUE(test::makeClip(full, clip(6, 160, 120)));
    QFile fullFile(full);
    ASSERT_TRUE(fullFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = fullFile.readAll();
    // Half of a 6 s clip: the header survives and the data ends midway.
    QFile cut(temp.filePath("cut.avi"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(bytes.left(bytes.size() / 2));
    cut.close();

    addRows({whole, cut.fileName()});
    pickFormat(format);
    convert(format);

    EXPECT_EQ(statuses(), (QStringList{"Finish", "Failed"}));
    EXPECT_FALSE(state.jobTable[1].failureReason.isEmpty());
    // Format 3 writes .mp4 and format 2 writes .mpg.
    const QString ext = format == 2 ? ".mpg" : ".mp4";
    ASSERT_EQ(outputs(), QStringList{"short" + ext});
    const test::Decoded source = test::decodeFully(whole);
    const test::Decoded converted = test::decodeFully(out + "/short" + ext);
    EXPECT_TRUE(converted.ok) << converted.errors.toStdString();
    // The untrimmed output must match the source's own decoded length within 0.05 s.
    EXPECT_NEAR(converted.seconds, source.seconds, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Roads, WholeLength, ::testing::Values(3, 2));

TEST_F(BatchTest, ARefusedSourceIsConvertedInTwoPassesThroughTheTemporaryAvi)
{
    // The job's engines, with a reader that refuses the source.
    class RefusingEngines final : public JobEngines {
    public:
        explicit RefusingEngines(const QString& refused)
            : m_reader(std::make_unique<FfmpegVideoFile>(), refused)
        {
        }
        DVideoEdit& engine() override { return m_converter; }
        IVideoFile& reader() override { return m_reader; }
        IVideoFile& writer() override { return m_writer; }

    private:
        FfmpegConverter m_converter;
        test::RefusingReader m_reader;
        FfmpegVideoFile m_writer;
    };
    // Every slot gets engines whose reader refuses a.avi, which sends the job through the
    // temporary AVI.
    makeDriver([refused = s_sources->trimmed](int) { return std::make_unique<RefusingEngines>(refused); });
    addRows({s_sources->trimmed});
    trim(0, 1, 3);
    pickFormat(2);
    convert(2);
    EXPECT_EQ(statuses(), QStringList{"Finish"});
    // The temporary AVI, hidden files included, is gone from tempFolder once the job has finished.
    EXPECT_TRUE(QDir(tempFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    ASSERT_EQ(outputs(), QStringList{"a.mpg"});
    const test::Decoded decoded = test::decodeFully(out + "/a.mpg");
    EXPECT_TRUE(decoded.ok) << decoded.errors.toStdString();
    EXPECT_NEAR(decoded.seconds, 2, 0.5);
}

TEST_F(BatchTest, ASourceWithoutPicturesGivesAnAudioOnlyFileOnTheFileServerRoad)
{
    addRows({s_sources->tone, s_sources->trimmed});
    // The same two rows are converted three times, once for each file-server format.
    for (const auto& [format, ext] : {std::pair{1, ".mpg"}, std::pair{2, ".mpg"}, std::pair{6, ".rm"}}) {
        SCOPED_TRACE(format);
        pickFormat(format);
        dialogs.answers = {Dialogs::Button::Yes}; // after the first format: convert the finished rows again
        convert(format);
        EXPECT_EQ(statuses(), (QStringList{"Finish", "Finish"}));
        ASSERT_EQ(outputs(), (QStringList{QString("a") + ext, QString("tone") + ext}));
        const QString tone = out + "/tone" + ext;
        const test::Probed probed = test::probe(tone);
        EXPECT_EQ(probed.count("video"), 0);
        EXPECT_EQ(probed.count("audio"), 1);
        const test::Decoded decoded = test::decodeFully(tone);
        EXPECT_TRUE(decoded.ok) << decoded.errors.toStdString();
        EXPECT_NEAR(decoded.seconds, 3, 0.05);
        EXPECT_TRUE(QDir(tempFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        // Clears the outputs so the next round's names do not collide with these and pick up a _1
        // suffix.
        for (const QString& name : outputs())
            QFile::remove(out + "/" + name);
    }
}

} // namespace
