#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace kdo {

// The text of a private-profile INI file as sections of keys. Section and key names match without
// regard to case; names and values are trimmed, and byte-order marks before a line's text are
// ignored wherever the line starts. Lines that cannot be read (no section, no "=", an empty name,
// control characters, invalid UTF-8) are dropped, a repeated section continues the first one and a
// repeated key keeps its first value, so toText() gives a well-formed file holding every key that
// value() can read, under the same names. Parsing and lookups take time in proportion to the text
// and the name. Any thread, one at a time.
class IniDocument {
public:
    static IniDocument parse(const QByteArray& text);

    std::optional<QString> value(const QString& section, const QString& key) const;
    // Adds the section and the key as needed; line breaks and other control characters in the
    // value become blanks, so a value can never start a line of its own.
    void setValue(const QString& section, const QString& key, const QString& value);

    QByteArray toText() const;

private:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        QList<Entry> entries;
        QHash<QString, qsizetype> byName; // case-folded key -> index in entries
    };

    Section* section(const QString& name);
    const Section* section(const QString& name) const;
    Section& sectionOrNew(const QString& name);
    void parseLine(const QString& line, Section*& current);

    QList<Section> m_sections;
    QHash<QString, qsizetype> m_sectionsByName; // case-folded name -> index in m_sections
};

} // namespace kdo
