// The batch worker's file-server road when the server cannot read a source: two passes through a
// temporary AVI of the span, on the real engine, with a reader that refuses the source.
#include "batch/batchworker.h"
#include "doubles/refusingreader.h"
#include "engine/fileserver/videofile.h"
#include "platform/paths.h"
#include "settings/outputformats.h"
#include "support/media.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace kdo;

class BatchWorkerTwoPasses : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("XDG_CACHE_HOME", dir.filePath("cache").toUtf8());
        ASSERT_TRUE(test::makeClip(source));
    }

    BatchJobOutcome convert(BatchWorker& worker, const BatchJob& job)
    {
        BatchJobOutcome outcome;
        QObject::connect(&worker, &BatchWorker::finished, [&](const BatchJobOutcome& o) { outcome = o; });
        worker.convert(job);
        return outcome;
    }

    // A worker whose reader refuses `refused`, writing `format`.
    std::unique_ptr<BatchWorker> worker(int format, const QString& refused)
    {
        BatchSettings settings;
        settings.format = format;
        settings.size = BatchOptions::Size::Original;
        return std::make_unique<BatchWorker>(settings, [refused] {
            return std::make_unique<test::RefusingReader>(std::make_unique<FfmpegVideoFile>(), refused);
        });
    }

    QStringList temporaryFiles() const
    {
        QStringList files;
        for (const QString& folder : QDir(tempFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            files += QDir(tempFolder() + "/" + folder).entryList(QDir::Files | QDir::Hidden);
        return files + QDir(tempFolder()).entryList(QDir::Files | QDir::Hidden);
    }

    QTemporaryDir dir;
    QString source = dir.filePath("clip.avi");
};

TEST_F(BatchWorkerTwoPasses, ARefusedSourceGoesThroughTheTemporaryAviAndKeepsItsSpan)
{
    for (const auto& [format, ext] : {std::pair{FormatMpeg1, ".mpg"}, std::pair{FormatRealMedia, ".rm"}}) {
        SCOPED_TRACE(ext);
        auto w = worker(format, source);
        const QString output = dir.filePath(QString("clip") + ext);
        const BatchJobOutcome outcome = convert(*w, {0, source, output, 1.0, 2.5});
        EXPECT_EQ(outcome.status, BatchJobOutcome::Status::Converted) << outcome.reason.toStdString();
        const test::Decoded decoded = test::decodeFully(output);
        EXPECT_TRUE(decoded.ok) << decoded.errors.toStdString();
        EXPECT_NEAR(decoded.seconds, 1.5, 0.15);
        EXPECT_EQ(test::probe(output).count("video"), 1);
        w->shutdown();
        EXPECT_TRUE(temporaryFiles().isEmpty()) << temporaryFiles().join(' ').toStdString();
    }
}

// A source neither the server nor the engine reads fails with the engine's reason and leaves
// nothing; a stop during the first pass leaves no output rather than an empty one.
TEST_F(BatchWorkerTwoPasses, AFailedOrStoppedFirstPassLeavesNoFile)
{
    const QString notMedia = dir.filePath("notes.avi");
    QFile notes(notMedia);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a film\n");
    notes.close();
    auto w = worker(FormatMpeg2, notMedia);
    BatchJobOutcome outcome = convert(*w, {0, notMedia, dir.filePath("notes.mpg"), {}, {}});
    EXPECT_EQ(outcome.status, BatchJobOutcome::Status::Failed);
    EXPECT_FALSE(outcome.reason.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("notes.mpg")));

    auto stopped = worker(FormatMpeg2, source);
    QTimer::singleShot(0, stopped.get(), [&] { stopped->stop(); });
    outcome = convert(*stopped, {1, source, dir.filePath("clip.mpg"), {}, {}});
    EXPECT_EQ(outcome.status, BatchJobOutcome::Status::Stopped);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("clip.mpg")));
    w->shutdown();
    stopped->shutdown();
    EXPECT_TRUE(temporaryFiles().isEmpty()) << temporaryFiles().join(' ').toStdString();
}

} // namespace
