#pragma once

#include "engine/skin/skinmodel.h"

#include <QHash>
#include <QStringList>

#include <optional>

namespace kdo {

// Reads the skin file format of data/README.md: a "kdoskin 1" header, colour and style
// definitions, and sections of elements. Any error raises EngineError "<file>:<line>: <what>"
// (line 0: the file as a whole). Any thread; one parser per file.
class SkinFileParser {
public:
    // Reads and parses the file at `path`.
    static SkinDocument parseFile(const QString& path);
    // Parses `text`; `fileName` only names the source in errors.
    static SkinDocument parseText(const QString& text, const QString& fileName);

private:
    explicit SkinFileParser(const QString& fileName);

    SkinDocument parse(const QString& text);
    void parseLine(const QStringList& tokens);
    void parseHeader(const QStringList& tokens);
    void parseColor(const QStringList& tokens);
    void parseStyle(const QStringList& tokens);
    void parseSectionStart(const QStringList& tokens);
    void parseSectionEnd(const QStringList& tokens);
    void parseElement(const QStringList& tokens);

    // One key=value token (`hasValue` false for a bare word such as "bold").
    struct Attribute {
        QString key;
        QString value;
        bool hasValue = false;
    };
    // A style with the styles it uses already applied: each key once, holding its last value.
    using ResolvedStyle = QList<Attribute>;

    static Attribute attributeOf(const QString& token);
    ResolvedStyle resolveStyle(const QStringList& tokens, qsizetype first) const;
    void applyAttributes(SkinElementSpec& def, const QStringList& tokens, qsizetype first);
    void applyAttribute(SkinElementSpec& def, const QString& key, const QString& value, bool hasValue);
    QColor colorValue(const QString& value) const;
    int numberValue(const QString& value, const QString& what, int minimum) const;
    SkinAnchors anchorsValue(const QString& value) const;
    QStringList tokenize(const QString& line) const;
    [[noreturn]] void fail(const QString& what) const;

    QString m_fileName;
    int m_line = 0;
    bool m_sawHeader = false;
    QHash<QString, QColor> m_colors;
    QHash<QString, ResolvedStyle> m_styles; // resolved once, so a style used twice costs no more
    std::optional<SkinSection> m_open;      // the section being read
    SkinDocument m_document;
};

} // namespace kdo
