#pragma once

// One conversion of a clip list into one output file, run on the engine's worker thread.

#include "engine/convert/jobrequest.h"

#include <QString>

#include <atomic>
#include <functional>

namespace kdo {

struct JobControl {
    // Set by another thread to end the job early; the output is then finalised, shorter.
    const std::atomic<bool>& stop;
    // Called with the output position and the whole span, in seconds, position never falling.
    std::function<void(double position, double span)> progress;
};

struct JobResult {
    bool succeeded = false;
    QString error; // empty on success
    FailureKind kind = FailureKind::Unknown;
    // The source's streams the output could not hold and left out, in words; empty when it kept
    // every one.
    QString note;
    // What the conversion made of its source, as far as it got before it ended.
    PlanFacts plan;
};

// Converts `request`: writes under a temporary name beside the output, renames it when complete,
// removes it on failure, and never replaces an existing file. Never throws. Worker thread.
JobResult runConversion(const JobRequest& request, const JobControl& control);

} // namespace kdo
