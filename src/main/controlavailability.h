#pragma once

#include <span>

namespace kdo {

// What a command needs in order to act. The commands check the shared flags themselves; this only
// decides how their controls look. Pure; any thread.
enum class CommandNeed {
    NoBatch,        // add files, settings
    NoBatchAndJobs, // remove, clear, convert, preview and trim commands
    Batch,          // stop the conversion
    Jobs,           // step the position (also during a batch)
};

bool commandCanAct(CommandNeed need, bool batchRunning, bool hasJobs);

// A skin element or a menu item (by its handler's name) and what its command needs.
struct ControlNeed {
    const char* name;
    CommandNeed need;
};

std::span<const ControlNeed> skinElementNeeds();
std::span<const ControlNeed> menuItemNeeds();

} // namespace kdo
