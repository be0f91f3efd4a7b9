#pragma once

#include "core/jobstatus.h"
#include "core/timerec.h"
#include "platform/handlerguard.h"

#include <QObject>
#include <QString>
#include <QtGlobal>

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
// the position as the job's begin or end time. The preview state lives in MainState and here: the
// position is a time in milliseconds, the time of the frame on screen once the player has put the
// slider on a frame (paused, stepped), else the slider's own time; marks go where it is. It
// handles the engine's playing and frame events, double-clicks on the job list and the frame-step
// keys of the preview pane itself; skin presses, drags and releases and the commands are handed to
// it by the main window, and the engine's completion of a playback ends the preview. Every view of the preview (the pane, the preview window)
// shows this one player. GUI thread only.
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
    // The position becomes the begin or end mark of the previewed row, else the selected one.
    void setBegin();
    void setEnd();
    // Moves the position back or forward by 30 s while previewing, else by 1.4 s, restarting a
    // running preview there; then blocks the thread for 100 ms.
    void stepBack();
    void stepForward();
    // Moves the position by whole frames of the source (at its frame rate), or by whole seconds,
    // and shows the frame there: a frame step leaves the preview paused on it, a step of seconds
    // keeps a playing preview playing. Without a preview, the selected row's preview is loaded
    // paused. Refused during a conversion.
    void stepFrames(int frames);
    void stepSeconds(int seconds);
    // A place chosen on the filmstrip, in milliseconds of the shown row: the position goes to the
    // frame there as a step does, a playing preview playing on from it. Refused during a conversion.
    void seekTo(qint64 ms);
    // The keys of the preview's views: Left and Right step a frame, with Shift a second. True when
    // the key was one of them.
    bool stepKey(int key, Qt::KeyboardModifiers modifiers);

    // The slider of another view of the preview: held, moved to a position, released; as the
    // skin's "bar" is.
    void holdSlider();
    void dragSlider(int position);
    void releaseSlider();

    // The player's own flags. GUI thread only.
    bool paused() const { return m_paused; }
    bool sliderFollowsPlayback() const { return m_sliderFollowsPlayback; }
    // Where the loaded preview's span starts in its source, in milliseconds.
    qint64 startMs() const { return m_startMs; }
    // The row the preview's views show: the previewed row while a preview is loaded, else the
    // selected one; -1 when there is none.
    int shownRow() const;
    const Timerec& job(int row) const;
    // The position in the shown row, in milliseconds: where a mark set now goes. 0 without a row.
    qint64 positionMs() const;
    // The slider's position, 0..kProgressFull.
    int sliderPosition() const;
    // The frames per second of row `row`'s source; 0 without a picture. Probed once per source.
    double frameRate(int row) const;

    // Handlers. GUI thread only.
    // A double-click on LV: shows the selected row's times and plays it (or, with no selection,
    // selects and shows the last row).
    void LVDblClick();
    // The engine's playing position, in seconds since the start of the played span.
    void VideoEdit1Playing(double iCurrent);
    // A frame on screen, its time in seconds since the start of the played span.
    void VideoEdit1FrameShown(double iFrame);
    // Skin mouse actions by element name: a press closes the format list ("format" opens it) and
    // holds the slider; a drag shows the time under the slider; a release restarts the preview there.
    void Skin1MouseDown(const QString& source);
    void Skin1ScrollTrack(const QString& source);
    void Skin1MouseUp(const QString& source);

signals:
    // What the preview shows changed: the position, a mark, the previewed row or its state.
    void viewChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadPreview(int row, qint64 startMs, bool paused);
    void restartPreview();
    void setTrimPoint(bool begin);
    void step(double direction);
    void stepTo(int row, qint64 targetMs, bool pauses);
    bool showStill(int row, qint64 ms);
    void playFromStill();
    int stepRow() const;
    qint64 rowLength(int row) const;
    qint64 positionIn(int row) const;
    void showPosition(qint64 ms, int row);
    void showText(SkinElement& element, const QString& text);
    void endRowPreview();
    double stepRate(int row) const;

    MainState& m_state;
    Services m_services;
    bool m_paused = false;
    bool m_sliderFollowsPlayback = false; // the slider follows the engine's playing position
    bool m_still = false;                 // the engine shows a frame without a playback loaded (ShowFrame)
    qint64 m_startMs = 0;
    // The position the player last put the slider at, with that slider value and row: while the
    // slider still stands there, the row's position is this time rather than the slider's coarser one.
    qint64 m_positionMs = 0;
    int m_positionSlider = -1;
    int m_positionRow = -1;
    // The time of the frame on screen in the loaded preview; -1 before its first frame.
    qint64 m_frameMs = -1;
    // The previewed row's status and reason before its preview: a failed, missing or interrupted
    // row keeps them when the preview ends, so no batch takes it for a ready one.
    JobStatus m_statusBefore = JobStatus::Ready;
    QString m_reasonBefore;
};

} // namespace kdo
