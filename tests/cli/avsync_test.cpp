// Audio against picture on both roads of the batch worker (the engine's and the file server's),
// judged by decoding the outputs: a source whose audio starts 0.3 s after its picture keeps every
// click on its picture edge and at its own second, untrimmed and from a begin mark; a begin at or
// past the source's end is refused on every road.
#include "batch/batchworker.h"
#include "engine/engineerror.h"
#include "jobs/failuretext.h"
#include "settings/outputformats.h"
#include "support/media.h"
#include "support/syncsources.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>

namespace {

using namespace kdo;

// Audio against picture, and an audio-only output's clicks against their seconds.
constexpr double kSyncBound = 0.020; // seconds
// The muxers of AVI and ASF start the whole file late by the audio encoder's delay (46 ms for WMA,
// rounded to a frame in AVI), the picture and the sound together.
constexpr double kPictureBound = 0.050;

struct Sources {
    QTemporaryDir dir;
    QString late = dir.filePath("late.mp4");         // audio from 0.3 s, 4 s long
    QString variable = dir.filePath("variable.mp4"); // the same at irregular frame times
};
Sources* s_sources = nullptr;

class AvSync : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_sources = new Sources;
        ASSERT_TRUE(test::makeSyncSource(s_sources->late));
        test::SyncSourceShape variable;
        variable.variableRate = true;
        ASSERT_TRUE(test::makeSyncSource(s_sources->variable, variable));
    }
    static void TearDownTestSuite()
    {
        delete s_sources;
        s_sources = nullptr;
    }

    void SetUp() override { qputenv("XDG_CACHE_HOME", out.filePath("cache").toUtf8()); }

    BatchJobOutcome convert(int format, const QString& source, const QString& output, std::optional<double> begin)
    {
        BatchSettings settings;
        settings.format = format;
        settings.size = BatchOptions::Size::Original;
        BatchWorker worker(settings);
        BatchJobOutcome outcome;
        QObject::connect(&worker, &BatchWorker::finished, [&](const BatchJobOutcome& o) { outcome = o; });
        worker.convert({0, source, output, begin, std::nullopt});
        worker.shutdown();
        return outcome;
    }

    QTemporaryDir out;
};

// Each of `expected` has one event within `bound`, and there is no other.
void expectAt(const std::vector<double>& events, const std::vector<double>& expected, double bound, const char* what)
{
    ASSERT_EQ(events.size(), expected.size()) << what << " at " << testing::PrintToString(events);
    for (size_t i = 0; i < events.size(); ++i)
        EXPECT_NEAR(events[i], expected[i], bound) << what << " " << i;
}

TEST_F(AvSync, ClicksStayOnThePictureAndAtTheirSecondOnEveryRoad)
{
    struct Case {
        const char* name;
        int format;
        const char* extension;
        bool variableSource;
    };
    const Case cases[] = {
        {"AVI", FormatAvi, ".avi", false},
        {"MP4", FormatMpeg4, ".mp4", false},
        {"WMV", FormatWmv, ".wmv", false},
        {"FLV", FormatFlv, ".flv", false},
        {"MKV", FormatMkv, ".mkv", false},
        {"MP3", FormatMp3, ".mp3", false},
        {"FLAC", FormatFlac, ".flac", false},
        {"MPEG-1", FormatMpeg1, ".mpg", false},
        {"MPEG-2", FormatMpeg2, ".mpg", false},
        {"RealMedia", FormatRealMedia, ".rm", false},
        // Phone clips at irregular frame times, into containers of one constant rate.
        {"variable rate AVI", FormatAvi, ".avi", true},
        {"variable rate MPEG-1", FormatMpeg1, ".mpg", true},
    };
    for (const Case& c : cases) {
        for (const std::optional<double> begin : {std::optional<double>(), std::optional<double>(1.0)}) {
            SCOPED_TRACE(std::string(c.name) + (begin ? " from 1 s" : " whole"));
            const QString output = out.filePath(QString("%1%2%3").arg(&c - cases).arg(begin ? "b" : "w", c.extension));
            const BatchJobOutcome outcome = convert(c.format, c.variableSource ? s_sources->variable : s_sources->late,
                                                    output, begin);
            ASSERT_EQ(outcome.status, BatchJobOutcome::Status::Converted) << outcome.reason.toStdString();
            // The source's seconds 1, 2 and 3 (the 4 s source ends before a fourth) land on the
            // output's timeline, which starts at the begin mark.
            const std::vector<double> expected = begin ? std::vector<double>{1, 2} : std::vector<double>{1, 2, 3};
            const test::SyncTimes times = test::measureSync(output);
            ASSERT_TRUE(times.ok);
            if (outputFormatInfo(c.format)->audioOnly) {
                expectAt(times.clicks, expected, kSyncBound, "clicks");
            } else {
                expectAt(times.edges, expected, kPictureBound, "edges");
                EXPECT_EQ(times.clicks.size(), expected.size()) << testing::PrintToString(times.clicks);
                EXPECT_LE(test::worstSyncOffset(times), kSyncBound) << "clicks " << testing::PrintToString(times.clicks)
                                                                    << " edges " << testing::PrintToString(times.edges);
            }
        }
    }
}

TEST_F(AvSync, ABeginAtOrPastTheEndIsRefusedOnEveryRoad)
{
    const QString nothing = userFailureText(FailureKind::EmptySpan, QString::fromLatin1(kNothingToConvert));
    // The source states 4 s; 3.99 s is past the middle of its last picture, with sound still after it.
    const std::pair<int, double> cases[] = {
        {FormatMpeg4, 4.0}, {FormatMpeg4, 9.0}, {FormatMpeg4, 3.99}, {FormatMp3, 4.0},
        {FormatMp3, 9.0},   {FormatMpeg1, 4.0}, {FormatMpeg1, 3.99}, {FormatRealMedia, 9.0},
    };
    for (const auto& [format, begin] : cases) {
        SCOPED_TRACE(testing::Message() << outputFormatInfo(format)->extension << " from " << begin);
        const QString output = out.filePath(QString("empty%1").arg(outputFormatInfo(format)->extension));
        const BatchJobOutcome outcome = convert(format, s_sources->late, output, begin);
        EXPECT_EQ(outcome.status, BatchJobOutcome::Status::Failed);
        EXPECT_EQ(outcome.reason, nothing);
        EXPECT_FALSE(QFileInfo::exists(output));
    }
}

} // namespace
