/*
 * Serves the editor's preview calls on top of the converter. Playback goes to a clip player fed
 * with the current video and audio clips. Single frames come from a frame stepper and are shown on
 * the same player. The player's signals are forwarded as the editor's own events, and ShowFrame
 * posts its event through the queue rather than emitting it inside the call.
 */
#include "engine/editor/ffmpegvideoedit.h"

#include "engine/editor/compressordialog.h"
#include "engine/player/previewsurface.h"

#include <QApplication>

namespace kdo {

FfmpegVideoEdit::FfmpegVideoEdit(QObject* parent)
    : FfmpegConverter(parent)
{
    // The player's signals are forwarded to the editor's events, so playback reports reach
    // listeners the same way as for any other editor.
    connect(&m_player, &ClipPlayer::playing, this, &DVideoEdit::OnPlaying);
    connect(&m_player, &ClipPlayer::completed, this, &DVideoEdit::OnComplete);
    connect(&m_player, &ClipPlayer::frameShown, this, &DVideoEdit::OnFrameShown);
}

void FfmpegVideoEdit::setAspectRatio(bool keep)
{
    m_player.setKeepAspect(keep);
}
void FfmpegVideoEdit::Play()
{
    m_player.play(videoClips(), audioClips());
}
void FfmpegVideoEdit::PlayPaused()
{
    m_player.play(videoClips(), audioClips(), ClipPlayer::Start::Paused);
}
void FfmpegVideoEdit::PausePlay()
{
    m_player.pause();
}
void FfmpegVideoEdit::ResumePlay()
{
    m_player.resume();
}
void FfmpegVideoEdit::StopPlay()
{
    m_player.stop();
    // Stopping also closes the frame stepper, not only the player.
    m_stepper.close();
}

bool FfmpegVideoEdit::ShowFrame(const QString& fileName, double seconds)
{
    std::optional<FrameStepper::Still> still;
    try {
        // The still is fitted to the player's picture box and aspect setting, so it matches how
        // playback would show it.
        still = m_stepper.frameAt(fileName, seconds, m_player.pictureBox(), m_player.keepsAspect());
    } catch (const std::exception&) {
        // Any exception from the stepper is turned into false after the stepper is closed.
        m_stepper.close();
        return false;
    }
    if (!still)
        return false;
    m_player.showStill(still->image);
    // Never inside the caller's call, as every event of the engine.
    QMetaObject::invokeMethod(
        this, [this, shown = still->seconds] { emit OnFrameShown(shown); }, Qt::QueuedConnection);
    return true;
}
QWidget* FfmpegVideoEdit::previewSurface()
{
    return m_player.surface();
}
QWidget* FfmpegVideoEdit::newPreviewView()
{
    return m_player.addView();
}

bool FfmpegVideoEdit::configureCompressor(int index)
{
    // The dialog is parented to the active window and edits compressorSettings() in place; the
    // result is true only when OK was pressed.
    CompressorDialog dialog(compressorSettings(), index, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

} // namespace kdo
