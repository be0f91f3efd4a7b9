#pragma once

// The video editing engine of the window: the FFmpeg converter with the preview of the clip list
// and the configuration dialog of the AVI video compressors.

#include "engine/convert/ffmpegconverter.h"
#include "engine/player/player.h"

namespace kdo {

class FfmpegVideoEdit final : public FfmpegConverter {
    Q_OBJECT
public:
    // GUI thread, like every member below.
    explicit FfmpegVideoEdit(QObject* parent = nullptr);

    // Preview of the clip list through the player; its reports arrive as OnPlaying, its end as OnComplete.
    void setAspectRatio(bool keep) override;
    void Play() override;
    void PlayPaused() override;
    void PausePlay() override;
    void ResumePlay() override;
    void StopPlay() override;
    QWidget* previewSurface() override;
    QWidget* newPreviewView() override;

protected:
    bool configureCompressor(int index) override;

private:
    ClipPlayer m_player;
};

} // namespace kdo
