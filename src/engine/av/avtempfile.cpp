/*
 * Carries out the two file-system steps of a safe output. createTemporaryBeside reserves a fresh,
 * randomly named partial file in the output's folder, and renameWithoutReplacing moves it to its
 * final name, refusing when that name exists. Both report failures as EngineError, built by
 * outputError with the errno kept as the system code.
 */
#include "engine/av/avtempfile.h"

#include "engine/av/av.h"
#include "engine/engineerror.h"
#include "platform/filenames.h"
#include "platform/partialfiles.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace kdo::av {

namespace {

// The error of a failed system call on the output's side: `text` in words, the kind and the
// errno from `error`.
EngineError outputError(int error, const std::string& text)
{
    return EngineError(text, failureKind(AVERROR(error), FailureKind::OutputNotWritable), {0, error});
}

} // namespace

QString createTemporaryBeside(const QString& finalPath)
{
    const QFileInfo info(finalPath);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = info.absolutePath() + QLatin1Char('/')
                                + partialFileName(QString::number(QRandomGenerator::global()->generate(), 36));
        // O_CREAT with O_EXCL fails with EEXIST when the name is taken, so two writers never share
        // a file; the descriptor is closed at once because only the name is needed.
        const int fd = ::open(fileNameBytes(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return candidate;
        }
        // A taken name is tried again with a new random number, up to 100 times; any other error,
        // such as a folder without write permission, ends the search at once.
        if (const int error = errno; error != EEXIST)
            throw outputError(error, "cannot create a file in " + fileNameBytes(info.absolutePath()).toStdString()
                                         + ": " + std::strerror(error));
    }
    throw EngineError("cannot find a free temporary name in " + fileNameBytes(info.absolutePath()).toStdString(),
                      FailureKind::OutputNotWritable);
}

void renameWithoutReplacing(const QString& from, const QString& to)
{
    const QByteArray source = fileNameBytes(from);
    const QByteArray target = fileNameBytes(to);
    // renameat2 where the file system supports it, a hard link plus unlink otherwise.
    int error = 0;
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return;
    error = errno;
    // These errors mean that RENAME_NOREPLACE is not supported. link fails with EEXIST when the
    // target exists, which keeps the same no-replace rule.
    if (error == EINVAL || error == ENOSYS || error == ENOTSUP) {
        if (::link(source.constData(), target.constData()) == 0) {
            ::unlink(source.constData());
            return;
        }
        error = errno;
    }
    throw outputError(error, error == EEXIST ? std::string("the output file already exists")
                                             : std::string("cannot rename the output: ") + std::strerror(error));
}

} // namespace kdo::av
