/*
 * Reads a line-based skin text into a SkinDocument and throws EngineError, prefixed "file:line:",
 * at the first problem. Each non-blank line that does not start with # is split by tokenize, which
 * honours quotes and escapes, and then dispatched. The header must come first. Next come top-level
 * color, style and section statements. Inside an open section every line is an element until
 * "end". Colours and styles are looked up in maps filled as parsing goes, so a line can only name
 * ones defined above it. A style is stored already resolved, as a list of attributes that
 * applyAttribute replays wherever the style is named.
 */
#include "engine/skin/skinfileparser.h"

#include "engine/engineerror.h"
#include "engine/skin/skinicons.h"
#include "engine/skin/skintexts.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>

namespace kdo {

namespace {

// The number the header must carry.
constexpr int kFormatVersion = 1;

struct KindName {
    const char* word;
    SkinKind kind;
};

constexpr KindName kKinds[] = {
    {"panel", SkinKind::Panel},       {"label", SkinKind::Label},   {"icon", SkinKind::Icon},
    {"text", SkinKind::Text},         {"button", SkinKind::Button}, {"slider", SkinKind::Slider},
    {"progress", SkinKind::Progress},
};

// Matching is case-sensitive; an unknown word gives nullopt.
std::optional<SkinKind> kindOf(const QString& word)
{
    for (const KindName& k : kKinds)
        if (word == QLatin1String(k.word))
            return k.kind;
    return std::nullopt;
}

bool isName(const QString& word)
{
    // A name starts with a letter or underscore and continues with letters, digits, _, . or -.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.-]*$"));
    return pattern.match(word).hasMatch();
}

} // namespace

SkinFileParser::SkinFileParser(const QString& fileName)
    : m_fileName(fileName)
{
}

SkinDocument SkinFileParser::parseFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EngineError(
            QStringLiteral("%1:0: cannot open the skin file (%2)").arg(path, file.errorString()).toStdString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EngineError(
            QStringLiteral("%1:0: cannot read the skin file (%2)").arg(path, file.errorString()).toStdString());
    // The bytes are read as UTF-8.
    return parseText(QString::fromUtf8(bytes), path);
}

SkinDocument SkinFileParser::parseText(const QString& text, const QString& fileName)
{
    // Each text gets a fresh parser, since m_line, the open section and the maps carry over
    // between lines.
    SkinFileParser parser(fileName);
    return parser.parse(text);
}

SkinDocument SkinFileParser::parse(const QString& text)
{
    m_document.path = m_fileName;
    // Every physical line is counted, blank and comment lines included, so error numbers match the
    // file. A trailing \r goes with trimmed().
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        ++m_line;
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // A line that is not empty after trimming holds at least one character or quote, so
        // tokenize returns at least one token and tokens.first() is safe.
        parseLine(tokenize(line));
    }
    if (!m_sawHeader) {
        m_line = 0;
        fail(QStringLiteral("the file has no \"kdoskin %1\" header").arg(kFormatVersion));
    }
    // An unclosed section is reported at the line that opened it.
    if (m_open) {
        m_line = m_open->line;
        fail(QStringLiteral("section \"%1\" has no \"end\"").arg(m_open->name));
    }
    return m_document;
}

void SkinFileParser::parseLine(const QStringList& tokens)
{
    const QString& word = tokens.first();
    // Until the header is seen, every statement goes to parseHeader, which rejects anything else.
    if (!m_sawHeader)
        return parseHeader(tokens);
    // Inside a section, color, style or section fail as unknown element kinds, so sections never
    // nest.
    if (m_open) {
        if (word == QLatin1String("end"))
            return parseSectionEnd(tokens);
        return parseElement(tokens);
    }
    if (word == QLatin1String("color"))
        return parseColor(tokens);
    if (word == QLatin1String("style"))
        return parseStyle(tokens);
    if (word == QLatin1String("section"))
        return parseSectionStart(tokens);
    fail(QStringLiteral("unknown statement \"%1\" (expected color, style or section)").arg(word));
}

void SkinFileParser::parseHeader(const QStringList& tokens)
{
    if (tokens.size() != 2 || tokens[0] != QLatin1String("kdoskin"))
        fail(QStringLiteral("expected the header \"kdoskin %1\"").arg(kFormatVersion));
    // The version is compared as text, so "01" is refused.
    if (tokens[1] != QString::number(kFormatVersion))
        fail(QStringLiteral("unsupported skin format version \"%1\" (this program reads %2)")
                 .arg(tokens[1])
                 .arg(kFormatVersion));
    m_sawHeader = true;
}

void SkinFileParser::parseColor(const QStringList& tokens)
{
    if (tokens.size() != 3)
        fail(QStringLiteral("expected: color NAME #rrggbb"));
    if (!isName(tokens[1]))
        fail(QStringLiteral("bad colour name \"%1\"").arg(tokens[1]));
    // Colour values may name earlier colours with @; each colour is kept for lookups and also
    // copied into the document.
    if (m_colors.contains(tokens[1]))
        fail(QStringLiteral("colour \"%1\" is defined twice").arg(tokens[1]));
    m_colors.insert(tokens[1], colorValue(tokens[2]));
    m_document.colors.insert(tokens[1], m_colors.value(tokens[1]));
}

void SkinFileParser::parseStyle(const QStringList& tokens)
{
    if (tokens.size() < 3)
        fail(QStringLiteral("expected: style NAME key=value ..."));
    if (!isName(tokens[1]))
        fail(QStringLiteral("bad style name \"%1\"").arg(tokens[1]));
    if (m_styles.contains(tokens[1]))
        fail(QStringLiteral("style \"%1\" is defined twice").arg(tokens[1]));
    SkinElementSpec probe; // checks the attributes now, so errors point at the style's own line
    // The probe throws away its results; only the resolved list is stored.
    applyAttributes(probe, tokens, 2);
    m_styles.insert(tokens[1], resolveStyle(tokens, 2));
}

void SkinFileParser::parseSectionStart(const QStringList& tokens)
{
    if (tokens.size() < 4)
        fail(QStringLiteral("expected: section NAME WIDTH HEIGHT [fill=...]"));
    if (!isName(tokens[1]))
        fail(QStringLiteral("bad section name \"%1\"").arg(tokens[1]));
    // Only closed sections are searched; an open one cannot exist here, since this statement is
    // never reached inside a section.
    if (m_document.section(tokens[1]))
        fail(QStringLiteral("section \"%1\" is defined twice").arg(tokens[1]));
    SkinSection section;
    section.name = tokens[1];
    section.width = numberValue(tokens[2], QStringLiteral("width"), 1);
    section.height = numberValue(tokens[3], QStringLiteral("height"), 1);
    section.line = m_line;
    SkinElementSpec background;
    // All attributes are checked, but the section keeps only the resulting look.
    applyAttributes(background, tokens, 4);
    section.look = background.look;
    m_open = section;
}

void SkinFileParser::parseSectionEnd(const QStringList& tokens)
{
    if (tokens.size() != 1)
        fail(QStringLiteral("\"end\" takes nothing after it"));
    // m_open is always set here, since parseLine only routes "end" while a section is open.
    m_document.sections.append(*m_open);
    m_open.reset();
}

void SkinFileParser::parseElement(const QStringList& tokens)
{
    const std::optional<SkinKind> kind = kindOf(tokens[0]);
    if (!kind)
        fail(QStringLiteral("unknown element kind \"%1\" (expected panel, label, icon, text, button, "
                            "slider or progress)")
                 .arg(tokens[0]));
    if (tokens.size() < 6)
        fail(QStringLiteral("expected: %1 NAME LEFT TOP WIDTH HEIGHT [key=value ...]").arg(tokens[0]));
    const QString& name = tokens[1];
    if (!isName(name))
        fail(QStringLiteral("bad element name \"%1\"").arg(name));
    // Names need only be unique within their section.
    for (const SkinElementSpec& e : m_open->elements)
        if (e.name == name)
            fail(QStringLiteral("element \"%1\" is already defined on line %2").arg(name).arg(e.line));

    SkinElementSpec def;
    def.name = name;
    def.kind = *kind;
    def.line = m_line;
    const int left = numberValue(tokens[2], QStringLiteral("left"), 0);
    const int top = numberValue(tokens[3], QStringLiteral("top"), 0);
    const int width = numberValue(tokens[4], QStringLiteral("width"), 1);
    const int height = numberValue(tokens[5], QStringLiteral("height"), 1);
    // right and bottom are exclusive: in a 30-wide section, left 10 width 20 gives right 30 and
    // passes, while width 21 fails.
    def.rect = SkinRect{left, top, left + width, top + height};
    if (def.rect.right > m_open->width || def.rect.bottom > m_open->height)
        fail(QStringLiteral("element \"%1\" reaches beyond the %2 x %3 section")
                 .arg(name)
                 .arg(m_open->width)
                 .arg(m_open->height));
    // The default alignment is set first so that an align= attribute or style can override it.
    if (def.kind == SkinKind::Text || def.kind == SkinKind::Label)
        def.look.align = Qt::AlignLeft | Qt::AlignVCenter;
    else
        def.look.align = Qt::AlignCenter;
    applyAttributes(def, tokens, 6);
    // Checked after the attributes, so an icon given through a style counts.
    if (def.kind == SkinKind::Icon && def.look.icon.isEmpty())
        fail(QStringLiteral("icon element \"%1\" names no icon=").arg(name));
    m_open->elements.append(def);
}

SkinFileParser::Attribute SkinFileParser::attributeOf(const QString& token)
{
    // The split is at the first '=', so "text=a=b" gives key "text" and value "a=b". "key=" has an
    // empty value but still counts as having one.
    const qsizetype eq = token.indexOf(QLatin1Char('='));
    if (eq < 0)
        return {token, QString(), false};
    return {token.left(eq), token.mid(eq + 1), true};
}

// Every key sets a field of its own, so applying a style is the same as applying the last value of
// each of its keys; the styles it names are already resolved, so nothing is expanded twice.
SkinFileParser::ResolvedStyle SkinFileParser::resolveStyle(const QStringList& tokens, qsizetype first) const
{
    // put replaces an earlier entry of the same key in its place. If style A is "fill=@x size=12"
    // and B is "style=A size=14", B resolves to fill=@x size=14.
    ResolvedStyle resolved;
    const auto put = [&resolved](const Attribute& attribute) {
        for (Attribute& a : resolved) {
            if (a.key == attribute.key) {
                a = attribute;
                return;
            }
        }
        resolved.append(attribute);
    };
    for (qsizetype i = first; i < tokens.size(); ++i) {
        const Attribute attribute = attributeOf(tokens[i]);
        // An unknown style name is kept as an attribute; parseStyle's probe has already refused
        // it.
        if (attribute.key == QLatin1String("style") && attribute.hasValue && m_styles.contains(attribute.value)) {
            for (const Attribute& a : m_styles.value(attribute.value))
                put(a);
        } else {
            put(attribute);
        }
    }
    return resolved;
}

void SkinFileParser::applyAttributes(SkinElementSpec& def, const QStringList& tokens, qsizetype first)
{
    for (qsizetype i = first; i < tokens.size(); ++i) {
        const Attribute attribute = attributeOf(tokens[i]);
        applyAttribute(def, attribute.key, attribute.value, attribute.hasValue);
    }
}

void SkinFileParser::applyAttribute(SkinElementSpec& def, const QString& key, const QString& value, bool hasValue)
{
    SkinLook& look = def.look;
    // Only bold and hidden stand without a value.
    if (!hasValue) {
        if (key == QLatin1String("bold"))
            look.bold = true;
        else if (key == QLatin1String("hidden"))
            def.visible = false;
        else
            fail(QStringLiteral("\"%1\" needs a value (key=value)").arg(key));
        return;
    }
    // Each colour key maps to the SkinLook member it sets.
    const struct {
        const char* key;
        QColor SkinLook::*member;
    } colors[] = {
        {"fill", &SkinLook::fill},
        {"fill2", &SkinLook::fill2},
        {"border", &SkinLook::border},
        {"color", &SkinLook::color},
        {"hoverfill", &SkinLook::hoverFill},
        {"hoverborder", &SkinLook::hoverBorder},
        {"hovercolor", &SkinLook::hoverColor},
        {"pressfill", &SkinLook::pressFill},
        {"presscolor", &SkinLook::pressColor},
    };
    for (const auto& c : colors) {
        if (key == QLatin1String(c.key)) {
            look.*(c.member) = colorValue(value);
            return;
        }
    }
    if (key == QLatin1String("radius")) {
        // Like every number, these are capped at 100000 by numberValue.
        look.radius = numberValue(value, key, 0);
    } else if (key == QLatin1String("size")) {
        look.fontSize = numberValue(value, key, 1);
    } else if (key == QLatin1String("iconsize")) {
        look.iconSize = numberValue(value, key, 1);
    } else if (key == QLatin1String("align")) {
        if (value == QLatin1String("left"))
            look.align = Qt::AlignLeft | Qt::AlignVCenter;
        else if (value == QLatin1String("center"))
            look.align = Qt::AlignCenter;
        else if (value == QLatin1String("right"))
            look.align = Qt::AlignRight | Qt::AlignVCenter;
        else
            fail(QStringLiteral("align must be left, center or right, not \"%1\"").arg(value));
    } else if (key == QLatin1String("icon")) {
        if (!isSkinIcon(value))
            fail(QStringLiteral("unknown icon \"%1\"").arg(value));
        look.icon = value;
    } else if (key == QLatin1String("anchor")) {
        def.anchors = anchorsValue(value);
    } else if (key == QLatin1String("text")) {
        def.text = translatedSkinText(value);
    } else if (key == QLatin1String("tip")) {
        def.tip = translatedSkinText(value);
    } else if (key == QLatin1String("style")) {
        const auto style = m_styles.constFind(value);
        if (style == m_styles.constEnd())
            fail(QStringLiteral("unknown style \"%1\"").arg(value));
        // The stored lists hold no known style keys, so this recursion goes one level deep.
        for (const Attribute& a : *style)
            applyAttribute(def, a.key, a.value, a.hasValue);
    } else {
        fail(QStringLiteral("unknown attribute \"%1\"").arg(key));
    }
}

QColor SkinFileParser::colorValue(const QString& value) const
{
    // An invalid QColor reads as absent to SkinElementPainter.
    if (value == QLatin1String("none"))
        return QColor();
    if (value.startsWith(QLatin1Char('@'))) {
        const auto named = m_colors.constFind(value.mid(1));
        if (named == m_colors.constEnd())
            fail(QStringLiteral("unknown colour \"%1\"").arg(value));
        return *named;
    }
    static const QRegularExpression hex(QStringLiteral("^#([0-9a-fA-F]{6})([0-9a-fA-F]{2})?$"));
    const QRegularExpressionMatch m = hex.match(value);
    if (!m.hasMatch())
        fail(QStringLiteral("bad colour \"%1\" (expected #rrggbb, #rrggbbaa, @name or none)").arg(value));
    // An optional eighth and ninth hex digit set the alpha: "#ff000080" is red with alpha 128.
    QColor color(QLatin1Char('#') + m.captured(1));
    if (m.hasCaptured(2))
        color.setAlpha(m.captured(2).toInt(nullptr, 16));
    return color;
}

// "left,top,right,bottom", each a share from 0 to 1. An edge may not move further than the one
// opposite it, so a growing window never turns an element inside out.
SkinAnchors SkinFileParser::anchorsValue(const QString& value) const
{
    const QStringList parts = value.split(QLatin1Char(','));
    double shares[4] = {};
    bool ok = parts.size() == 4;
    for (qsizetype i = 0; ok && i < 4; ++i) {
        // The C locale reads a dot as the decimal point whatever the user's locale. The loop stops
        // at the first bad part.
        shares[i] = QLocale::c().toDouble(parts[i].trimmed(), &ok);
        ok = ok && shares[i] >= 0 && shares[i] <= 1;
    }
    if (!ok)
        fail(QStringLiteral("bad anchor \"%1\" (expected LEFT,TOP,RIGHT,BOTTOM, each from 0 to 1)").arg(value));
    const SkinAnchors anchors{shares[0], shares[1], shares[2], shares[3]};
    if (anchors.left > anchors.right || anchors.top > anchors.bottom)
        fail(QStringLiteral("bad anchor \"%1\" (the left and top shares may not exceed the right and bottom ones)")
                 .arg(value));
    return anchors;
}

int SkinFileParser::numberValue(const QString& value, const QString& what, int minimum) const
{
    bool ok = false;
    const int n = value.toInt(&ok, 10);
    // Base 10 only; the range runs from minimum to 100000.
    if (!ok || n < minimum || n > 100000)
        fail(QStringLiteral("bad %1 \"%2\" (expected a whole number of at least %3)").arg(what, value).arg(minimum));
    return n;
}

// Whitespace separates tokens, and quotes may join any part of a token, so text="Play now" is the
// single token text=Play now. Inside quotes a backslash takes the next character as it is; ""
// alone yields an empty token.
QStringList SkinFileParser::tokenize(const QString& line) const
{
    QStringList tokens;
    QString current;
    bool inToken = false;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                quoted = false;
            } else if (c == QLatin1Char('\\') && i + 1 < line.size()) {
                current += line[++i];
            } else {
                current += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            inToken = true;
        } else if (c.isSpace()) {
            if (inToken)
                tokens.append(current);
            current.clear();
            inToken = false;
        } else {
            current += c;
            inToken = true;
        }
    }
    if (quoted)
        fail(QStringLiteral("a quoted text is not closed"));
    if (inToken)
        tokens.append(current);
    return tokens;
}

void SkinFileParser::fail(const QString& what) const
{
    // Always throws, so no caller continues past fail.
    throw EngineError(QStringLiteral("%1:%2: %3").arg(m_fileName).arg(m_line).arg(what).toStdString());
}

} // namespace kdo
