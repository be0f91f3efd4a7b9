// The job list moves once from the versioned data folder to the versionless one, never lost; the
// temporary folder has no version either.
#include "platform/joblistmove.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace kdo;

// Each test gets its own temporary data folder; oldFolder and newFolder are the versioned and
// versionless names inside it, and neither exists until a test writes into it.
class JobListMove : public ::testing::Test {
protected:
    QTemporaryDir data;
    QString oldFolder() const { return data.filePath("KIV Dezud Oriduzaze V1.00"); }
    QString newFolder() const { return data.filePath("kivdezud"); }
    // mkpath makes the folder first; an ASSERT failure returns from this helper only.
    static void write(const QString& folder, const QString& name, const QByteArray& content)
    {
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // "(none)" marks a missing list, so an absent file never compares equal to an empty one.
    static QByteArray read(const QString& folder)
    {
        QFile file(QDir(folder).filePath("joblist.json"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
};

TEST_F(JobListMove, MovesOnceAndASecondStartFindsItInTheNewFolder)
{
    write(oldFolder(), "joblist.json", "old rows");
    EXPECT_TRUE(moveJobListOnce(oldFolder(), newFolder()));
    EXPECT_EQ(read(newFolder()), "old rows");
    EXPECT_FALSE(QFileInfo::exists(oldFolder())) << "the emptied folder is removed";

    write(newFolder(), "joblist.json", "rows of the second start");
    // With the old folder gone and a list in the new one, a second move reports false and leaves
    // the new list alone.
    EXPECT_FALSE(moveJobListOnce(oldFolder(), newFolder()));
    EXPECT_EQ(read(newFolder()), "rows of the second start");
}

TEST_F(JobListMove, NeverReplacesANewListNorDropsTheOldOne)
{
    write(oldFolder(), "joblist.json", "old rows");
    write(oldFolder(), "joblist.json.bad", "kept aside");
    write(newFolder(), "joblist.json", "new rows");
    // Both lists exist, so nothing moves and each keeps its rows.
    EXPECT_FALSE(moveJobListOnce(oldFolder(), newFolder()));
    EXPECT_EQ(read(newFolder()), "new rows");
    EXPECT_EQ(read(oldFolder()), "old rows");

    QFile::remove(QDir(newFolder()).filePath("joblist.json"));
    // Once the new list is removed the move goes ahead, and the file beside the old list stays in
    // the old folder.
    EXPECT_TRUE(moveJobListOnce(oldFolder(), newFolder()));
    EXPECT_TRUE(QFileInfo::exists(QDir(oldFolder()).filePath("joblist.json.bad"))) << "other files stay";
}

TEST_F(JobListMove, AMoveThatCannotBeMadeKeepsTheOldListForTheNextStart)
{
    write(oldFolder(), "joblist.json", "old rows");
    // A plain file named kivdezud blocks the new folder, so the move fails and the old list stays.
    write(data.path(), "kivdezud", "a file where the folder should be");
    EXPECT_FALSE(moveJobListOnce(oldFolder(), newFolder()));
    EXPECT_EQ(read(oldFolder()), "old rows");
}

TEST_F(JobListMove, TheUsersListMovesIntoTheVersionlessFolderThatTheProgramReads)
{
    // Pointing XDG_DATA_HOME at the temporary folder makes the program's paths resolve inside it;
    // the variable is unset at the end.
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    write(oldFolder(), "joblist.json", "old rows");
    EXPECT_EQ(jobListFilePath(), QDir(newFolder()).filePath("joblist.json"));
    EXPECT_TRUE(moveJobListFromVersionedFolder());
    EXPECT_EQ(read(newFolder()), "old rows");
    qunsetenv("XDG_DATA_HOME");
}

// The temporary files of two-pass conversions go to a folder named after the program, not after
// the application title with its version.
TEST_F(JobListMove, TheTemporaryFolderIsVersionlessToo)
{
    qputenv("XDG_CACHE_HOME", data.path().toUtf8());
    // The application name carries the version, yet the temporary folder is named kivdezud.
    QCoreApplication::setApplicationName("KIV Dezud Oriduzaze V1.00");
    EXPECT_EQ(tempFolder(), data.filePath("kivdezud/temp"));
    qunsetenv("XDG_CACHE_HOME");
}

} // namespace
