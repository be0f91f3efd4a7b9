// kdoplaybench FILE [WIDTHxHEIGHT] [BEGIN]: plays FILE from BEGIN seconds to its end in a preview
// surface of that size (247x149 by default, the main window's) and prints one line of results.
#include "engine/player/player.h"
#include "engine/player/previewsurface.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "../cputime.h"
#include "../gapmeter.h"

#include <cstdio>

int main(int argc, char** argv)
{
    // The platform plugin is chosen when QApplication is built, so the offscreen default must be
    // set before it; a value already in the environment is kept, which allows a run on a real
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: kdoplaybench FILE [WIDTHxHEIGHT] [BEGIN]\n");
        return 2;
    }
    const QString file = args[1];
    // Splitting "640x360" gives 640 and 360; a missing or non-numeric part reads as 0, so "640"
    // alone gives a height of 0.
    const QStringList size = (args.size() > 2 ? args[2] : QStringLiteral("247x149")).split('x');
    // A BEGIN that is not a number reads as 0, the start of the file.
    const double begin = args.size() > 3 ? args[3].toDouble() : 0.0;

    kdo::ClipPlayer player;
    kdo::PreviewSurface* surface = player.surface();
    surface->resize(size.value(0).toInt(), size.value(1).toInt());
    surface->show();

    int reports = 0;
    double lastReport = 0;
    qint64 longestGapMs = 0;
    QElapsedTimer wall;
    QElapsedTimer sinceReport;
    QObject::connect(&player, &kdo::ClipPlayer::playing, [&](double seconds) {
        // The first report only starts the timer, so the gap is measured between consecutive
        // reports and never from the start of the run.
        if (sinceReport.isValid())
            longestGapMs = std::max(longestGapMs, sinceReport.elapsed());
        sinceReport.start();
        ++reports;
        lastReport = seconds;
    });
    // Ending the clip quits the event loop, so exec returns and the results are printed.
    QObject::connect(&player, &kdo::ClipPlayer::completed, &app, &QApplication::quit);

    // Playing makes no deliberate pause: every gap of the event loop counts.
    GapMeter meter;
    meter.start();

    const double cpuBefore = cpuSeconds();
    wall.start();
    // An end of 1e9 seconds lies beyond any real clip, so the span runs from BEGIN to the end of
    // the file.
    const std::vector<kdo::ClipSpan> clips{{file, begin, 1e9}};
    // Deferring the call until exec runs lets each playing and completed signal arrive inside the
    // event loop.
    QTimer::singleShot(0, [&] { player.play(clips, clips); });
    app.exec();
    meter.stop();
    // Only the single longest event-loop gap is taken.
    const qint64 longestStallMs = meter.longest(1)[0].lengthMs;
    const double wallSeconds = wall.elapsed() / 1000.0;
    const kdo::PlaybackStats s = player.stats();
    // Every decoded frame was either presented or dropped; with 25 dropped out of 1000 the line
    // shows 2.50 %, and no frames at all shows 0.00 % rather than dividing by zero.
    const int decoded = s.presentedFrames + s.droppedFrames;
    std::printf(
        "surface %dx%d wall %.2f s cpu %.2f s last-report %.2f s reports %d longest-gap %lld ms "
        "frames %d shown %d dropped %d (%.2f %%, unseen %d) drift-samples %d drift-mean %.1f ms drift-max %.1f ms "
        "over-40ms %d gui-stall %lld ms%s%s\n",
        surface->width(), surface->height(), wallSeconds, cpuSeconds() - cpuBefore, lastReport, reports,
        static_cast<long long>(longestGapMs), decoded, s.presentedFrames, s.droppedFrames,
        decoded ? 100.0 * s.droppedFrames / decoded : 0.0, s.unseenFrames, s.driftSamples, s.driftMeanSeconds * 1000,
        s.driftMaxSeconds * 1000, s.framesOutOfSync, static_cast<long long>(longestStallMs),
        player.lastError().isEmpty() ? "" : " error: ", qPrintable(player.lastError()));
    meter.print();
    // Exits 1 when the player reports an error and 0 otherwise.
    return player.lastError().isEmpty() ? 0 : 1;
}
