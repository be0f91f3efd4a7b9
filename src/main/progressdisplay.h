#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace kdo {

class BoundSkinElements;
class OutputFormatTarget;
struct MainState;

// Draws a progress value on the skin: the bar "pb" grows from its left edge to 351 pixels at
// kProgressFull (more in a window grown wider than its skin), and "pbpos" shows the percent for video formats. Outside a batch the bar stays empty.
// GUI thread only.
class ProgressDisplay {
public:
    // All three must outlive the display; the elements may be bound after it is made.
    ProgressDisplay(const MainState& state, const BoundSkinElements& elements, const OutputFormatTarget& formats);

    // `value` on 0..kProgressFull; values outside draw as the nearer end. Draws at once.
    void showProgress(int value);
    // The same for the updates of a running job, which may come once a frame: draws at most every
    // kJobInterval ms, and a value held back meanwhile is drawn when the interval has passed
    // (the job's waits run the event loop). 0 and the full scale draw at once.
    void showJobProgress(int value);
    static constexpr int kFullBarWidth = 351;

    // The bar's full width in a window that grew; kFullBarWidth at the skin's own size.
    void setFullWidth(int width) { m_fullWidth = width; }
    // Draws the value shown last again, after progressBarRect or the full width changed with the
    // window's size.
    void showAgain();

    static constexpr int kJobInterval = 40;

private:
    const MainState& m_state;
    const BoundSkinElements& m_elements;
    const OutputFormatTarget& m_formats;
    QElapsedTimer m_sinceDraw;
    QTimer m_held;
    int m_heldValue = 0;
    int m_shownValue = 0;
    int m_fullWidth = kFullBarWidth;
};

} // namespace kdo
