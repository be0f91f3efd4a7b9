#include "settings/inidocument.h"

#include <QStringDecoder>

namespace kdo {

namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;

// The form under which names are looked up: equal for names that match without regard to case.
QString lookupName(const QString& name)
{
    return name.toCaseFolded();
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

// A line's text without the blanks and byte-order marks around it. A mark is dropped wherever it
// stands before the text (at the start of the file, after a carriage return or a blank), so a name
// that was read is written back at the start of a line and read again as the same name.
QString lineText(const QString& line)
{
    qsizetype start = 0;
    while (start < line.size() && (line[start].isSpace() || line[start] == QChar(kByteOrderMark)))
        ++start;
    return start == 0 ? line.trimmed() : line.sliced(start).trimmed();
}

// One line of the file as text, or nothing when its bytes are not valid UTF-8.
std::optional<QString> decodeLine(QByteArrayView bytes, QStringDecoder& decoder)
{
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    decoder.resetState();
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
    // Marks are kept by the decoder and dropped by lineText(), the same way on every line.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    for (QByteArrayView rest(text); !rest.isEmpty();) {
        const qsizetype end = rest.indexOf('\n');
        const QByteArrayView bytes = end < 0 ? rest : rest.first(end);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        const std::optional<QString> line = decodeLine(bytes, decoder);
        if (line)
            doc.parseLine(lineText(*line), current);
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
    const QString name = lookupName(key);
    if (current->byName.contains(name))
        return;
    current->byName.insert(name, current->entries.size());
    current->entries.append({key, value});
}

const IniDocument::Section* IniDocument::section(const QString& name) const
{
    const auto found = m_sectionsByName.constFind(lookupName(name));
    return found == m_sectionsByName.constEnd() ? nullptr : &m_sections[*found];
}

IniDocument::Section* IniDocument::section(const QString& name)
{
    const auto found = m_sectionsByName.constFind(lookupName(name));
    return found == m_sectionsByName.constEnd() ? nullptr : &m_sections[*found];
}

IniDocument::Section& IniDocument::sectionOrNew(const QString& name)
{
    if (Section* s = section(name))
        return *s;
    m_sectionsByName.insert(lookupName(name), m_sections.size());
    m_sections.append({name, {}, {}});
    return m_sections.last();
}

std::optional<QString> IniDocument::value(const QString& sectionName, const QString& key) const
{
    const Section* s = section(sectionName);
    if (!s)
        return std::nullopt;
    const auto found = s->byName.constFind(lookupName(key));
    if (found == s->byName.constEnd())
        return std::nullopt;
    return s->entries[*found].value;
}

void IniDocument::setValue(const QString& sectionName, const QString& key, const QString& value)
{
    Section& s = sectionOrNew(sectionName);
    const QString clean = withoutLineBreaks(value).trimmed();
    const QString name = lookupName(key);
    const auto found = s.byName.constFind(name);
    if (found != s.byName.constEnd()) {
        s.entries[*found].value = clean;
        return;
    }
    s.byName.insert(name, s.entries.size());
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
