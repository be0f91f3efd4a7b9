// windowbench [SOURCE...]: the main window with the real engine, file server and skin (every
// question answered with its default), its job list holding the sources, repainted frame by frame: first at the skin's
// fixed size, then while it is dragged from 702 x 444 to 1280 x 800 and back in steps of 12 x 8
// pixels, one step every 16 ms, then still at 1280 x 800, then while the sources are converted as
// one batch. Prints each stretch's time per frame shown (wall and the GUI thread's CPU: min,
// median, max) and, for the drag and the batch, the longest times the event loop went without
// running.
#include "app/ffmpegjobengines.h"
#include "engine/editor/ffmpegvideoedit.h"
#include "engine/fileserver/videofile.h"
#include "engine/skin/surfaceskin.h"
#include "main/joblist.h"
#include "core/mainstate.h"
#include "main/tfm_main.h"
#include "main/waitwindowtimer.h"
#include "platform/activitylog.h"
#include "platform/dialogs.h"

#include "../gapmeter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// CPU time of the calling thread (the GUI thread: the painting), in seconds.
double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Every question answered with its default button and shown on standard error, so that no modal
// box waits for a user; the file dialogs are never opened (the sources come as arguments).
class DefaultAnswers final : public kdo::Dialogs {
public:
    Button messageBox(Icon, const QString&, const QString& text, Buttons, Button defaultButton) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return defaultButton;
    }
    QStringList openFiles(const QString&, const QString&, const QStringList&, QPoint) override { return {}; }
    void openUrl(const QString&) override {}
    void openPath(const QString&) override {}
    void startProgram(const QString&, const QStringList&) override {}
};

struct Frame {
    double wallMs;
    double cpuMs;
};

// Paints the whole window with every control once into an image of its size, as a frame shown
// (offscreen the window's own repaint may skip what it deems unchanged), and times it with the
// step `before` that leads to the frame.
Frame paintFrame(
    QWidget& window, const std::function<void()>& before = [] {})
{
    QElapsedTimer wall;
    wall.start();
    const double cpu = threadCpuSeconds();
    before();
    QImage frame(window.size(), QImage::Format_RGB32);
    window.render(&frame);
    return Frame{wall.nsecsElapsed() / 1e6, (threadCpuSeconds() - cpu) * 1e3};
}

void report(const char* stretch, std::vector<Frame> frames)
{
    if (frames.empty()) {
        std::printf("%-26s no frame shown\n", stretch);
        return;
    }
    const auto print = [&](const char* what, double Frame::*member) {
        std::sort(frames.begin(), frames.end(),
                  [member](const Frame& a, const Frame& b) { return a.*member < b.*member; });
        std::printf("  %s min %.2f  median %.2f  max %.2f ms", what, frames.front().*member,
                    frames[frames.size() / 2].*member, frames.back().*member);
    };
    std::printf("%-26s %4zu frames ", stretch, frames.size());
    print("wall", &Frame::wallMs);
    print("cpu", &Frame::cpuMs);
    std::printf("\n");
}

// The rows converted as one batch (first-start settings, AVI) in the grown window, with a frame
// painted every 16 ms while it runs; the wait window's deliberate pauses are left out of the gaps.
void measureBatch(kdo::Tfm_main& window)
{
    std::vector<Frame> frames;
    GapMeter gaps;
    if (auto* timer1 = window.findChild<kdo::WaitWindowTimer*>()) {
        QObject::connect(timer1, &kdo::WaitWindowTimer::pauseStarted, [&] { gaps.pauseStarted(); });
        QObject::connect(timer1, &kdo::WaitWindowTimer::pauseEnded, [&] { gaps.pauseEnded(); });
    }
    QTimer painter;
    painter.setInterval(16);
    QObject::connect(&painter, &QTimer::timeout, [&] { frames.push_back(paintFrame(window)); });
    gaps.start();
    painter.start();
    window.convertWithEngine();
    while (window.state().converting)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    painter.stop();
    gaps.stop();
    report("batch at 1280 x 800", frames);
    std::printf("longest event-loop gaps during the batch (ms):");
    for (const GapMeter::Gap& gap : gaps.longest(5))
        std::printf(" %lld(%.0f/%.0f)", static_cast<long long>(gap.lengthMs), gap.ranMs, gap.queuedMs);
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    qputenv("XDG_STATE_HOME", home.filePath("state").toUtf8());
    qputenv("XDG_CACHE_HOME", home.filePath("cache").toUtf8());
    // Outputs into the temporary folder, which is not opened at the end.
    QDir().mkpath(home.filePath("config"));
    QFile settings(home.filePath("config/roradurezadadez.ini"));
    if (settings.open(QIODevice::WriteOnly))
        settings.write("[Video]\noutput=" + home.filePath("out").toUtf8() + "\nOpen=0\n");
    settings.close();
    QApplication app(argc, argv);
    QStringList sources;
    for (int i = 1; i < argc; ++i)
        sources << QString::fromLocal8Bit(argv[i]);

    kdo::FfmpegVideoEdit engine;
    kdo::FfmpegVideoFile write;
    DefaultAnswers dialogs;
    kdo::SurfaceSkin skin;
    kdo::ActivityLog log(home.filePath("state/kivdezud.log"));
    kdo::Tfm_main window({engine, write, dialogs, skin, log, kdo::FfmpegJobEngines::factory()});
    window.show();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    if (!sources.isEmpty())
        window.openPaths(sources);
    std::printf("rows: %d\n", window.jobList().rowCount());

    // The fixed size the window had before it could grow.
    window.resize(702, 444);
    QCoreApplication::processEvents();
    std::vector<Frame> fixed;
    for (int i = 0; i < 60; ++i)
        fixed.push_back(paintFrame(window));
    report("702 x 444, still", fixed);

    // A drag: one step per 16 ms timer turn, the event loop running in between.
    std::vector<QSize> steps;
    for (int i = 0; i <= 48; ++i)
        steps.push_back(QSize(702 + 12 * i, 444 + 8 * i));
    for (int i = 47; i >= 0; --i)
        steps.push_back(steps[std::size_t(i)]);
    std::vector<Frame> dragged;
    GapMeter gaps;
    std::size_t next = 0;
    QTimer stepper;
    stepper.setInterval(16);
    QObject::connect(&stepper, &QTimer::timeout, [&] {
        if (next == steps.size()) {
            stepper.stop();
            return;
        }
        const QSize size = steps[next++];
        dragged.push_back(paintFrame(window, [&] { window.resize(size); }));
    });
    gaps.start();
    stepper.start();
    while (stepper.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    gaps.stop();
    report("drag 702x444 <> 1280x800", dragged);
    // Each as length(ran/queued): the GUI thread's own work, and its wait for a core.
    std::printf("longest event-loop gaps during the drag (ms):");
    for (const GapMeter::Gap& gap : gaps.longest(5))
        std::printf(" %lld(%.0f/%.0f)", static_cast<long long>(gap.lengthMs), gap.ranMs, gap.queuedMs);
    std::printf("\n");

    window.resize(1280, 800);
    QCoreApplication::processEvents();
    std::vector<Frame> large;
    for (int i = 0; i < 60; ++i)
        large.push_back(paintFrame(window));
    report("1280 x 800, still", large);

    if (window.jobList().rowCount() > 0)
        measureBatch(window);
    window.close();
    return 0;
}
