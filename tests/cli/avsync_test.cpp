// Audio against picture on both roads of the batch worker (the engine's and the file server's),
// judged by decoding the outputs: a source whose audio starts 0.3 s after its picture keeps every
// click on its picture edge and at its own second, untrimmed and from a begin mark; each kind of
// source (WMA sound in ASF, an AVI whose sound starts late, an MPEG-1 program stream) keeps the
// lengths of its streams and its sync in every family of output; a begin at or past the source's
// end is refused on every road.
#include "batch/batchjobs.h"
#include "jobs/jobplan.h"
#include "engine/engineerror.h"
#include "jobs/failuretext.h"
#include "settings/outputformats.h"
#include "support/media.h"
#include "support/syncsources.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

namespace {

using namespace kdo;

// Audio against picture, and an audio-only output's clicks against their seconds.
constexpr double kSyncBound = 0.020; // seconds
// ASF starts the whole file late, the picture and the sound together, by the WMA encoder's priming
// and the block its decoder gives out nothing for (92 ms at 44.1 kHz).
constexpr double kPictureBound = 0.100;
// How far an untrimmed output's sound may end from the source's.
constexpr double kSoundLengthBound = 0.025; // seconds

struct Sources {
    QTemporaryDir dir;
    QString late = dir.filePath("late.mp4");         // audio from 0.3 s, 4 s long
    QString variable = dir.filePath("variable.mp4"); // the same at irregular frame times
    QString wmv = dir.filePath("wma.wmv");           // WMA sound with the picture in ASF
    QString wma = dir.filePath("sound.wma");         // WMA sound alone
    QString avi = dir.filePath("offset.avi");        // PCM sound from 0.3 s by its stream header
    QString mpeg = dir.filePath("mpeg1-ps.mpeg");    // MPEG-1 video and layer II sound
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
        const std::pair<QString, test::SyncSourceShape> kinds[] = {
            {s_sources->wmv, {test::SyncContainer::Wmv, 4.0, 0.0}},
            {s_sources->wma, {test::SyncContainer::Wma, 4.0, 0.0}},
            {s_sources->avi, {test::SyncContainer::Avi, 4.0, 0.3}},
            {s_sources->mpeg, {test::SyncContainer::MpegPs, 4.0, 0.0}},
        };
        for (const auto& [path, shape] : kinds)
            ASSERT_TRUE(test::makeSyncSource(path, shape));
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
        JobWorker worker(0, batchWorkerPolicy(settings), {});
        JobInput input;
        input.source = source;
        input.marks = SpanMarks{begin, std::nullopt};
        input.format = format;
        input.output = output;
        input.temporaryAvi = out.filePath("temp.avi");
        const WorkerJob job{planJob(input, [](const QString&) { return false; }), batchJobSettings(settings)};
        BatchJobOutcome outcome;
        QObject::connect(&worker, &JobWorker::finished, [&](int, const JobOutcome& ended, bool stopped) {
            outcome = batchOutcome(0, ended, output, stopped);
        });
        worker.run(job);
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

// Untrimmed, each stream of the output lasts what the source's does, both measured from decoded
// frames on timelines that start where the file first shows or sounds anything: the picture to a
// frame, the sound to kSoundLengthBound (on the file server's road the sound ends with the
// picture); and every click stays on its picture edge.
TEST_F(AvSync, EachKindOfSourceKeepsItsLengthsAndSyncInEveryFamilyOfOutput)
{
    const std::pair<const char*, QString> sources[] = {
        {"WMV", s_sources->wmv},
        {"WMA", s_sources->wma},
        {"AVI with late sound", s_sources->avi},
        {"MPEG-1 program stream", s_sources->mpeg},
        {"MP4 with late sound", s_sources->late},
    };
    // One format of each container and sound codec on the engine's road, and the file server's.
    const int formats[] = {FormatAvi, FormatMpeg4, FormatWmv,   FormatFlv,   FormatMkv,      FormatMp3,
                           FormatWma, FormatFlac,  FormatMpeg1, FormatMpeg2, FormatRealMedia};
    for (size_t i = 0; i < std::size(sources); ++i) {
        const auto& [name, source] = sources[i];
        const test::DecodedSpans in = test::decodedSpans(source);
        ASSERT_TRUE(in.ok && in.audio) << name;
        const size_t clicks = test::measureSync(source).clicks.size();
        for (const int format : formats) {
            const OutputFormatInfo* info = outputFormatInfo(format);
            SCOPED_TRACE(std::string(name) + " to " + info->name);
            const QString output = out.filePath(QString("%1-%2%3").arg(i).arg(format).arg(info->extension));
            const BatchJobOutcome outcome = convert(format, source, output, std::nullopt);
            ASSERT_EQ(outcome.status, BatchJobOutcome::Status::Converted) << outcome.reason.toStdString();
            const test::DecodedSpans spans = test::decodedSpans(output);
            ASSERT_TRUE(spans.ok && spans.audio);
            const bool endsWithPicture = info->road == FormatRoad::FileServer && in.video;
            EXPECT_NEAR(spans.audio->end, endsWithPicture ? in.video->end : in.audio->end, kSoundLengthBound);
            if (!in.video || info->audioOnly)
                continue;
            ASSERT_TRUE(spans.video);
            const double frame = 1.0 / spans.frameRate + 1e-3;
            EXPECT_NEAR(spans.video->start, in.video->start, frame);
            EXPECT_NEAR(spans.video->end, in.video->end, frame);
            const test::SyncTimes times = test::measureSync(output);
            EXPECT_EQ(times.clicks.size(), clicks) << testing::PrintToString(times.clicks);
            EXPECT_LE(test::worstSyncOffset(times), kSyncBound) << "clicks " << testing::PrintToString(times.clicks)
                                                                << " edges " << testing::PrintToString(times.edges);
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
