/*
 * Turns the batch's events into output for up to four places: readable lines on standard error,
 * one-line JSON records on standard output under --json and in the records file, and the activity
 * log. Refusals and job ends each go through record for the JSON line and through say or show for
 * the readable line; warnings go through say alone. On a terminal, one progress line is redrawn in
 * place with a carriage return and an erase-to-end escape, and show erases it before printing, so
 * a message never lands inside it; the next progress call draws it again. The per-status counts
 * grow as each input is reported, and summary writes them as the last record.
 */
#include "batch/batchreport.h"

#include "batch/recordsfile.h"
#include "platform/activitylog.h"
#include "platform/filenames.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <cmath>

namespace kdo {

namespace {

constexpr const char* kProgram = "kivdezud-batch";

QString timeLeftText(int seconds)
{
    // Under a minute the seconds are shown, but never fewer than 1: 0 seconds left reads "about 1
    // s left".
    if (seconds < 60)
        return QStringLiteral("about %1 s left").arg(std::max(seconds, 1));
    // Minutes are rounded to the nearest: 90 s gives (90 + 30) / 60 = 2 min, and 89 s gives 1 min.
    if (seconds < 3600)
        return QStringLiteral("about %1 min left").arg((seconds + 30) / 60);
    // Whole hours and the minutes left over, cut down: 3725 s gives 1 h 2 min.
    return QStringLiteral("about %1 h %2 min left").arg(seconds / 3600).arg(seconds % 3600 / 60);
}

// False, with errno set, when the stream took not all of it.
bool write(std::FILE* stream, const QByteArray& bytes)
{
    // The flush makes a failure of buffered bytes show here rather than later; errno is then
    // whatever fwrite or fflush left.
    const std::size_t written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    return std::fflush(stream) == 0 && written == std::size_t(bytes.size());
}

// The name's shown text, and beside it under `bytesKey` its bytes when the text loses some.
void insertName(QJsonObject& object, const QString& key, const QString& bytesKey, const QString& name)
{
    // The shown text is always given; the encoded bytes only when hasKeptBytes says the shown text
    // lost some of them.
    object.insert(key, displayFileName(name));
    if (hasKeptBytes(name))
        object.insert(bytesKey, percentEncodedFileName(name));
}

} // namespace

BatchReport::BatchReport(Streams streams, bool quiet, bool json, ActivityLog& log)
    : m_streams(streams)
    , m_quiet(quiet)
    , m_json(json)
    , m_log(log)
{
}

QString BatchReport::progressText(int finished, int total, int percent, std::optional<int> secondsLeft)
{
    QString text = QStringLiteral("%1/%2 files · %3 %").arg(finished).arg(total).arg(percent);
    if (secondsLeft)
        text += QStringLiteral(" · ") + timeLeftText(*secondsLeft);
    return text;
}

QString BatchReport::statusName(BatchJobOutcome::Status status)
{
    switch (status) {
    case BatchJobOutcome::Status::Converted:
        return QStringLiteral("converted");
    case BatchJobOutcome::Status::Failed:
        return QStringLiteral("failed");
    case BatchJobOutcome::Status::Stopped:
        return QStringLiteral("stopped");
    case BatchJobOutcome::Status::Refused:
        return QStringLiteral("refused");
    case BatchJobOutcome::Status::Skipped:
        // Skipped falls out of the switch so that every path returns; a value outside the enum
        // also reads "skipped".
        break;
    }
    return QStringLiteral("skipped");
}

QByteArray BatchReport::summaryLine(const BatchCounts& counts, double seconds)
{
    // The seconds are rounded to milliseconds: 12.34567 becomes 12.346.
    QJsonObject object{
        {QStringLiteral("summary"), true},
        {QStringLiteral("inputs"), counts.total()},
        {QStringLiteral("seconds"), std::round(seconds * 1000) / 1000},
    };
    // One key per status in kStatuses, named by statusName, so the keys match the records'
    // "status" values.
    for (const BatchJobOutcome::Status status : BatchCounts::kStatuses)
        object.insert(statusName(status), counts.of(status));
    // Compact form keeps the object on one line, and the newline ends the record, one object per
    // line.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

bool BatchReport::pending(BatchJobOutcome::Status status, bool retry)
{
    // Failed and stopped sources are always still to do; a refused one only when the refusal was
    // for a reason of this machine; converted and skipped ones never are.
    switch (status) {
    case BatchJobOutcome::Status::Failed:
    case BatchJobOutcome::Status::Stopped:
        return true;
    case BatchJobOutcome::Status::Refused:
        return retry;
    case BatchJobOutcome::Status::Converted:
    case BatchJobOutcome::Status::Skipped:
        break;
    }
    return false;
}

QByteArray BatchReport::jsonLine(const QString& source, const QString& output, const BatchJobOutcome& outcome)
{
    QJsonObject object{
        {QStringLiteral("status"), statusName(outcome.status)},
        {QStringLiteral("reason"), outcome.reason},
        {QStringLiteral("seconds"), std::round(outcome.seconds * 1000) / 1000},
        {QStringLiteral("retry"), pending(outcome.status, outcome.retry)},
    };
    insertName(object, QStringLiteral("source"), QStringLiteral("sourceBytes"), source);
    insertName(object, QStringLiteral("output"), QStringLiteral("outputBytes"), output);
    // Only a converted job carries the list of kept streams.
    if (outcome.status == BatchJobOutcome::Status::Converted)
        object.insert(QStringLiteral("kept"), QJsonArray::fromStringList(outcome.kept));
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

void BatchReport::refused(const QString& path, const QString& reason, bool retry)
{
    BatchJobOutcome outcome;
    outcome.status = BatchJobOutcome::Status::Refused;
    outcome.reason = reason;
    outcome.retry = retry;
    // Counted before the record is written, so the summary includes every refusal.
    m_counts.add(outcome.status);
    record(jsonLine(path, QString(), outcome));
    // Goes through say, so a refusal reaches standard error even under --quiet.
    say(QStringLiteral("refused %1: %2").arg(QDir::toNativeSeparators(displayFileName(path)), reason));
}

// To standard output under --json and to the --json-file; a place that fails is said once.
void BatchReport::record(const QByteArray& line)
{
    // errno is read right after the failed write, before warning writes anything else; the flag
    // keeps a standard output that stays broken from warning on every record.
    if (m_json && !write(m_streams.out, line) && !m_outputLost) {
        m_outputLost = true;
        warning(QStringLiteral("the records cannot be written to standard output: %1").arg(systemErrorText(errno)));
    }
    // The records file is written whether or not --json is given.
    if (m_streams.records && !m_streams.records->append(line) && !m_fileLost) {
        m_fileLost = true;
        warning(
            QStringLiteral("the records cannot be written to the --json-file: %1").arg(m_streams.records->problem()));
    }
}

void BatchReport::warning(const QString& text)
{
    say(QLatin1String(kProgram) + QStringLiteral(": ") + text);
}

QString BatchReport::outcomeLine(const QString& source, const QString& output, const BatchJobOutcome& outcome)
{
    const QString from = QDir::toNativeSeparators(displayFileName(source));
    const QString to = QDir::toNativeSeparators(displayFileName(output));
    // One decimal place: 1.25 s shows as "1.2" or "1.3", however the number rounds.
    const QString seconds = QString::number(outcome.seconds, 'f', 1);
    switch (outcome.status) {
    case BatchJobOutcome::Status::Failed:
        return QStringLiteral("failed %1: %2").arg(from, outcome.reason);
    case BatchJobOutcome::Status::Converted:
        return outcome.reason.isEmpty()
                 ? QStringLiteral("converted %1 -> %2 (%3 s)").arg(from, to, seconds)
                 : QStringLiteral("converted %1 -> %2 (%3 s): %4").arg(from, to, seconds, outcome.reason);
    case BatchJobOutcome::Status::Stopped:
        // An empty output means no file of the stopped job stays.
        return output.isEmpty() ? QStringLiteral("stopped %1: no output").arg(from)
                                : QStringLiteral("stopped %1 -> %2 (shorter)").arg(from, to);
    case BatchJobOutcome::Status::Refused:
        return QStringLiteral("refused %1: %2").arg(from, outcome.reason);
    case BatchJobOutcome::Status::Skipped:
        break;
    }
    return QStringLiteral("skipped %1: %2").arg(from, outcome.reason);
}

// Under --quiet only failures reach standard error; the log gets every outcome with its time.
void BatchReport::jobEnded(const QString& source, const QString& output, const BatchJobOutcome& outcome)
{
    m_counts.add(outcome.status);
    record(jsonLine(source, output, outcome));
    const QString line = outcomeLine(source, output, outcome);
    const bool converted = outcome.status == BatchJobOutcome::Status::Converted;
    // Lines other than for a converted job gain the time spent, in the log only; a converted line
    // already carries its time.
    m_log.write(converted ? line
                          : line + QStringLiteral(" (after %1 s)").arg(QString::number(outcome.seconds, 'f', 1)));
    if (!m_quiet || outcome.status == BatchJobOutcome::Status::Failed)
        show(line);
}

void BatchReport::summary(double seconds)
{
    record(summaryLine(m_counts, seconds));
}

void BatchReport::progress(int finished, int total, int percent, std::optional<int> secondsLeft)
{
    // The escapes are written only to a terminal, where they redraw the line; a file or pipe would
    // collect them as text.
    if (m_quiet || !m_streams.terminal)
        return;
    // The carriage return goes back to the line's start, and the erase clears the tail a longer
    // previous text left behind.
    write(m_streams.err,
          ("\r" + progressText(finished, total, percent, secondsLeft) + QStringLiteral("\x1b[K")).toUtf8());
    m_progressShown = true;
}

void BatchReport::finish()
{
    clearProgress();
}

void BatchReport::clearProgress()
{
    if (!m_progressShown)
        return;
    // Erases the progress line and leaves the cursor at its start, so the next write begins on a
    // clean line.
    write(m_streams.err, QByteArrayLiteral("\r\x1b[K"));
    m_progressShown = false;
}

// A line for standard error and the log.
void BatchReport::say(const QString& line)
{
    m_log.write(line);
    show(line);
}

// A line of its own, above the updating line, which the next progress redraws.
void BatchReport::show(const QString& line)
{
    // Erasing first keeps the message from being appended to the progress line's text.
    clearProgress();
    write(m_streams.err, (line + QLatin1Char('\n')).toUtf8());
}

} // namespace kdo
