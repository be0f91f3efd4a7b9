#include "settings/inidocument.h"

#include <QStringDecoder>

namespace kdo {

namespace {

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool hasControlCharacter(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
            return true;
    return false;
}

QString withoutLineBreaks(QString text)
{
    for (QChar& c : text)
        if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
            c = QLatin1Char(' ');
    return text;
}

// One line of the file as text, or nothing when its bytes are not valid UTF-8.
std::optional<QString> decodeLine(QByteArrayView bytes)
{
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

IniDocument IniDocument::parse(const QByteArray& text)
{
    IniDocument doc;
    Section* current = nullptr;
    for (QByteArrayView rest(text); !rest.isEmpty();) {
        const qsizetype end = rest.indexOf('\n');
        const QByteArrayView bytes = end < 0 ? rest : rest.first(end);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        const std::optional<QString> line = decodeLine(bytes);
        if (line)
            doc.parseLine(line->trimmed(), current);
        else if (bytes.trimmed().startsWith('['))
            current = nullptr; // an unreadable header: its keys belong to no readable section
    }
    return doc;
}

void IniDocument::parseLine(const QString& line, Section*& current)
{
    if (line.startsWith(QLatin1Char('['))) {
        const QString name = line.endsWith(QLatin1Char(']')) ? line.mid(1, line.size() - 2).trimmed() : QString();
        current = name.isEmpty() || hasControlCharacter(name) ? nullptr : &sectionOrNew(name);
        return;
    }
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (!current || eq < 0)
        return;
    const QString key = line.left(eq).trimmed();
    const QString value = line.mid(eq + 1).trimmed();
    if (key.isEmpty() || hasControlCharacter(key) || hasControlCharacter(value))
        return;
    for (const Entry& e : current->entries)
        if (sameName(e.key, key))
            return;
    current->entries.append({key, value});
}

const IniDocument::Section* IniDocument::section(const QString& name) const
{
    for (const Section& s : m_sections)
        if (sameName(s.name, name))
            return &s;
    return nullptr;
}

IniDocument::Section* IniDocument::section(const QString& name)
{
    return const_cast<Section*>(std::as_const(*this).section(name));
}

IniDocument::Section& IniDocument::sectionOrNew(const QString& name)
{
    if (Section* s = section(name))
        return *s;
    m_sections.append({name, {}});
    return m_sections.last();
}

std::optional<QString> IniDocument::value(const QString& sectionName, const QString& key) const
{
    if (const Section* s = section(sectionName))
        for (const Entry& e : s->entries)
            if (sameName(e.key, key))
                return e.value;
    return std::nullopt;
}

void IniDocument::setValue(const QString& sectionName, const QString& key, const QString& value)
{
    Section& s = sectionOrNew(sectionName);
    const QString clean = withoutLineBreaks(value).trimmed();
    for (Entry& e : s.entries) {
        if (sameName(e.key, key)) {
            e.value = clean;
            return;
        }
    }
    s.entries.append({key, clean});
}

QByteArray IniDocument::toText() const
{
    QString out;
    for (const Section& s : m_sections) {
        if (!out.isEmpty())
            out += QLatin1Char('\n');
        out += QLatin1Char('[') + s.name + QLatin1String("]\n");
        for (const Entry& e : s.entries)
            out += e.key + QLatin1Char('=') + e.value + QLatin1Char('\n');
    }
    return out.toUtf8();
}

} // namespace kdo
