// kdostepbench FILE SECONDS [WIDTHxHEIGHT] [STEPS]: a frame step as the preview makes it, STEPS
// times over FILE (SECONDS long): the playback loaded paused at a frame's time, until that frame is
// on screen in a preview surface of that size (960x540 by default, the preview window's). Prints
// the minimum, median and longest wait in ms and the CPU time of all steps.
#include "engine/player/player.h"
#include "engine/player/previewsurface.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include "../cputime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: kdostepbench FILE SECONDS [WIDTHxHEIGHT] [STEPS]\n");
        return 2;
    }
    const QString file = args[1];
    const double seconds = args[2].toDouble();
    const QStringList size = (args.size() > 3 ? args[3] : QStringLiteral("960x540")).split('x');
    const int steps = args.size() > 4 ? args[4].toInt() : 20;

    kdo::ClipPlayer player;
    kdo::PreviewSurface* surface = player.surface();
    surface->resize(size.value(0).toInt(), size.value(1).toInt());
    surface->show();

    std::vector<qint64> waits;
    const double cpuBefore = cpuSeconds();
    for (int i = 0; i < steps; ++i) {
        // Spread over the source, each on a 25 fps frame, none on a key frame by design.
        const double at = std::floor((seconds - 1.0) * (i + 0.5) / steps * 25.0 + 7) / 25.0;
        const std::vector<kdo::ClipSpan> clips{{file, at, seconds}};
        QEventLoop loop;
        const QMetaObject::Connection shown = QObject::connect(&player, &kdo::ClipPlayer::frameShown, &loop,
                                                               &QEventLoop::quit);
        QElapsedTimer wait;
        wait.start();
        player.play(clips, clips, kdo::ClipPlayer::Start::Paused);
        loop.exec();
        waits.push_back(wait.elapsed());
        QObject::disconnect(shown);
    }
    player.stop();
    const double cpu = cpuSeconds() - cpuBefore;
    std::sort(waits.begin(), waits.end());
    std::printf("steps %d min %lld ms median %lld ms max %lld ms cpu %.2f s\n", steps,
                static_cast<long long>(waits.front()), static_cast<long long>(waits[waits.size() / 2]),
                static_cast<long long>(waits.back()), cpu);
    return 0;
}
