// The documents (README, manual pages, AppStream text, help page, the scaling recipes) against the
// one format table and the folder scan's extensions: a format added to the table, or a list in a
// document that falls behind it, fails here.

#include "core/intakerules.h"
#include "settings/outputformats.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace kdo;

QString sourceFile(const char* relative)
{
    QFile file(QStringLiteral(KDO_SOURCE_DIR "/") + QLatin1String(relative));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The document's words as a reader sees them: troff fonts and escapes, HTML tags, Markdown code
// marks and line breaks taken out.
QString plainText(QString text)
{
    text.replace(QRegularExpression(QStringLiteral("\\\\f[BIRP]")), QString());
    text.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    text.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QString());
    text.remove(QLatin1Char('`'));
    return text.simplified();
}

// How the documents name each format of the table, by the batch command's name of the format.
const std::map<QString, QStringList>& documentTitles()
{
    static const std::map<QString, QStringList> titles = {
        {"avi", {"AVI"}},
        {"mpeg1", {"MPEG-1"}},
        {"mpeg2", {"MPEG-2"}},
        {"mp4", {"MPEG-4"}},
        {"3gp", {"3GP"}},
        {"wmv", {"WMV"}},
        {"rm", {"RealMedia"}},
        {"flv", {"FLV"}},
        {"m4a", {"M4A"}},
        {"mp3", {"MP3"}},
        {"wma", {"WMA"}},
        {"wav", {"WAV"}},
        {"hevc", {"H.265/HEVC MP4", "H.265 MP4"}},
        {"mkv", {"Matroska"}},
        {"webm", {"WebM"}},
        {"flac", {"FLAC"}},
        {"opus", {"Opus"}},
    };
    return titles;
}

QStringList tableNames()
{
    QStringList names;
    for (int format = 0; format < kOutputFormatCount; ++format)
        names << QLatin1String(outputFormatInfo(format)->name);
    return names;
}

// The formats named by the list that begins at `start`: titles separated by commas, "and" or "or",
// each perhaps followed by a remark in brackets ("FLV (video) or M4A"); the list ends at the first
// word that names no format. A title named twice is kept twice.
QStringList formatsListedFrom(const QString& text, qsizetype start)
{
    static const QRegularExpression separator(QStringLiteral("\\G(?:\\s*,\\s*|\\s+)(?:(?:and|or)\\s+)?"));
    static const QRegularExpression remark(QStringLiteral("\\G\\s*\\([a-z ]+\\)"));
    QStringList listed;
    qsizetype at = start;
    while (true) {
        QString found;
        qsizetype longest = 0;
        for (const auto& [name, titles] : documentTitles())
            for (const QString& title : titles)
                if (title.size() > longest && QStringView(text).mid(at).startsWith(title)) {
                    found = name;
                    longest = title.size();
                }
        if (found.isEmpty())
            return listed;
        listed << found;
        at += longest;
        if (const QRegularExpressionMatch m = remark.match(text, at); m.hasMatch())
            at = m.capturedEnd();
        const QRegularExpressionMatch m = separator.match(text, at);
        if (!m.hasMatch())
            return listed;
        at = m.capturedEnd();
    }
}

// Every document that tells what the program writes, and the first words of its list.
struct FormatListDocument {
    const char* path;
    const char* listStart;
};

constexpr FormatListDocument kFormatListDocuments[] = {
    {"README.md", "AVI, MPEG-1"},
    {"data/desktop/kivdezud.1", "AVI, MPEG-1"},
    {"data/desktop/org.example.kivdezud.metainfo.xml", "AVI, MPEG-1"},
    {"data/help/ruriruvorod.html", "AVI, MPEG-1"},
    {"docs/scaling.md", "AVI, MPEG-1"},
};

TEST(Documents, TheTitlesCoverTheFormatTable)
{
    QStringList titled;
    for (const auto& entry : documentTitles())
        titled << entry.first;
    QStringList names = tableNames();
    names.sort();
    titled.sort();
    EXPECT_EQ(titled, names) << "a format of the table has no title that the documents use";
}

TEST(Documents, EveryDocumentListsEachFormatOfTheTableOnce)
{
    QStringList names = tableNames();
    names.sort();
    for (const FormatListDocument& document : kFormatListDocuments) {
        const QString text = plainText(sourceFile(document.path));
        ASSERT_FALSE(text.isEmpty()) << document.path;
        const qsizetype start = text.indexOf(QLatin1String(document.listStart));
        ASSERT_GE(start, 0) << document.path << " has no list of the formats";
        QStringList listed = formatsListedFrom(text, start);
        listed.sort();
        EXPECT_EQ(listed.join(QLatin1Char(' ')).toStdString(), names.join(QLatin1Char(' ')).toStdString())
            << document.path;
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\btwelve\\b[^.]{0,40}\\bformats?\\b"),
                                                      QRegularExpression::CaseInsensitiveOption)))
            << document.path << " still counts twelve formats";
    }
}

// The batch command's names of the formats, in the table's order, which is what --format's number
// counts.
struct NameListDocument {
    const char* path;
    const char* pattern; // its first group holds the names
};

constexpr NameListDocument kNameListDocuments[] = {
    {"README.md", R"(--format NAME\|INDEX \(([^)]*), or the number in that order\))"},
    {"data/desktop/kivdezud-batch.1", R"(The output format: (.*), or its number from 0 in that order)"},
    {"docs/scaling.md", R"(FORMAT=\w+ +# ([a-z0-9, ]+))"},
};

TEST(Documents, TheBatchCommandsFormatNamesAreTheTablesInItsOrder)
{
    for (const NameListDocument& document : kNameListDocuments) {
        const QString text = plainText(sourceFile(document.path));
        ASSERT_FALSE(text.isEmpty()) << document.path;
        const QRegularExpressionMatch m = QRegularExpression(QLatin1String(document.pattern)).match(text);
        ASSERT_TRUE(m.hasMatch()) << document.path << " has no list of --format's names";
        // A remark in brackets names the format in words ("hevc (H.265 MP4)").
        QStringList listed = m.captured(1)
                                 .remove(QRegularExpression(QStringLiteral("\\([^)]*\\)")))
                                 .split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts);
        listed.removeAll(QStringLiteral("or"));
        listed.removeAll(QStringLiteral("and"));
        EXPECT_EQ(listed.join(QLatin1Char(' ')).toStdString(), tableNames().join(QLatin1Char(' ')).toStdString())
            << document.path;
    }
}

// The folder scan's extensions, sorted and in one line, as a failure shows them.
std::string folderScanExtensions()
{
    QStringList extensions = folderMediaExtensions();
    extensions.sort();
    return extensions.join(QLatin1Char(' ')).toStdString();
}

std::string sortedText(const QSet<QString>& extensions)
{
    QStringList sorted(extensions.begin(), extensions.end());
    sorted.sort();
    return sorted.join(QLatin1Char(' ')).toStdString();
}

TEST(Documents, TheHelpPageListsWhatTheFolderScanTakes)
{
    const QString text = plainText(sourceFile("data/help/ruriruvorod.html"));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("files ending in (.*?)\\.\\s+[A-Z]"))
                                          .match(text);
    ASSERT_TRUE(m.hasMatch()) << "the help page does not list the folder scan's extensions";
    QSet<QString> listed;
    for (const QRegularExpressionMatch& extension :
         QRegularExpression(QStringLiteral("\\.\\w+")).globalMatch(m.captured(1)))
        listed << extension.captured(0);
    EXPECT_EQ(sortedText(listed), folderScanExtensions());
}

// A `find` of the recipes that names extensions itself names exactly the folder scan's.
TEST(Documents, TheRecipesFindWhatTheFolderScanTakes)
{
    const QString text = sourceFile("docs/scaling.md");
    ASSERT_FALSE(text.isEmpty());
    for (const QRegularExpressionMatch& block :
         QRegularExpression(QStringLiteral("```sh\\n(.*?)```"), QRegularExpression::DotMatchesEverythingOption)
             .globalMatch(text)) {
        if (!block.captured(1).contains(QLatin1String("find ")))
            continue;
        QSet<QString> named;
        for (const QRegularExpressionMatch& pattern :
             QRegularExpression(QStringLiteral("-iname '\\*(\\.\\w+)'")).globalMatch(block.captured(1)))
            named << pattern.captured(1);
        if (!named.isEmpty()) {
            EXPECT_EQ(sortedText(named), folderScanExtensions()) << block.captured(1).toStdString();
        }
    }
}

} // namespace
