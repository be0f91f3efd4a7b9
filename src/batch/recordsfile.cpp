/*
 * Appends --json records through one descriptor opened with O_APPEND. append holds an exclusive
 * lock on the whole file for each line. openRecords decides before the batch whether the records
 * can reach any place at all.
 */
#include "batch/recordsfile.h"

#include "batch/batchoptions.h"
#include "batch/standardstreams.h"
#include "platform/filenames.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace kdo {

namespace {

// Waits for the lock of the whole file; a file that takes no locks (a pipe, a device) is
// written without.
void lockWhole(int fd, short type)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    // A zero start and length cover the whole file however it grows; only EINTR retries, so a lock
    // refused for any other reason lets the write go ahead unlocked.
    while (::fcntl(fd, F_SETLKW, &lock) != 0 && errno == EINTR) {}
}

} // namespace

// The umask narrows 0666; O_NOCTTY keeps a terminal given as the path from becoming the
// controlling one.
RecordsFile::RecordsFile(const QString& path)
    : m_fd(::open(fileNameBytes(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666))
{
    if (m_fd < 0)
        m_problem = systemErrorText(errno);
}

RecordsFile::~RecordsFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool RecordsFile::append(const QByteArray& line)
{
    if (m_fd < 0)
        return false;
    lockWhole(m_fd, F_WRLCK);
    qsizetype written = 0;
    while (written < line.size()) {
        const ssize_t n = ::write(m_fd, line.constData() + written, std::size_t(line.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of zero bytes is reported as EIO.
            m_problem = systemErrorText(n < 0 ? errno : EIO);
            break;
        }
        written += n;
    }
    lockWhole(m_fd, F_UNLCK);
    return written == line.size();
}

bool openRecords(const BatchOptions& options, bool outputClosed, std::unique_ptr<RecordsFile>& records,
                 std::FILE* errors)
{
    // The file is opened first, so the closed-output check below sees it: --json with standard
    // output closed passes once --json-file is given.
    if (!options.jsonFile.isEmpty()) {
        records = std::make_unique<RecordsFile>(options.jsonFile);
        if (!records->problem().isEmpty()) {
            printTo(errors, QStringLiteral("kivdezud-batch: the --json-file %1 cannot be written: %2; nothing was "
                                           "converted\n")
                                .arg(displayFileName(options.jsonFile), records->problem()));
            return false;
        }
    }
    if (options.json && outputClosed && !records) {
        printTo(errors, QStringLiteral("kivdezud-batch: standard output is closed, so the --json records would be "
                                       "lost; give --json-file FILE; nothing was converted\n"));
        return false;
    }
    return true;
}

} // namespace kdo
