#pragma once

#include <QByteArray>
#include <QString>

namespace kdo {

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

} // namespace kdo
