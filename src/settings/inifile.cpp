#include "settings/inifile.h"

#include "settings/integertext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace kdo {

namespace {

// A file changed less than this before it was read could change again without its times showing
// it (file systems keep times at a resolution of up to two seconds), so its copy is not trusted.
constexpr time_t kTimeResolutionSeconds = 2;

bool isRecent(const timespec& time)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return time.tv_sec + kTimeResolutionSeconds >= now.tv_sec;
}

bool sameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool isSymbolicLink(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

} // namespace

IniWriteError::IniWriteError(const QString& path)
    : std::runtime_error(("Unable to write to " + path).toStdString())
{
}

bool IniFile::Stamp::operator==(const Stamp& other) const
{
    return exists == other.exists && device == other.device && inode == other.inode && size == other.size
        && sameTime(modified, other.modified) && sameTime(changed, other.changed);
}

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
}

// The state of the file behind `status`.
IniFile::Stamp IniFile::stampOf(const struct stat& status)
{
    return Stamp{true, status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

std::optional<IniFile::Unreadable> IniFile::refusalOf(const struct stat& status)
{
    if (!S_ISREG(status.st_mode))
        return Unreadable::NotARegularFile;
    if (status.st_size > kMaxFileSize)
        return Unreadable::TooLarge;
    return std::nullopt;
}

// Looks at the path without opening it; a missing file is a stamp that does not exist. A link
// that leads nowhere or round in a loop is there but cannot be looked at: no stamp.
std::optional<IniFile::Stamp> IniFile::lookAtPath(struct stat& status) const
{
    if (::stat(QFile::encodeName(m_path).constData(), &status) == 0)
        return stampOf(status);
    if ((errno == ENOENT || errno == ENOTDIR) && !isSymbolicLink(m_path))
        return Stamp{};
    return std::nullopt;
}

// Opens the path only when it is a regular file of an acceptable size: opening a named pipe would
// wait for a writer for ever, and a device could hand out data without end.
IniFile::Snapshot IniFile::readSnapshot() const
{
    Snapshot snap;
    struct stat status {};
    const std::optional<Stamp> stamp = lookAtPath(status);
    if (!stamp) {
        snap.stamp.exists = true;
        snap.unreadable = isSymbolicLink(m_path) ? Unreadable::NotARegularFile : Unreadable::ReadFailed;
        return snap;
    }
    snap.stamp = *stamp;
    if (!stamp->exists)
        return snap;
    snap.unreadable = refusalOf(status);
    if (snap.unreadable)
        return snap;

    // The path may have been replaced since it was looked at: what was opened is checked again.
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    QFile file;
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle) || ::fstat(fd, &status) != 0) {
        if (fd >= 0 && !file.isOpen())
            ::close(fd);
        snap.unreadable = Unreadable::ReadFailed;
        return snap;
    }
    snap.stamp = stampOf(status);
    snap.trusted = !isRecent(status.st_mtim);
    snap.unreadable = refusalOf(status);
    if (snap.unreadable)
        return snap;
    // Sized by the file's length, so a small file costs no buffer of the limit's size.
    QByteArray bytes = file.read(status.st_size + 1);
    if (bytes.size() > status.st_size) // it grew since it was looked at
        bytes += file.read(kMaxFileSize + 1 - bytes.size());
    if (file.error() != QFileDevice::NoError)
        snap.unreadable = Unreadable::ReadFailed;
    else if (bytes.size() > kMaxFileSize)
        snap.unreadable = Unreadable::TooLarge; // it grew while it was read
    else
        snap.document = IniDocument::parse(bytes);
    return snap;
}

const IniFile::Snapshot& IniFile::current() const
{
    if (m_inMemoryOnly)
        return *m_snapshot;
    if (m_snapshot && m_snapshot->trusted) {
        struct stat status {};
        if (lookAtPath(status) == m_snapshot->stamp)
            return *m_snapshot;
    }
    m_snapshot = readSnapshot();
    return *m_snapshot;
}

// After a write the copy in memory is what the file holds: the next read need not parse it again.
void IniFile::remember(IniDocument document)
{
    struct stat status {};
    const std::optional<Stamp> stamp = lookAtPath(status);
    if (!stamp || !stamp->exists) {
        m_snapshot.reset();
        return;
    }
    m_snapshot = Snapshot{*stamp, true, std::nullopt, std::move(document)};
}

std::optional<IniFile::Unreadable> IniFile::unreadable() const
{
    return current().unreadable;
}

void IniFile::keepInMemoryOnly()
{
    m_snapshot = Snapshot{};
    m_inMemoryOnly = true;
}

void IniFile::keepCopyInMemory()
{
    Snapshot copy = current();
    copy.unreadable.reset();
    m_snapshot = std::move(copy);
    m_inMemoryOnly = true;
}

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const
{
    const std::optional<QString> text = current().document.value(section, key);
    if (!text)
        return defaultValue;
    return parseProfileInteger(*text).value_or(defaultValue);
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const
{
    const std::optional<QString> text = current().document.value(section, key);
    if (!text)
        return defaultValue;
    const std::optional<int> number = parseProfileInteger(*text);
    return number ? *number != 0 : defaultValue;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const std::optional<QString> text = current().document.value(section, key);
    return text ? text->left(kMaxStringLength) : defaultValue;
}

void IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    write(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    write(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    write(section, key, value);
}

void IniFile::write(const QString& section, const QString& key, const QString& value)
{
    const Snapshot& before = current();
    // Never replace a file whose other keys could not be read.
    if (before.unreadable)
        throw IniWriteError(m_path);
    if (m_inMemoryOnly) {
        m_snapshot->document.setValue(section, key, value);
        return;
    }
    IniDocument doc = before.document;
    doc.setValue(section, key, value);

    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        throw IniWriteError(m_path);
    // Unbuffered, so a failing write is seen here: a buffered one fails only inside commit(), which
    // then still renames the short file over the old one.
    QSaveFile file(m_path);
    const QByteArray text = doc.toText();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(text) != text.size()
        || file.error() != QFileDevice::NoError || !file.commit())
        throw IniWriteError(m_path); // an uncommitted QSaveFile removes its temporary file
    remember(std::move(doc));
}

} // namespace kdo
