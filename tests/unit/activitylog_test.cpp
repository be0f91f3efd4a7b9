/*
 * Tests ActivityLog covering: line stamps and per-thread job tags, concurrent writers, rotation to
 * a single ".1" file, the default path under XDG_STATE_HOME, refusal to use a pipe or device,
 * private file modes, reads capped at kMostReadBytes, and an empty path. linesOf and textOf strip
 * the time stamp from each line, so expectations compare only the text. Tests that change
 * XDG_STATE_HOME or the umask restore them before returning.
 */
#include "platform/activitylog.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace kdo;

// SkipEmptyParts drops the empty piece after the final newline, so the count equals the number of
// lines written.
QStringList linesOf(const QString& text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// "2026-12-13T12:00:00.123 [job] text": the time, the job's name when there is one, the text.
QString textOf(const QString& line)
{
    // A line without a stamp gets a visible marker instead of passing through unchanged, so a
    // missing stamp makes the comparisons fail.
    static const QRegularExpression stamp(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3} "));
    const QRegularExpressionMatch match = stamp.match(line);
    return match.hasMatch() ? line.mid(match.capturedLength()) : QStringLiteral("<no time stamp> ") + line;
}

TEST(ActivityLog, LinesAreStampedSplitAndCarryTheJobOfTheirThreadOnly)
{
    QTemporaryDir dir;
    // The folders on this path do not exist yet; the last expectation checks that the log created
    // them.
    ActivityLog log(dir.filePath("state/kivdezud/kivdezud.log"));
    log.write("window started");
    {
        const ActivityLog::JobScope job(log, "clip.avi");
        // A single write containing a newline becomes two lines, each stamped and tagged with the
        // job.
        log.write("plan: engine road\nmp4, 640x480");
        const Qt::HANDLE jobThread = QThread::currentThreadId();
        // This thread has no JobScope, so its own write is untagged, while writeFor takes the tag
        // of the thread it names.
        std::thread other([&log, jobThread] {
            log.write("from a thread without a job");
            EXPECT_EQ(log.jobOfThisThread(), QString());
            log.writeFor(jobThread, "for the job's thread");
        });
        other.join();
        // Writes from another thread leave this thread's job in place; once the scope closes,
        // "after the job" is written untagged.
        EXPECT_EQ(log.jobOfThisThread(), "clip.avi");
    }
    log.write("after the job");

    QStringList texts;
    for (const QString& line : linesOf(log.readAll()))
        texts << textOf(line);
    EXPECT_EQ(texts, (QStringList{"window started", "[clip.avi] plan: engine road", "[clip.avi] mp4, 640x480",
                                  "from a thread without a job", "[clip.avi] for the job's thread", "after the job"}));
    EXPECT_TRUE(QFile::exists(dir.filePath("state/kivdezud/kivdezud.log"))) << "the folder is made";
}

TEST(ActivityLog, ThreadsWritingAtOnceLoseAndMixNoLine)
{
    QTemporaryDir dir;
    ActivityLog log(dir.filePath("kivdezud.log"));
    constexpr int kThreads = 4;
    constexpr int kLines = 400;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&log, t] {
            const ActivityLog::JobScope job(log, QStringLiteral("job%1").arg(t));
            for (int i = 0; i < kLines; ++i)
                log.write(QStringLiteral("line %1 of job%2").arg(i).arg(t));
        });
    for (std::thread& thread : threads)
        thread.join();

    const QStringList lines = linesOf(log.readAll());
    // 4 × 400 = 1600 lines: any lost or merged line changes the count.
    ASSERT_EQ(lines.size(), kThreads * kLines);
    std::vector<int> next(kThreads, 0);
    static const QRegularExpression shape(QStringLiteral("^\\[job(\\d)\\] line (\\d+) of job(\\d)$"));
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = shape.match(textOf(line));
        ASSERT_TRUE(match.hasMatch()) << line.toStdString();
        const int job = match.captured(1).toInt();
        EXPECT_EQ(match.captured(3).toInt(), job) << "a line carries the job of the thread that wrote it";
        // next counts lines per job, so the threads may interleave freely, but each thread's lines
        // must appear in order.
        EXPECT_EQ(match.captured(2).toInt(), next[std::size_t(job)]++) << "each thread's lines stay in order";
    }
}

TEST(ActivityLog, AFullFileMovesAsideReplacingTheOlderOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kivdezud.log");
    // The limit is 200 bytes; a line is about 24 stamp bytes + 29 text + 1 newline = 54 bytes, so
    // 30 lines (about 1620 bytes) rotate several times.
    ActivityLog log(path, 200);
    for (int i = 0; i < 30; ++i)
        log.write(QStringLiteral("entry %1 ").arg(i, 2, 10, QLatin1Char('0')) + QString(20, QLatin1Char('x')));

    EXPECT_TRUE(QFile::exists(path + ".1"));
    EXPECT_FALSE(QFile::exists(path + ".2"));
    // 100 bytes of slack covers one 54-byte line written after the limit is reached.
    EXPECT_LT(QFileInfo(path).size(), 200 + 100) << "no more than one line past the limit";
    EXPECT_LT(QFileInfo(path + ".1").size(), 200 + 100);
    const QStringList lines = linesOf(log.readAll());
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().contains("entry 29")) << "the newest line is in the file itself";
    EXPECT_FALSE(lines.first().contains("entry 00")) << "the oldest lines are gone";
    for (int i = 1; i < lines.size(); ++i)
        EXPECT_LT(textOf(lines[i - 1]), textOf(lines[i])) << "the older part comes first";
}

TEST(ActivityLog, TheWindowsLogLivesInTheStateFolder)
{
    const QByteArray saved = qgetenv("XDG_STATE_HOME");
    // An absolute value is used as given.
    qputenv("XDG_STATE_HOME", "/var/tmp/state");
    EXPECT_EQ(ActivityLog::defaultFilePath(), "/var/tmp/state/kivdezud/kivdezud.log");
    qputenv("XDG_STATE_HOME", "relative/state"); // not absolute: ignored, as the base directory rules say
    EXPECT_EQ(ActivityLog::defaultFilePath(), QDir::homePath() + "/.local/state/kivdezud/kivdezud.log");
    qunsetenv("XDG_STATE_HOME");
    EXPECT_EQ(ActivityLog::defaultFilePath(), QDir::homePath() + "/.local/state/kivdezud/kivdezud.log");
    // Restores the variable only if it was set before; otherwise the qunsetenv above already
    // matches the original state.
    if (!saved.isNull())
        qputenv("XDG_STATE_HOME", saved);
}

// What lies at the log's path (a named pipe, a link to a device) is never waited on nor read
// endlessly: the log is not kept, says so, and every call returns at once.
TEST(ActivityLog, APipeOrADeviceAtItsPathIsNeitherWrittenNorRead)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe/kivdezud.log");
    ASSERT_TRUE(QDir().mkpath(dir.filePath("pipe")));
    ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    const QString zero = dir.filePath("zero/kivdezud.log");
    ASSERT_TRUE(QDir().mkpath(dir.filePath("zero")));
    // A link to /dev/zero, which a read would never finish.
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    for (const QString& path : {pipe, zero}) {
        SCOPED_TRACE(path.toStdString());
        // Runs in its own thread, so an open blocked on the FIFO can be timed out by the wait
        // below.
        auto done = std::async(std::launch::async, [path] {
            ActivityLog log(path);
            log.write("first line");
            log.write("second line");
            return std::make_pair(log.readAll(), log.problem());
        });
        if (done.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            // A writer blocked on the pipe is let go, so the test fails rather than hangs.
            const int reader = ::open(pipe.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
            done.wait();
            ::close(reader);
            FAIL() << "blocked";
        }
        const auto [text, problem] = done.get();
        EXPECT_TRUE(text.isEmpty());
        EXPECT_TRUE(problem.contains(path)) << problem.toStdString();
    }
    EXPECT_TRUE(QFileInfo(zero).isSymLink()) << "the link is left as it is";
}

// The log names every file the user converted: only the user reads it. A folder and a file it
// makes are private; the window's own folder and log, left open by an earlier version, are made so.
TEST(ActivityLog, OnlyTheUserReadsTheLog)
{
    // Under umask 022, new folders would be 0755 and files 0644 by default, so 0700 and 0600 show
    // that the log sets them itself.
    const mode_t savedMask = ::umask(022);
    QTemporaryDir dir;
    const auto mode = [](const QString& path) {
        struct stat status {};
        ::stat(path.toLocal8Bit().constData(), &status);
        return status.st_mode & 0777;
    };
    {
        ActivityLog log(dir.filePath("batch/run.log"));
        log.write("a line");
    }
    EXPECT_EQ(mode(dir.filePath("batch")), 0700u);
    EXPECT_EQ(mode(dir.filePath("batch/run.log")), 0600u);

    const QByteArray savedState = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", dir.filePath("state").toLocal8Bit());
    const QString own = ActivityLog::defaultFilePath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(own).absolutePath()));
    QFile earlier(own);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("written by an earlier version\n");
    earlier.close();
    ::chmod(QFileInfo(own).absolutePath().toLocal8Bit().constData(), 0755);
    ::chmod(own.toLocal8Bit().constData(), 0644);
    {
        ActivityLog log(own);
        log.write("a line");
    }
    EXPECT_EQ(mode(QFileInfo(own).absolutePath()), 0700u);
    EXPECT_EQ(mode(own), 0600u);
    savedState.isNull() ? qunsetenv("XDG_STATE_HOME") : qputenv("XDG_STATE_HOME", savedState);
    ::umask(savedMask);
}

// "Show Log" reads the newest lines only, from a line's start, however large the files have grown.
TEST(ActivityLog, ReadingGivesAtMostTheNewestFourMegabytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kivdezud.log");
    const auto fill = [](const QString& file, const QString& tag, int lines) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (int i = 0; i < lines; ++i)
            f.write(QStringLiteral("%1 line %2 %3\n").arg(tag).arg(i).arg(QString(80, QLatin1Char('x'))).toUtf8());
    };
    fill(path + ".1", "older", 30000);
    fill(path, "newer", 60000);
    // The 64 MiB limit prevents rotation; the current file has about 60000 × 98 bytes ≈ 5.9 MB,
    // more than the four megabytes the test's name gives.
    ActivityLog log(path, 64LL * 1024 * 1024);
    const QString text = log.readAll();
    EXPECT_LE(text.toUtf8().size(), ActivityLog::kMostReadBytes);
    // Reading starts at a line start, so up to one line of about 100 bytes below the cap is lost.
    EXPECT_GT(text.toUtf8().size(), ActivityLog::kMostReadBytes - 200);
    EXPECT_TRUE(text.startsWith("newer line ")) << text.left(40).toStdString();
    EXPECT_TRUE(text.endsWith("newer line 59999 " + QString(80, QLatin1Char('x')) + "\n"));

    // A small current file leaves room for the newest lines of the rotated one.
    fill(path, "newer", 10);
    const QString both = log.readAll();
    EXPECT_TRUE(both.startsWith("older line ")) << both.left(40).toStdString();
    EXPECT_TRUE(both.contains("older line 29999 "));
    EXPECT_TRUE(both.endsWith("newer line 9 " + QString(80, QLatin1Char('x')) + "\n"));
}

TEST(ActivityLog, WithoutAFileNothingIsWritten)
{
    // Braces, because ActivityLog log(QString()) would declare a function rather than construct an
    // object.
    ActivityLog log{QString()};
    log.write("dropped");
    EXPECT_TRUE(log.readAll().isEmpty());
}

} // namespace
