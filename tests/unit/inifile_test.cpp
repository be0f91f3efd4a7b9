/*
 * Checks IniFile and IniDocument against settings files built byte by byte in a fresh temporary
 * folder. Most tests write raw text through the fixture's withText, construct an IniFile on that
 * path, then compare reads with expected values and, after writes, the file's exact bytes with
 * expected text. Tests that bend the process with a file-size limit and an ignored signal restore
 * both before their checks. The caching test counts the bytes the whole process has read, from
 * /proc/self/io, so reads of the file are measured rather than assumed.
 */
#include "settings/inidocument.h"
#include "settings/inifile.h"
#include "support/fifoguard.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

using kdo::IniDocument;
using kdo::IniFile;
using kdo::IniWriteError;

// Yields an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// On failure the ASSERT macros return only from this void helper; the calling test goes on and
// then fails on its own checks.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Bytes this process has read from files so far.
qint64 bytesReadByProcess()
{
    // Returns -1 when the file is missing or has no rchar line; the caller asserts a non-negative
    // start.
    QFile io("/proc/self/io");
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    // For the line "rchar: 5120", mid(6) gives " 5120", which trims to 5120.
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

// Sets the file's modification time an hour back, as for a file stored by an earlier run.
void makeOld(const QString& path)
{
    // setFileTime needs an open file, hence the read-write open; without Truncate the content is
    // untouched.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
}

// "[Big]" with `keys` keys k0=0, k1=1, ...
QByteArray manyKeys(int keys)
{
    // For example, manyKeys(2) gives "[Big]\nk0=0\nk1=1\n".
    QByteArray text = "[Big]\n";
    for (int i = 0; i < keys; ++i)
        text += "k" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\n";
    return text;
}

class IniFileTest : public ::testing::Test {
protected:
    // dir must stay declared before path: members are initialised in declaration order, and path's
    // initialiser calls dir.filePath.
    QTemporaryDir dir;
    QString path = dir.filePath("roradurezadadez.ini");

    // Each call overwrites the file, so a test may call it again; the IniFile is built only once
    // the bytes are on disk.
    IniFile withText(const QByteArray& text)
    {
        writeBytes(path, text);
        return IniFile(path);
    }
};

struct IntegerCase {
    const char* stored;
    int defaultValue;
    int expected;
};

class IniIntegerTest : public IniFileTest, public ::testing::WithParamInterface<IntegerCase> {};

TEST_P(IniIntegerTest, ReadsDecimalAndHexAndFallsBackToTheDefault)
{
    const IntegerCase& c = GetParam();
    IniFile ini = withText(QByteArray("[RM]\nFormat=") + c.stored + "\n");
    EXPECT_EQ(ini.readInteger("RM", "Format", c.defaultValue), c.expected) << "stored '" << c.stored << "'";
}

// A 0x, 0X or $ prefix reads hex, and a 32-bit pattern wraps to its signed value, so 0xFFFFFFFF
// reads -1; anything wider than 32 bits or beyond int, trailing text, inner blanks, quotes, a bare
// prefix or a signed hex value gives the default. The smallest int is written -2147483647 - 1
// because the literal 2147483648 is not an int.
INSTANTIATE_TEST_SUITE_P(
    Table, IniIntegerTest,
    ::testing::Values(IntegerCase{"7", 20, 7}, IntegerCase{"-1", 20, -1},
                      IntegerCase{"  42  ", 20, 42}, // values are trimmed
                      IntegerCase{"0x10", 20, 16}, IntegerCase{"$10", 20, 16}, IntegerCase{"0X1f", 20, 31},
                      IntegerCase{"0xFFFFFFFF", 20, -1}, IntegerCase{"0x100000000", 20, 20}, // wider than 32 bits
                      IntegerCase{"2147483647", 0, 2147483647}, IntegerCase{"-2147483648", 0, -2147483647 - 1},
                      IntegerCase{"2147483648", 20, 20}, IntegerCase{"abc", 20, 20}, IntegerCase{"12abc", 20, 20},
                      IntegerCase{"1 2", 20, 20}, IntegerCase{"\"5\"", 20, 20}, IntegerCase{"", 20, 20},
                      IntegerCase{"0x", 20, 20}, IntegerCase{"$", 20, 20}, IntegerCase{"-", 20, 20},
                      IntegerCase{"-0x10", 20, 20}, IntegerCase{"0xG1", 20, 20}));

TEST_F(IniFileTest, BooleansAreIntegersOtherThanZero)
{
    // Only integers count: d=yes is no integer, so readBool returns whichever default it is given,
    // and e=0x0 is a zero written in hex.
    IniFile ini = withText("[Video]\na=2\nb=0\nc=-1\nd=yes\ne=0x0\n");
    EXPECT_TRUE(ini.readBool("Video", "a", false));
    EXPECT_FALSE(ini.readBool("Video", "b", true));
    EXPECT_TRUE(ini.readBool("Video", "c", false));
    EXPECT_TRUE(ini.readBool("Video", "d", true));
    EXPECT_FALSE(ini.readBool("Video", "d", false));
    EXPECT_FALSE(ini.readBool("Video", "e", true));
    EXPECT_TRUE(ini.readBool("Video", "missing", true));
}

TEST_F(IniFileTest, NamesMatchWithoutRegardToCase)
{
    IniFile ini = withText("[video]\nOUTFORMAT=5\n");
    EXPECT_EQ(ini.readInteger("Video", "OutFormat", 0), 5);
    ini.writeInteger("VIDEO", "outformat", 6);
    // Section header and key keep their stored case; only the value changes.
    EXPECT_EQ(readBytes(path), "[video]\nOUTFORMAT=6\n"); // the existing spelling is kept
}

TEST_F(IniFileTest, MissingFileSectionOrKeyYieldsTheDefault)
{
    IniFile missing(dir.filePath("none.ini"));
    EXPECT_EQ(missing.readInteger("Video", "width", 320), 320);
    EXPECT_EQ(missing.readString("Video", "output", "d"), "d");
    IniFile ini = withText("[Video]\nwidth=400\n");
    EXPECT_EQ(ini.readInteger("Audio", "width", 1), 1);
    EXPECT_EQ(ini.readInteger("Video", "height", 240), 240);
    EXPECT_FALSE(QFile::exists(dir.filePath("none.ini"))); // reading creates nothing
}

TEST_F(IniFileTest, StringsKeepInnerBlanksAndQuotesAndReadBackAtMost2047Characters)
{
    IniFile ini(path);
    // 2047 characters survive whole, the 3000-character value reads back as its first 2047, and
    // the quoted value loses its outer blanks while inner quotes and backslashes stay.
    const QString exact(2047, QChar('a'));
    ini.writeString("S", "exact", exact);
    ini.writeString("S", "long", QString(3000, QChar('b')));
    ini.writeString("S", "quoted", "  \"C:\\My Video\" 'x'  ");
    EXPECT_EQ(ini.readString("S", "exact", ""), exact);
    EXPECT_EQ(ini.readString("S", "long", ""), QString(2047, QChar('b')));
    EXPECT_EQ(ini.readString("S", "quoted", ""), "\"C:\\My Video\" 'x'");
}

TEST_F(IniFileTest, WritesCreateFolderFileSectionAndKeyAndKeepEveryOtherKey)
{
    const QString nested = dir.filePath("config/sub/roradurezadadez.ini");
    IniFile ini(nested);
    ini.writeInteger("AVI", "VC", 2);
    ini.writeString("AVI", "VCStr", "DivX Pro");
    ini.writeBool("Video", "Boriginal", false);
    ini.writeInteger("AVI", "VC", -1);
    // Sections keep the order they were first written in, a blank line separates them, a rewritten
    // key stays in place and false is stored as 0.
    EXPECT_EQ(readBytes(nested), "[AVI]\nVC=-1\nVCStr=DivX Pro\n\n[Video]\nBoriginal=0\n");
}

TEST_F(IniFileTest, AValueWithLineBreaksCannotAddKeys)
{
    IniFile ini(path);
    ini.writeString("zororarerud", "openfiles", "/tmp/a\n[Video]\r\nOutFormat=9");
    // Each line-break character becomes one blank, so "\r\n" gives two, and no [Video] section
    // comes into being.
    EXPECT_EQ(ini.readString("zororarerud", "openfiles", ""), "/tmp/a [Video]  OutFormat=9");
    EXPECT_EQ(ini.readInteger("Video", "OutFormat", 0), 0);
}

TEST_F(IniFileTest, BadFileReadsDefaultsAndTheNextWriteKeepsEveryReadableKey)
{
    QByteArray bad = QByteArray("\x00\x01", 2)
                   + "\xff\xfe garbage\n"
                     "width=1\n" // before any section
                     "[Video]\n"
                     "width=400\n"
                     "  Height = 300  \n"
                     "broken line\n"
                     "=5\n"
                     "WIDTH=999\n"    // a repeated key keeps its first value
                     "bin=\x80\x81\n" // not UTF-8
                     "[\xff\xfe]\n"   // unreadable header: its keys are dropped
                     "lost=1\n"
                     "[VIDEO]\n" // a repeated section continues the first
                     "output=/home/u/My Video\n"
                     "[Open\n"
                     "[RM]\r\n"
                     "Format=0x10\r\n";
    // A 100000-byte line and trailing NULs follow the last key; neither stops Format from reading
    // nor survives the rewrite.
    bad += QByteArray(100000, 'z') + "\n" + QByteArray("\x00\x00\x00", 3);
    IniFile ini = withText(bad);
    EXPECT_EQ(ini.readInteger("Video", "width", 0), 400);
    EXPECT_EQ(ini.readInteger("Video", "height", 0), 300);
    EXPECT_EQ(ini.readInteger("Video", "bin", 7), 7);
    EXPECT_EQ(ini.readInteger("Video", "lost", 7), 7);
    EXPECT_EQ(ini.readString("Video", "output", ""), "/home/u/My Video");
    EXPECT_EQ(ini.readInteger("RM", "Format", 20), 16);

    ini.writeInteger("MP1", "AB", 4);
    // The rewrite drops every unreadable line, trims Height's blanks, merges [VIDEO] into the
    // first [Video], strips the carriage returns of [RM], keeps 0x10 as written and appends the
    // new section last.
    EXPECT_EQ(readBytes(path), "[Video]\nwidth=400\nHeight=300\noutput=/home/u/My Video\n\n"
                               "[RM]\nFormat=0x10\n\n[MP1]\nAB=4\n");
}

TEST_F(IniFileTest, RefusedWriteRaisesTheFileNameAndChangesNothing)
{
    // A folder standing where the file should be: it cannot be read as a file, so it is never
    // replaced.
    ASSERT_TRUE(QDir(dir.path()).mkdir("roradurezadadez.ini"));
    IniFile ini(path);
    EXPECT_EQ(ini.readInteger("Video", "width", 320), 320);
    try {
        ini.writeInteger("Video", "width", 1);
        FAIL() << "no error raised";
    } catch (const IniWriteError& e) {
        // The message carries the whole path the IniFile was given.
        EXPECT_EQ(QString::fromStdString(e.what()), "Unable to write to " + path);
    }
    EXPECT_TRUE(QFileInfo(path).isDir());

    // A settings folder that cannot be made: a file stands where it should be.
    writeBytes(dir.filePath("config"), "not a folder");
    // The write would have to create the folder config, but a file holds that name, so the write
    // fails and that file keeps its bytes.
    IniFile inFile(dir.filePath("config/roradurezadadez.ini"));
    EXPECT_THROW(inFile.writeInteger("Video", "width", 1), IniWriteError);
    EXPECT_EQ(readBytes(dir.filePath("config")), "not a folder");
}

TEST_F(IniFileTest, InterruptedWriteLeavesTheOldFileWholeAndNoPartialFile)
{
    const QByteArray before("[Video]\nwidth=400\n");
    IniFile ini = withText(before);

    // The file-size limit stops the write part-way through, as a full disk would.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Past the file-size limit the kernel sends SIGXFSZ, which ends the process by default;
    // ignored, the write fails with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // 64 bytes hold the 18-byte old text but not a 500-character value, so the new text cannot be
    // written whole.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool raised = false;
    try {
        ini.writeString("Video", "output", QString(500, QChar('x')));
    } catch (const IniWriteError&) {
        raised = true;
    }
    // Both are put back before the checks, so the rest of the run writes without the 64-byte
    // limit.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(raised);
    EXPECT_EQ(readBytes(path), before);
    // Hidden files are listed too, so a half-written temporary file left beside the settings file
    // would show here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"roradurezadadez.ini"});
}

TEST_F(IniFileTest, ANamedPipeIsNeverOpenedAndReadsAsUnreadable)
{
    // Opening a FIFO for reading blocks until a writer appears, so a read that opened it would
    // hang the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    IniFile ini(path);
    kdo::test::FifoGuard guard(path);
    EXPECT_EQ(ini.readInteger("Video", "width", 320), 320);
    EXPECT_EQ(ini.unreadable(), IniFile::Unreadable::NotARegularFile);
    EXPECT_THROW(ini.writeInteger("Video", "width", 1), IniWriteError);
    // The failure message takes a true result from release() as a sign the pipe was opened.
    EXPECT_FALSE(guard.release()) << "the named pipe was opened";
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode)) << "the pipe was replaced";
}

TEST_F(IniFileTest, AFileLargerThanTheLimitIsUnreadableAndLeftAsItIs)
{
    QByteArray text = "[Video]\nwidth=400\n[Pad]\npad=";
    // The padding fills the file to exactly kMaxFileSize: text.size() bytes, then kMaxFileSize -
    // text.size() - 1 x's, then a newline.
    text += QByteArray(IniFile::kMaxFileSize - text.size() - 1, 'x') + "\n";
    IniFile ini = withText(text);
    ASSERT_EQ(QFileInfo(path).size(), IniFile::kMaxFileSize);
    EXPECT_EQ(ini.readInteger("Video", "width", 320), 400) << "a file at the limit is read";
    EXPECT_FALSE(ini.unreadable());

    // One more byte makes kMaxFileSize + 1; the same IniFile sees the change, falls back to
    // defaults and refuses to write.
    writeBytes(path, text + "\n");
    EXPECT_EQ(ini.readInteger("Video", "width", 320), 320);
    EXPECT_EQ(ini.unreadable(), IniFile::Unreadable::TooLarge);
    EXPECT_THROW(ini.writeInteger("Video", "width", 1), IniWriteError);
    EXPECT_EQ(QFileInfo(path).size(), IniFile::kMaxFileSize + 1);
}

struct MarkCase {
    const char* name;
    QByteArray stored;
    const char* section;
    const char* key;
};

// gtest calls this to print a parameter, so a failing case shows its name rather than its raw
// bytes.
void PrintTo(const MarkCase& c, std::ostream* os)
{
    *os << c.name;
}

class IniByteOrderMarkTest : public IniFileTest, public ::testing::WithParamInterface<MarkCase> {};

// A key must keep its name when the file is written for another key.
TEST_P(IniByteOrderMarkTest, ReadingAndWritingAgreeOnTheName)
{
    const MarkCase& c = GetParam();
    IniFile ini = withText(c.stored);
    // Three reads: from the first parse, from the object's state after its own write, and from a
    // fresh IniFile parsing the rewritten bytes.
    EXPECT_EQ(ini.readInteger(c.section, c.key, 0), 7) << "before a write";
    ini.writeInteger("Other", "x", 1);
    EXPECT_EQ(ini.readInteger(c.section, c.key, 0), 7) << "after a write: " << readBytes(path).toStdString();
    EXPECT_EQ(IniFile(path).readInteger(c.section, c.key, 0), 7) << "read afresh";
}

// In the last case the mark stays part of the name, so the key is asked for with the mark in
// place.
INSTANTIATE_TEST_SUITE_P(
    Table, IniByteOrderMarkTest,
    ::testing::Values(MarkCase{"AtTheStartOfTheFile", "\xEF\xBB\xBF[Video]\nwidth=7\n", "Video", "width"},
                      MarkCase{"AtTheStartOfALine", "[Video]\n\xEF\xBB\xBFwidth=7\n", "Video", "width"},
                      MarkCase{"AfterACarriageReturn", "[Video]\n\r\xEF\xBB\xBFwidth=7\n", "Video", "width"},
                      MarkCase{"AfterABlank", "[Video]\n \xEF\xBB\xBFwidth=7\n", "Video", "width"},
                      MarkCase{"Twice", "[Video]\n\xEF\xBB\xBF\xEF\xBB\xBFwidth=7\n", "Video", "width"},
                      MarkCase{"BeforeAHeader", "[A]\n\r\xEF\xBB\xBF[Video]\nwidth=7\n", "Video", "width"},
                      MarkCase{"InsideTheName",
                               "[Video]\nwi\xEF\xBB\xBF"
                               "dth=7\n",
                               "Video", "wi\uFEFFdth"}));

// Every key read in a large file costs a look-up, not a read of the file: the file is read again
// only when it changed.
TEST_F(IniFileTest, TheFileIsReadOncePerChangeNotOncePerKey)
{
    const QByteArray text = manyKeys(4000);
    IniFile ini = withText(text);
    // An hour-old time keeps the stored file's time apart from the writes the test makes now.
    makeOld(path);

    const qint64 before = bytesReadByProcess();
    ASSERT_GE(before, 0);
    // Section and key differ in case from "[Big]" and "k", so every look-up also exercises
    // case-blind matching.
    for (int i = 0; i < 4000; i += 10)
        ASSERT_EQ(ini.readInteger("BIG", "K" + QString::number(i), -1), i);
    ini.writeInteger("Video", "width", 400); // its own write is not read back
    for (int i = 0; i < 4000; i += 10)
        ASSERT_EQ(ini.readString("big", "k" + QString::number(i), ""), QString::number(i));
    EXPECT_EQ(ini.readInteger("Video", "width", 0), 400);
    // One read of the file plus slack stays under twice its size; rereading it for each of the 800
    // look-ups would exceed that many times over.
    EXPECT_LT(bytesReadByProcess() - before, 2 * text.size());

    // A change by another writer is seen at the next read, even within the resolution of the
    // file's times and at the same size.
    IniFile(path).writeInteger("Video", "width", 500);
    EXPECT_EQ(ini.readInteger("Video", "width", 0), 500);
    // The texts written here have the same length and follow each other within moments, so only
    // their content tells them apart.
    writeBytes(path, "[Video]\nwidth=600\n");
    EXPECT_EQ(ini.readInteger("Video", "width", 0), 600);
    writeBytes(path, "[Video]\nwidth=700\n");
    EXPECT_EQ(ini.readInteger("Video", "width", 0), 700);
}

// Many keys in one section, repeated later under other letter cases: the first of equal keys wins.
// The time of a parse of half a million keys is measured by bench/settings-bench.sh.
TEST(IniDocumentTest, ManyKeysInOneSectionKeepTheFirstOfEqualKeys)
{
    // K0=repeated still lies in [Big], and [big] reopens that section; both repeats lose to the
    // first k0 and k1.
    const IniDocument doc = IniDocument::parse(manyKeys(5000) + "K0=repeated\n[big]\nk1=again\n");
    EXPECT_EQ(doc.value("Big", "k0"), "0");
    EXPECT_EQ(doc.value("BIG", "K4999"), "4999");
    EXPECT_EQ(doc.value("big", "k1"), "1");
    // Keys run from k0 to k4999, so k5000 is absent and its value tests false.
    EXPECT_FALSE(doc.value("Big", "k5000"));
}

} // namespace
