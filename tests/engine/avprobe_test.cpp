// The duration probe bounded by its work: a slow machine never refuses a readable file, an
// endless or oversized read still gives up. Its reasons do not hang on the language the C library
// words its errors in.
#include "engine/av/avprobe.h"
#include "support/media.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <clocale>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace kdo {
namespace {

using namespace std::chrono_literals;

class ProbeBudget : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(test::makeClip(clip)); }

    QTemporaryDir dir;
    QString clip = dir.filePath("clip.avi");
};

// Every read waits as on a starved machine: the wall clock runs far past the five seconds that
// once refused such a file, the CPU time hardly moves, and the probe gives the file's length.
TEST_F(ProbeBudget, AReadableFileIsTakenHoweverSlowlyItReads)
{
    std::atomic<int> reads{0};
    av::WorkBudget budget;
    budget.bytes = 64 << 20;
    budget.cpu = 2s;
    budget.cpuClock = [&reads] {
        ++reads;
        QThread::msleep(600);
        return av::threadCpuTime();
    };
    QElapsedTimer wall;
    wall.start();
    const av::ProbeResult result = av::probeMedia(clip, budget);
    EXPECT_TRUE(result.problem.isEmpty()) << result.problem.toStdString();
    EXPECT_NEAR(result.duration, 3.0, 0.1);
    EXPECT_EQ(result.width, 320);
    // The slowing is real: the probe took longer than a wall-clock limit would have allowed.
    EXPECT_GT(wall.elapsed(), 5000) << reads.load() << " reads";
}

// A read that costs more than its budget ends with the probe's "too long" reason, whether the
// bytes or the CPU time run out.
TEST_F(ProbeBudget, AReadThatSpendsItsBudgetGivesUp)
{
    const struct {
        const char* what;
        qint64 bytes;
        std::chrono::nanoseconds cpu;
        std::function<std::chrono::nanoseconds()> clock;
    } cases[] = {
        {"bytes", 1024, 0ns, av::threadCpuTime},
        // A clock on which every read costs a second of CPU.
        {"cpu", 0, 5s, [seconds = 0]() mutable { return std::chrono::nanoseconds(std::chrono::seconds(++seconds)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const av::ProbeResult result = av::probeMedia(clip, {c.bytes, c.cpu, c.clock});
        EXPECT_EQ(result.duration, 0);
        EXPECT_EQ(result.problem, "It took too long to read.");
    }
}

// Runs the process in German for a while, as `LANGUAGE=de LC_ALL=de_DE.UTF-8` would start it: the
// locale from the system's archive, or generated into a folder of the test where the machine has
// none. Puts the locale and the environment back when it goes.
class GermanLocale {
public:
    GermanLocale()
        : m_saved(std::setlocale(LC_ALL, nullptr))
        , m_language(qgetenv("LANGUAGE"))
        , m_locpath(qgetenv("LOCPATH"))
    {
    }
    ~GermanLocale()
    {
        restore("LANGUAGE", m_language);
        restore("LOCPATH", m_locpath);
        std::setlocale(LC_ALL, m_saved.c_str());
    }
    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;

    // Switches to German; false where the machine has no localedef to make the locale with. A
    // localedef that runs and makes nothing usable fails the test.
    bool enter()
    {
        qputenv("LANGUAGE", "de");
        if (std::setlocale(LC_ALL, kName))
            return true;
        if (QStandardPaths::findExecutable("localedef").isEmpty())
            return false;
        QProcess localedef;
        localedef.setProcessChannelMode(QProcess::MergedChannels);
        localedef.start("localedef", {"-i", "de_DE", "-f", "UTF-8", m_folder.filePath(kName)});
        localedef.waitForFinished(60000);
        qputenv("LOCPATH", m_folder.path().toUtf8());
        EXPECT_TRUE(std::setlocale(LC_ALL, kName))
            << "localedef made no usable " << kName << ": " << localedef.readAll().toStdString();
        return true;
    }
    // Back to the untranslated C locale.
    static void leave() { std::setlocale(LC_ALL, "C"); }

private:
    static constexpr char kName[] = "de_DE.UTF-8";

    static void restore(const char* name, const QByteArray& value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    std::string m_saved;
    QByteArray m_language;
    QByteArray m_locpath;
    QTemporaryDir m_folder;
};

// A file this process may not read. The superuser reads any file whatever its mode, but the kernel
// refuses reading a write-only attribute of sysfs to everyone.
QString unreadableFile(const QString& clip)
{
    if (::geteuid() == 0)
        return "/sys/bus/platform/drivers_probe";
    EXPECT_EQ(::chmod(QFile::encodeName(clip).constData(), 0), 0);
    return clip;
}

class ProbeReason : public ProbeBudget {};

// The C library translates its error texts, and libav's text for a refused open is one of them:
// under German the probe still gives the reason of a file it may not read, not "not a file the
// program can read".
TEST_F(ProbeReason, AnUnreadableFileIsRefusedForItsPermissionInEveryLanguage)
{
    const QString file = unreadableFile(clip);
    ASSERT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
    const av::WorkBudget budget{64 << 20, std::chrono::seconds(10)};
    GermanLocale german;
    GermanLocale::leave();
    const std::string english = av::errorText(AVERROR(EACCES));
    const av::ProbeResult inC = av::probeMedia(file, budget);

    if (!german.enter())
        GTEST_SKIP() << "no de_DE.UTF-8 locale and no localedef to make one (Debian package locales)";
    ASSERT_FALSE(HasFailure());
    // Else the test would prove nothing: libc's German texts come with Debian's libc-l10n.
    ASSERT_NE(av::errorText(AVERROR(EACCES)), english) << "the C library's errors are not translated";
    const av::ProbeResult inGerman = av::probeMedia(file, budget);

    EXPECT_EQ(inC.problem.toStdString(), "The file cannot be read: permission denied.");
    EXPECT_EQ(inGerman.problem.toStdString(), inC.problem.toStdString());
    EXPECT_EQ(inGerman.duration, 0);
}

} // namespace
} // namespace kdo
