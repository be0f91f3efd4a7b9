#include "batch/batchinputs.h"
#include "batch/batchsummary.h"
#include "platform/filenames.h"

#include <QDir>
#include <QJsonDocument>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace kdo;

TEST(BatchInputs, ListsTakeOnePathALineOrNulSeparatedNamesWithTheirBytes)
{
    const QDir work("/work");
    EXPECT_EQ(parsePathList("a.avi\r\n\n/abs/b c.mp4\nsub/../d.mkv", false, work),
              (QStringList{"/work/a.avi", "/abs/b c.mp4", "/work/d.mkv"}));
    // find -print0: a name may hold a line break, the list ends with a NUL.
    const QStringList nul = parsePathList(QByteArray("odd\nname.avi\0/x/\xff.wav\0", 21), true, work);
    ASSERT_EQ(nul.size(), 2);
    EXPECT_EQ(nul[0], "/work/odd\nname.avi");
    EXPECT_EQ(fileNameBytes(nul[1]), QByteArray("/x/\xff.wav"));
    EXPECT_TRUE(parsePathList("\n\n", false, work).isEmpty());
}

// Shares of the same inputs given in any order: disjoint, covering, even, and the same each time.
TEST(BatchInputs, SharesAreDisjointCoverEverythingAndDoNotDependOnTheOrderGiven)
{
    QStringList files;
    for (int i = 0; i < 10; ++i)
        files << QString("/in/f%1.avi").arg(i);
    QStringList reversed = files;
    std::reverse(reversed.begin(), reversed.end());
    for (const int count : {1, 3, 4, 12}) {
        SCOPED_TRACE(count);
        QSet<QString> seen;
        for (int index = 0; index < count; ++index) {
            const QStringList share = shareOf(files, {index, count});
            EXPECT_EQ(share, shareOf(reversed, {index, count}));
            EXPECT_LE(share.size(), (files.size() + count - 1) / count);
            EXPECT_GE(share.size(), files.size() / count);
            for (const QString& file : share)
                EXPECT_FALSE(seen.contains(file)) << file.toStdString();
            seen.unite(QSet<QString>(share.begin(), share.end()));
        }
        EXPECT_EQ(seen, QSet<QString>(files.begin(), files.end()));
    }
}

QByteArray record(const char* source, const char* status, const char* more = "")
{
    return QByteArray(R"({"source":")") + source + R"(","output":"","status":")" + status
         + R"(","reason":"","seconds":1.5)" + more + "}\n";
}

// The last record of each source counts: a rerun that converts what failed settles the batch,
// refusals never unsettle it, stray lines and summary objects are passed over.
TEST(BatchSummaryMerge, TheLastRecordOfEachSourceDecides)
{
    const QByteArray first = record("/in/a.avi", "converted") + record("/in/b.avi", "failed")
                           + record("/in/c.avi", "refused") + record("/in/d.avi", "stopped")
                           + R"({"summary":true,"inputs":4})"
                             "\n"
                           + "kivdezud-batch: a stray message\n";
    const QByteArray rerun = record("/in/b.avi", "converted") + record("/in/d.avi", "skipped");
    const struct {
        std::vector<QByteArray> files;
        int exitStatus;
        int converted;
    } cases[] = {
        {{first}, 1, 1},
        {{first, rerun}, 0, 2},
        {{rerun, first}, 1, 1},
    };
    for (const auto& c : cases) {
        BatchSummary summary;
        for (const QByteArray& file : c.files)
            summary.addResults(file);
        EXPECT_EQ(summary.exitStatus(), c.exitStatus);
        EXPECT_EQ(summary.strayLines(), 1);
        const QList<QByteArray> lines = summary.text().trimmed().split('\n');
        ASSERT_EQ(lines.size(), 5);
        EXPECT_TRUE(lines[0].contains("/in/a.avi"));
        const QJsonObject counts = QJsonDocument::fromJson(lines.last()).object();
        EXPECT_TRUE(counts.value("summary").toBool());
        EXPECT_EQ(counts.value("inputs").toInt(), 4);
        EXPECT_EQ(counts.value("converted").toInt(), c.converted);
        EXPECT_EQ(counts.value("refused").toInt(), 1);
    }
}

} // namespace

namespace {

// Names that show alike (U+FFFD for a byte that is not UTF-8) stay apart by their bytes; a refusal
// for a reason of the machine, and a failure, leave a source to convert; --pending prints what is
// left of a list, byte for byte, in its order.
TEST(BatchSummaryMerge, SourcesAreToldApartByTheirBytesAndPendingOnesListed)
{
    const QByteArray results = record("/in/x\xef\xbf\xbd.avi", "converted", R"(,"sourceBytes":"/in/x%FE.avi")")
                             + record("/in/x\xef\xbf\xbd.avi", "failed", R"(,"sourceBytes":"/in/x%FF.avi")")
                             + record("/in/locked.avi", "refused", R"(,"retry":true)")
                             + record("/in/notes.avi", "refused", R"(,"retry":false)")
                             + record("/in/old.avi", "refused") + record("/in/new\\nline.avi", "stopped");
    BatchSummary summary;
    summary.addResults(results);
    EXPECT_EQ(summary.exitStatus(), 1);
    EXPECT_EQ(summary.pendingSources(),
              (QByteArrayList{"/in/locked.avi", "/in/new\nline.avi", QByteArray("/in/x\xff.avi")}));
    EXPECT_TRUE(summary.isPending("/in/never.avi"));
    EXPECT_FALSE(summary.isPending("/in/x\xfe.avi"));

    QByteArrayList unwritable;
    const QByteArrayList listed{"never.avi", "/in/x\xfe.avi", "/in/x\xff.avi", "/in/notes.avi", "/in/new\nline.avi"};
    EXPECT_EQ(pendingList(summary, listed, '\0', "/in", unwritable),
              QByteArrayList({"never.avi", "/in/x\xff.avi", "/in/new\nline.avi", ""}).join('\0'));
    EXPECT_TRUE(unwritable.isEmpty());
    EXPECT_EQ(pendingList(summary, std::nullopt, '\n', "/", unwritable), QByteArray("/in/locked.avi\n/in/x\xff.avi\n"));
    EXPECT_EQ(unwritable, QByteArrayList{"/in/new\nline.avi"});

    BatchSummary settled;
    settled.addResults(record("/in/notes.avi", "refused", R"(,"retry":false)") + record("/in/a.avi", "skipped"));
    EXPECT_EQ(settled.exitStatus(), 0);
}

} // namespace
