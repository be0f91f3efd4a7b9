#pragma once

#include "batch/batchjob.h"

#include <array>

namespace kdo {

// How many inputs of a batch ended in each status, and the exit status that follows. Any thread.
struct BatchCounts {
    static constexpr std::array kStatuses{BatchJobOutcome::Status::Converted, BatchJobOutcome::Status::Failed,
                                          BatchJobOutcome::Status::Refused, BatchJobOutcome::Status::Skipped,
                                          BatchJobOutcome::Status::Stopped};
    std::array<int, kStatuses.size()> counts{};

    void add(BatchJobOutcome::Status status) { ++counts[std::size_t(status)]; }
    int of(BatchJobOutcome::Status status) const { return counts[std::size_t(status)]; }
    int total() const;
    // 1 when some input failed or stopped, else 3 when some was refused, else 0.
    int exitStatus() const;
};

} // namespace kdo
