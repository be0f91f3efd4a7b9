#include "core/intakerules.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace kdo;

// The MIME types the desktop entry offers the program for, each under its canonical name.
QSet<QString> desktopEntryMimeTypes()
{
    QFile entry(QStringLiteral(KDO_DESKTOP_ENTRY));
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QMimeDatabase mime;
    QSet<QString> types;
    for (const QString& line : QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("MimeType=")))
            for (const QString& name : line.mid(9).split(QLatin1Char(';'), Qt::SkipEmptyParts))
                types << mime.mimeTypeForName(name).name();
    return types;
}

// Every extension either intake road takes: the patterns of "All Support Format" and the folder scan's.
QStringList intakeExtensions()
{
    static const QRegularExpression patterns(QStringLiteral("\\*(\\.\\w+)"));
    QStringList extensions = folderMediaExtensions();
    auto it = patterns.globalMatch(openDialogFilters().first());
    while (it.hasNext())
        extensions << it.next().captured(1);
    extensions.removeDuplicates();
    return extensions;
}

// "Open with…" offers the program for each kind of file the intake takes, so a kind added to the
// intake without its MIME type in the desktop entry fails here. Playlists (.asx, .ram) and the
// untyped VCD .dat are not media a file manager would hand over.
TEST(IntakeRules, TheDesktopEntryNamesTheMimeTypeOfEveryExtensionTheIntakeTakes)
{
    const QSet<QString> offered = desktopEntryMimeTypes();
    ASSERT_FALSE(offered.isEmpty()) << KDO_DESKTOP_ENTRY;
    const QMimeDatabase mime;
    const QStringList notMedia = {".asx", ".ram", ".dat"};
    for (const QString& extension : intakeExtensions()) {
        if (notMedia.contains(extension))
            continue;
        QStringList candidates;
        for (const QMimeType& type : mime.mimeTypesForFileName(QLatin1String("clip") + extension))
            candidates << type.name();
        // A name the system's MIME database knows no type for (.weba, on some systems) is never
        // handed over by its type.
        if (candidates.isEmpty())
            continue;
        const bool named = std::any_of(candidates.begin(), candidates.end(),
                                       [&](const QString& type) { return offered.contains(type); });
        EXPECT_TRUE(named) << extension.toStdString() << " is " << candidates.join(", ").toStdString();
    }
}

// The patterns of a Qt name filter: the blank-separated list in its last parentheses.
QStringList patternsOf(const QString& filter)
{
    const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
    return filter.mid(open + 1).chopped(1).split(QLatin1Char(' '));
}

TEST(IntakeRules, TodaysKindsAreTakenFromFoldersAndOfferedByTheDialogUnderOneEntryEach)
{
    const QStringList filters = openDialogFilters();
    for (const char* extension : {".mov", ".mkv", ".webm", ".ts", ".mts", ".m2ts", ".ogv", ".mp3", ".m4a", ".aac",
                                  ".wav", ".flac", ".ogg", ".opus", ".wma", ".oga", ".weba", ".mka"}) {
        const QString pattern = QLatin1Char('*') + QLatin1String(extension);
        EXPECT_TRUE(isFolderMediaExtension(extension)) << extension;
        EXPECT_TRUE(patternsOf(filters.first()).contains(pattern)) << extension;
        const auto entries = std::count_if(filters.begin() + 1, filters.end() - 1,
                                           [&](const QString& f) { return patternsOf(f).contains(pattern); });
        EXPECT_EQ(entries, 1) << extension;
    }
    for (const char* extension : {".dat", ".ram", ".txt", ".tsx", ".mkv~", ""})
        EXPECT_FALSE(isFolderMediaExtension(extension)) << extension;
}

// A folder is taken in the order a person reads its names, whatever order the file system keeps.
TEST(IntakeRules, AFolderIsTakenByNameWithNumbersInTheirOrder)
{
    QTemporaryDir dir;
    const QStringList sorted{"Clip 1.avi",
                             "clip 2.mp4",
                             "clip 9.avi",
                             "clip 10.avi",
                             "clip 10b.avi",
                             "clip 11.avi",
                             "clip 100.avi",
                             "episode01.mkv",
                             "Episode2.mkv",
                             "episode10.mkv",
                             "take 3 part 2.mov.mp4",
                             "take 3 part 10.mp4"};
    QStringList created = sorted;
    std::reverse(created.begin(), created.end());
    std::rotate(created.begin(), created.begin() + 5, created.end());
    for (const QString& name : created) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QStringList taken;
    for (const QString& path : folderMediaFiles(dir.path()))
        taken << QFileInfo(path).fileName();
    EXPECT_EQ(taken, sorted);

    // Names that read alike still come in a fixed order.
    QStringList alike{"b1.avi", "B1.avi", "a01.avi", "a1.avi"};
    sortByName(alike);
    EXPECT_EQ(alike, (QStringList{"a01.avi", "a1.avi", "B1.avi", "b1.avi"}));
}

} // namespace
