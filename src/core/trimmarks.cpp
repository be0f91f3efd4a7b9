/*
 * Keeps each mark as exact milliseconds beside its whole seconds, reading the milliseconds only
 * when they agree with those seconds and always writing both together. The setters clamp to what
 * the 32-bit seconds can hold. The text, conversion and slider helpers read marks through the same
 * readers, so a whole-second record from an earlier file stays consistent.
 */
#include "core/trimmarks.h"

#include "core/progressscale.h"
#include "core/secondstotext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kdo {

namespace {

constexpr qint64 kMsPerSecond = 1000;
// The whole seconds are 32-bit; a mark never lies past the last of them.
constexpr qint64 kLatestMs = qint64(std::numeric_limits<int>::max()) * kMsPerSecond + 999;

// The exact time when it falls within the whole second, else the whole second itself.
qint64 exactOr(qint64 ms, int seconds)
{
    // beginMs 2800 with beginTime 2 is kept. beginMs 0 with beginTime 5, as in an old record,
    // reads 5000.
    return ms >= 0 && ms / kMsPerSecond == seconds ? ms : qint64(seconds) * kMsPerSecond;
}

qint64 heldMs(qint64 ms)
{
    return std::clamp<qint64>(ms, 0, kLatestMs);
}

int wholeSecondsOf(qint64 ms)
{
    return int(heldMs(ms) / kMsPerSecond);
}

} // namespace

qint64 beginMark(const Timerec& job)
{
    return exactOr(job.beginMs, job.beginTime);
}

qint64 endMark(const Timerec& job)
{
    return exactOr(job.endMs, job.endTime);
}

qint64 lengthMs(const Timerec& job)
{
    return exactOr(job.durationMs, job.duration);
}

void setBeginMark(Timerec& job, qint64 ms)
{
    job.beginMs = heldMs(ms);
    job.beginTime = wholeSecondsOf(ms);
    job.beginSet = true;
}

void setEndMark(Timerec& job, qint64 ms)
{
    job.endMs = heldMs(ms);
    job.endTime = wholeSecondsOf(ms);
    job.endSet = true;
}

void setProbedLength(Timerec& job, double seconds)
{
    // A NaN or a negative length counts as none.
    const double ms = seconds > 0 ? std::floor(seconds * double(kMsPerSecond)) : 0.0;
    // The comparison is made in double, so a huge or infinite length is clamped before the cast to
    // qint64.
    job.durationMs = ms >= double(kLatestMs) ? kLatestMs : qint64(ms);
    job.duration = wholeSecondsOf(job.durationMs);
    // The end moves to the new length while endSet is left alone, so an unset end still stands for
    // the source's end.
    job.endMs = job.durationMs;
    job.endTime = job.duration;
}

QString markText(qint64 ms)
{
    return secondsToText(wholeSecondsOf(ms));
}

QString exactMarkText(qint64 ms)
{
    const qint64 held = heldMs(ms);
    const QString whole = markText(held);
    // The %.3lld format pads the milliseconds, so 2005 ms gives "00:00:02.005".
    return held % kMsPerSecond == 0 ? whole : whole + QString::asprintf(".%.3lld", held % kMsPerSecond);
}

QString spanText(const Timerec& job)
{
    const qint64 span = endMark(job) - beginMark(job);
    return span > 0 ? exactMarkText(span) : QStringLiteral("00:00:00");
}

std::optional<double> beginSeconds(const Timerec& job)
{
    return job.beginSet ? std::optional<double>(double(beginMark(job)) / kMsPerSecond) : std::nullopt;
}

std::optional<double> endSeconds(const Timerec& job)
{
    return job.endSet ? std::optional<double>(double(endMark(job)) / kMsPerSecond) : std::nullopt;
}

qint64 sliderToMs(int position, qint64 lengthMs)
{
    const qint64 p = std::clamp(position, 0, kProgressFull);
    // Adding half the divisor rounds to the nearest millisecond rather than down.
    return std::max<qint64>(0, (p * lengthMs + kProgressFull / 2) / kProgressFull);
}

int msToSlider(qint64 ms, qint64 lengthMs)
{
    if (lengthMs <= 0)
        return 0;
    const qint64 held = std::clamp<qint64>(ms, 0, lengthMs);
    return int((held * kProgressFull + lengthMs / 2) / lengthMs);
}

} // namespace kdo
