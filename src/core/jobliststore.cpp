#include "core/jobliststore.h"

#include "core/trimmarks.h"
#include "platform/filenames.h"
#include "platform/wholenumber.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <limits>

namespace kdo {

namespace {

const QLatin1String kFormatName("kivdezud-joblist");

// A name that is not valid UTF-8 has bytes no JSON text holds: "source" shows them as U+FFFD for
// earlier versions, and "sourceBytes" keeps the name's bytes, percent-encoded (as in a file URL).
void encodeSource(const QString& path, QJsonObject& row)
{
    const QByteArray bytes = fileNameBytes(path);
    row.insert(QStringLiteral("source"), displayFileName(path));
    if (QString::fromUtf8(bytes) != path)
        row.insert(QStringLiteral("sourceBytes"), QString::fromLatin1(bytes.toPercentEncoding("/")));
}

QJsonObject encodeJob(const StoredJob& stored)
{
    const Timerec& job = stored.job;
    QJsonObject row{
        {QStringLiteral("size"), double(stored.sourceSize)},
        {QStringLiteral("duration"), job.duration},
        {QStringLiteral("begin"), job.beginTime},
        {QStringLiteral("beginSet"), job.beginSet},
        {QStringLiteral("end"), job.endTime},
        {QStringLiteral("endSet"), job.endSet},
        {QStringLiteral("status"), jobStatusKey(job.status)},
        {QStringLiteral("failure"), job.failureReason},
        {QStringLiteral("durationMs"), double(lengthMs(job))},
        {QStringLiteral("beginMs"), double(beginMark(job))},
        {QStringLiteral("endMs"), double(endMark(job))},
    };
    encodeSource(job.sourcePath, row);
    return row;
}

// A whole number of at least `lowest` that fits an int; false for anything else.
bool readInt(const QJsonObject& object, const char* key, int& value, int lowest = 0)
{
    const QJsonValue v = object.value(QLatin1String(key));
    if (!v.isDouble())
        return false;
    const std::optional<qint64> whole = wholeNumberIn(v.toDouble(), lowest, std::numeric_limits<int>::max());
    value = int(whole.value_or(0));
    return whole.has_value();
}

// The exact time beside a whole-second field: absent in files of earlier versions, where it reads
// as the whole second; present, it must be a whole number of milliseconds.
bool readMs(const QJsonObject& object, const char* key, int seconds, qint64& ms)
{
    const QJsonValue v = object.value(QLatin1String(key));
    if (v.isUndefined()) {
        ms = qint64(seconds) * 1000;
        return true;
    }
    const std::optional<qint64> whole = wholeNumberIn(v.toDouble(-1), 0, kLargestExactWholeNumber);
    ms = whole.value_or(0);
    return v.isDouble() && whole.has_value();
}

bool readBool(const QJsonObject& object, const char* key, bool& value)
{
    const QJsonValue v = object.value(QLatin1String(key));
    value = v.toBool();
    return v.isBool();
}

bool readString(const QJsonObject& object, const char* key, QString& value)
{
    const QJsonValue v = object.value(QLatin1String(key));
    value = v.toString();
    return v.isString();
}

// A status that is no key of ours (a file written by hand) reads as a ready row.
bool readStatus(const QJsonObject& object, JobStatus& status)
{
    QString key;
    if (!readString(object, "status", key))
        return false;
    status = jobStatusFromKey(key).value_or(JobStatus::Ready);
    return true;
}

// The name's bytes where the row keeps them, else its text.
bool readSource(const QJsonObject& object, QString& path)
{
    const QJsonValue bytes = object.value(QLatin1String("sourceBytes"));
    if (bytes.isUndefined())
        return readString(object, "source", path);
    path = fileNameFromBytes(QByteArray::fromPercentEncoding(bytes.toString().toLatin1()));
    return bytes.isString();
}

bool decodeJob(const QJsonValue& value, StoredJob& stored)
{
    if (!value.isObject())
        return false;
    const QJsonObject o = value.toObject();
    Timerec& job = stored.job;
    const std::optional<qint64> size = wholeNumberIn(o.value(QLatin1String("size")).toDouble(-2), -1,
                                                     kLargestExactWholeNumber);
    if (!size)
        return false;
    stored.sourceSize = *size;
    return readSource(o, job.sourcePath) && !job.sourcePath.isEmpty() && readInt(o, "duration", job.duration)
        && readInt(o, "begin", job.beginTime) && readInt(o, "end", job.endTime) && readBool(o, "beginSet", job.beginSet)
        && readBool(o, "endSet", job.endSet) && readStatus(o, job.status) && readString(o, "failure", job.failureReason)
        && readMs(o, "durationMs", job.duration, job.durationMs) && readMs(o, "beginMs", job.beginTime, job.beginMs)
        && readMs(o, "endMs", job.endTime, job.endMs);
}

} // namespace

JobListStore::JobListStore(QString filePath)
    : m_filePath(std::move(filePath))
{
}

QByteArray JobListStore::encode(const std::vector<StoredJob>& jobs)
{
    QJsonArray rows;
    for (const StoredJob& stored : jobs)
        rows.append(encodeJob(stored));
    const QJsonObject document{
        {QStringLiteral("format"), kFormatName},
        {QStringLiteral("version"), kVersion},
        {QStringLiteral("jobs"), rows},
    };
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

bool JobListStore::decode(const QByteArray& document, std::vector<StoredJob>& jobs)
{
    QJsonParseError error{};
    const QJsonDocument parsed = QJsonDocument::fromJson(document, &error);
    if (error.error != QJsonParseError::NoError || !parsed.isObject())
        return false;
    const QJsonObject root = parsed.object();
    if (root.value(QLatin1String("format")).toString() != kFormatName
        || root.value(QLatin1String("version")).toInt(-1) != kVersion)
        return false;
    const QJsonValue rows = root.value(QLatin1String("jobs"));
    if (!rows.isArray() || rows.toArray().size() > kJobRowLimit)
        return false;
    std::vector<StoredJob> decoded;
    for (const QJsonValue& row : rows.toArray()) {
        StoredJob stored;
        if (!decodeJob(row, stored))
            return false;
        decoded.push_back(std::move(stored));
    }
    jobs = std::move(decoded);
    return true;
}

// Only a regular file is opened: a pipe or a device at this path would block or never end.
JobListStore::ReadResult JobListStore::read() const
{
    ReadResult result;
    const QFileInfo info(m_filePath);
    if (!info.exists() && !info.isSymLink())
        return result;
    QFile file(m_filePath);
    const bool readable = info.isFile() && info.size() <= kMaxFileBytes && file.open(QIODevice::ReadOnly);
    if (readable && decode(file.readAll(), result.jobs))
        return result;
    file.close();
    result.jobs.clear();
    result.damaged = true;
    result.keptAs = moveAside();
    return result;
}

// An older ".bad" file gives way to the newer damaged one.
QString JobListStore::moveAside() const
{
    const QString bad = m_filePath + QStringLiteral(".bad");
    QFile::remove(bad);
    return QFile::rename(m_filePath, bad) ? bad : QString();
}

bool JobListStore::write(const std::vector<StoredJob>& jobs) const
{
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(encode(jobs));
    return file.commit();
}

void JobListStore::discard() const
{
    QFile::remove(m_filePath);
}

} // namespace kdo
