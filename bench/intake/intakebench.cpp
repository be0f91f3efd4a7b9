// intakebench FOLDER [JOBLIST]: adds every media file of FOLDER to a job list through the folder
// scan, with the real engine's duration probe, as the program does; prints the rows added, the wall
// and CPU time, the time per file, and the longest time the event loop went without running (the
// intake pumps before each file, so this is how long the window could not react). With JOBLIST the
// list is kept in that file as the program keeps it; the write still pending when the intake ends
// is timed on its own, and then the mean of 20 writes of the whole list.
#include "engine/convert/ffmpegvideoedit.h"
#include "main/joblist.h"
#include "main/joblistsession.h"
#include "main/mainstate.h"
#include "main/skinbinding.h"
#include "platform/qtdialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <sys/resource.h>

namespace {

// User and system time of the whole process so far, in milliseconds.
double cpuMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: intakebench FOLDER [JOBLIST]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);

    QTemporaryDir config;
    kdo::FfmpegVideoEdit videoEdit;
    kdo::QtDialogs dialogs;
    QWidget host;
    kdo::MainState state;
    state.settings.settingsIni = std::make_unique<kdo::IniFile>(config.filePath("settings.ini"));
    kdo::BoundSkinElements skin;
    kdo::JobList jobs(&host, state,
                      kdo::JobList::Services{videoEdit, dialogs, [&](const QString&) { return folder; }, skin, {},
                                             [](const std::function<void()>& body) { body(); }});
    dialogs.setParent(&host);
    std::unique_ptr<kdo::JobListSession> session;
    if (argc == 3)
        session = std::make_unique<kdo::JobListSession>(nullptr, jobs, state, dialogs, QString::fromLocal8Bit(argv[2]));

    // A 5 ms timer measures the gaps between event-loop runs during the intake.
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, sinceTick.restart());
    });

    QElapsedTimer clock;
    const double cpuBefore = cpuMilliseconds();
    clock.start();
    sinceTick.start();
    ticker.start();
    jobs.addFolder();
    const qint64 elapsed = clock.elapsed();
    const double cpu = cpuMilliseconds() - cpuBefore;
    ticker.stop();
    longestGap = std::max(longestGap, sinceTick.elapsed());

    const int rows = jobs.rowCount();
    std::printf("rows %d\nwall_ms %lld\ncpu_ms %.0f\nper_file_ms %.2f\nlongest_gap_ms %lld\n", rows,
                static_cast<long long>(elapsed), cpu, rows ? double(elapsed) / rows : 0.0,
                static_cast<long long>(longestGap));
    if (session) {
        QElapsedTimer lastWrite;
        lastWrite.start();
        session->saveNow();
        std::printf("final_save_ms %lld\n", static_cast<long long>(lastWrite.elapsed()));
        // What one write of the whole list costs, apart from the intake's noise.
        constexpr int kWrites = 20;
        const double cpuBeforeWrites = cpuMilliseconds();
        lastWrite.restart();
        for (int i = 0; i < kWrites; ++i)
            session->saveNow();
        std::printf("full_list_write_ms %.1f\nfull_list_write_cpu_ms %.1f\n", double(lastWrite.elapsed()) / kWrites,
                    (cpuMilliseconds() - cpuBeforeWrites) / kWrites);
    }
    return rows > 0 ? 0 : 1;
}
