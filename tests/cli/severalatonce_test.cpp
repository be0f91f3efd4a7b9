#include "batchprocess.h"
#include "support/media.h"

#include <QHash>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Jobs that run at once share nothing: the batch command with four jobs at once gives, in every
// format and round after round, outputs whose packets equal those it gives one job at a time.
// Short sources make many encoders open while others encode, where a library's process-wide state
// would show.

namespace {

using namespace kdo;
using test::BatchRun;

constexpr int kSources = 6;
constexpr int kRounds = 3;

struct Sources {
    QTemporaryDir dir;
    QStringList clips;
};
Sources* s_sources = nullptr;

class SeveralAtOnce : public test::BatchCommandFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // Sources of different lengths and tones, so that no two jobs make the same file.
    static void SetUpTestSuite()
    {
        s_sources = new Sources;
        for (int i = 0; i < kSources; ++i) {
            test::ClipSpec clip;
            clip.seconds = 2.2 + 0.2 * i;
            clip.width = 176;
            clip.height = 144;
            clip.sampleRate = i % 2 ? 48000 : 44100;
            s_sources->clips << s_sources->dir.filePath(QStringLiteral("clip%1.avi").arg(i));
            ASSERT_TRUE(test::makeClip(s_sources->clips.last(), clip));
        }
    }
    static void TearDownTestSuite()
    {
        delete s_sources;
        s_sources = nullptr;
    }

    BatchRun convert(const QString& folder, int jobs) const
    {
        return batch(QStringList{"--format", GetParam(), "--jobs", QString::number(jobs), "--output", folder, "--json",
                                 "--quiet"}
                     + s_sources->clips);
    }
};

TEST_P(SeveralAtOnce, GiveTheOutputsOfOneAtATime)
{
    const BatchRun alone = convert(home.filePath("alone"), 1);
    ASSERT_EQ(alone.exitCode, 0) << alone.err.toStdString();
    ASSERT_EQ(alone.results.size(), std::size_t(kSources));
    QHash<QString, QString> expected; // source -> the packets of its one-at-a-time output
    for (const QJsonObject& record : alone.results) {
        const QString packets = test::packetHashes(record.value("output").toString());
        ASSERT_FALSE(packets.isEmpty()) << record.value("output").toString().toStdString();
        expected.insert(record.value("source").toString(), packets);
    }
    for (int round = 1; round <= kRounds; ++round) {
        const BatchRun together = convert(home.filePath(QStringLiteral("together%1").arg(round)), 4);
        ASSERT_EQ(together.exitCode, 0) << together.err.toStdString();
        ASSERT_EQ(together.results.size(), std::size_t(kSources));
        for (const QJsonObject& record : together.results) {
            const QString source = record.value("source").toString();
            // Compared as text, so that a failure says which packets differ.
            EXPECT_EQ(test::packetHashes(record.value("output").toString()).toStdString(),
                      expected.value(source).toStdString())
                << "round " << round << ": " << source.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, SeveralAtOnce,
                         ::testing::Values("avi", "mpeg1", "mpeg2", "mp4", "3gp", "wmv", "rm", "flv", "m4a", "mp3",
                                           "wma", "wav", "hevc", "mkv", "webm", "flac", "opus"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
