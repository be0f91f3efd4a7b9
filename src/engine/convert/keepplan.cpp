/*
 * Decides, stream by stream, whether a conversion copies a stream or encodes it. formatOffer maps
 * the request's kind and output type to the codecs its container can take unchanged. keepRefusal
 * applies the reasons that hold for the whole job. keepVideo and keepAudio then test the stream's
 * own facts in a fixed order and return the first reason that forces encoding, so the logged
 * reason is the earliest failing test. encodeReasonText turns that reason into words for the log.
 */
#include "engine/convert/keepplan.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace kdo {

namespace {

// What a format's page offers to keep as it is.
struct FormatOffer {
    std::span<const AVCodecID> video;
    std::span<const AVCodecID> audio;
    bool carriesTurn = false; // the container shows a turned picture upright (MP4's display matrix)
    bool asksRate = false;    // the page chooses a sampling rate
};

constexpr std::array kMkvVideo{AV_CODEC_ID_H264, AV_CODEC_ID_HEVC, AV_CODEC_ID_AV1};
constexpr std::array kMkvAudio{AV_CODEC_ID_AAC, AV_CODEC_ID_OPUS, AV_CODEC_ID_FLAC};
constexpr std::array kWebmVideo{AV_CODEC_ID_VP9, AV_CODEC_ID_AV1};
constexpr std::array kOpus{AV_CODEC_ID_OPUS};
constexpr std::array kHevc{AV_CODEC_ID_HEVC};
constexpr std::array kAac{AV_CODEC_ID_AAC};
constexpr std::array kMp3{AV_CODEC_ID_MP3};
constexpr std::array kFlac{AV_CODEC_ID_FLAC};
// Codecs whose key frames the cut around the marks knows how to join to encoded pictures.
constexpr std::array kCutVideo{AV_CODEC_ID_H264, AV_CODEC_ID_HEVC, AV_CODEC_ID_VP9};

// A source may exceed the chosen audio bit rate by up to 10 % and still be copied. With 128000
// chosen, a 140800 bit/s source is copied and a 141000 one is encoded.
constexpr double kBitRateMargin = 1.1;

// A job with no video clips counts as M4A whatever its path says. Otherwise the suffix decides in
// any letter case, so "out.M4A" counts.
bool isM4a(const JobRequest& r)
{
    return r.videoClips.empty()
        || QFileInfo(r.outputPath).suffix().compare(QLatin1String("m4a"), Qt::CaseInsensitive) == 0;
}

// Wma and Wav jobs, and any output type not listed, get no offer, which keepRefusal reports as
// FormatEncodes. Mp3 jobs may keep only MP3 sound and must match the asked rate.
std::optional<FormatOffer> formatOffer(const JobRequest& r)
{
    if (r.kind == JobKind::Mp3)
        return FormatOffer{{}, kMp3, false, true};
    if (r.kind != JobKind::File)
        return std::nullopt;
    switch (r.properties.outputType) {
    case OutputTypeHevcMp4:
        return FormatOffer{kHevc, kAac, true, false};
    case OutputTypeMkv:
        return FormatOffer{kMkvVideo, kMkvAudio, false, false};
    case OutputTypeWebm:
        return FormatOffer{kWebmVideo, kOpus, false, false};
    case OutputTypeFlac:
        return FormatOffer{{}, kFlac, false, false};
    case OutputTypeOpus:
        return FormatOffer{{}, kOpus, false, false};
    case OutputTypeMp4:
        // MP4 offers to keep streams only when it is M4A, and then only AAC sound. An MP4 with a
        // picture encodes everything.
        if (isM4a(r))
            return FormatOffer{{}, kAac, false, false};
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

bool offers(std::span<const AVCodecID> codecs, AVCodecID codec)
{
    return std::find(codecs.begin(), codecs.end(), codec) != codecs.end();
}

StreamKeep encoded(EncodeReason reason)
{
    return {false, reason};
}

} // namespace

// The format is tested first, so a job whose format offers nothing reports FormatEncodes even when
// keeping is also off or several clips are joined.
std::optional<EncodeReason> keepRefusal(const JobRequest& request, const KeepSpan& span)
{
    if (!formatOffer(request))
        return EncodeReason::FormatEncodes;
    if (!request.properties.encoding.keepFitting)
        return EncodeReason::KeepOff;
    if (!span.oneClip)
        return EncodeReason::SeveralClips;
    return std::nullopt;
}

bool formatOffers(const JobRequest& request, AVMediaType type, AVCodecID codec)
{
    const std::optional<FormatOffer> offer = formatOffer(request);
    return offer && offers(type == AVMEDIA_TYPE_VIDEO ? offer->video : offer->audio, codec);
}

StreamKeep keepVideo(const JobRequest& request, const SourceInfo& info, const KeepSource& source, const KeepSpan& span)
{
    if (const auto refusal = keepRefusal(request, span))
        return encoded(*refusal);
    // Safe to dereference: keepRefusal returned nothing, which happens only when formatOffer gave
    // an offer.
    const std::optional<FormatOffer> offer = formatOffer(request);
    if (!offers(offer->video, source.codec))
        return encoded(EncodeReason::CodecNotHeld);
    const EditProperties& p = request.properties;
    if (!asksOwnSize(p.outputWidth, p.outputHeight, info))
        return encoded(EncodeReason::FrameSize);
    // Any orientation other than the default forces encoding unless the container can carry the
    // turn, as HEVC MP4 can.
    if (info.picture.orientation != av::Orientation{} && !offer->carriesTurn)
        return encoded(EncodeReason::Turn);
    // Either the stored picture facts or the stream's own facts may report interlacing. Either one
    // is enough to encode.
    if (info.picture.interlaced || source.interlaced)
        return encoded(EncodeReason::Deinterlace);
    // An HDR picture is still copied unless the conversion to SDR is switched on.
    if (info.picture.hdr() && p.encoding.hdrToSdr)
        return encoded(EncodeReason::ToneMap);
    // A trimmed span is copied only for H.264, HEVC or VP9. A trimmed AV1 stream in MKV or WebM is
    // encoded.
    if (span.trimmed && !offers(kCutVideo, source.codec))
        return encoded(EncodeReason::CutCodec);
    return {true, EncodeReason::None};
}

StreamKeep keepAudio(const JobRequest& request, const AudioPlan& audio, const KeepSource& source, const KeepSpan& span)
{
    if (const auto refusal = keepRefusal(request, span))
        return encoded(*refusal);
    const std::optional<FormatOffer> offer = formatOffer(request);
    if (!offers(offer->audio, source.codec))
        return encoded(EncodeReason::CodecNotHeld);
    // Only more source channels than the plan asks forces encoding. A 6-channel source with a
    // 2-channel plan gives FoldChannels, while a mono source in a stereo plan is copied.
    if (audio.channels < source.channels)
        return encoded(EncodeReason::FoldChannels);
    // Only MP3 jobs ask for a rate, so every other format keeps a source at any sampling rate.
    if (offer->asksRate && audio.sampleRate != source.sampleRate)
        return encoded(EncodeReason::Resample);
    // A planned bit rate of 0 sets no limit, and an unknown source rate of 0 always passes.
    if (audio.bitRate > 0 && double(source.bitRate) > kBitRateMargin * double(audio.bitRate))
        return encoded(EncodeReason::BitRate);
    // An unknown packet length of 0 forbids the cut. A packet of 1024 samples at 48000 Hz lasts
    // 0.0213 s and passes, while 1152 samples at 44100 Hz lasts 0.0261 s and gives CutPackets.
    if (span.trimmed && !(source.packetSeconds > 0 && source.packetSeconds <= kLongestCutPacket))
        return encoded(EncodeReason::CutPackets);
    return {true, EncodeReason::None};
}

QString encodeReasonText(EncodeReason reason)
{
    switch (reason) {
    case EncodeReason::None:
        return {};
    case EncodeReason::FormatEncodes:
        return QStringLiteral("the format sets its own codec");
    case EncodeReason::KeepOff:
        return QStringLiteral("keeping streams is off");
    case EncodeReason::SeveralClips:
        return QStringLiteral("the job joins several clips");
    case EncodeReason::CodecNotHeld:
        return QStringLiteral("the format does not offer the source's codec");
    case EncodeReason::FrameSize:
        return QStringLiteral("another frame size is asked");
    case EncodeReason::Turn:
        return QStringLiteral("the picture is turned upright");
    case EncodeReason::Deinterlace:
        return QStringLiteral("the picture is deinterlaced");
    case EncodeReason::ToneMap:
        return QStringLiteral("HDR becomes SDR");
    case EncodeReason::FoldChannels:
        return QStringLiteral("fewer channels are asked");
    case EncodeReason::Resample:
        return QStringLiteral("another sampling rate is asked");
    case EncodeReason::BitRate:
        return QStringLiteral("the source's bit rate is above the one chosen");
    case EncodeReason::CutCodec:
        return QStringLiteral("this codec is not cut around the marks");
    case EncodeReason::CutPackets:
        return QStringLiteral("its packets are too long to cut at the marks");
    case EncodeReason::CutUnsafe:
        return QStringLiteral("the cut around the marks is not safe");
    }
    // Reached only for a value outside the enumeration, which gets no words.
    return {};
}

} // namespace kdo
