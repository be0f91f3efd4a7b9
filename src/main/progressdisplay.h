#pragma once

namespace kdo {

class BoundSkinElements;
class OutputFormatTarget;
struct MainState;

// Draws a progress value on the skin: the bar "pb" grows from its left edge to 351 pixels at
// kProgressFull, and "pbpos" shows the percent for video formats. Outside a batch the bar stays empty.
// GUI thread only.
class ProgressDisplay {
public:
    static constexpr int kFullBarWidth = 351;

    // All three must outlive the display; the elements may be bound after it is made.
    ProgressDisplay(const MainState& state, const BoundSkinElements& elements, const OutputFormatTarget& formats);

    // `value` on 0..kProgressFull; values outside draw as the nearer end.
    void showProgress(int value);

private:
    const MainState& m_state;
    const BoundSkinElements& m_elements;
    const OutputFormatTarget& m_formats;
};

} // namespace kdo
