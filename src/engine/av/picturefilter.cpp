#include "engine/av/picturefilter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/display.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
}

namespace kdo::av {

namespace {

// Pictures wider or taller than this are HD, whose players assume BT.709 without a tag; smaller
// ones are SD (BT.601). Portrait pictures count by their longer and shorter side alike.
constexpr int kSdLongSide = 1024;
constexpr int kSdShortSide = 576;
// A displayed aspect this close to the frame's fills it: bars of a pixel or two help nobody.
constexpr double kFillTolerance = 0.005;

// The tone map that works with Debian's FFmpeg: to linear light, BT.709 primaries, Hable's curve,
// back to a BT.709 signal.
constexpr const char* kToneMap = "zscale=t=linear:npl=100,format=gbrpf32le,zscale=p=bt709,tonemap=tonemap=hable:desat="
                                 "0,"
                                 "zscale=t=bt709:m=bt709:r=tv,format=yuv420p";

bool isHd(int width, int height)
{
    return std::max(width, height) > kSdLongSide || std::min(width, height) > kSdShortSide;
}

bool isRgb(AVPixelFormat format)
{
    const AVPixFmtDescriptor* d = av_pix_fmt_desc_get(format);
    return d && (d->flags & AV_PIX_FMT_FLAG_RGB);
}

bool isJpegFormat(AVPixelFormat format)
{
    return format == AV_PIX_FMT_YUVJ420P || format == AV_PIX_FMT_YUVJ422P || format == AV_PIX_FMT_YUVJ444P;
}

AVRational validAspect(AVRational r)
{
    if (r.num <= 0 || r.den <= 0)
        return {1, 1};
    AVRational out;
    av_reduce(&out.num, &out.den, r.num, r.den, 1 << 20);
    return out;
}

// A pixel shape past this, either way, is a broken tag (half-D1 16:9 pixels, the widest in use,
// are 2.9 times as wide as high): it is clamped so no output is stretched into a sliver.
constexpr double kMostPixelShape = 4.0;
// Pictures made square by widening stay within what every older encoder takes.
constexpr int kLargestWidened = 4096;

// The source's pixel shape as the output takes it: known, and clamped.
AVRational pixelShape(AVRational r)
{
    const AVRational shape = validAspect(r);
    if (av_q2d(shape) > kMostPixelShape)
        return {int(kMostPixelShape), 1};
    if (av_q2d(shape) < 1.0 / kMostPixelShape)
        return {1, int(kMostPixelShape)};
    return shape;
}

// The matrices of SD and HD, told apart by what the scale filter converts between.
bool isSdMatrix(AVColorSpace m)
{
    return m == AVCOL_SPC_SMPTE170M || m == AVCOL_SPC_BT470BG;
}

const char* scaleMatrixName(AVColorSpace m)
{
    switch (m) {
    case AVCOL_SPC_BT709:
        return "bt709";
    case AVCOL_SPC_FCC:
        return "fcc";
    case AVCOL_SPC_SMPTE240M:
        return "smpte240m";
    case AVCOL_SPC_BT2020_NCL:
    case AVCOL_SPC_BT2020_CL:
        return "bt2020";
    default:
        return "bt601";
    }
}

const char* rangeName(AVColorRange r)
{
    return r == AVCOL_RANGE_JPEG ? "pc" : "tv";
}

// The matrix that goes with a set of primaries, for a picture tagged with one but not the other.
AVColorSpace matrixOfPrimaries(AVColorPrimaries p)
{
    switch (p) {
    case AVCOL_PRI_BT2020:
        return AVCOL_SPC_BT2020_NCL;
    case AVCOL_PRI_BT470BG:
        return AVCOL_SPC_BT470BG;
    case AVCOL_PRI_SMPTE170M:
    case AVCOL_PRI_SMPTE240M:
        return AVCOL_SPC_SMPTE170M;
    default:
        return AVCOL_SPC_BT709;
    }
}

// An HDR transfer names no matrix or primaries of its own: what is missing is taken from the
// other tag, else BT.709.
PictureColour completeHdrColour(PictureColour c)
{
    if (c.matrix == AVCOL_SPC_UNSPECIFIED || c.matrix == AVCOL_SPC_RESERVED)
        c.matrix = matrixOfPrimaries(c.primaries);
    if (c.primaries == AVCOL_PRI_UNSPECIFIED || c.primaries == AVCOL_PRI_RESERVED)
        c.primaries = c.matrix == AVCOL_SPC_BT2020_NCL || c.matrix == AVCOL_SPC_BT2020_CL ? AVCOL_PRI_BT2020
                    : isSdMatrix(c.matrix)                                                ? AVCOL_PRI_SMPTE170M
                                                                                          : AVCOL_PRI_BT709;
    return c;
}

// The tags the tone map reads from each frame, set on the frames themselves: zscale takes an
// untagged frame as having no colour space at all and finds no path from it.
std::string toneMapInput(const PictureColour& c)
{
    return std::string("setparams=color_primaries=") + av_color_primaries_name(c.primaries)
         + ":color_trc=" + av_color_transfer_name(c.transfer) + ":colorspace=" + av_color_space_name(c.matrix)
         + ":range=" + rangeName(c.range);
}

std::string formatName(AVPixelFormat f)
{
    const char* name = av_get_pix_fmt_name(f);
    return name ? name : "yuv420p";
}

std::string rational(AVRational r)
{
    return std::to_string(r.num) + "/" + std::to_string(r.den);
}

int roundToMultiple(double value, int multiple)
{
    return std::max(multiple, int(std::lround(value / multiple)) * multiple);
}

int roundDown(int value, int multiple)
{
    return std::max(multiple, value - value % multiple);
}

struct Geometry {
    int width = 0; // the frame
    int height = 0;
    int pictureWidth = 0; // the picture inside it; the rest is bars
    int pictureHeight = 0;
    AVRational sampleAspect{1, 1};
};

// Fits a picture of displayed aspect `dar` into a frame of `width` x `height` pixels shaped
// `sar`, centred, on even sizes so 4:2:0 chroma stays aligned with the bars.
Geometry fitInto(double dar, int width, int height, AVRational sar)
{
    Geometry g{width, height, width, height, sar};
    const double frameDar = double(width) * av_q2d(sar) / height;
    if (std::abs(dar / frameDar - 1.0) <= kFillTolerance)
        return g;
    if (dar > frameDar)
        g.pictureHeight = std::min(height, roundToMultiple(width * av_q2d(sar) / dar, 2));
    else
        g.pictureWidth = std::min(width, roundToMultiple(height * dar / av_q2d(sar), 2));
    return g;
}

Geometry planGeometry(int uprightWidth, int uprightHeight, AVRational sar, const PictureTarget& t)
{
    const double dar = double(uprightWidth) * av_q2d(sar) / uprightHeight;
    if (t.width > 0 && t.height > 0)
        return fitInto(dar, t.width, t.height, validAspect(t.sampleAspect));
    const int m = std::max(1, t.sizeMultiple);
    Geometry g;
    g.height = roundDown(uprightHeight, m);
    if (t.keepSampleAspect || av_cmp_q(sar, AVRational{1, 1}) == 0) {
        g.width = roundDown(uprightWidth, m);
        g.sampleAspect = sar;
    } else {
        g.width = roundToMultiple(uprightWidth * av_q2d(sar), m);
        // Too wide to widen further: the height gives way, so the displayed aspect stays.
        if (g.width > kLargestWidened) {
            g.height = roundDown(std::max(m, int(std::lround(double(g.height) * kLargestWidened / g.width))), m);
            g.width = roundDown(kLargestWidened, m);
        }
    }
    g.pictureWidth = g.width;
    g.pictureHeight = g.height;
    return g;
}

void rotationFilters(const Orientation& o, std::vector<std::string>& out)
{
    const int r = ((o.rotation % 360) + 360) % 360;
    if (r == 180) {
        // A half turn mirrored is a vertical flip.
        out.push_back(o.mirrored ? "vflip" : "hflip,vflip");
        return;
    }
    if (r == 90)
        out.push_back("transpose=cclock");
    else if (r == 270)
        out.push_back("transpose=clock");
    if (o.mirrored)
        out.push_back("hflip");
}

std::string scaleFilter(int width, int height, bool resize, AVColorSpace inMatrix, AVColorRange inRange,
                        const PictureColour& out, AVPixelFormat format)
{
    std::string s = "scale=";
    if (resize)
        s += "w=" + std::to_string(width) + ":h=" + std::to_string(height) + ":";
    s += std::string("in_color_matrix=") + scaleMatrixName(inMatrix) + ":in_range=" + rangeName(inRange);
    if (!isRgb(format))
        s += std::string(":out_color_matrix=") + scaleMatrixName(out.matrix) + ":out_range=" + rangeName(out.range);
    return s + ",format=" + formatName(format);
}

} // namespace

Orientation orientationFromMatrix(const int32_t matrix[9])
{
    int32_t m[9];
    std::copy(matrix, matrix + 9, m);
    Orientation o;
    // A negative determinant mirrors; undoing the mirror leaves the rotation.
    const double det = double(m[0]) * m[4] - double(m[1]) * m[3];
    if (det < 0) {
        o.mirrored = true;
        av_display_matrix_flip(m, 1, 0);
    }
    const double degrees = av_display_rotation_get(m);
    if (std::isfinite(degrees))
        o.rotation = int(((std::lround(degrees / 90.0) % 4) + 4) % 4) * 90;
    return o;
}

Orientation streamOrientation(const AVStream* stream)
{
    size_t size = 0;
    const uint8_t* data = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
    if (data && size >= 9 * sizeof(int32_t))
        return orientationFromMatrix(reinterpret_cast<const int32_t*>(data));
    Orientation o;
    if (const AVDictionaryEntry* tag = av_dict_get(stream->metadata, "rotate", nullptr, 0)) {
        // The tag counts clockwise.
        const long clockwise = std::lround(std::strtod(tag->value, nullptr) / 90.0);
        o.rotation = int(((-clockwise % 4) + 4) % 4) * 90;
    }
    return o;
}

bool PictureSource::hdr() const
{
    return colour.transfer == AVCOL_TRC_SMPTE2084 || colour.transfer == AVCOL_TRC_ARIB_STD_B67;
}

PictureSource describeStream(const AVStream* stream)
{
    const AVCodecParameters* p = stream->codecpar;
    PictureSource s;
    s.width = p->width;
    s.height = p->height;
    s.format = AVPixelFormat(p->format);
    s.sampleAspect = stream->sample_aspect_ratio.num > 0 ? stream->sample_aspect_ratio : p->sample_aspect_ratio;
    s.orientation = streamOrientation(stream);
    s.interlaced = p->field_order == AV_FIELD_TT || p->field_order == AV_FIELD_BB || p->field_order == AV_FIELD_TB
                || p->field_order == AV_FIELD_BT;
    s.colour = {p->color_primaries, p->color_trc, p->color_space, p->color_range};
    return s;
}

PictureSource adoptFrame(PictureSource source, const AVFrame* frame)
{
    source.width = frame->width;
    source.height = frame->height;
    source.format = AVPixelFormat(frame->format);
    source.interlaced = source.interlaced || frame->interlaced_frame;
    if (source.sampleAspect.num <= 0)
        source.sampleAspect = frame->sample_aspect_ratio;
    PictureColour& c = source.colour;
    if (c.primaries == AVCOL_PRI_UNSPECIFIED)
        c.primaries = frame->color_primaries;
    if (c.transfer == AVCOL_TRC_UNSPECIFIED)
        c.transfer = frame->color_trc;
    if (c.matrix == AVCOL_SPC_UNSPECIFIED)
        c.matrix = frame->colorspace;
    if (c.range == AVCOL_RANGE_UNSPECIFIED)
        c.range = frame->color_range;
    return source;
}

HdrMetadata streamHdrMetadata(const AVStream* stream)
{
    HdrMetadata m;
    size_t size = 0;
    if (const uint8_t* d = av_stream_get_side_data(stream, AV_PKT_DATA_MASTERING_DISPLAY_METADATA, &size);
        d && size >= sizeof(AVMasteringDisplayMetadata))
        m.mastering = *reinterpret_cast<const AVMasteringDisplayMetadata*>(d);
    if (const uint8_t* d = av_stream_get_side_data(stream, AV_PKT_DATA_CONTENT_LIGHT_LEVEL, &size);
        d && size >= sizeof(AVContentLightMetadata))
        m.light = *reinterpret_cast<const AVContentLightMetadata*>(d);
    return m;
}

HdrMetadata frameHdrMetadata(HdrMetadata known, const AVFrame* frame)
{
    if (const AVFrameSideData* d = av_frame_get_side_data(frame, AV_FRAME_DATA_MASTERING_DISPLAY_METADATA);
        d && !known.mastering && d->size >= sizeof(AVMasteringDisplayMetadata))
        known.mastering = *reinterpret_cast<const AVMasteringDisplayMetadata*>(d->data);
    if (const AVFrameSideData* d = av_frame_get_side_data(frame, AV_FRAME_DATA_CONTENT_LIGHT_LEVEL);
        d && !known.light && d->size >= sizeof(AVContentLightMetadata))
        known.light = *reinterpret_cast<const AVContentLightMetadata*>(d->data);
    return known;
}

void attachHdrMetadata(AVStream* stream, const HdrMetadata& hdr)
{
    if (hdr.mastering) {
        auto* m = reinterpret_cast<AVMasteringDisplayMetadata*>(
            checkAlloc(av_stream_new_side_data(stream, AV_PKT_DATA_MASTERING_DISPLAY_METADATA,
                                               sizeof(AVMasteringDisplayMetadata)),
                       "av_stream_new_side_data"));
        *m = *hdr.mastering;
    }
    if (hdr.light) {
        auto* l = reinterpret_cast<AVContentLightMetadata*>(
            checkAlloc(av_stream_new_side_data(stream, AV_PKT_DATA_CONTENT_LIGHT_LEVEL, sizeof(AVContentLightMetadata)),
                       "av_stream_new_side_data"));
        *l = *hdr.light;
    }
}

PicturePlan planPicture(const PictureSource& source, const PictureTarget& target)
{
    const bool turned = source.orientation.rotation % 180 != 0;
    const int uprightWidth = turned ? source.height : source.width;
    const int uprightHeight = turned ? source.width : source.height;
    AVRational sar = pixelShape(source.sampleAspect);
    if (turned)
        sar = av_inv_q(sar);
    const Geometry g = planGeometry(uprightWidth, uprightHeight, sar, target);

    // What the source is, with the usual guesses for what it leaves open.
    const PictureColour in = source.hdr() ? completeHdrColour(source.colour) : source.colour;
    const AVColorRange inRange = in.range != AVCOL_RANGE_UNSPECIFIED                 ? in.range
                               : isJpegFormat(source.format) || isRgb(source.format) ? AVCOL_RANGE_JPEG
                                                                                     : AVCOL_RANGE_MPEG;
    const bool sourceHd = isHd(uprightWidth, uprightHeight);
    AVColorSpace inMatrix = in.matrix;
    if (inMatrix == AVCOL_SPC_UNSPECIFIED || inMatrix == AVCOL_SPC_RESERVED)
        inMatrix = sourceHd ? AVCOL_SPC_BT709 : AVCOL_SPC_SMPTE170M;
    if (isRgb(source.format))
        inMatrix = AVCOL_SPC_RGB;

    PicturePlan plan;
    plan.width = g.width;
    plan.height = g.height;
    plan.sampleAspect = g.sampleAspect;
    const bool keepHdr = source.hdr() && target.hdrFormat.has_value();
    plan.toneMapped = source.hdr() && !keepHdr;
    plan.format = keepHdr ? *target.hdrFormat : target.format;
    plan.colour = in;
    plan.colour.matrix = inMatrix;
    if (plan.toneMapped)
        plan.colour = {AVCOL_PRI_BT709, AVCOL_TRC_BT709, AVCOL_SPC_BT709, AVCOL_RANGE_MPEG};
    // Players take the matrix from the picture's size when there is no tag: a picture that moves
    // between SD and HD moves to that size's matrix. RGB pictures made YUV take the matrix of
    // their size, in the limited range every player assumes.
    const bool outHd = isHd(g.width, g.height);
    if (!plan.toneMapped && outHd != sourceHd && (isSdMatrix(inMatrix) || inMatrix == AVCOL_SPC_BT709))
        plan.colour.matrix = outHd ? AVCOL_SPC_BT709 : AVCOL_SPC_SMPTE170M;
    const bool rgbToYuv = inMatrix == AVCOL_SPC_RGB && !isRgb(plan.format);
    if (rgbToYuv)
        plan.colour.matrix = outHd ? AVCOL_SPC_BT709 : AVCOL_SPC_SMPTE170M;
    plan.colour.range = target.range != AVCOL_RANGE_UNSPECIFIED ? target.range : rgbToYuv ? AVCOL_RANGE_MPEG : inRange;
    if (isJpegFormat(plan.format))
        plan.colour.range = AVCOL_RANGE_JPEG;
    if (isRgb(plan.format)) {
        plan.colour.matrix = AVCOL_SPC_RGB;
        plan.colour.range = AVCOL_RANGE_JPEG;
    }

    std::vector<std::string> steps;
    if (source.interlaced)
        steps.emplace_back("bwdif=mode=send_frame:parity=auto:deint=interlaced");
    rotationFilters(source.orientation, steps);
    const bool resize = g.pictureWidth != uprightWidth || g.pictureHeight != uprightHeight;
    if (plan.toneMapped) {
        // Resized in the source's own depth first, so the costly float steps see the output's size.
        if (resize)
            steps.push_back("scale=w=" + std::to_string(g.pictureWidth) + ":h=" + std::to_string(g.pictureHeight)
                            + ",format=" + formatName(source.format));
        if (g.pictureWidth != g.width || g.pictureHeight != g.height)
            steps.push_back("pad=" + std::to_string(g.width) + ":" + std::to_string(g.height) + ":"
                            + std::to_string((g.width - g.pictureWidth) / 4 * 2) + ":"
                            + std::to_string((g.height - g.pictureHeight) / 4 * 2) + ":black");
        PictureColour toneIn = in;
        toneIn.range = inRange;
        steps.push_back(toneMapInput(toneIn) + "," + kToneMap);
        if (plan.format != AV_PIX_FMT_YUV420P || plan.colour.range != AVCOL_RANGE_MPEG)
            steps.push_back(
                scaleFilter(g.width, g.height, false, AVCOL_SPC_BT709, AVCOL_RANGE_MPEG, plan.colour, plan.format));
    } else {
        const bool convert = resize || plan.format != source.format || plan.colour.range != inRange
                          || (!isRgb(plan.format)
                              && std::string(scaleMatrixName(plan.colour.matrix)) != scaleMatrixName(inMatrix));
        if (convert)
            steps.push_back(
                scaleFilter(g.pictureWidth, g.pictureHeight, resize, inMatrix, inRange, plan.colour, plan.format));
        if (g.pictureWidth != g.width || g.pictureHeight != g.height)
            steps.push_back("pad=" + std::to_string(g.width) + ":" + std::to_string(g.height) + ":"
                            + std::to_string((g.width - g.pictureWidth) / 4 * 2) + ":"
                            + std::to_string((g.height - g.pictureHeight) / 4 * 2) + ":black");
    }
    if (target.flipRows)
        steps.emplace_back("vflip");
    if (!steps.empty() || av_cmp_q(validAspect(source.sampleAspect), g.sampleAspect) != 0)
        steps.push_back("setsar=" + rational(g.sampleAspect));
    for (const std::string& s : steps)
        plan.filters += (plan.filters.empty() ? "" : ",") + s;
    return plan;
}

PictureFilter::PictureFilter(const PictureSource& source, const PicturePlan& plan, AVRational timeBase)
    : m_graph(checkAlloc(avfilter_graph_alloc(), "avfilter_graph_alloc"))
    , m_input(makeFrame())
    , m_timeBase(timeBase)
{
    // No slice threads: the decoder's and encoder's threads keep the cores busy already, and
    // waking a pool for each slice cost more CPU than it saved (a 720p picture scaled to 320x240
    // took 1.35 times the CPU with them, deinterlacing 1.1 times).
    m_graph->nb_threads = 1;
    const AVRational sar = validAspect(source.sampleAspect);
    const std::string args = "video_size=" + std::to_string(source.width) + "x" + std::to_string(source.height)
                           + ":pix_fmt=" + std::to_string(int(source.format)) + ":time_base=" + rational(timeBase)
                           + ":pixel_aspect=" + rational(sar);
    check(avfilter_graph_create_filter(&m_source, avfilter_get_by_name("buffer"), "in", args.c_str(), nullptr,
                                       m_graph.get()),
          "picture filter input");
    check(avfilter_graph_create_filter(&m_sink, avfilter_get_by_name("buffersink"), "out", nullptr, nullptr,
                                       m_graph.get()),
          "picture filter output");
    const AVPixelFormat formats[] = {plan.format, AV_PIX_FMT_NONE};
    check(av_opt_set_int_list(m_sink, "pix_fmts", formats, AV_PIX_FMT_NONE, AV_OPT_SEARCH_CHILDREN),
          "picture filter format");

    AVFilterInOut* outputs = checkAlloc(avfilter_inout_alloc(), "avfilter_inout_alloc");
    AVFilterInOut* inputs = avfilter_inout_alloc();
    if (!inputs) {
        avfilter_inout_free(&outputs);
        throw EngineError("avfilter_inout_alloc: out of memory");
    }
    outputs->name = av_strdup("in");
    outputs->filter_ctx = m_source;
    inputs->name = av_strdup("out");
    inputs->filter_ctx = m_sink;
    const int parsed = avfilter_graph_parse_ptr(m_graph.get(), plan.filters.c_str(), &inputs, &outputs, nullptr);
    avfilter_inout_free(&inputs);
    avfilter_inout_free(&outputs);
    check(parsed, ("picture filters " + plan.filters).c_str());
    check(avfilter_graph_config(m_graph.get(), nullptr), ("picture filters " + plan.filters).c_str());
}

void PictureFilter::send(const AVFrame* frame)
{
    if (!frame) {
        check(av_buffersrc_add_frame(m_source, nullptr), "picture filter end");
        return;
    }
    check(av_frame_ref(m_input.get(), frame), "picture filter frame");
    const int rc = av_buffersrc_add_frame(m_source, m_input.get());
    av_frame_unref(m_input.get());
    check(rc, "picture filter");
}

Step PictureFilter::receive(AVFrame* frame)
{
    const Step s = step(av_buffersink_get_frame(m_sink, frame), "picture filter");
    // A deinterlacer counts in half frames: the caller gets its own time base back.
    if (s == Step::Ok && frame->pts != AV_NOPTS_VALUE)
        frame->pts = av_rescale_q(frame->pts, av_buffersink_get_time_base(m_sink), m_timeBase);
    return s;
}

} // namespace kdo::av
