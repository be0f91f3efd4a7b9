#include "engine/av/avoutput.h"

#include "engine/av/avtempfile.h"
#include "platform/filenames.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <sys/stat.h>

namespace kdo::av {

namespace {

// A failed muxer call is the output's fault when the file's writes failed (a full disk, a file
// refused); a muxer that refuses what it was given (a value its format cannot store) says nothing
// about the output folder.
void checkMuxer(int result, const char* what, const AVFormatContext* context)
{
    const int writeError = context->pb ? context->pb->error : 0;
    if (result < 0 && writeError < 0)
        check(writeError, what, FailureKind::OutputNotWritable);
    check(result, what);
}

} // namespace

OutputFile::OutputFile(const QString& finalPath, const char* muxer)
    : m_finalPath(finalPath)
{
    // A dangling link counts as taken too: the final rename would not replace it.
    struct stat taken {};
    if (finalPath.isEmpty() || ::lstat(fileNameBytes(finalPath).constData(), &taken) == 0)
        throw EngineError("the output file already exists or has no name", FailureKind::NameTaken);
    const AVOutputFormat* format = av_guess_format(muxer, nullptr, nullptr);
    if (!format)
        throw EngineError(std::string("no muxer ") + muxer);
    m_temporaryPath = createTemporaryBeside(finalPath);
    AVFormatContext* ctx = nullptr;
    // The file's own name: MP4's fast start reads the file back by it to move the index forward.
    check(avformat_alloc_output_context2(&ctx, format, nullptr, fileNameBytes(m_temporaryPath).constData()),
          "allocate output");
    m_context.reset(ctx);
    check(avio_open(&ctx->pb, fileNameBytes(m_temporaryPath).constData(), AVIO_FLAG_WRITE), "open output",
          FailureKind::OutputNotWritable);
}

OutputFile::~OutputFile()
{
    m_context.reset();
    if (!m_committed && !m_temporaryPath.isEmpty())
        removeFile(m_temporaryPath);
}

bool OutputFile::needsGlobalHeader() const
{
    return m_context->oformat->flags & AVFMT_GLOBALHEADER;
}

PaddingTold OutputFile::paddingTold(AVCodecID codec) const
{
    // MP4's edit list, MP3's LAME header, Ogg's pre-skip and end position, Matroska's codec delay
    // and discard padding (written for Opus only by this FFmpeg) tell both. ASF tells neither, but
    // keeps exact times and a WMA decoder gives out no sound for the priming. AVI, FLV, RealMedia,
    // MPEG and Matroska with other codecs tell nothing.
    struct Telling {
        const char* muxer;
        AVCodecID codec; // AV_CODEC_ID_NONE: any
        PaddingTold told;
    };
    static constexpr Telling kTelling[] = {
        {"mp4", AV_CODEC_ID_NONE, {true, true}},  {"mov", AV_CODEC_ID_NONE, {true, true}},
        {"3gp", AV_CODEC_ID_NONE, {true, true}},  {"ipod", AV_CODEC_ID_NONE, {true, true}},
        {"mp3", AV_CODEC_ID_NONE, {true, true}},  {"ogg", AV_CODEC_ID_NONE, {true, true}},
        {"opus", AV_CODEC_ID_NONE, {true, true}}, {"matroska", AV_CODEC_ID_OPUS, {true, true}},
        {"webm", AV_CODEC_ID_OPUS, {true, true}}, {"asf", AV_CODEC_ID_NONE, {true, false}},
    };
    const char* muxer = m_context->oformat->name;
    const auto* found = std::find_if(std::begin(kTelling), std::end(kTelling), [&](const Telling& t) {
        return std::strcmp(t.muxer, muxer) == 0 && (t.codec == AV_CODEC_ID_NONE || t.codec == codec);
    });
    return found == std::end(kTelling) ? PaddingTold{} : found->told;
}

AVStream* OutputFile::addStream()
{
    return checkAlloc(avformat_new_stream(m_context.get(), nullptr), "avformat_new_stream");
}

void OutputFile::writeHeader(const OptionList& options)
{
    DictionaryPtr dict = makeDictionary(options);
    AVDictionary* raw = dict.release();
    const int rc = avformat_write_header(m_context.get(), &raw);
    dict.reset(raw);
    checkMuxer(rc, "write header", m_context.get());
    m_headerWritten = true;
}

void OutputFile::write(AVPacket* packet)
{
    checkMuxer(av_interleaved_write_frame(m_context.get(), packet), "write packet", m_context.get());
    ++m_packets;
}

void OutputFile::finish()
{
    if (!m_headerWritten)
        throw EngineError("the output has no header");
    checkMuxer(av_write_trailer(m_context.get()), "write trailer", m_context.get());
    AVIOContext* pb = m_context->pb;
    avio_flush(pb);
    const int writeError = pb->error;
    check(avio_closep(&m_context->pb), "close output", FailureKind::OutputNotWritable);
    check(writeError, "write output", FailureKind::OutputNotWritable);
}

void OutputFile::commit()
{
    renameWithoutReplacing(m_temporaryPath, m_finalPath);
    m_committed = true;
}

} // namespace kdo::av
