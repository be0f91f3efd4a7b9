// kdocutbench: what cutting by eye costs.
//   kdocutbench steps FILE SECONDS [WIDTHxHEIGHT] [STEPS]: the frame stepper on FILE (SECONDS long)
//     at a frame 7 s + 7 frames in (mid-way between two key frames of a 10 s GOP): the first frame
//     (a seek), STEPS steps forward, then STEPS steps back. Prints the CPU time of the first frame,
//     and min/median/max CPU ms of a forward step, of the first step back and of the later ones.
//   kdocutbench overview FILE: the filmstrip and loudness of FILE made in the background: ms to the
//     first thumbnail, to the last, to the whole overview, and the CPU seconds it took.
//   kdocutbench playback FILE SECONDS [with]: FILE played for SECONDS in a 960x540 preview, with its
//     overview being made meanwhile when "with" is given; prints frames shown and dropped.
#include "engine/player/framestepper.h"
#include "engine/player/overviewmaker.h"
#include "engine/player/player.h"
#include "engine/player/previewsurface.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "../cputime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// "min median max" of milliseconds.
void printSpread(const char* what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%s min %.1f median %.1f max %.1f ms (%zu)\n", what, ms.front(), ms[ms.size() / 2], ms.back(),
                ms.size());
}

int steps(const QString& file, double seconds, QSize box, int count)
{
    kdo::FrameStepper stepper;
    const double frame = 1.0 / 25;
    const double start = std::min(seconds - 1, 7.0 + 7 * frame);
    double cpu = cpuSeconds();
    stepper.frameAt(file, start, box, true);
    std::printf("first frame cpu %.1f ms\n", (cpuSeconds() - cpu) * 1000);
    std::vector<double> forward;
    double at = start;
    for (int i = 0; i < count; ++i) {
        at += frame;
        cpu = cpuSeconds();
        stepper.frameAt(file, at, box, true);
        forward.push_back((cpuSeconds() - cpu) * 1000);
    }
    std::vector<double> back;
    double firstBack = 0;
    for (int i = 0; i < count + 20; ++i) {
        at -= frame;
        cpu = cpuSeconds();
        stepper.frameAt(file, at, box, true);
        const double ms = (cpuSeconds() - cpu) * 1000;
        if (i == count)
            firstBack = ms; // the first step back past the frames read forward
        else
            back.push_back(ms);
    }
    printSpread("forward step cpu", forward);
    std::printf("first step back past the kept frames cpu %.1f ms (kept %d)\n", firstBack, stepper.keptFrames());
    printSpread("later step back cpu", back);
    return 0;
}

int overview(QApplication& app, const QString& file)
{
    kdo::OverviewMaker maker;
    QElapsedTimer clock;
    qint64 first = -1;
    qint64 lastThumbnail = -1;
    qsizetype thumbnails = 0;
    const double cpu = cpuSeconds();
    maker.setChangedHandler([&](const QString& source) {
        const qsizetype now = maker.thumbnails(source).size();
        if (now > 0 && first < 0)
            first = clock.elapsed();
        if (now != thumbnails)
            lastThumbnail = clock.elapsed();
        thumbnails = now;
        if (maker.finished(source))
            app.quit();
    });
    clock.start();
    maker.request(file);
    app.exec();
    std::printf("thumbnails %lld first %lld ms last %lld ms whole %lld ms cpu %.2f s loudness %lld slices\n",
                static_cast<long long>(thumbnails), static_cast<long long>(first),
                static_cast<long long>(lastThumbnail), static_cast<long long>(clock.elapsed()), cpuSeconds() - cpu,
                static_cast<long long>(maker.loudness(file).size()));
    return 0;
}

int playback(QApplication& app, const QString& file, double seconds, bool withOverview)
{
    kdo::ClipPlayer player;
    kdo::PreviewSurface* surface = player.surface();
    surface->resize(960, 540);
    surface->show();
    kdo::OverviewMaker maker;
    if (withOverview)
        maker.request(file);
    const std::vector<kdo::ClipSpan> clips{{file, 0, seconds}};
    QObject::connect(&player, &kdo::ClipPlayer::completed, &app, &QApplication::quit);
    player.play(clips, clips);
    app.exec();
    const kdo::PlaybackStats stats = player.stats();
    std::printf("shown %d dropped %d overview %s\n", stats.presentedFrames, stats.droppedFrames,
                withOverview ? (maker.finished(file) ? "made" : "being made") : "none");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    if (mode == QLatin1String("steps") && args.size() >= 4) {
        const QStringList size = args.value(4, QStringLiteral("960x540")).split('x');
        return steps(args[2], args[3].toDouble(), QSize(size.value(0).toInt(), size.value(1).toInt()),
                     args.value(5, QStringLiteral("20")).toInt());
    }
    if (mode == QLatin1String("overview") && args.size() >= 3)
        return overview(app, args[2]);
    if (mode == QLatin1String("playback") && args.size() >= 4)
        return playback(app, args[2], args[3].toDouble(), args.value(4) == QLatin1String("with"));
    std::fprintf(stderr, "usage: kdocutbench steps FILE SECONDS [WxH] [STEPS] | overview FILE | "
                         "playback FILE SECONDS [with]\n");
    return 2;
}
