/*
 * Carries an audio source's cover picture into the output by one of two routes chosen from the
 * output muxer's name. For "ogg" and "opus" the constructor writes a base64 FLAC picture block
 * into the file's metadata and adds no stream; for any other muxer it adds a stream copied from
 * the picture's parameters, and writePicture later sends the picture's single packet to it.
 * refusal checks the picture beforehand. The constructor must run before the header is written,
 * and writePicture after.
 */
#include "engine/convert/coverart.h"

#include "engine/av/avdecoder.h"

#include <QByteArray>
#include <QtEndian>

#include <cstring>

namespace kdo {

namespace {

constexpr quint32 kFrontCover = 3; // the picture type of the FLAC picture block
constexpr quint32 kColourDepth = 24;

const char* mimeType(AVCodecID codec)
{
    switch (codec) {
    case AV_CODEC_ID_MJPEG:
        return "image/jpeg";
    case AV_CODEC_ID_PNG:
        return "image/png";
    default:
        // A null result makes refusal turn the picture down, and the Ogg route adds no comment.
        return nullptr;
    }
}

void appendNumber(QByteArray& block, quint32 value)
{
    // Every number field of a FLAC picture block is stored as 32 bits, most significant byte
    // first.
    const quint32 big = qToBigEndian(value);
    block.append(reinterpret_cast<const char*>(&big), sizeof big);
}

// The FLAC picture block (front cover) that Vorbis comments carry in base64.
QByteArray pictureBlock(const AVStream* picture, const char* mime)
{
    const AVPacket& data = picture->attached_pic;
    QByteArray block;
    appendNumber(block, kFrontCover);
    appendNumber(block, quint32(std::strlen(mime)));
    block.append(mime);
    appendNumber(block, 0); // no description
    appendNumber(block, quint32(picture->codecpar->width));
    appendNumber(block, quint32(picture->codecpar->height));
    appendNumber(block, kColourDepth);
    appendNumber(block, 0); // not an indexed picture
    appendNumber(block, quint32(data.size));
    block.append(reinterpret_cast<const char*>(data.data), data.size);
    return block;
}

bool isOgg(const AVFormatContext* output)
{
    const char* name = output->oformat->name;
    return std::strcmp(name, "ogg") == 0 || std::strcmp(name, "opus") == 0;
}

// A picture block's length field has 24 bits; the block's own fields and the MIME type come first.
constexpr int kLargestFlacPicture = (1 << 24) - 256;

bool decodes(const AVStream* picture)
{
    try {
        av::Decoder decoder(picture, 1);
        decoder.send(&picture->attached_pic);
        // Sending a null packet drains the decoder, so the frame of the single picture packet can
        // be received at once.
        decoder.send(nullptr);
        av::FramePtr frame = av::makeFrame();
        return decoder.receive(frame.get()) == av::Step::Ok && frame->width > 0 && frame->height > 0;
    } catch (const EngineError&) {
        // Any engine failure while opening or decoding counts as an unreadable picture.
        return false;
    }
}

} // namespace

QString CoverArt::refusal(const AVStream* picture, const AVFormatContext* output)
{
    if (!mimeType(picture->codecpar->codec_id))
        return QStringLiteral("it is no JPEG or PNG picture");
    if (std::strcmp(output->oformat->name, "flac") == 0 && picture->attached_pic.size > kLargestFlacPicture)
        return QStringLiteral("it is larger than FLAC holds");
    // The cheap size checks come first; the trial decode runs only when both sides are positive.
    if (picture->codecpar->width <= 0 || picture->codecpar->height <= 0 || !decodes(picture))
        return QStringLiteral("it cannot be read");
    return {};
}

CoverArt::CoverArt(const AVStream* picture, av::OutputFile& output)
    : m_picture(picture)
    , m_output(output)
{
    AVFormatContext* ctx = output.context();
    if (isOgg(ctx)) {
        if (const char* mime = mimeType(picture->codecpar->codec_id)) {
            const QByteArray comment = pictureBlock(picture, mime).toBase64();
            av::check(av_dict_set(&ctx->metadata, "METADATA_BLOCK_PICTURE", comment.constData(), 0), "cover");
        }
        return;
    }
    m_stream = output.addStream();
    av::check(avcodec_parameters_copy(m_stream->codecpar, picture->codecpar), "cover parameters");
    // A zero tag lets the output muxer pick its own tag instead of keeping the source container's.
    m_stream->codecpar->codec_tag = 0;
    m_stream->disposition = AV_DISPOSITION_ATTACHED_PIC;
    m_stream->time_base = picture->time_base;
    av::check(av_dict_copy(&m_stream->metadata, picture->metadata, 0), "cover tags");
}

void CoverArt::writePicture()
{
    if (!m_stream)
        return;
    av::PacketPtr packet = av::makePacket();
    av::check(av_packet_ref(packet.get(), &m_picture->attached_pic), "cover");
    packet->stream_index = m_stream->index;
    // The picture is a single still packet, so it is written at time 0 and flagged as a key frame.
    packet->pts = 0;
    packet->dts = 0;
    packet->flags |= AV_PKT_FLAG_KEY;
    m_output.write(packet.get());
}

} // namespace kdo
