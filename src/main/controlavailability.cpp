/*
 * Pairs each skin element, and each menu item by its handler's name, with what its command needs,
 * and decides from two flags (a batch running, any jobs listed) whether that need is met. The two
 * tables are read-only and handed out as spans, and commandCanAct maps a need and the current
 * flags to whether its control can act.
 */
#include "main/controlavailability.h"

#include <array>

namespace kdo {

namespace {

// Element names are matched as written here, so a renamed skin element needs its entry renamed
// too.
constexpr std::array kSkinElements{
    ControlNeed{"addfile", CommandNeed::NoBatch},
    ControlNeed{"addfolder", CommandNeed::NoBatch},
    ControlNeed{"settings", CommandNeed::NoBatch},
    ControlNeed{"set", CommandNeed::NoBatch},
    ControlNeed{"browse", CommandNeed::NoBatch},
    ControlNeed{"remove", CommandNeed::NoBatchAndJobs},
    ControlNeed{"clear", CommandNeed::NoBatchAndJobs},
    ControlNeed{"convert", CommandNeed::NoBatchAndJobs},
    ControlNeed{"play", CommandNeed::NoBatchAndJobs},
    ControlNeed{"pause", CommandNeed::NoBatchAndJobs},
    ControlNeed{"playstop", CommandNeed::NoBatchAndJobs},
    ControlNeed{"timestop", CommandNeed::NoBatchAndJobs},
    ControlNeed{"begin", CommandNeed::NoBatchAndJobs},
    ControlNeed{"end", CommandNeed::NoBatchAndJobs},
    ControlNeed{"stop", CommandNeed::Batch},
    ControlNeed{"bardown", CommandNeed::Jobs},
    ControlNeed{"barup", CommandNeed::Jobs},
};

constexpr std::array kMenuItems{
    ControlNeed{"AddFile1Click", CommandNeed::NoBatch},
    ControlNeed{"AddDirctory1Click", CommandNeed::NoBatch},
    ControlNeed{"RemoveFiles1Click", CommandNeed::NoBatchAndJobs},
    ControlNeed{"ClearFiles1Click", CommandNeed::NoBatchAndJobs},
    ControlNeed{"Convert1Click", CommandNeed::NoBatchAndJobs},
    ControlNeed{"ConvertFailed1Click", CommandNeed::NoBatchAndJobs},
    ControlNeed{"Play1Click", CommandNeed::NoBatchAndJobs},
    ControlNeed{"Pause1Click", CommandNeed::NoBatchAndJobs},
    ControlNeed{"Stop2Click", CommandNeed::NoBatchAndJobs},
    ControlNeed{"Converter1Click", CommandNeed::NoBatchAndJobs},
    ControlNeed{"Stop1Click", CommandNeed::NoBatchAndJobs},
    ControlNeed{"Stop3Click", CommandNeed::Batch},
};

} // namespace

// For example, NoBatchAndJobs with no batch but an empty list gives false, while Jobs with a batch
// running and jobs listed gives true.
bool commandCanAct(CommandNeed need, bool batchRunning, bool hasJobs)
{
    switch (need) {
    case CommandNeed::NoBatch:
        return !batchRunning;
    case CommandNeed::NoBatchAndJobs:
        return !batchRunning && hasJobs;
    case CommandNeed::Batch:
        return batchRunning;
    case CommandNeed::Jobs:
        return hasJobs;
    }
    // Reached only for a value outside the four enumerators, which is then treated as able to act.
    return true;
}

// The arrays have static storage, so the returned spans stay valid for the whole program.
std::span<const ControlNeed> skinElementNeeds()
{
    return kSkinElements;
}

std::span<const ControlNeed> menuItemNeeds()
{
    return kMenuItems;
}

} // namespace kdo
