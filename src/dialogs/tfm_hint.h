#pragma once

#include <QDialog>

class QTimer;

namespace kdo {

class Skin;
class SkinElement;

// The wait window fm_hint, painted by the skin: while it is shown, its element "Shint" reads
// "Processing the output file. please wait" followed by a growing row of dots, one step every
// 3000 ms, starting again at each show. GUI thread only.
class Tfm_hint final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTickMs = 3000;
    static constexpr int kSteps = 11;

    // The section of the skin file that paints this window.
    static QString sectionName();
    static QString baseText();
    // The row of dots after the text at step `step` (0..kSteps - 1).
    static QString dots(int step);

    Tfm_hint(Skin& skin, QWidget* mainWindow);

    // Paints this window with its skin section and takes its "Shint" element; run before each
    // show. Raises EngineError when the skin lacks the section or the element.
    void prepareWaitWindow();
    // One tick of the window's own timer: shows the next text of the animation.
    void Timer1Timer();
    const QTimer& timer1() const { return *m_timer1; }

protected:
    void showEvent(QShowEvent* event) override;
    // However the window closes, the animation stops.
    void hideEvent(QHideEvent* event) override;

private:
    Skin& m_skin;
    QWidget* m_mainWindow;
    QTimer* m_timer1;
    SkinElement* m_shint = nullptr;
    int m_step = 0;
    bool m_shownBefore = false;
};

} // namespace kdo
