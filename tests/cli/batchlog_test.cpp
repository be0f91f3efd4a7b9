#include "support/media.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace kdo;

// Overwrites every seventh byte of the part of `path` between the fractions `from` and `to`: the
// decoders complain there and go on.
bool damage(const QString& path, double from, double to)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray data = file.readAll();
    for (qsizetype i = qsizetype(double(data.size()) * from); i < qsizetype(double(data.size()) * to); i += 7)
        data[i] = char(0xa5);
    return file.seek(0) && file.write(data) == data.size();
}

struct LogCase {
    const char* format;
    const char* road;
};

class BatchLog : public ::testing::TestWithParam<LogCase> {
protected:
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        // Pictures only: damaged sound beyond a click fails a job, while a damaged picture is
        // decoded on past its damage.
        test::ClipSpec h264;
        h264.seconds = 2;
        h264.audio = false;
        h264.codecArgs = {"-c:v", "libx264", "-g", "10"};
        test::ClipSpec mpeg2;
        mpeg2.seconds = 4;
        mpeg2.audio = false;
        mpeg2.codecArgs = {"-c:v", "mpeg2video", "-g", "10"};
        ASSERT_TRUE(test::makeClip(s_dir->filePath("first.mp4"), h264));
        ASSERT_TRUE(test::makeClip(s_dir->filePath("second.mpg"), mpeg2));
        // Past the part a probe reads, so only the jobs meet the damage.
        ASSERT_TRUE(damage(s_dir->filePath("first.mp4"), 0.55, 0.8));
        ASSERT_TRUE(damage(s_dir->filePath("second.mpg"), 0.55, 0.8));
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }

    // The log of the two sources converted at once; empty when the command failed to run.
    QString convertBothAtOnce(const char* format) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(name);
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_CACHE_HOME", home.filePath("cache"));
        QProcess process;
        process.setProcessEnvironment(env);
        const QString logFile = home.filePath("batch.log");
        process.start(KDO_BATCH_EXE, {"--format", format, "--jobs", "2", "--quiet", "--output", home.filePath("out"),
                                      "--log", logFile, s_dir->filePath("first.mp4"), s_dir->filePath("second.mpg")});
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        QFile log(logFile);
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    static QTemporaryDir* s_dir;
    QTemporaryDir home;
};

QTemporaryDir* BatchLog::s_dir = nullptr;

// Two jobs at once on the workers' threads (and on the engine's and the decoders' helper threads):
// each decoder's complaints carry the job whose source it reads, never the other one's and never
// none; each job's plan says what it made, on its own line.
TEST_P(BatchLog, EachJobsLibavMessagesAndPlanCarryItsSource)
{
    const LogCase& c = GetParam();
    const QString log = convertBothAtOnce(c.format);
    ASSERT_FALSE(log.isEmpty());
    const QString first = s_dir->filePath("first.mp4");
    const QString second = s_dir->filePath("second.mpg");
    const struct {
        QString source;
        const char* decoder;
    } jobs[] = {{first, "[h264 @ "}, {second, "[mpeg2video @ "}};
    for (const auto& job : jobs) {
        const QString tag = " [" + job.source + "] ";
        int complaints = 0;
        for (const QString& line : log.split('\n')) {
            if (!line.contains(QLatin1String(" libav: ") + job.decoder))
                continue;
            ++complaints;
            EXPECT_TRUE(line.contains(tag)) << line.toStdString();
        }
        EXPECT_GT(complaints, 0) << job.decoder << "\n" << log.toStdString();
        EXPECT_TRUE(log.contains(tag + "plan: " + c.road + " road")) << log.toStdString();
        EXPECT_TRUE(log.contains(QRegularExpression(
            QRegularExpression::escape(tag) + "planned: container \\w+; video \\w+ .*, \\d+x\\d+ from 320x240")))
            << log.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(BothRoads, BatchLog,
                         ::testing::Values(LogCase{"avi", "engine"}, LogCase{"mpeg1", "file-server"}),
                         [](const auto& info) { return std::string(info.param.format); });

} // namespace
