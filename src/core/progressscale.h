#pragma once

#include "engine/skin.h"

namespace kdo {

// The scale of MainState::progressValue, shared by the progress bar and percent, the job list's
// time column, the wait window and the preview slider (whose own scale it is): 0 is the start,
// kProgressFull the end.
inline constexpr int kProgressFull = kSkinSliderMaximum;
// A job whose position reached its end waits at this value until the engine says it is complete.
inline constexpr int kProgressHeld = kProgressFull - 1;

} // namespace kdo
