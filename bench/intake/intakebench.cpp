// intakebench FOLDER: adds every media file of FOLDER to a job list through the folder scan, with
// the real engine's duration probe, as the program does; prints the rows added, the wall time, the
// time per file, and the longest time the event loop went without running (the intake pumps
// before each file, so this is how long the window could not react).
#include "engine/convert/ffmpegvideoedit.h"
#include "main/joblist.h"
#include "main/mainstate.h"
#include "main/skinbinding.h"
#include "platform/qtdialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: intakebench FOLDER\n");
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

    // A 5 ms timer measures the gaps between event-loop runs during the intake.
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, sinceTick.restart());
    });

    QElapsedTimer clock;
    clock.start();
    sinceTick.start();
    ticker.start();
    jobs.addFolder();
    const qint64 elapsed = clock.elapsed();
    ticker.stop();
    longestGap = std::max(longestGap, sinceTick.elapsed());

    const int rows = jobs.rowCount();
    std::printf("rows %d\nwall_ms %lld\nper_file_ms %.2f\nlongest_gap_ms %lld\n", rows,
                static_cast<long long>(elapsed), rows ? double(elapsed) / rows : 0.0,
                static_cast<long long>(longestGap));
    return rows > 0 ? 0 : 1;
}
