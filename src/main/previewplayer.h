#pragma once

#include "main/jobstatus.h"
#include "platform/handlerguard.h"

#include <QObject>
#include <QString>

class QWidget;

namespace kdo {

class BoundSkinElements;
class DVideoEdit;
class JobList;
class OutputFormatPanel;
class ProgressDisplay;
class SkinElement;
struct MainState;

// The preview player: plays a job in the engine's preview surface VideoEdit1 from the position of
// the skin slider "bar" to the end of the source, follows the playback with the slider and the
// "time" display, lets the user hold, drag and release the slider, step the position, and take
// the position as the job's begin or end time. The preview state lives in MainState. It handles
// the engine's playing events and double-clicks on the job list itself; skin presses, drags and
// releases and the commands are handed to it by the main window, and the engine's completion of a
// playback reaches stopPreview through the conversion driver's completion handler. GUI thread only.
class PreviewPlayer final : public QObject {
    Q_OBJECT
public:
    struct Services {
        DVideoEdit& videoEdit;
        QWidget* VideoEdit1; // the engine's preview surface, shown only while a preview runs
        JobList& jobList;
        const BoundSkinElements& skin;
        OutputFormatPanel& formatPanel;
        ProgressDisplay& progress;
        HandlerGuard guard; // runs the player's own event handlers
    };

    // Connects the engine's OnPlaying and watches LV for double-clicks. Everything given must
    // outlive the player. GUI thread only.
    PreviewPlayer(QObject* parent, MainState& state, Services services);

    // The commands; each returns at once when it does not apply. GUI thread only.
    // Starts a preview of the selected row (row 0 when none is) from the slider position, or
    // resumes a paused one.
    void play();
    // Toggles between paused and playing; also without a loaded preview.
    void pause();
    // Stops and unloads the preview; the slider and "time" go back to the start.
    void stopPreview();
    // The slider position becomes the begin or end time of the previewed row, else the selected one.
    void setBegin();
    void setEnd();
    // Moves the position back or forward by 30 s while previewing, else by 1.4 s, restarting a
    // running preview there; then blocks the thread for 100 ms.
    void stepBack();
    void stepForward();

    // The player's own flags. GUI thread only.
    bool paused() const { return m_paused; }
    bool sliderFollowsPlayback() const { return m_sliderFollowsPlayback; }
    // Where the loaded preview's span starts in its source, in whole seconds.
    int startSeconds() const { return m_startSeconds; }

    // Handlers. GUI thread only.
    // A double-click on LV: shows the selected row's times and plays it (or, with no selection,
    // selects and shows the last row).
    void LVDblClick();
    // The engine's playing position, in seconds since the start of the played span.
    void VideoEdit1Playing(double iCurrent);
    // Skin mouse actions by element name: a press closes the format list ("format" opens it) and
    // holds the slider; a drag shows the time under the slider; a release restarts the preview there.
    void Skin1MouseDown(const QString& source);
    void Skin1ScrollTrack(const QString& source);
    void Skin1MouseUp(const QString& source);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restartPreview();
    void setTrimPoint(bool begin);
    void step(double direction);
    int rowDuration(int row) const;
    void showText(SkinElement& element, const QString& text);
    void endRowPreview();

    MainState& m_state;
    Services m_services;
    bool m_paused = false;
    bool m_sliderFollowsPlayback = false; // the slider follows the engine's playing position
    int m_startSeconds = 0;
    // The previewed row's status and reason before its preview: a failed, missing or interrupted
    // row keeps them when the preview ends, so no batch takes it for a ready one.
    JobStatus m_statusBefore = JobStatus::Ready;
    QString m_reasonBefore;
};

} // namespace kdo
