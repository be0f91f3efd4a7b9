// The job-list file keeps the exact marks beside the whole seconds: a file of an earlier version,
// without them, still loads, and the whole seconds stay written for such versions.
#include "core/jobliststore.h"
#include "core/trimmarks.h"
#include "platform/filenames.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using namespace kdo;

QByteArray document(const QString& job)
{
    return QStringLiteral(R"({"format": "kivdezud-joblist", "version": 1, "jobs": [%1]})").arg(job).toUtf8();
}

const QString kEarlierJob = QStringLiteral(
    R"({"source": "/v/old.avi", "size": 20971520, "duration": 11, "begin": 2, "beginSet": true,)"
    R"( "end": 11, "endSet": false, "status": "Failed", "failure": "the source's data ends early"})");

TEST(JobListFile, AFileOfAnEarlierVersionLoadsWithItsWholeSeconds)
{
    std::vector<StoredJob> jobs;
    ASSERT_TRUE(JobListStore::decode(document(kEarlierJob), jobs));
    ASSERT_EQ(jobs.size(), 1u);
    const Timerec& job = jobs[0].job;
    EXPECT_EQ(beginMark(job), 2000);
    EXPECT_EQ(endMark(job), 11000);
    EXPECT_EQ(lengthMs(job), 11000);
    EXPECT_EQ(beginSeconds(job), 2.0);
    EXPECT_FALSE(endSeconds(job).has_value());
    EXPECT_EQ(job.failureReason, "the source's data ends early");
}

TEST(JobListFile, ExactMarksRoundTripBesideTheWholeSeconds)
{
    StoredJob stored;
    stored.sourceSize = 4096;
    stored.job.sourcePath = QStringLiteral("/v/new.mkv");
    setProbedLength(stored.job, 12.345);
    setBeginMark(stored.job, 2400);
    setEndMark(stored.job, 9960);
    const QByteArray written = JobListStore::encode({stored});

    // Earlier versions read the whole seconds: cut down, as the list shows them.
    const QJsonObject row = QJsonDocument::fromJson(written).object().value("jobs").toArray().at(0).toObject();
    EXPECT_EQ(row.value("begin").toInt(), 2);
    EXPECT_EQ(row.value("end").toInt(), 9);
    EXPECT_EQ(row.value("duration").toInt(), 12);
    EXPECT_EQ(row.value("beginMs").toInt(), 2400);
    EXPECT_EQ(row.value("endMs").toInt(), 9960);
    EXPECT_EQ(row.value("durationMs").toInt(), 12345);

    std::vector<StoredJob> read;
    ASSERT_TRUE(JobListStore::decode(written, read));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(beginSeconds(read[0].job), 2.4);
    EXPECT_EQ(endSeconds(read[0].job), 9.96);
    EXPECT_EQ(lengthMs(read[0].job), 12345);
    EXPECT_EQ(read[0].sourceSize, 4096);
}

// A millisecond field that is there must be a whole number of milliseconds, as every other field
// must be what it says; one out of step with its whole second counts at the whole second.
TEST(JobListFile, BadMillisecondsMakeTheFileNoJobListAndOutOfStepOnesGiveWay)
{
    QString job = kEarlierJob;
    job.chop(1);
    for (const char* bad : {R"(, "beginMs": "2400"})", R"(, "beginMs": 2400.5})", R"(, "endMs": -1})"}) {
        SCOPED_TRACE(bad);
        std::vector<StoredJob> jobs;
        EXPECT_FALSE(JobListStore::decode(document(job + QLatin1String(bad)), jobs));
    }
    std::vector<StoredJob> jobs;
    ASSERT_TRUE(JobListStore::decode(document(job + QStringLiteral(R"(, "beginMs": 7400})")), jobs));
    EXPECT_EQ(beginMark(jobs[0].job), 2000);
}

} // namespace

// Names from old disks and cameras are not always UTF-8: such a name comes back as its very bytes,
// a valid one (a percent sign and all) as its text, and "source" stays readable text for earlier
// versions of the program.
TEST(JobListFile, NamesThatAreNotUtf8KeepTheirBytes)
{
    const QByteArray latin1 = "/v/caf\xe9 100%.avi";
    const QByteArray cut = "/v/\xe6\x97\xa5\xe6.mp4"; // a Japanese character, then one cut short
    const QString paths[] = {fileNameFromBytes(latin1), fileNameFromBytes(cut),
                             QStringLiteral("/v/ordinary 100% caf\u00e9.avi")};
    std::vector<StoredJob> jobs;
    for (const QString& path : paths) {
        StoredJob stored;
        stored.job.sourcePath = path;
        stored.sourceSize = 10;
        jobs.push_back(stored);
    }
    const QByteArray text = JobListStore::encode(jobs);
    std::vector<StoredJob> back;
    ASSERT_TRUE(JobListStore::decode(text, back));
    ASSERT_EQ(back.size(), jobs.size());
    EXPECT_EQ(fileNameBytes(back[0].job.sourcePath), latin1);
    EXPECT_EQ(fileNameBytes(back[1].job.sourcePath), cut);
    EXPECT_EQ(back[2].job.sourcePath, paths[2]);

    const QJsonArray rows = QJsonDocument::fromJson(text).object().value("jobs").toArray();
    EXPECT_EQ(rows[0].toObject().value("source").toString(), QStringLiteral("/v/caf\ufffd 100%.avi"));
    EXPECT_EQ(rows[0].toObject().value("sourceBytes").toString(), "/v/caf%E9%20100%25.avi");
    EXPECT_FALSE(rows[2].toObject().contains("sourceBytes"));
}
