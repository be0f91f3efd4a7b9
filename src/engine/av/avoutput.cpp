#include "engine/av/avoutput.h"

#include "engine/av/avtempfile.h"
#include "platform/filenames.h"

#include <QFile>
#include <QFileInfo>

namespace kdo::av {

OutputFile::OutputFile(const QString& finalPath, const char* muxer)
    : m_finalPath(finalPath)
{
    // A dangling link counts as taken too: the final rename would not replace it.
    const QFileInfo info(finalPath);
    if (finalPath.isEmpty() || info.exists() || info.isSymLink())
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
        QFile::remove(m_temporaryPath);
}

bool OutputFile::needsGlobalHeader() const
{
    return m_context->oformat->flags & AVFMT_GLOBALHEADER;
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
    check(rc, "write header", FailureKind::OutputNotWritable);
    m_headerWritten = true;
}

void OutputFile::write(AVPacket* packet)
{
    check(av_interleaved_write_frame(m_context.get(), packet), "write packet", FailureKind::OutputNotWritable);
    ++m_packets;
}

void OutputFile::finish()
{
    if (!m_headerWritten)
        throw EngineError("the output has no header");
    check(av_write_trailer(m_context.get()), "write trailer", FailureKind::OutputNotWritable);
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
