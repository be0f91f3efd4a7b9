#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <memory>

namespace kdo {

struct BatchOptions;

// The --json records appended to a file of their own, which several processes on several machines
// may append to at once (a results folder shared over NFS): each line is written whole at the
// file's end while a lock of the whole file is held, so lines never mix. Unlike standard output,
// the file stays when the reader of the command's output has gone (a dropped SSH connection), so
// the records of a stop still reach it. Thread of the report.
class RecordsFile final {
public:
    // Opens `path` for appending, making the file when it is missing (never its folder).
    explicit RecordsFile(const QString& path);
    ~RecordsFile();
    RecordsFile(const RecordsFile&) = delete;
    RecordsFile& operator=(const RecordsFile&) = delete;

    // Why the file cannot be written, in words ("permission denied"); empty while it can.
    QString problem() const { return m_problem; }
    // Appends `line`, which ends in a line break, whole; false when it could not be written.
    bool append(const QByteArray& line);

private:
    int m_fd = -1;
    QString m_problem;
};

// Where the records go besides standard output, and whether they can reach some place at all:
// a --json-file that cannot be opened, or --json with standard output closed and no file, would
// lose every record, so the batch does not start. Says why on `errors`; false then. Main thread.
bool openRecords(const BatchOptions& options, bool outputClosed, std::unique_ptr<RecordsFile>& records,
                 std::FILE* errors);

} // namespace kdo
