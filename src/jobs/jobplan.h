#pragma once

#include "engine/planfacts.h"
#include "jobs/plannedjob.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace kdo {

// Plans one job: the road the format takes, the output's name (the reserved one, else the first free
// one, where `taken` says which names are taken), the
// engine's span (unset marks become the source's start and end) and the temporary AVI of the
// two-pass fallback. A span whose end mark is not after its begin mark, or no free name, is recorded
// in `PlannedJob::problem`. Pure apart from `taken`; any thread.
PlannedJob planJob(const JobInput& input, const std::function<bool(const QString& name)>& taken);

// The extension of what a job of `format` writes, with its dot: the file-server road writes
// ".mpg" or ".rm"; empty when no format is selected. Any thread.
QString jobOutputExtension(int format);

// One line that says what a job will do, for the log. Any thread.
QString describeJob(const PlannedJob& planned);

// One line that says what a job made of its source (container, codecs with their bit rates, the
// picture's sizes and chain, the tracks kept), for the log; empty when nothing was planned. Any
// thread.
QString describePlan(const PlanFacts& facts);

// The kinds of stream a job copied from its source as they were, "video" and "audio" in that
// order. Any thread.
QStringList keptStreams(const PlanFacts& facts);

} // namespace kdo
