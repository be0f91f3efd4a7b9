#pragma once

#include "engine/skin.h"

namespace kdo {

// The scale of MainState::progressValue, shared by the progress bar and percent, the job list's
// time column, the wait window and the preview slider (whose own scale it is): 0 is the start,
// kProgressFull the end.
inline constexpr int kProgressFull = kSkinSliderMaximum;
// A job whose position reached its end waits at this value until the engine says it is complete.
inline constexpr int kProgressHeld = kProgressFull - 1;

// The audio-only formats but M4A (MP3, WMA, WAV, FLAC, Opus) report their position on a fifth of
// the scale: their jobs show it this many times over. M4A jobs run the bar as a busy indicator.
inline constexpr int kFifthScaleSpeedUp = 5;
// Whether jobs of output format `format` report on a fifth of the scale. Any thread.
bool reportsOnFifthScale(int format);
// The share of an engine pass done, 0 to 1, from the engine's position and duration in the job of
// `format`; 0 when the duration is no length. Any thread.
double enginePassFraction(int format, double position, double duration);

} // namespace kdo
