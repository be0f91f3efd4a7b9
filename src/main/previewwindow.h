#pragma once

#include "platform/handlerguard.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QSlider;

namespace kdo {

class ClipOverview;
class FilmstripView;
class JobList;
class PreviewPlayer;

// The preview in a window of its own, which can be maximised: another view of the one preview
// player (not a second player), with the same controls as the main window's pane (play, pause,
// stop, the position slider, set begin and set end), the position and the marks of the row to the
// millisecond with their frames, the filmstrip of the whole clip under the slider (a click goes
// there), and the frame-step keys: Left and Right one frame, with Shift one second. GUI thread
// only.
class PreviewWindow final : public QWidget {
    Q_OBJECT
public:
    // `view` shows the player's frames (the engine's second preview view, or none); the window
    // takes it. `overview` (null: none) gives the filmstrip its pictures. `player`, `jobList` and
    // `overview` must outlive the window. Each command runs inside `guard`.
    PreviewWindow(PreviewPlayer& player, JobList& jobList, QWidget* view, ClipOverview* overview, HandlerGuard guard,
                  QWidget* parent = nullptr);

    // The controls, for keyboard access and tests.
    QSlider* positionSlider() const { return m_slider; }
    QLabel* timeLabel() const { return m_time; }
    QLabel* marksLabel() const { return m_marks; }
    FilmstripView* filmstrip() const { return m_filmstrip; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* addButton(const QString& text, const char* name, void (PreviewPlayer::*command)());

    void refresh();

    PreviewPlayer& m_player;
    JobList& m_jobList;
    HandlerGuard m_guard;
    QSlider* m_slider;
    FilmstripView* m_filmstrip;
    QLabel* m_time;
    QLabel* m_marks;
    QWidget* m_controls;
};

} // namespace kdo
