#include "core/intakerules.h"
#include "platform/filenames.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace kdo;

// Every name turns back into its very bytes; valid UTF-8 reads as its text, every other byte
// shows as one replacement character.
TEST(FileNames, BytesSurviveTheTextAndShowAsReplacementCharacters)
{
    const struct {
        QByteArray bytes;
        QString shown;
    } cases[] = {
        {"plain.avi", "plain.avi"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xa5.mp4", QString::fromUtf8("café € 🎥.mp4")},
        {"clip\xff.avi", QString::fromUtf8("clip\xef\xbf\xbd.avi")},
        {"latin1 \xe9t\xe9.mpg", QString::fromUtf8("latin1 \xef\xbf\xbdt\xef\xbf\xbd.mpg")},
        {"cut \xe2\x82", QString::fromUtf8("cut \xef\xbf\xbd\xef\xbf\xbd")},           // a sequence cut short
        {"overlong \xc0\xaf", QString::fromUtf8("overlong \xef\xbf\xbd\xef\xbf\xbd")}, // "/" written long
        {"surrogate \xed\xa0\x80", QString::fromUtf8("surrogate \xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd")},
        {"\x80\xbf", QString::fromUtf8("\xef\xbf\xbd\xef\xbf\xbd")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        const QString name = fileNameFromBytes(c.bytes);
        EXPECT_EQ(fileNameBytes(name), c.bytes);
        EXPECT_EQ(displayFileName(name), c.shown);
    }
}

// A folder with a name that is not UTF-8: the listing and the folder scan take it, the tests of
// existence find it, and opening by the returned path opens that very file.
TEST(FileNames, AFolderListsTestsAndOpensANameThatIsNotUtf8)
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    const QByteArray odd = folder + "/clip\xff.avi";
    const int fd = ::open(odd.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "data", 4), 4);
    ::close(fd);
    QFile plain(dir.filePath("plain.avi"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();

    QStringList names = folderEntryNames(dir.path());
    names.sort();
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(fileNameBytes(names[0]), QByteArray("clip\xff.avi"));
    QStringList files = folderMediaFiles(dir.path());
    files.sort();
    ASSERT_EQ(files.size(), 2) << "a name was passed over";
    EXPECT_EQ(fileNameBytes(files[0]), odd);
    EXPECT_TRUE(fileExists(files[0]));
    EXPECT_FALSE(isFolder(files[0]));
    EXPECT_TRUE(isFolder(dir.path()));
    EXPECT_FALSE(fileExists(dir.filePath("gone.avi")));
    EXPECT_TRUE(folderEntryNames(dir.filePath("gone")).isEmpty());

    const int opened = ::open(fileNameBytes(files[0]).constData(), O_RDONLY);
    ASSERT_GE(opened, 0);
    char buffer[4] = {};
    EXPECT_EQ(::read(opened, buffer, 4), 4);
    ::close(opened);
    EXPECT_EQ(QByteArray(buffer, 4), "data");
}

} // namespace

namespace {

// Folders are made, files renamed and removed by their bytes; what cannot be made says why.
TEST(FileNames, FoldersAreMadeAndFilesMovedByTheirBytes)
{
    QTemporaryDir dir;
    const QString deep = fileNameFromBytes(QFile::encodeName(dir.path()) + "/a\xfe/b\xff/c");
    EXPECT_EQ(makeFolderPath(deep), 0);
    EXPECT_EQ(makeFolderPath(deep + "/"), 0) << "a folder that is there counts as made";
    EXPECT_TRUE(isFolder(deep));
    const QString file = deep + fileNameFromBytes("/x\xe9");
    const int fd = ::open(fileNameBytes(file).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
    EXPECT_EQ(makeFolderPath(file), ENOTDIR);
    EXPECT_EQ(makeFolderPath(file + "/below"), ENOTDIR);
    EXPECT_EQ(fileStatus(file + "/below").error, ENOTDIR);
    EXPECT_EQ(fileStatus(deep + "/none").error, ENOENT);
    EXPECT_TRUE(renameFile(file, file + ".moved"));
    EXPECT_FALSE(fileExists(file));
    EXPECT_TRUE(removeFile(file + ".moved"));
    EXPECT_FALSE(removeFile(file + ".moved"));
    EXPECT_FALSE(removeFile(deep)) << "a folder is no file";
    EXPECT_EQ(systemErrorText(EACCES), "permission denied");
}

} // namespace
