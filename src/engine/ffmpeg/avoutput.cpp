/*
 * Writes a libav-muxed file under a hidden temporary name beside the output, and gives it the
 * final name only on commit, never replacing an existing file. The expected order is construction,
 * addStream, writeHeader, write for each packet, finish, then commit. An OutputFile destroyed
 * before commit removes its temporary file.
 */
#include "engine/ffmpeg/avoutput.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace kdo::av {

namespace {

// Creates a new, empty file with a random name beside the output; the permissions are those of any
// new file (the user's umask), so the finished output gets them too.
QString makeTemporaryFile(const QString& finalPath)
{
    const QFileInfo info(finalPath);
    // O_EXCL makes each attempt either create a new file or fail with EEXIST, which tries another
    // random base-36 name; any other error ends the search at once, and 100 collisions throw.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.')
                                + QString::number(QRandomGenerator::global()->generate(), 36) + QStringLiteral(".part");
        const int fd = ::open(QFile::encodeName(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return candidate;
        }
        if (errno != EEXIST)
            throw EngineError("cannot create a file in " + QFile::encodeName(info.absolutePath()).toStdString() + ": "
                              + std::strerror(errno));
    }
    throw EngineError("cannot find a free temporary name in " + QFile::encodeName(info.absolutePath()).toStdString());
}

// Renames without ever replacing an existing file: renameat2 where the file system supports it,
// a hard link plus unlink otherwise.
bool renameNoReplace(const QByteArray& from, const QByteArray& to, int& error)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    error = errno;
    // Only these errors mean renameat2 or RENAME_NOREPLACE is unsupported; any other error, EEXIST
    // included, is returned to the caller.
    if (error != EINVAL && error != ENOSYS && error != ENOTSUP)
        return false;
    // link also fails with EEXIST when the target exists, so the fallback never replaces a file
    // either.
    if (::link(from.constData(), to.constData()) != 0) {
        error = errno;
        return false;
    }
    ::unlink(from.constData());
    return true;
}

} // namespace

OutputFile::OutputFile(const QString& finalPath, const char* muxer)
    : m_finalPath(finalPath)
{
    // An existing output is refused before any temporary file is made.
    if (QFileInfo::exists(finalPath))
        throw EngineError("the output file already exists");
    const AVOutputFormat* format = av_guess_format(muxer, nullptr, nullptr);
    if (!format)
        throw EngineError(std::string("no muxer ") + muxer);
    m_temporaryPath = makeTemporaryFile(finalPath);
    AVFormatContext* ctx = nullptr;
    check(avformat_alloc_output_context2(&ctx, format, nullptr, nullptr), "allocate output");
    m_context.reset(ctx);
    check(avio_open(&ctx->pb, QFile::encodeName(m_temporaryPath).constData(), AVIO_FLAG_WRITE), "open output");
}

OutputFile::~OutputFile()
{
    // The context goes first, so libav has let go of the temporary file before it is removed.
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

void OutputFile::writeHeader(AVDictionary** options)
{
    check(avformat_write_header(m_context.get(), options), "write header");
    m_headerWritten = true;
}

void OutputFile::write(AVPacket* packet)
{
    check(av_interleaved_write_frame(m_context.get(), packet), "write packet");
    ++m_packets;
}

void OutputFile::finish()
{
    if (!m_headerWritten)
        throw EngineError("the output has no header");
    check(av_write_trailer(m_context.get()), "write trailer");
    AVIOContext* pb = m_context->pb;
    avio_flush(pb);
    // The buffered-write error is read before avio_closep frees the context; a close failure is
    // reported before it.
    const int writeError = pb->error;
    check(avio_closep(&m_context->pb), "close output");
    check(writeError, "write output");
}

void OutputFile::commit()
{
    int error = 0;
    if (!renameNoReplace(QFile::encodeName(m_temporaryPath), QFile::encodeName(m_finalPath), error))
        throw EngineError(error == EEXIST ? std::string("the output file already exists")
                                          : std::string("cannot rename the output: ") + std::strerror(error));
    m_committed = true;
}

} // namespace kdo::av
