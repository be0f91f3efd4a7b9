#include "settings/inifile.h"

#include "settings/inidocument.h"
#include "settings/integertext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kdo {

namespace {

std::optional<QByteArray> readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace

IniWriteError::IniWriteError(const QString& path)
    : std::runtime_error(("Unable to write to " + path).toStdString())
{
}

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

IniDocument IniFile::load() const
{
    const std::optional<QByteArray> bytes = readWholeFile(m_path);
    return bytes ? IniDocument::parse(*bytes) : IniDocument();
}

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const
{
    const std::optional<QString> text = load().value(section, key);
    if (!text)
        return defaultValue;
    return parseProfileInteger(*text).value_or(defaultValue);
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const
{
    const std::optional<QString> text = load().value(section, key);
    if (!text)
        return defaultValue;
    const std::optional<int> number = parseProfileInteger(*text);
    return number ? *number != 0 : defaultValue;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const std::optional<QString> text = load().value(section, key);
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
    IniDocument doc;
    if (QFileInfo::exists(m_path)) {
        // Never replace a file whose other keys could not be read.
        const std::optional<QByteArray> bytes = readWholeFile(m_path);
        if (!bytes)
            throw IniWriteError(m_path);
        doc = IniDocument::parse(*bytes);
    }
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
}

} // namespace kdo
