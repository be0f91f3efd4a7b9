#pragma once

#include "batch/batchcounts.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <map>

namespace kdo {

// Merges the --json results of several runs (array tasks, machines, reruns) into the last record
// of each source, so a rerun of the failed ones settles the account. Any thread.
class BatchSummary {
public:
    // Reads one results file's lines in order: a later record of a source replaces an earlier one.
    // Summary objects are passed over; a line that is no record (a stray message) is counted.
    void addResults(const QByteArray& lines);

    // Each source's last record on a line of its own, sorted by source, then the summary object.
    QByteArray text() const;
    // 0 when every source's last status is converted, skipped or refused, 1 otherwise.
    int exitStatus() const;
    // Lines that were neither a record nor a summary.
    int strayLines() const { return m_strayLines; }

private:
    BatchCounts counts() const;

    std::map<QString, QJsonObject> m_last; // by source
    int m_strayLines = 0;
};

} // namespace kdo
