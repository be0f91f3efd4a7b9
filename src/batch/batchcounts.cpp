#include "batch/batchcounts.h"

#include <numeric>

namespace kdo {

int BatchCounts::total() const
{
    return std::accumulate(counts.begin(), counts.end(), 0);
}

// A refused source (too short, not media) is settled: converting it again gives the same, so it
// does not count as a failure to rerun, yet a script can still tell it from a clean run.
int BatchCounts::exitStatus() const
{
    using Status = BatchJobOutcome::Status;
    if (of(Status::Failed) > 0 || of(Status::Stopped) > 0)
        return 1;
    return of(Status::Refused) > 0 ? 3 : 0;
}

} // namespace kdo
