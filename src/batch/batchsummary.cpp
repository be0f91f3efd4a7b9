/*
 * Merges JSON result lines into one record per source, keyed by the source's raw bytes in a sorted
 * map. addResults fills the map, and a later line for the same key overwrites an earlier one.
 * counts, text, pendingSources and isPending only read that map, so their answers reflect
 * everything added so far. pendingList then filters those answers into a separator-terminated
 * list.
 */
#include "batch/batchsummary.h"

#include "batch/batchreport.h"
#include "platform/filenames.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonParseError>

#include <optional>

namespace kdo {

namespace {

// Linear scan comparing each known status's printed name; an unknown or missing name gives
// nullopt.
std::optional<BatchJobOutcome::Status> statusNamed(const QString& name)
{
    for (const BatchJobOutcome::Status status : BatchCounts::kStatuses)
        if (BatchReport::statusName(status) == name)
            return status;
    return std::nullopt;
}

// Only called on records that addResults kept, whose status name it already matched, so the
// dereference finds a value.
BatchJobOutcome::Status statusOf(const QJsonObject& record)
{
    return *statusNamed(record.value(QStringLiteral("status")).toString());
}

// The name's bytes: "sourceBytes" where the shown text lost some, else the text's UTF-8.
QByteArray sourceBytes(const QJsonObject& record)
{
    const QJsonValue bytes = record.value(QStringLiteral("sourceBytes"));
    // Percent-decoding the Latin-1 text restores raw bytes, so "%FF" gives the single byte 0xFF
    // that UTF-8 text could not hold.
    if (bytes.isString())
        return QByteArray::fromPercentEncoding(bytes.toString().toLatin1());
    return record.value(QStringLiteral("source")).toString().toUtf8();
}

// A record of an earlier version has no "retry": its refusals were all final.
bool recordPending(const QJsonObject& record)
{
    return BatchReport::pending(statusOf(record), record.value(QStringLiteral("retry")).toBool());
}

} // namespace

void BatchSummary::addResults(const QByteArray& lines)
{
    for (const QByteArray& line : lines.split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        QJsonParseError error{};
        // A line that fails to parse gives an empty object, with no summary flag and an empty
        // source, so it falls through to the stray count.
        const QJsonObject record = QJsonDocument::fromJson(line, &error).object();
        // Tested before validity so that summary objects are not counted as stray lines.
        if (record.value(QStringLiteral("summary")).toBool())
            continue;
        const QByteArray source = sourceBytes(record);
        if (error.error != QJsonParseError::NoError || source.isEmpty()
            || !statusNamed(record.value(QStringLiteral("status")).toString())) {
            ++m_strayLines;
            continue;
        }
        m_last[source] = record;
    }
}

BatchCounts BatchSummary::counts() const
{
    BatchCounts counts;
    for (const auto& [source, record] : m_last)
        counts.add(statusOf(record));
    return counts;
}

QByteArray BatchSummary::text() const
{
    QByteArray text;
    double seconds = 0;
    for (const auto& [source, record] : m_last) {
        text += QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n';
        // Seconds come only from the kept records, so a rerun's time replaces the earlier run's
        // time instead of adding to it.
        seconds += record.value(QStringLiteral("seconds")).toDouble();
    }
    return text + BatchReport::summaryLine(counts(), seconds);
}

// A final refusal gives the same every time, so it is settled like a converted source.
int BatchSummary::exitStatus() const
{
    return pendingSources().isEmpty() ? 0 : 1;
}

QByteArrayList BatchSummary::pendingSources() const
{
    QByteArrayList sources;
    for (const auto& [source, record] : m_last)
        if (recordPending(record))
            sources << source;
    return sources;
}

bool BatchSummary::isPending(const QByteArray& source) const
{
    const auto last = m_last.find(source);
    // A source with no record at all still counts as pending.
    return last == m_last.end() || recordPending(last->second);
}

QByteArray pendingList(const BatchSummary& summary, const std::optional<QByteArrayList>& listed, char separator,
                       const QString& workingFolder, QByteArrayList& unwritable)
{
    QByteArrayList entries;
    if (!listed) {
        entries = summary.pendingSources();
    } else {
        const QDir folder(workingFolder);
        for (const QByteArray& entry : *listed)
            if (summary.isPending(fileNameBytes(QDir::cleanPath(folder.absoluteFilePath(fileNameFromBytes(entry))))))
                entries << entry;
    }
    QByteArray list;
    for (const QByteArray& entry : std::as_const(entries)) {
        // An entry containing the separator would split when read back, so it is set aside.
        if (entry.contains(separator))
            unwritable << entry;
        else
            list += entry + separator;
    }
    return list;
}

} // namespace kdo
