#include "engine/av/avtailcheck.h"
#include "support/media.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace kdo;

const av::WorkBudget kBudget{qint64(1) << 30, std::chrono::seconds(20)};

// Keeps the first `fraction` of the file's bytes, as a copy cut short by a kill or a full disk.
bool cutTo(const QString& path, double fraction)
{
    QFile file(path);
    return file.resize(qint64(double(file.size()) * fraction));
}

// Outputs whose header states the whole length before their data: whole ones decode to that end,
// the same files cut to half their bytes do not, whatever their kind. (A cut AVI needs no such
// check: its demuxer tells the length from the chunks that are there.)
TEST(TailCheck, AFileCutShortUnderAWholeHeaderIsNotWhole)
{
    QTemporaryDir dir;
    const struct {
        const char* name;
        bool video;
        QStringList codecArgs;
    } cases[] = {
        {"tone.flac", false, {"-c:a", "flac"}},
        {"clip.mp4", true, {"-c:v", "libx264", "-c:a", "aac", "-movflags", "+faststart"}},
        {"clip.mkv", true, {"-c:v", "libx265", "-x265-params", "log-level=error", "-c:a", "flac"}},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(c.name);
        test::ClipSpec clip;
        clip.seconds = 8;
        clip.width = 160;
        clip.height = 120;
        clip.video = c.video;
        clip.codecArgs = c.codecArgs;
        ASSERT_TRUE(test::makeClip(path, clip)) << c.name;
        EXPECT_TRUE(av::decodesToStatedEnd(path, kBudget)) << c.name;
        ASSERT_TRUE(cutTo(path, 0.5)) << c.name;
        EXPECT_FALSE(av::decodesToStatedEnd(path, kBudget)) << c.name << " cut to half its bytes";
    }
}

TEST(TailCheck, WhatIsNoMediaOrCannotBeOpenedIsNotWhole)
{
    QTemporaryDir dir;
    QFile notes(dir.filePath("notes.mp4"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a film\n");
    notes.close();
    EXPECT_FALSE(av::decodesToStatedEnd(notes.fileName(), kBudget));
    EXPECT_FALSE(av::decodesToStatedEnd(dir.filePath("gone.flac"), kBudget));
}

} // namespace
