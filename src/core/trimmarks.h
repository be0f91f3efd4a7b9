#pragma once

#include "core/timerec.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace kdo {

// The marks of a job to the millisecond, and the one rule that ties them to what the user reads:
// a mark is a time in milliseconds (the time of the frame it was set on, or for an end mark the end
// of that frame), its whole seconds are that time cut down for the files of earlier versions, and
// the list shows the milliseconds where a mark is not on a whole second. So a mark set at 2.8 s
// reads "00:00:02.800" in the list, is stored as 2800 ms, and the conversion cuts at 2.8 s.
// A record whose millisecond field does not fall within its whole second (one built from whole
// seconds only, or a job-list file of an earlier version) counts at its whole second. Pure; any
// thread.

// The exact begin, end and length of a job in milliseconds.
qint64 beginMark(const Timerec& job);
qint64 endMark(const Timerec& job);
qint64 lengthMs(const Timerec& job);

// Sets a mark the user chose, in milliseconds (negative counts as 0); the whole seconds follow.
void setBeginMark(Timerec& job, qint64 ms);
void setEndMark(Timerec& job, qint64 ms);

// A new job's length from the probe, in seconds: the whole seconds cut down, the milliseconds
// likewise; the end mark, unset, sits at the end.
void setProbedLength(Timerec& job, double seconds);

// The hh:mm:ss text of a time in milliseconds: its whole seconds, cut down.
QString markText(qint64 ms);
// The same, with the milliseconds when the time is not on a whole second ("00:00:02.800").
QString exactMarkText(qint64 ms);
// The span between the marks as the list's "Time" column shows it, exactly; "00:00:00" when it is
// empty.
QString spanText(const Timerec& job);

// The marks as the conversion takes them, in seconds; empty for a mark the user never set.
std::optional<double> beginSeconds(const Timerec& job);
std::optional<double> endSeconds(const Timerec& job);

// A position of the 0..kProgressFull slider within a job `lengthMs` long, and back; rounded to
// the nearest, held within the slider and the job.
qint64 sliderToMs(int position, qint64 lengthMs);
int msToSlider(qint64 ms, qint64 lengthMs);

} // namespace kdo
