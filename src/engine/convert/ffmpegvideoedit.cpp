/*
 * Previews the converter's clip lists through one ClipPlayer. Each playback call hands the player
 * the current videoClips() and audioClips(), or a pause, resume or stop. The player's signals come
 * back as OnPlaying, OnComplete and OnFrameShown.
 */
#include "engine/convert/ffmpegvideoedit.h"

#include "engine/convert/compressordialog.h"
#include "engine/player/previewsurface.h"

#include <QApplication>

namespace kdo {

FfmpegVideoEdit::FfmpegVideoEdit(QObject* parent)
    : FfmpegConverter(parent)
{
    // The player is a member, so these connections are made once and serve every later Play or
    // PlayPaused.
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
    // The clip lists are read at each call, so edits made between plays show up on the next one.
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
    CompressorDialog dialog(compressorSettings(), index, QApplication::activeWindow());
    // True only when the dialog is accepted.
    return dialog.exec() == QDialog::Accepted;
}

} // namespace kdo
