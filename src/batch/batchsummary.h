#pragma once

#include "batch/batchcounts.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QJsonObject>
#include <QString>

#include <map>
#include <optional>

namespace kdo {

// Merges the --json results of several runs (array tasks, machines, reruns) into the last record
// of each source, so a rerun of the failed ones settles the account. Sources are told apart by
// their bytes ("sourceBytes" when a name is not UTF-8), so two names never merge. Any thread.
class BatchSummary {
public:
    // Reads one results file's lines in order: a later record of a source replaces an earlier one.
    // Summary objects are passed over; a line that is no record (a stray message) is counted.
    void addResults(const QByteArray& lines);

    // Each source's last record on a line of its own, sorted by source, then the summary object.
    QByteArray text() const;
    // 0 when no source is pending, 1 otherwise.
    int exitStatus() const;
    // Lines that were neither a record nor a summary.
    int strayLines() const { return m_strayLines; }

    // The bytes of the sources whose last record leaves them to convert (failed, stopped, or
    // refused for a reason of the machine that read them), sorted.
    QByteArrayList pendingSources() const;
    // Whether the source with these bytes (an absolute path) is still to convert: no record
    // names it, or its last one is pending.
    bool isPending(const QByteArray& source) const;

private:
    BatchCounts counts() const;

    std::map<QByteArray, QJsonObject> m_last; // by the source's bytes
    int m_strayLines = 0;
};

// The list `--summarize --pending` prints, each entry followed by `separator`: with `listed`
// (entries as given, each matched by the bytes of its absolute, cleaned path against
// `workingFolder`) those that `summary` does not show as done, in their order; without, every
// pending source. An entry that holds the separator cannot be written whole and goes to
// `unwritable` instead. Any thread.
QByteArray pendingList(const BatchSummary& summary, const std::optional<QByteArrayList>& listed, char separator,
                       const QString& workingFolder, QByteArrayList& unwritable);

} // namespace kdo
