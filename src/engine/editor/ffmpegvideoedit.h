#pragma once

// The video editing engine of the window: the FFmpeg converter with the preview of the clip list
// and the configuration dialog of the AVI video compressors.

#include "engine/convert/ffmpegconverter.h"
#include "engine/player/framestepper.h"
#include "engine/player/overviewmaker.h"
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
    bool ShowFrame(const QString& fileName, double seconds) override;
    ClipOverview* overview() override { return &m_overview; }
    QWidget* previewSurface() override;
    QWidget* newPreviewView() override;

protected:
    bool configureCompressor(int index) override;

private:
    ClipPlayer m_player;
    FrameStepper m_stepper;
    OverviewMaker m_overview;
};

} // namespace kdo
