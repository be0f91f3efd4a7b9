// The translation files against the English template: every language has every text of the
// program, finished, with the placeholders, accelerators and plural forms the English text has.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// Folder of the .ts files, given at build time by the KDO_TRANSLATIONS_DIR macro.
const QString kFolder = QStringLiteral(KDO_TRANSLATIONS_DIR);

// One message of a .ts file. For plural messages, forms holds one text per plural form and
// translation stays empty.
struct Message {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QString type; // "unfinished", "vanished", "obsolete" or empty when finished
    QString translation;
    QStringList forms;

    // Messages are matched across files by context, source and comment joined with '|'. The same
    // source text in two contexts, or with two comments, therefore counts as two messages.
    QString key() const { return context + QLatin1Char('|') + source + QLatin1Char('|') + comment; }
};

struct TsFile {
    QString language;
    std::vector<Message> messages;
    // Empty when the file was opened and parsed with no XML error.
    QString error;
};

// The text of the current element; lupdate writes control characters as <byte value="xd"/>.
QString readText(QXmlStreamReader& xml)
{
    QString text;
    // Stops at the end tag of the current element and joins the text pieces in between. Each byte
    // element is skipped after it is read, so its own end tag does not stop the loop.
    while (xml.readNext() != QXmlStreamReader::EndElement && !xml.atEnd()) {
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("byte")) {
            // mid(1) drops the leading character of the value attribute and reads the rest as hex,
            // so "xd" gives 13.
            text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUShort(nullptr, 16));
            xml.skipCurrentElement();
        }
    }
    return text;
}

TsFile readTs(const QString& path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = QStringLiteral("cannot open");
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    // Only start elements matter. The last context name seen applies to every message after it
    // until the next name element.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = readText(xml);
        } else if (name == QLatin1String("message")) {
            // Reset for each message so that a field from the previous message cannot carry over
            // into one that lacks it.
            message = Message();
            message.context = context;
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = readText(xml);
        } else if (name == QLatin1String("comment")) {
            message.comment = readText(xml);
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (message.numerus) {
                // Each child element is one plural form, read in order until the translation's end
                // tag.
                while (xml.readNext() != QXmlStreamReader::EndElement && !xml.atEnd())
                    if (xml.isStartElement())
                        message.forms << readText(xml);
            } else {
                message.translation = readText(xml);
            }
            // The message is stored when its translation is read, so a source or comment placed
            // after the translation would be lost.
            ts.messages.push_back(message);
        }
    }
    // A parse error keeps the messages read so far but sets error, with its line, which the tests
    // require to be empty.
    if (xml.hasError())
        ts.error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return ts;
}

// %1..%99, %L1 and %n, each as often as it occurs.
QStringList placeholders(const QString& text)
{
    // Matches %1 to %99 with an optional L, and %n. The sorted list is compared whole, so the
    // order may differ between languages but the counts must agree.
    static const QRegularExpression pattern(QStringLiteral("%(L?[1-9][0-9]?|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// The number of accelerator marks ("&F"; "&&" is a plain ampersand).
int accelerators(const QString& text)
{
    // An & counts only when it is not preceded by & and not followed by & or whitespace. "Save &&
    // &Close" therefore counts 1, and "A & B" counts 0.
    static const QRegularExpression pattern(QStringLiteral("(?<!&)&(?![&\\s])"));
    return int(text.count(pattern));
}

// What follows a tab: the shortcut a menu item shows, the same in every language.
QString shortcutPart(const QString& text)
{
    // The result includes the tab itself. Text without a tab yields an empty string, so both texts
    // must either lack a tab or end in the same tail.
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    return tab < 0 ? QString() : text.mid(tab);
}

// The plural forms Qt's translations have for each language of the program.
const std::map<QString, int> kPluralForms = {
    {"en", 2}, {"de", 2}, {"fr", 2}, {"es", 2}, {"pt_BR", 2}, {"it", 2}, {"pl", 3}, {"ru", 3}, {"zh_CN", 1}, {"ja", 1},
};

QString languageOfFile(const QString& fileName)
{
    // Drops the shared file-name prefix and the three characters of ".ts"; for the pt_BR file this
    // gives "pt_BR".
    return fileName.mid(int(qstrlen("kivdezud_"))).chopped(3);
}

// What is wrong with one translation of `source`, empty when nothing is.
QStringList faultsOf(const Message& source, const Message& translated, int pluralForms)
{
    QStringList faults;
    // Any type attribute is a fault by itself, whether unfinished, vanished or obsolete.
    if (!translated.type.isEmpty())
        faults << translated.type;
    // Plural messages are checked form by form, and other messages as a one-element list. The form
    // count must equal the language's entry in kPluralForms, for example 3 for pl.
    const QStringList texts = source.numerus ? translated.forms : QStringList{translated.translation};
    if (source.numerus && texts.size() != pluralForms)
        faults << QStringLiteral("%1 plural forms, not %2").arg(texts.size()).arg(pluralForms);
    // Each form is compared with the single source text, so every plural form must carry the same
    // placeholders, accelerators and shortcut.
    for (const QString& text : texts) {
        if (text.isEmpty())
            faults << QStringLiteral("empty");
        if (placeholders(text) != placeholders(source.source))
            faults << QStringLiteral("placeholders %1 in \"%2\"").arg(placeholders(text).join(' '), text);
        if (accelerators(text) != accelerators(source.source))
            faults << QStringLiteral("accelerators in \"%1\"").arg(text);
        if (shortcutPart(text) != shortcutPart(source.source))
            faults << QStringLiteral("shortcut in \"%1\"").arg(text);
    }
    return faults;
}

TEST(TranslationFiles, EveryLanguageOfTheProgramHasAFile)
{
    // Only the languages listed in kPluralForms are required to have a file. A file for any other
    // language fails the ASSERT in the full-translation test.
    for (const auto& [language, forms] : kPluralForms)
        EXPECT_TRUE(QFile::exists(kFolder + QStringLiteral("/kivdezud_%1.ts").arg(language))) << language.toStdString();
}

// The template is English: its plural texts ("%n file(s)") are the only ones it translates.
TEST(TranslationFiles, TheEnglishTemplateHoldsTheEnglishPluralForms)
{
    const TsFile english = readTs(kFolder + QStringLiteral("/kivdezud_en.ts"));
    ASSERT_TRUE(english.error.isEmpty()) << english.error.toStdString();
    ASSERT_FALSE(english.messages.empty());
    // The template marks its plain texts unfinished. Its plural messages are checked against
    // themselves with 2 forms, so they must be finished, non-empty and keep the source's
    // placeholders.
    for (const Message& message : english.messages) {
        if (message.numerus)
            EXPECT_EQ(faultsOf(message, message, 2), QStringList()) << message.source.toStdString();
        else
            EXPECT_EQ(message.type, "unfinished") << message.source.toStdString();
    }
}

TEST(TranslationFiles, EveryLanguageTranslatesEveryTextOfTheTemplateInFull)
{
    const TsFile english = readTs(kFolder + QStringLiteral("/kivdezud_en.ts"));
    ASSERT_TRUE(english.error.isEmpty()) << english.error.toStdString();
    QHash<QString, Message> template_;
    for (const Message& message : english.messages)
        template_.insert(message.key(), message);

    // Every file that matches the pattern is checked, including any language missing from
    // kPluralForms.
    const QStringList files = QDir(kFolder).entryList({QStringLiteral("kivdezud_*.ts")}, QDir::Files);
    for (const QString& fileName : files) {
        const QString language = languageOfFile(fileName);
        if (language == QLatin1String("en"))
            continue;
        // Adds the file name to every failure reported from here to the end of this iteration.
        SCOPED_TRACE(fileName.toStdString());
        const TsFile ts = readTs(kFolder + QLatin1Char('/') + fileName);
        // An ASSERT failure here ends the whole test, so the files after it go unchecked.
        ASSERT_TRUE(ts.error.isEmpty()) << ts.error.toStdString();
        EXPECT_EQ(ts.language, language);
        ASSERT_TRUE(kPluralForms.count(language)) << "the plural forms of a new language belong in kPluralForms";

        // Faults are gathered into one expectation per file, so a single run lists every problem
        // in that file.
        QStringList faults;
        QSet<QString> seen;
        for (const Message& message : ts.messages) {
            seen.insert(message.key());
            const auto source = template_.constFind(message.key());
            if (source == template_.constEnd()) {
                faults << QStringLiteral("not in the template: ") + message.key();
                continue;
            }
            for (const QString& fault : faultsOf(*source, message, kPluralForms.at(language)))
                faults << message.key() + QStringLiteral(": ") + fault;
        }
        // Template keys that the file never had are reported as missing.
        for (const QString& key : template_.keys())
            if (!seen.contains(key))
                faults << QStringLiteral("missing: ") + key;
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    }
}

} // namespace
