#include "batch/batchsummary.h"

#include "batch/batchreport.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <optional>

namespace kdo {

namespace {

std::optional<BatchJobOutcome::Status> statusNamed(const QString& name)
{
    for (const BatchJobOutcome::Status status : BatchCounts::kStatuses)
        if (BatchReport::statusName(status) == name)
            return status;
    return std::nullopt;
}

} // namespace

void BatchSummary::addResults(const QByteArray& lines)
{
    for (const QByteArray& line : lines.split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        QJsonParseError error{};
        const QJsonObject record = QJsonDocument::fromJson(line, &error).object();
        if (record.value(QStringLiteral("summary")).toBool())
            continue;
        const QString source = record.value(QStringLiteral("source")).toString();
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
        counts.add(*statusNamed(record.value(QStringLiteral("status")).toString()));
    return counts;
}

QByteArray BatchSummary::text() const
{
    QByteArray text;
    double seconds = 0;
    for (const auto& [source, record] : m_last) {
        text += QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n';
        seconds += record.value(QStringLiteral("seconds")).toDouble();
    }
    return text + BatchReport::summaryLine(counts(), seconds);
}

// A refused source gives the same refusal every time, so it is settled like a converted one.
int BatchSummary::exitStatus() const
{
    using Status = BatchJobOutcome::Status;
    const BatchCounts all = counts();
    return all.of(Status::Failed) > 0 || all.of(Status::Stopped) > 0 ? 1 : 0;
}

} // namespace kdo
