/*
 * Checks parseCommandLine, which turns the arguments and a working folder into a CommandLine
 * holding an action, its exit code, a text to print and absolute paths. It also checks
 * dataFolderFor, which picks the data folder for an executable's folder.
 */
#include "platform/commandline.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// Readable failures for texts and lists of them.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using namespace kdo;

// Puts the program name first, as a real argument list has it, and fixes the working folder so
// relative arguments resolve to known paths.
CommandLine parse(const QStringList& arguments)
{
    return parseCommandLine(QStringList{"kivdezud"} + arguments, "/home/u/work");
}

TEST(CommandLine, HelpAndVersionPrintAndEndWithZero)
{
    for (const char* option : {"--help", "-h"}) {
        // The file given beside the option is dropped: help wins and no paths are kept.
        const CommandLine line = parse({option, "clip.avi"});
        EXPECT_EQ(line.action, CommandLine::Action::ShowHelp) << option;
        EXPECT_EQ(line.exitCode(), 0);
        EXPECT_TRUE(line.text.startsWith("Usage: kivdezud [options] [files...]\n")) << line.text.toStdString();
        EXPECT_TRUE(line.text.contains("--version"));
        EXPECT_TRUE(line.paths.isEmpty());
    }
    for (const char* option : {"--version", "-v"}) {
        const CommandLine line = parse({option});
        EXPECT_EQ(line.action, CommandLine::Action::ShowVersion) << option;
        EXPECT_EQ(line.exitCode(), 0);
        EXPECT_EQ(line.text, "kivdezud 1.0\n");
    }
}

TEST(CommandLine, AnUnknownOptionIsRefusedWithTheUsageAndExitTwo)
{
    // The option comes after a file yet still refuses the whole line; the text is the message, a
    // blank line, then the usage.
    const CommandLine line = parse({"clip.avi", "--frobnicate"});
    EXPECT_EQ(line.action, CommandLine::Action::Refuse);
    EXPECT_EQ(line.exitCode(), 2);
    EXPECT_TRUE(line.text.contains("Unknown option 'frobnicate'")) << line.text.toStdString();
    EXPECT_TRUE(line.text.contains("\n\nUsage: kivdezud [options] [files...]\n"));
    EXPECT_TRUE(line.paths.isEmpty());
}

TEST(CommandLine, PathsAndFileUrlsBecomeAbsolutePathsInTheGivenOrder)
{
    // "../up/./c.flv" resolves against /home/u/work to /home/u/up/c.flv. The %20 in a file URL
    // decodes to a space, and the localhost host drops out. After "--", a name with a leading dash
    // is read as a file, and "--" itself yields no path.
    const CommandLine line = parse({"b clip.avi", "/media/films", "file:///media/a%20b.mp4", "../up/./c.flv",
                                    "file://localhost/srv/d.vob", "--", "-dash.avi"});
    EXPECT_EQ(line.action, CommandLine::Action::Run);
    EXPECT_EQ(line.paths, (QStringList{"/home/u/work/b clip.avi", "/media/films", "/media/a b.mp4", "/home/u/up/c.flv",
                                       "/srv/d.vob", "/home/u/work/-dash.avi"}));
    EXPECT_TRUE(line.text.isEmpty());
}

TEST(CommandLine, UrlsOfOtherSchemesAreSkippedWithAWarning)
{
    // The https URL gives no path, yet the action stays Run and the text names the skipped URL.
    const CommandLine line = parse({"https://example.org/clip.mp4", "clip.avi"});
    EXPECT_EQ(line.action, CommandLine::Action::Run);
    EXPECT_EQ(line.paths, QStringList{"/home/u/work/clip.avi"});
    EXPECT_TRUE(line.text.contains("https://example.org/clip.mp4")) << line.text.toStdString();
}

// An installed program's data lies in <prefix>/share/kivdezud; a build tree keeps it beside the
// executable; with neither the executable's folder is all there is.
TEST(DataFolder, IsFoundBesideTheExecutableOrUnderItsPrefix)
{
    QTemporaryDir tree;
    const QString build = tree.filePath("build/bin");
    const QString prefix = tree.filePath("opt/kdo");
    ASSERT_TRUE(QDir().mkpath(build));
    ASSERT_TRUE(QDir().mkpath(prefix + "/bin"));
    ASSERT_TRUE(QDir().mkpath(prefix + "/share/kivdezud"));
    // The file vi3duz.dll is put directly in build and under prefix/share/kivdezud, but not in
    // prefix/bin.
    for (const QString& skin : {build + "/vi3duz.dll", prefix + "/share/kivdezud/vi3duz.dll"}) {
        QFile file(skin);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(dataFolderFor(build), build);
    EXPECT_EQ(dataFolderFor(prefix + "/bin"), prefix + "/share/kivdezud");
    // A folder that was never created and holds no such file is its own data folder.
    EXPECT_EQ(dataFolderFor(tree.filePath("elsewhere")), tree.filePath("elsewhere"));
}

} // namespace
