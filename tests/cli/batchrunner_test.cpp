// The batch command's runner in this process: the file-server road's two passes through a
// temporary AVI when the server cannot read a source (on the real engine, with a reader that
// refuses the source), and an engine pass that makes no progress (on an engine double).
#include "batch/batchjobs.h"
#include "batchinprocess.h"
#include "doubles/calllog.h"
#include "doubles/refusingreader.h"
#include "doubles/scriptedvideoedit.h"
#include "doubles/scriptedvideofile.h"
#include "engine/fileserver/videofile.h"
#include "platform/paths.h"
#include "settings/outputformats.h"
#include "support/media.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace kdo;

class BatchRunnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("XDG_CACHE_HOME", dir.filePath("cache").toUtf8());
        ASSERT_TRUE(test::makeClip(source));
        plan.outputFolder = dir.filePath("out") + "/";
    }

    QList<QJsonObject> run(int format, const QString& path, JobEnginesFactory engines,
                           const std::function<void(BatchRunner&)>& started = {})
    {
        BatchSettings settings;
        settings.format = format;
        settings.size = BatchOptions::Size::Original;
        return test::runBatchInProcess(settings, {{path, 3}}, plan, dir.filePath("batch.log"), std::move(engines),
                                       started);
    }

    // The real engines, with a reader that refuses `refused`.
    static JobEnginesFactory refusing(const QString& refused)
    {
        return batchEngines(
            [refused] { return std::make_unique<test::RefusingReader>(std::make_unique<FfmpegVideoFile>(), refused); });
    }

    QStringList temporaryFiles() const
    {
        QStringList files;
        for (const QString& folder : QDir(tempFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            files += QDir(tempFolder() + "/" + folder).entryList(QDir::Files | QDir::Hidden);
        return files + QDir(tempFolder()).entryList(QDir::Files | QDir::Hidden);
    }
    QStringList outputs() const { return QDir(plan.outputFolder).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
    QString source = dir.filePath("clip.avi");
    BatchRunner::Plan plan;
};

TEST_F(BatchRunnerTest, ARefusedSourceGoesThroughTheTemporaryAviAndKeepsItsSpan)
{
    plan.begin = 1.0;
    plan.end = 2.5;
    for (const auto& [format, ext] : {std::pair{FormatMpeg1, ".mpg"}, std::pair{FormatRealMedia, ".rm"}}) {
        SCOPED_TRACE(ext);
        const QList<QJsonObject> records = run(format, source, refusing(source));
        ASSERT_EQ(records.size(), 1);
        EXPECT_EQ(records[0]["status"].toString(), "converted") << records[0]["reason"].toString().toStdString();
        const QString output = plan.outputFolder + "clip" + ext;
        EXPECT_EQ(records[0]["output"].toString(), output);
        const test::Decoded decoded = test::decodeFully(output);
        EXPECT_TRUE(decoded.ok) << decoded.errors.toStdString();
        EXPECT_NEAR(decoded.seconds, 1.5, 0.15);
        EXPECT_EQ(test::probe(output).count("video"), 1);
        EXPECT_TRUE(temporaryFiles().isEmpty()) << temporaryFiles().join(' ').toStdString();
    }
}

// A source neither the server nor the engine reads fails with the engine's reason and leaves
// nothing; a stop during the first pass leaves no output rather than an empty one.
TEST_F(BatchRunnerTest, AFailedOrStoppedFirstPassLeavesNoFile)
{
    const QString notMedia = dir.filePath("notes.avi");
    QFile notes(notMedia);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a film\n");
    notes.close();
    QList<QJsonObject> records = run(FormatMpeg2, notMedia, refusing(notMedia));
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0]["status"].toString(), "failed");
    EXPECT_FALSE(records[0]["reason"].toString().isEmpty());
    EXPECT_TRUE(outputs().isEmpty()) << outputs().join(' ').toStdString();

    records = run(FormatMpeg2, source, refusing(source),
                  [](BatchRunner& runner) { QTimer::singleShot(0, &runner, [&runner] { runner.stop(); }); });
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0]["status"].toString(), "stopped");
    EXPECT_TRUE(outputs().isEmpty()) << outputs().join(' ').toStdString();
    EXPECT_TRUE(temporaryFiles().isEmpty()) << temporaryFiles().join(' ').toStdString();
}

// Engine doubles made on the worker's thread, as the real ones are.
class ScriptedEngines final : public JobEngines {
public:
    explicit ScriptedEngines(test::CallLog& log)
        : m_engine(log)
        , m_reader(log, "read")
        , m_writer(log, "write")
    {
    }
    test::ScriptedVideoEdit& scripted() { return m_engine; }
    DVideoEdit& engine() override { return m_engine; }
    IVideoFile& reader() override { return m_reader; }
    IVideoFile& writer() override { return m_writer; }

private:
    test::ScriptedVideoEdit m_engine;
    test::ScriptedVideoFile m_reader;
    test::ScriptedVideoFile m_writer;
};

// An engine that keeps reporting position 0 is given up as the window gives it up: the job fails
// as stalled, what the engine wrote is removed, and the batch goes on.
TEST_F(BatchRunnerTest, AStalledEngineFailsTheJobAsStalledAndLeavesNoOutput)
{
    test::CallLog log;
    const JobEnginesFactory stalling = [&log](int) {
        auto engines = std::make_unique<ScriptedEngines>(log);
        test::ScriptedVideoEdit& engine = engines->scripted();
        engine.onConvert = [&engine] {
            QTimer::singleShot(0, &engine, [&engine] {
                for (int i = 0; i < 501; ++i)
                    emit engine.OnProcessing(0, 100);
            });
        };
        return engines;
    };
    const QList<QJsonObject> records = run(FormatAvi, source, stalling);
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0]["status"].toString(), "failed");
    EXPECT_EQ(records[0]["reason"].toString(), "The conversion made no progress and was given up");
    EXPECT_EQ(log.matching("StopConvert").size(), 1);
    EXPECT_TRUE(outputs().isEmpty()) << outputs().join(' ').toStdString();
}

} // namespace
