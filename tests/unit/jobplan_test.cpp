/*
 * Drives planJob with a table of inputs and checks each planned job: which road it takes, which
 * output path it picks, what span the engine gets and what problem it reports. The disk is a
 * callback that answers whether a path is taken, so name numbering and the no-free-name case run
 * without touching files. Further tests check that a reserved output name wins over that callback,
 * and that describeJob, describePlan and keptStreams turn a plan or its facts into the expected
 * log line or stream list.
 */
#include "engine/videoedit.h"
#include "jobs/jobplan.h"
#include "settings/outputformats.h"

#include <QSet>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

// Lets gtest show QString values as quoted text in failure messages, such as the output paths
// compared below.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using namespace kdo;

// One row of the planJob table. The marks and format go into the input, and taken is the set of
// paths the fake disk reports as existing. The remaining fields are what the plan must contain,
// and name becomes the suffix of the generated test name.
struct PlanCase {
    const char* name;
    int format;
    std::optional<double> begin;
    std::optional<double> end;
    QSet<QString> taken;
    JobRoad road;
    const char* output; // "" when none is free
    double engineBegin;
    double engineEnd; // infinity: the source's end
    bool twoPassPlan;
    FailureKind problem;
};

// The engine end a row expects when no end mark is set; exact comparison works because the plan
// must hand back this very constant.
constexpr double kEnd = kClipToSourceEnd;

class PlanJob : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlanJob, ThePlanSaysRoadOutputSpanAndProblem)
{
    const PlanCase& c = GetParam();
    JobInput input;
    input.source = "/src/clip.avi";
    input.caption = "clip";
    // The marks are passed as given, begin first; an unset optional means no mark on that side.
    input.marks = {c.begin, c.end};
    input.format = c.format;
    // Rows expect exactly one separator in their output paths, so planJob supplies it here; the
    // tests below pass /out/ and still get /out/a.mpg.
    input.outputFolder = "/out"; // without its separator
    input.temporaryAvi = "/cache/temp/temp.avi";
    // The lambda is the disk check planJob asks about each candidate name. It answers from the
    // row's taken set, so an empty set makes the first name free.
    const PlannedJob planned = planJob(input, [&](const QString& name) { return c.taken.contains(name); });

    EXPECT_EQ(planned.road, c.road);
    EXPECT_EQ(planned.source, "/src/clip.avi");
    EXPECT_EQ(planned.format, c.format);
    EXPECT_EQ(planned.output, QString::fromUtf8(c.output));
    EXPECT_EQ(planned.problem, c.problem);
    EXPECT_EQ(planned.engine.source, "/src/clip.avi");
    // With no begin mark the engine starts at 0, and with no end mark it runs to kEnd, as Mp4Whole
    // shows. Set marks pass through in seconds, e.g. 2.0 and 7.0 in Mp3Trimmed.
    EXPECT_EQ(planned.engine.begin, c.engineBegin);
    EXPECT_EQ(planned.engine.end, c.engineEnd);
    // The plan also keeps the marks themselves, apart from the engine span, with unset ones still
    // unset.
    EXPECT_EQ(planned.marks.begin, c.begin);
    EXPECT_EQ(planned.marks.end, c.end);
    // The first of two passes writes the temporary AVI; the engine road writes the output itself.
    EXPECT_EQ(planned.temporaryAvi, c.twoPassPlan ? QString("/cache/temp/temp.avi") : QString());
    EXPECT_EQ(planned.engine.output, c.twoPassPlan ? planned.temporaryAvi : planned.output);
}

// MPEG-1, MPEG-2 and RealMedia take the file-server road with a temporary AVI; every other row
// takes the engine road. With clip.avi and clip_1.avi taken, the plan picks clip_2.avi. A span
// whose end is not after its begin still gets an output but reports EmptySpan; this includes an
// end of 0 with no begin mark, where begin counts as 0. Format -1 plans an output with no
// extension and no problem. The final lambda names each generated test after its row.
INSTANTIATE_TEST_SUITE_P(
    Table, PlanJob,
    ::testing::Values(
        PlanCase{"Mp4Whole",
                 FormatMpeg4,
                 {},
                 {},
                 {},
                 JobRoad::Engine,
                 "/out/clip.mp4",
                 0,
                 kEnd,
                 false,
                 FailureKind::None},
        PlanCase{"Mp3Trimmed",
                 FormatMp3,
                 2.0,
                 7.0,
                 {},
                 JobRoad::Engine,
                 "/out/clip.mp3",
                 2,
                 7,
                 false,
                 FailureKind::None},
        PlanCase{"OnlyABeginMark",
                 FormatWav,
                 3.0,
                 {},
                 {},
                 JobRoad::Engine,
                 "/out/clip.wav",
                 3,
                 kEnd,
                 false,
                 FailureKind::None},
        PlanCase{"Mpeg1ThroughTheFileServer",
                 FormatMpeg1,
                 {},
                 4.0,
                 {},
                 JobRoad::FileServer,
                 "/out/clip.mpg",
                 0,
                 4,
                 true,
                 FailureKind::None},
        PlanCase{"Mpeg2WritesMpg",
                 FormatMpeg2,
                 {},
                 {},
                 {},
                 JobRoad::FileServer,
                 "/out/clip.mpg",
                 0,
                 kEnd,
                 true,
                 FailureKind::None},
        PlanCase{"RealMedia",
                 FormatRealMedia,
                 {},
                 {},
                 {},
                 JobRoad::FileServer,
                 "/out/clip.rm",
                 0,
                 kEnd,
                 true,
                 FailureKind::None},
        PlanCase{"TakenNameGetsANumber",
                 FormatAvi,
                 {},
                 {},
                 {"/out/clip.avi", "/out/clip_1.avi"},
                 JobRoad::Engine,
                 "/out/clip_2.avi",
                 0,
                 kEnd,
                 false,
                 FailureKind::None},
        PlanCase{"EndNotAfterBegin",
                 FormatAvi,
                 5.0,
                 5.0,
                 {},
                 JobRoad::Engine,
                 "/out/clip.avi",
                 5,
                 5,
                 false,
                 FailureKind::EmptySpan},
        PlanCase{"EndBeforeAnUnsetBegin",
                 FormatFlv,
                 {},
                 0.0,
                 {},
                 JobRoad::Engine,
                 "/out/clip.flv",
                 0,
                 0,
                 false,
                 FailureKind::EmptySpan},
        PlanCase{"NoFormatSelected", -1, {}, {}, {}, JobRoad::Engine, "/out/clip", 0, kEnd, false, FailureKind::None}),
    [](const auto& info) { return std::string(info.param.name); });

// When the callback calls every name taken, numbered ones too, planJob finds no free name: the
// output stays empty and the problem is NoFreeName.
TEST(PlanJobNames, EveryNumberedNameTakenLeavesNoOutputAndAProblem)
{
    // JobInput's fields in order are source, caption, marks, format, output folder, temporary AVI
    // path and reserved output name; the last two are empty here.
    JobInput input{"/src/a.avi", "a", {}, FormatAvi, "/out/", {}, {}};
    const PlannedJob planned = planJob(input, [](const QString&) { return true; });
    EXPECT_TRUE(planned.output.isEmpty());
    EXPECT_EQ(planned.problem, FailureKind::NoFreeName);
}

// A batch of jobs at once reserves names before the jobs run; the plan keeps the reserved one.
TEST(PlanJobNames, AReservedNameIsKeptWhateverTheDiskSays)
{
    JobInput input{"/src/a.avi", "a", {}, FormatMpeg1, "/out/", "/tmp/t.avi", "/out/a_3.mpg"};
    const PlannedJob planned = planJob(input, [](const QString&) { return true; });
    EXPECT_EQ(planned.output, "/out/a_3.mpg");
    EXPECT_EQ(planned.problem, FailureKind::None);
}

TEST(PlanJobLog, ThePlanLineNamesRoadFormatFilesSpanAndFallback)
{
    // Only a begin mark of 1.5 s is set, so the span reads 1.5s..end. The callback frees every
    // name, so the output is a.mpg, and the folder's trailing separator is not doubled.
    JobInput input{"/src/a.avi", "a", {1.5, {}}, FormatMpeg2, "/out/", "/tmp/t.avi", {}};
    const PlannedJob planned = planJob(input, [](const QString&) { return false; });
    // The line names the road, the format, source -> output and the span, and for the file-server
    // road the temporary file the two-pass fallback goes through.
    EXPECT_EQ(describeJob(planned), "plan: file-server road, format mpeg2, /src/a.avi -> /out/a.mpg, span 1.5s..end, "
                                    "two-pass fallback via /tmp/t.avi");
}

// A PlanFacts aggregate and the exact line describePlan must produce for it.
struct PlanLineCase {
    const char* name;
    PlanFacts facts;
    const char* line;
};

class PlanLine : public ::testing::TestWithParam<PlanLineCase> {};

// Routes are shown as copied, as encoded with the reason in brackets, or as copied between key
// frames and encoded at the marks; rows that set no route show no route words.
TEST_P(PlanLine, SaysContainerCodecsRatesSizesFiltersAndTracks)
{
    EXPECT_EQ(describePlan(GetParam().facts), GetParam().line);
}

// In order, the facts are container, source width and height, video codec and bit rate, output
// width and height, filter chain, audio codec, bit rate, sample rate, channels and tracks,
// subtitle tracks, chapters, cover, then the video route and reason and the audio route and
// reason. Bit rates are in bit/s and shown divided by 1000, e.g. 160000 as 160 kbit/s. A zero
// video bit rate or zero subtitle tracks are left out, empty filters read no filters, an empty
// video codec reads no video, and default facts give an empty line.
INSTANTIATE_TEST_SUITE_P(
    Facts, PlanLine,
    ::testing::Values(
        PlanLineCase{"VideoWithChainAndEverything",
                     {"matroska", 1920, 1080, "libx264", 0, 1280, 720, "bwdif=mode=send_frame,scale=1280:720", "aac",
                      160000, 48000, 6, 2, 1, true, false},
                     "planned: container matroska; video libx264, 1280x720 from 1920x1080, filters "
                     "bwdif=mode=send_frame,scale=1280:720; audio aac 160 kbit/s, 48000 Hz, 6 ch, 2 track(s); 1 "
                     "subtitle track(s); chapters"},
        PlanLineCase{"FileServerMpeg",
                     {"mpeg", 640, 480, "mpeg1video", 1150000, 352, 240, "", "mp2", 224000, 44100, 2, 1, 0, false,
                      false},
                     "planned: container mpeg; video mpeg1video 1150 kbit/s, 352x240 from 640x480, no filters; audio "
                     "mp2 224 kbit/s, 44100 Hz, 2 ch, 1 track(s)"},
        PlanLineCase{"AudioOnlyWithCover",
                     {"mp3", 0, 0, "", 0, 0, 0, "", "libmp3lame", 128000, 44100, 2, 1, 0, false, true},
                     "planned: container mp3; no video; audio libmp3lame 128 kbit/s, 44100 Hz, 2 ch, 1 track(s); "
                     "cover picture"},
        PlanLineCase{"CopiedAndEncodedWithWhy",
                     {"matroska",
                      1280,
                      720,
                      "h264",
                      2000000,
                      1280,
                      720,
                      "",
                      "aac",
                      160000,
                      48000,
                      2,
                      1,
                      0,
                      false,
                      false,
                      StreamRoute::Copied,
                      "",
                      StreamRoute::Encoded,
                      "the source's bit rate is above the one chosen"},
                     "planned: container matroska; video h264 2000 kbit/s copied, 1280x720 from 1280x720, no filters; "
                     "audio aac 160 kbit/s encoded (the source's bit rate is above the one chosen), 48000 Hz, 2 ch, 1 "
                     "track(s)"},
        PlanLineCase{"CutAroundTheMarks",
                     {"mp4",
                      1920,
                      1080,
                      "hevc",
                      0,
                      1920,
                      1080,
                      "",
                      "aac",
                      128000,
                      48000,
                      2,
                      1,
                      0,
                      false,
                      false,
                      StreamRoute::CutAroundMarks,
                      "",
                      StreamRoute::Copied,
                      ""},
                     "planned: container mp4; video hevc copied between key frames, encoded at the marks, 1920x1080 "
                     "from 1920x1080, no filters; audio aac 128 kbit/s copied, 48000 Hz, 2 ch, 1 track(s)"},
        PlanLineCase{"NothingPlanned", {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// keptStreams lists video, then audio, for each kind whose route is Copied or CutAroundMarks;
// default facts list nothing.
TEST(PlanJobLog, KeptStreamsAreTheKindsCopiedOrCutAroundTheMarks)
{
    PlanFacts facts;
    EXPECT_TRUE(keptStreams(facts).isEmpty());
    facts.videoCodec = "hevc";
    facts.audioCodec = "aac";
    facts.videoRoute = StreamRoute::CutAroundMarks;
    EXPECT_EQ(keptStreams(facts), QStringList{"video"});
    facts.audioRoute = StreamRoute::Copied;
    EXPECT_EQ(keptStreams(facts), (QStringList{"video", "audio"}));
}

} // namespace
