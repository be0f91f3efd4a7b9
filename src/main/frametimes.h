#pragma once

#include "core/timerec.h"

#include <QString>
#include <QtGlobal>

namespace kdo {

// The times the preview shows, to the millisecond with the frame they fall on, and the marks a frame
// on screen makes. Frame k of a source of `rate` frames per second starts at k / rate seconds
// (k from 0); a time in whole milliseconds lies on the frame whose start it rounds. A rate of 0 (a
// source without a picture) has no frames: the times stand alone. Pure; any thread.

// "00:00:01.480".
QString millisecondText(qint64 ms);
// "00:00:01.480 · frame 37"; the time alone without frames.
QString frameTimeText(qint64 ms, double rate);

// The frame that holds the time `ms`, and where a frame starts, in whole milliseconds.
qint64 frameAt(qint64 ms, double rate);
qint64 frameStartMs(qint64 frame, double rate);
// The end mark that makes the frame holding `ms` the last one of the output: that frame's end.
// `ms` itself without frames.
qint64 endAfterFrame(qint64 ms, double rate);
// The start of the last frame an end mark keeps (the last one that begins before it); the mark
// itself without frames.
qint64 lastFrameBefore(qint64 endMs, double rate);

// What the preview shows of a job's marks: the first frame the output keeps, and the last.
QString beginMarkText(const Timerec& job, double rate);
QString endMarkText(const Timerec& job, double rate);

} // namespace kdo
