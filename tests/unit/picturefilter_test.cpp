/*
 * Tests planPicture, which turns a source picture's size, pixel shape, orientation, interlacing
 * and colour tags, together with a target's wishes, into a PicturePlan. The plan holds an FFmpeg
 * filter string plus the size, sample aspect, pixel format and colour tags that come out. One
 * table feeds two tests: the first compares each plan with the expected values, and the second
 * builds each non-empty plan into a PictureFilter, pushes three frames through and checks the
 * output. Further tests check that an unknown filter raises EngineError and that
 * orientationFromMatrix reads display matrices as quarter turns and mirrors.
 */
#include "engine/av/picturefilter.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/display.h>
#include <libavutil/pixdesc.h>
}

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace kdo::av;

// The deinterlacing chain expected for interlaced sources; send_frame gives one output frame per
// input frame, which the frame count check relies on.
constexpr const char* kBwdif = "bwdif=mode=send_frame:parity=auto:deint=interlaced";
// The chain expected when a PQ source must end in 8-bit BT.709. It tags the input with setparams,
// makes it linear and float RGB, converts the primaries and tone-maps with hable, then returns to
// BT.709 limited range in yuv420p.
constexpr const char* kToneMapPq = "setparams=color_primaries=bt2020:color_trc=smpte2084:colorspace=bt2020nc:range=tv,"
                                   "zscale=t=linear:npl=100,"
                                   "format=gbrpf32le,zscale=p=bt709,tonemap=tonemap=hable:desat=0,"
                                   "zscale=t=bt709:m=bt709:r=tv,format=yuv420p";

// A square-pixel source of the given size, yuv420p unless told otherwise; colour, orientation and
// interlacing keep their defaults.
PictureSource source(int w, int h, AVPixelFormat format = AV_PIX_FMT_YUV420P)
{
    PictureSource s;
    s.width = w;
    s.height = h;
    s.format = format;
    s.sampleAspect = {1, 1};
    return s;
}

// A target that asks only for a frame size, with every other wish left at its default.
PictureTarget box(int w, int h)
{
    PictureTarget t;
    t.width = w;
    t.height = h;
    return t;
}

// One row: the source and target given to planPicture, then the filter string, size, sample
// aspect, pixel format and colour tags the plan must hold.
struct Case {
    const char* name;
    PictureSource source;
    PictureTarget target;
    std::string filters;
    int width;
    int height;
    AVRational sampleAspect;
    AVPixelFormat format;
    PictureColour colour;
};

std::vector<Case> cases()
{
    // sdTv is how an untagged SD source comes out tagged: SMPTE 170M matrix, limited range, and
    // primaries and transfer still unspecified. sdr709 is how a tone-mapped picture is tagged.
    const PictureColour sdTv{AVCOL_PRI_UNSPECIFIED, AVCOL_TRC_UNSPECIFIED, AVCOL_SPC_SMPTE170M, AVCOL_RANGE_MPEG};
    const PictureColour sdr709{AVCOL_PRI_BT709, AVCOL_TRC_BT709, AVCOL_SPC_BT709, AVCOL_RANGE_MPEG};
    std::vector<Case> c;

    // An empty filter string is a pass-through plan, which the second test skips.
    c.push_back({"plain source at its own size passes untouched",
                 source(320, 240),
                 {},
                 "",
                 320,
                 240,
                 {1, 1},
                 AV_PIX_FMT_YUV420P,
                 sdTv});

    // A 320x180 picture turned a quarter comes out 180x320. Every non-empty chain ends in setsar,
    // so the sample aspect is stated outright.
    PictureSource quarter = source(320, 180);
    quarter.orientation = {90, false};
    c.push_back({"a quarter turn counter-clockwise stands the picture up",
                 quarter,
                 {},
                 "transpose=cclock,setsar=1/1",
                 180,
                 320,
                 {1, 1},
                 AV_PIX_FMT_YUV420P,
                 sdTv});
    PictureSource clockwise = quarter;
    clockwise.orientation = {270, false};
    c.push_back({"a quarter turn clockwise",
                 clockwise,
                 {},
                 "transpose=clock,setsar=1/1",
                 180,
                 320,
                 {1, 1},
                 AV_PIX_FMT_YUV420P,
                 sdTv});
    PictureSource half = source(320, 240);
    half.orientation = {180, false};
    c.push_back({"a half turn", half, {}, "hflip,vflip,setsar=1/1", 320, 240, {1, 1}, AV_PIX_FMT_YUV420P, sdTv});
    // With a mirror, the half turn's horizontal flip cancels it, leaving vflip alone.
    PictureSource mirrored = source(320, 240);
    mirrored.orientation = {180, true};
    c.push_back({"a mirrored half turn is one flip",
                 mirrored,
                 {},
                 "vflip,setsar=1/1",
                 320,
                 240,
                 {1, 1},
                 AV_PIX_FMT_YUV420P,
                 sdTv});
    // The upright 180x320 picture is scaled to fit 240 high: 180 * 240 / 320 = 135, planned as
    // 136. It is centred with (320 - 136) / 2 = 92 px of black at the left.
    c.push_back({"an upright picture fitted into a wide frame gets bars at the sides",
                 quarter,
                 box(320, 240),
                 "transpose=cclock,scale=w=136:h=240:in_color_matrix=bt601:in_range=tv:out_color_matrix=bt601:"
                 "out_range=tv,format=yuv420p,pad=320:240:92:0:black,setsar=1/1",
                 320,
                 240,
                 {1, 1},
                 AV_PIX_FMT_YUV420P,
                 sdTv});

    // 720x480 with 32:27 pixels is kept as is when the target keeps the sample aspect. Otherwise
    // it is widened to 720 * 32 / 27 = 853.3, planned as 854, for square pixels.
    PictureSource dvd = source(720, 480);
    dvd.sampleAspect = {32, 27};
    PictureTarget keep;
    keep.keepSampleAspect = true;
    c.push_back({"wide DVD pixels kept where the container carries them",
                 dvd,
                 keep,
                 "",
                 720,
                 480,
                 {32, 27},
                 AV_PIX_FMT_YUV420P,
                 sdTv});
    c.push_back({"wide DVD pixels made square by widening",
                 dvd,
                 {},
                 "scale=w=854:h=480:in_color_matrix=bt601:in_range=tv:out_color_matrix=bt601:out_range=tv,"
                 "format=yuv420p,setsar=1/1",
                 854,
                 480,
                 {1, 1},
                 AV_PIX_FMT_YUV420P,
                 sdTv});
    // The square-pixel 854x480 is 16:9, so fitting it 320 wide gives 320x180 with (240 - 180) / 2
    // = 30 rows of bar above.
    c.push_back({"a wide DVD in a 4:3 frame gets bars above and below",
                 dvd,
                 box(320, 240),
                 "scale=w=320:h=180:in_color_matrix=bt601:in_range=tv:out_color_matrix=bt601:out_range=tv,"
                 "format=yuv420p,pad=320:240:0:30:black,setsar=1/1",
                 320,
                 240,
                 {1, 1},
                 AV_PIX_FMT_YUV420P,
                 sdTv});
    // A pixel shape no real picture has (a broken tag of 1000:1) is clamped, kept or widened.
    PictureSource sliver = source(320, 240);
    sliver.sampleAspect = {1000, 1};
    c.push_back({"a broken pixel shape is clamped where the container carries it",
                 sliver,
                 keep,
                 "setsar=4/1",
                 320,
                 240,
                 {4, 1},
                 AV_PIX_FMT_YUV420P,
                 sdTv});
    // Clamped to 4:1, a width of 320 becomes 1280. At that size the output matrix turns BT.709,
    // while 854x480 above stays BT.601.
    c.push_back({"a broken pixel shape is clamped before widening",
                 sliver,
                 {},
                 "scale=w=1280:h=240:in_color_matrix=bt601:in_range=tv:out_color_matrix=bt709:out_range=tv,"
                 "format=yuv420p,setsar=1/1",
                 1280,
                 240,
                 {1, 1},
                 AV_PIX_FMT_YUV420P,
                 {AVCOL_PRI_UNSPECIFIED, AVCOL_TRC_UNSPECIFIED, AVCOL_SPC_BT709, AVCOL_RANGE_MPEG}});
    PictureSource wideHd = source(1920, 1080);
    wideHd.sampleAspect = {4, 1};
    // 1920 at 4:1 would be 7680 wide. The width stops at 4096 and the height shrinks to keep the
    // shape: 1080 * 4096 / 7680 = 576.
    c.push_back({"a picture too wide to widen gives way in height",
                 wideHd,
                 {},
                 "scale=w=4096:h=576:in_color_matrix=bt709:in_range=tv:out_color_matrix=bt709:out_range=tv,"
                 "format=yuv420p,setsar=1/1",
                 4096,
                 576,
                 {1, 1},
                 AV_PIX_FMT_YUV420P,
                 {AVCOL_PRI_UNSPECIFIED, AVCOL_TRC_UNSPECIFIED, AVCOL_SPC_BT709, AVCOL_RANGE_MPEG}});

    PictureTarget cif = box(352, 288);
    cif.sampleAspect = {12, 11};
    // Shown at 12:11, 352 pixels are 384 wide, and 384x288 is 4:3, so 320x240 fills the frame
    // without bars.
    c.push_back({"4:3 fills a CIF frame of 12:11 pixels",
                 source(320, 240),
                 cif,
                 "scale=w=352:h=288:in_color_matrix=bt601:in_range=tv:out_color_matrix=bt601:out_range=tv,"
                 "format=yuv420p,setsar=12/11",
                 352,
                 288,
                 {12, 11},
                 AV_PIX_FMT_YUV420P,
                 sdTv});
    c.push_back({"an odd size is rounded down to the encoder's multiple",
                 source(321, 241),
                 {},
                 "scale=w=320:h=240:in_color_matrix=bt601:in_range=tv:out_color_matrix=bt601:out_range=tv,"
                 "format=yuv420p,setsar=1/1",
                 320,
                 240,
                 {1, 1},
                 AV_PIX_FMT_YUV420P,
                 sdTv});

    PictureSource fields = source(320, 240);
    fields.interlaced = true;
    c.push_back({"interlaced fields are woven into whole frames",
                 fields,
                 {},
                 std::string(kBwdif) + ",setsar=1/1",
                 320,
                 240,
                 {1, 1},
                 AV_PIX_FMT_YUV420P,
                 sdTv});

    PictureSource pq = source(320, 180, AV_PIX_FMT_YUV420P10LE);
    pq.colour = {AVCOL_PRI_BT2020, AVCOL_TRC_SMPTE2084, AVCOL_SPC_BT2020_NCL, AVCOL_RANGE_MPEG};
    // The default target is 8-bit yuv420p, so 10-bit PQ is tone-mapped and tagged sdr709.
    c.push_back({"PQ for an 8-bit target is tone-mapped to BT.709",
                 pq,
                 {},
                 std::string(kToneMapPq) + ",setsar=1/1",
                 320,
                 180,
                 {1, 1},
                 AV_PIX_FMT_YUV420P,
                 sdr709});
    PictureTarget tenBit;
    tenBit.hdrFormat = AV_PIX_FMT_YUV420P10LE;
    // A target with a 10-bit HDR format takes PQ as it is: no filters, and the colour tags are
    // unchanged.
    c.push_back({"PQ stays HDR where the target takes 10 bits",
                 pq,
                 tenBit,
                 "",
                 320,
                 180,
                 {1, 1},
                 AV_PIX_FMT_YUV420P10LE,
                 pq.colour});
    PictureSource hlg = pq;
    hlg.colour.transfer = AVCOL_TRC_ARIB_STD_B67;
    // Shrinking comes first, still in 10 bits. The tone-map chain then runs on the 160x90 picture,
    // with HLG's transfer named in setparams.
    c.push_back({"HLG shrunk, then tone-mapped",
                 hlg,
                 box(160, 90),
                 "scale=w=160:h=90,format=yuv420p10le,setparams=color_primaries=bt2020:color_trc=arib-std-b67:"
                 "colorspace=bt2020nc:range=tv,"
                 "zscale=t=linear:npl=100,format=gbrpf32le,zscale=p=bt709,tonemap=tonemap=hable:desat=0,"
                 "zscale=t=bt709:m=bt709:r=tv,format=yuv420p,setsar=1/1",
                 160,
                 90,
                 {1, 1},
                 AV_PIX_FMT_YUV420P,
                 sdr709});

    // An HDR transfer tagged alone: the missing matrix follows the primaries, or BT.709.
    PictureSource hlgAlone = source(320, 240);
    hlgAlone.colour.transfer = AVCOL_TRC_ARIB_STD_B67;
    c.push_back({"HLG without matrix or primaries is taken for BT.709 and tone-mapped",
                 hlgAlone,
                 {},
                 "setparams=color_primaries=bt709:color_trc=arib-std-b67:colorspace=bt709:range=tv,"
                 "zscale=t=linear:npl=100,format=gbrpf32le,zscale=p=bt709,tonemap=tonemap=hable:desat=0,"
                 "zscale=t=bt709:m=bt709:r=tv,format=yuv420p,setsar=1/1",
                 320,
                 240,
                 {1, 1},
                 AV_PIX_FMT_YUV420P,
                 sdr709});
    PictureSource hlg2020 = hlgAlone;
    hlg2020.colour.primaries = AVCOL_PRI_BT2020;
    // With BT.2020 primaries the missing matrix is taken as BT.2020 non-constant. The chain still
    // runs scale with that matrix on both sides to reach the 10-bit format.
    c.push_back({"HLG with BT.2020 primaries and no matrix stays HDR in BT.2020's",
                 hlg2020,
                 tenBit,
                 "scale=in_color_matrix=bt2020:in_range=tv:out_color_matrix=bt2020:out_range=tv,format=yuv420p10le,"
                 "setsar=1/1",
                 320,
                 240,
                 {1, 1},
                 AV_PIX_FMT_YUV420P10LE,
                 {AVCOL_PRI_BT2020, AVCOL_TRC_ARIB_STD_B67, AVCOL_SPC_BT2020_NCL, AVCOL_RANGE_MPEG}});

    // RGB codecs (Cinepak, PNG, QuickTime RLE): the YUV picture is tagged with the matrix it was
    // made with, never with RGB's.
    c.push_back({"an RGB picture made YUV takes the SD matrix in limited range",
                 source(320, 240, AV_PIX_FMT_RGB24),
                 {},
                 "scale=in_color_matrix=bt601:in_range=pc:out_color_matrix=bt601:out_range=tv,format=yuv420p,"
                 "setsar=1/1",
                 320,
                 240,
                 {1, 1},
                 AV_PIX_FMT_YUV420P,
                 sdTv});
    // RGB input is read as full range with the BT.601 matrix whatever its range tag says. At
    // 1280x720 the output takes BT.709.
    PictureSource rgbFull = source(1280, 720, AV_PIX_FMT_RGB24);
    rgbFull.colour.range = AVCOL_RANGE_JPEG;
    c.push_back({"an HD RGB picture made YUV takes the HD matrix",
                 rgbFull,
                 {},
                 "scale=in_color_matrix=bt601:in_range=pc:out_color_matrix=bt709:out_range=tv,format=yuv420p,"
                 "setsar=1/1",
                 1280,
                 720,
                 {1, 1},
                 AV_PIX_FMT_YUV420P,
                 {AVCOL_PRI_UNSPECIFIED, AVCOL_TRC_UNSPECIFIED, AVCOL_SPC_BT709, AVCOL_RANGE_MPEG}});

    PictureSource hd = source(1280, 720);
    hd.colour = {AVCOL_PRI_BT709, AVCOL_TRC_BT709, AVCOL_SPC_BT709, AVCOL_RANGE_MPEG};
    // HD shrunk to 320x180 in a 320x240 box switches the matrix to SMPTE 170M but keeps the BT.709
    // primaries and transfer tags.
    c.push_back({"HD shrunk to SD moves to the SD matrix",
                 hd,
                 box(320, 240),
                 "scale=w=320:h=180:in_color_matrix=bt709:in_range=tv:out_color_matrix=bt601:out_range=tv,"
                 "format=yuv420p,pad=320:240:0:30:black,setsar=1/1",
                 320,
                 240,
                 {1, 1},
                 AV_PIX_FMT_YUV420P,
                 {AVCOL_PRI_BT709, AVCOL_TRC_BT709, AVCOL_SPC_SMPTE170M, AVCOL_RANGE_MPEG}});
    // 640x480 grown to 720 high is 960 wide and is centred with (1280 - 960) / 2 = 160 px of bar
    // on each side. It also moves to BT.709.
    c.push_back({"untagged SD grown to HD moves to the HD matrix",
                 source(640, 480),
                 box(1280, 720),
                 "scale=w=960:h=720:in_color_matrix=bt601:in_range=tv:out_color_matrix=bt709:out_range=tv,"
                 "format=yuv420p,pad=1280:720:160:0:black,setsar=1/1",
                 1280,
                 720,
                 {1, 1},
                 AV_PIX_FMT_YUV420P,
                 {AVCOL_PRI_UNSPECIFIED, AVCOL_TRC_UNSPECIFIED, AVCOL_SPC_BT709, AVCOL_RANGE_MPEG}});

    PictureSource full = source(320, 180);
    full.colour = {AVCOL_PRI_BT709, AVCOL_TRC_BT709, AVCOL_SPC_BT709, AVCOL_RANGE_JPEG};
    // A default target keeps full range, so nothing is filtered.
    c.push_back({"full range kept where the target keeps the source's",
                 full,
                 {},
                 "",
                 320,
                 180,
                 {1, 1},
                 AV_PIX_FMT_YUV420P,
                 full.colour});
    PictureTarget limited;
    limited.range = AVCOL_RANGE_MPEG;
    // A target limited to MPEG range squeezes the full-range picture, with the same BT.709 matrix
    // on both sides.
    c.push_back({"full range squeezed for a target that signals only limited",
                 full,
                 limited,
                 "scale=in_color_matrix=bt709:in_range=pc:out_color_matrix=bt709:out_range=tv,format=yuv420p,"
                 "setsar=1/1",
                 320,
                 180,
                 {1, 1},
                 AV_PIX_FMT_YUV420P,
                 {AVCOL_PRI_BT709, AVCOL_TRC_BT709, AVCOL_SPC_BT709, AVCOL_RANGE_MPEG}});

    PictureTarget raw;
    raw.format = AV_PIX_FMT_BGR24;
    raw.flipRows = true;
    // Raw BGR24 output is turned upside down as flipRows asks, and is tagged RGB and full range.
    c.push_back({"bottom-up RGB rows",
                 source(320, 240),
                 raw,
                 "scale=in_color_matrix=bt601:in_range=tv,format=bgr24,vflip,setsar=1/1",
                 320,
                 240,
                 {1, 1},
                 AV_PIX_FMT_BGR24,
                 {AVCOL_PRI_UNSPECIFIED, AVCOL_TRC_UNSPECIFIED, AVCOL_SPC_RGB, AVCOL_RANGE_JPEG}});
    return c;
}

TEST(PicturePlan, EachKindOfSourceGetsTheFiltersItNeeds)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const PicturePlan plan = planPicture(c.source, c.target);
        // Filter strings are compared exactly, so any change in option order or spelling breaks a
        // row.
        EXPECT_EQ(plan.filters, c.filters);
        EXPECT_EQ(plan.width, c.width);
        EXPECT_EQ(plan.height, c.height);
        // av_cmp_q compares fractions by value, so 2/2 would match 1/1.
        EXPECT_EQ(av_cmp_q(plan.sampleAspect, c.sampleAspect), 0)
            << plan.sampleAspect.num << "/" << plan.sampleAspect.den;
        EXPECT_EQ(plan.format, c.format);
        EXPECT_EQ(plan.colour, c.colour);
    }
}

// Each plan is a graph this FFmpeg builds, and it delivers pictures of the planned size, shape
// and format.
TEST(PicturePlan, EachPlanRunsAndDeliversWhatItPromises)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const PicturePlan plan = planPicture(c.source, c.target);
        // Pass-through plans build no graph, so there is nothing to run.
        if (plan.passThrough())
            continue;
        // The filter is built from the source, the plan and a 1/25 time base.
        PictureFilter filter(c.source, plan, {1, 25});
        FramePtr in = makeFrame();
        // The frame carries the source's size, format, shape, colour tags and interlacing,
        // matching what the graph was built for.
        in->width = c.source.width;
        in->height = c.source.height;
        in->format = c.source.format;
        in->sample_aspect_ratio = c.source.sampleAspect;
        in->color_trc = c.source.colour.transfer;
        in->color_primaries = c.source.colour.primaries;
        in->colorspace = c.source.colour.matrix;
        in->interlaced_frame = c.source.interlaced;
        in->top_field_first = 1;
        // Allocates the planes for that size and format; alignment 0 lets FFmpeg choose.
        ASSERT_GE(av_frame_get_buffer(in.get(), 0), 0);
        constexpr int kFrames = 3;
        for (int i = 0; i < kFrames; ++i) {
            // The graph may still hold the buffer from the previous send, so the frame is made
            // writable before each fill, which copies the buffer if it is shared.
            ASSERT_GE(av_frame_make_writable(in.get()), 0);
            const AVPixFmtDescriptor* d = av_pix_fmt_desc_get(c.source.format);
            // Each plane present, up to four, is filled with its own constant byte. Planes 1 and 2
            // have the chroma height, rounded up, e.g. 120 rows for 240 in yuv420p.
            for (int p = 0; p < 4 && in->data[p]; ++p) {
                const int rows = p == 1 || p == 2 ? AV_CEIL_RSHIFT(c.source.height, d->log2_chroma_h) : c.source.height;
                memset(in->data[p], 0x40 + p * 0x20, size_t(in->linesize[p]) * size_t(rows));
            }
            in->pts = i;
            filter.send(in.get());
        }
        // A null frame ends the stream, so filters that hold frames back release them.
        filter.send(nullptr);
        FramePtr out = makeFrame();
        int received = 0;
        // Frames are drawn until receive stops returning Ok, and each is checked against the plan.
        while (filter.receive(out.get()) == Step::Ok) {
            EXPECT_EQ(out->width, plan.width);
            EXPECT_EQ(out->height, plan.height);
            EXPECT_EQ(out->format, plan.format);
            EXPECT_EQ(av_cmp_q(out->sample_aspect_ratio, plan.sampleAspect), 0);
            // Timestamps must come out as 0, 1, 2, in order.
            EXPECT_EQ(out->pts, received);
            ++received;
            av_frame_unref(out.get());
        }
        // Three frames in, three out: no plan in the table may drop or add frames.
        EXPECT_EQ(received, kFrames);
    }
}

// An unknown filter name makes the PictureFilter constructor throw EngineError.
TEST(PicturePlan, AFilterGraphThatCannotBeBuiltIsAnEngineError)
{
    PicturePlan plan;
    plan.filters = "nosuchfilter=1";
    plan.format = AV_PIX_FMT_YUV420P;
    EXPECT_THROW(PictureFilter(source(64, 48), plan, {1, 25}), kdo::EngineError);
}

TEST(PictureOrientation, DisplayMatricesReadAsQuarterTurnsAndMirrors)
{
    struct Row {
        double clockwise; // as av_display_rotation_set takes it
        bool hflip;
        bool vflip;
        Orientation expected;
    };
    // A value of 90 reads as rotation 270, -90 as 90, and 89.6 still as 270. A vertical flip alone
    // reads as a mirrored half turn, and a horizontal flip alone as mirrored with no turn.
    const Row rows[] = {
        {0, false, false, {0, false}},     {90, false, false, {270, false}},   {-90, false, false, {90, false}},
        {180, false, false, {180, false}}, {89.6, false, false, {270, false}}, {-90, true, false, {90, true}},
        {0, false, true, {180, true}},     {0, true, false, {0, true}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.clockwise);
        int32_t m[9];
        av_display_rotation_set(m, r.clockwise);
        // The flips are applied after the rotation, on the same matrix.
        av_display_matrix_flip(m, r.hflip, r.vflip);
        const Orientation o = orientationFromMatrix(m);
        EXPECT_EQ(o.rotation, r.expected.rotation);
        EXPECT_EQ(o.mirrored, r.expected.mirrored);
    }
}

} // namespace
