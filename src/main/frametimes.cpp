/*
 * Converts between milliseconds and frame numbers at a given rate and formats the results. Each
 * function that takes a rate first checks that it is positive and finite, and otherwise falls back
 * to the plain time or to 0.
 */
#include "main/frametimes.h"

#include "core/trimmarks.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace kdo {

namespace {

constexpr double kMsPerSecond = 1000;

bool hasFrames(double rate)
{
    return rate > 0 && std::isfinite(rate);
}

} // namespace

QString millisecondText(qint64 ms)
{
    ms = std::max<qint64>(ms, 0);
    const qint64 seconds = ms / 1000;
    // %.2lld pads each field to at least two digits, and hours have no cap. Example: 1480 ms gives
    // "00:00:01.480".
    return QString::asprintf("%.2lld:%.2lld:%.2lld.%.3lld", seconds / 3600, seconds % 3600 / 60, seconds % 60,
                             ms % 1000);
}

QString frameTimeText(qint64 ms, double rate)
{
    if (!hasFrames(rate))
        return millisecondText(ms);
    return QCoreApplication::translate("kdo::PreviewPlayer", "%1 · frame %2")
        .arg(millisecondText(ms))
        .arg(frameAt(ms, rate));
}

qint64 frameAt(qint64 ms, double rate)
{
    if (!hasFrames(rate))
        return 0;
    // Example at 25 fps: 1480 ms gives floor(1480.5 × 25 / 1000) = floor(37.0125) = frame 37.
    return std::max<qint64>(0, qint64(std::floor((double(ms) + 0.5) * rate / kMsPerSecond)));
}

qint64 frameStartMs(qint64 frame, double rate)
{
    return hasFrames(rate) ? std::llround(double(frame) * kMsPerSecond / rate) : 0;
}

qint64 endAfterFrame(qint64 ms, double rate)
{
    return hasFrames(rate) ? frameStartMs(frameAt(ms, rate) + 1, rate) : ms;
}

qint64 lastFrameBefore(qint64 endMs, double rate)
{
    if (!hasFrames(rate))
        return endMs;
    // Example at 25 fps: an end of 1520 ms gives ceil(1519.5 × 0.025) − 1 = 37, which starts at
    // 1480 ms. This matches endAfterFrame(1480) = 1520.
    const qint64 last = qint64(std::ceil((double(endMs) - 0.5) * rate / kMsPerSecond)) - 1;
    return frameStartMs(std::max<qint64>(last, 0), rate);
}

QString beginMarkText(const Timerec& job, double rate)
{
    return frameTimeText(beginMark(job), rate);
}

QString endMarkText(const Timerec& job, double rate)
{
    return frameTimeText(lastFrameBefore(endMark(job), rate), rate);
}

} // namespace kdo
