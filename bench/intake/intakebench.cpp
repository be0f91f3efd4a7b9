// intakebench FOLDER [--window | JOBLIST]: adds every media file of FOLDER to a job list through the
// folder scan, with the real engine's duration probe, as the program does; prints the rows added,
// the wall and CPU time, the time per file, and the longest time the event loop went without
// running (the intake pumps before each file, so this is how long the window could not react).
//
// Without --window the job list sits on a hidden widget of its own; with --window the intake runs
// through the real main window, shown, with the real skin, file server and folder chooser (whose
// "Ok" the bench presses on FOLDER), so the cost of drawing the growing list is counted too. With
// JOBLIST (windowless) the list is kept in that file as the program keeps it; the write still
// pending when the intake ends is timed on its own, and then the mean of 20 writes of the whole list.
#include "engine/editor/ffmpegvideoedit.h"
#include "engine/fileserver/videofile.h"
#include "engine/skin/surfaceskin.h"
#include "main/joblist.h"
#include "main/joblistsession.h"
#include "main/joblistview.h"
#include "core/mainstate.h"
#include "main/skinbinding.h"
#include "main/tfm_main.h"
#include "dialogs/tfm_dir.h"
#include "platform/activitylog.h"
#include "platform/qtdialogs.h"

#include <QApplication>
#include <QEvent>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include "../cputime.h"

#include <cstdio>
#include <functional>
#include <memory>

namespace {

struct Measure {
    qint64 wallMs = 0;
    double cpu = 0;
    qint64 longestGapMs = 0;
    int listPaints = 0;
    bool saved = false; // the list was kept in a file
    qint64 finalSaveMs = 0;
    double fullListWriteMs = 0;
    double fullListWriteCpuMs = 0;
};

// Counts the paint events a widget receives.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(int& count)
        : m_count(count)
    {
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_count;
        return false;
    }

private:
    int& m_count;
};

// Runs `intake` with a 5 ms timer measuring the gaps between event-loop runs. `started` is called
// by the intake when the clock is to start (after a folder chooser, for instance).
Measure measure(const std::function<void(const std::function<void()>& started)>& intake)
{
    QElapsedTimer sinceTick;
    Measure m;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { m.longestGapMs = std::max(m.longestGapMs, sinceTick.restart()); });
    QElapsedTimer clock;
    double cpuStart = 0;
    intake([&] {
        clock.start();
        cpuStart = cpuSeconds();
        sinceTick.start();
        ticker.start();
    });
    m.wallMs = clock.elapsed();
    m.cpu = cpuSeconds() - cpuStart;
    ticker.stop();
    m.longestGapMs = std::max(m.longestGapMs, sinceTick.elapsed());
    return m;
}

// What the write still pending after the intake costs, and one write of the whole list apart from
// the intake's noise.
void measureSaving(kdo::JobListSession& session, Measure& m)
{
    QElapsedTimer clock;
    clock.start();
    session.saveNow();
    m.finalSaveMs = clock.elapsed();
    constexpr int kWrites = 20;
    const double cpuBefore = cpuSeconds();
    clock.restart();
    for (int i = 0; i < kWrites; ++i)
        session.saveNow();
    m.fullListWriteMs = double(clock.elapsed()) / kWrites;
    m.fullListWriteCpuMs = (cpuSeconds() - cpuBefore) * 1000.0 / kWrites;
    m.saved = true;
}

// The intake through a job list on a hidden widget, kept in `jobListFile` unless that is empty.
int intakeWithoutWindow(const QString& folder, const QString& jobListFile, Measure& m)
{
    QTemporaryDir config;
    kdo::FfmpegVideoEdit videoEdit;
    kdo::QtDialogs dialogs;
    QWidget host;
    kdo::MainState state;
    state.settings.settingsIni = std::make_unique<kdo::IniFile>(config.filePath("settings.ini"));
    kdo::BoundSkinElements skin;
    kdo::JobList jobs(&host, state,
                      kdo::JobList::Services{videoEdit,
                                             dialogs,
                                             [&](const QString&, const QString&) { return folder; },
                                             skin,
                                             {},
                                             [](const std::function<void()>& body) { body(); }});
    dialogs.setParent(&host);
    std::unique_ptr<kdo::JobListSession> session;
    if (!jobListFile.isEmpty())
        session = std::make_unique<kdo::JobListSession>(nullptr, jobs, state, dialogs, jobListFile);
    m = measure([&](const std::function<void()>& started) {
        started();
        jobs.addFolder();
    });
    if (session)
        measureSaving(*session, m);
    return jobs.rowCount();
}

// The intake through the real main window: "Add folder", the folder chooser answered with FOLDER.
int intakeThroughWindow(const QString& folder, Measure& m)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    kdo::FfmpegVideoEdit videoEdit;
    kdo::FfmpegVideoFile videoFileWrite;
    kdo::QtDialogs dialogs;
    kdo::SurfaceSkin skin;
    kdo::ActivityLog log(config.filePath("state/kivdezud.log"));
    kdo::Tfm_main window({videoEdit, videoFileWrite, dialogs, skin, log});
    dialogs.setParent(&window);
    window.show();
    QApplication::processEvents();
    int listPaints = 0;
    PaintCounter counter(listPaints);
    window.jobList().LV()->viewport()->installEventFilter(&counter);
    m = measure([&](const std::function<void()>& started) {
        QTimer::singleShot(0, &window, [&] {
            window.fm_dir().selectFolder(folder);
            started();
            window.fm_dir().btn_okClick();
        });
        window.addFolder();
    });
    m.listPaints = listPaints;
    return window.jobList().rowCount();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 2 && args.size() != 3) {
        std::fprintf(stderr, "usage: intakebench FOLDER [--window | JOBLIST]\n");
        return 2;
    }
    const bool throughWindow = args.size() == 3 && args[2] == QLatin1String("--window");
    const QString jobListFile = args.size() == 3 && !throughWindow ? args[2] : QString();
    const QString folder = args[1];
    Measure m;
    const int rows = throughWindow ? intakeThroughWindow(folder, m) : intakeWithoutWindow(folder, jobListFile, m);
    std::printf("mode %s\nrows %d\nwall_ms %lld\ncpu_ms %.0f\nper_file_ms %.2f\nlongest_gap_ms %lld\nlist_paints %d\n",
                throughWindow ? "window" : "windowless", rows, static_cast<long long>(m.wallMs), m.cpu * 1000.0,
                rows ? double(m.wallMs) / rows : 0.0, static_cast<long long>(m.longestGapMs), m.listPaints);
    if (m.saved)
        std::printf("final_save_ms %lld\nfull_list_write_ms %.1f\nfull_list_write_cpu_ms %.1f\n",
                    static_cast<long long>(m.finalSaveMs), m.fullListWriteMs, m.fullListWriteCpuMs);
    return rows > 0 ? 0 : 1;
}
