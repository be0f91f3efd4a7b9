#pragma once

#include "core/timerec.h"

#include <QString>

#include <vector>

namespace kdo {

// One saved row of the job list: the job's record with the status its row showed, and the source's
// size in bytes when the row was made, which tells a replaced source from the one the marks were
// set on.
struct StoredJob {
    Timerec job;
    qint64 sourceSize = -1;
};

// The job-list file: the rows of the job list as a small versioned JSON document (see README.md),
// replaced atomically on every write so a crash leaves either the old list or the new one. A file
// that cannot be read as a list is moved aside with a ".bad" suffix for support. Any thread, one
// object per thread.
class JobListStore {
public:
    // The file's format version; a file of any other version is not read.
    static constexpr int kVersion = 1;
    // Larger files are not read: 500 rows with very long paths stay far below this.
    static constexpr qint64 kMaxFileBytes = 8 * 1024 * 1024;

    struct ReadResult {
        std::vector<StoredJob> jobs;
        // The file existed but was no job list; it now has the ".bad" suffix (when it could be moved).
        bool damaged = false;
        QString keptAs; // where the damaged file is now, empty when it could not be moved
    };

    explicit JobListStore(QString filePath);

    const QString& filePath() const { return m_filePath; }

    // The rows of the file; none when there is no file.
    ReadResult read() const;
    // Replaces the file with these rows, making its folder when needed; false when it cannot be written.
    bool write(const std::vector<StoredJob>& jobs) const;
    // Removes the file.
    void discard() const;

    // The document for these rows, and the rows of a document (nothing when it is not a job list).
    static QByteArray encode(const std::vector<StoredJob>& jobs);
    static bool decode(const QByteArray& document, std::vector<StoredJob>& jobs);

private:
    QString moveAside() const;

    QString m_filePath;
};

} // namespace kdo
