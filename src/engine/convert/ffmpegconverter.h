#pragma once

// The conversion side of the video editing engine over the FFmpeg libraries: probes files,
// converts the clip list into AVI, WMV, MP4/M4A, FLV, 3GP, H.265 MP4, Matroska, WebM, FLAC, Opus,
// MP3, WMA and WAV files on a worker thread, and reports progress and completion on the thread that
// owns it. It links no widgets, so a program without a display converts through it; FfmpegVideoEdit
// adds the preview and the compressor dialog.

#include "engine/av/avprobe.h"
#include "engine/convert/compressorsettings.h"
#include "engine/convert/conversionjob.h"
#include "engine/convert/enginelists.h"
#include "engine/videoedit.h"

#include <QDateTime>
#include <QElapsedTimer>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

namespace kdo {

class FfmpegConverter : public DVideoEdit {
    Q_OBJECT
public:
    // The thread that owns the converter (the GUI thread in the window, a worker's thread in the
    // batch command), like every member below; the events arrive on that thread's event loop.
    explicit FfmpegConverter(QObject* parent = nullptr);
    // Stops a running conversion and waits for its worker to finish the file.
    ~FfmpegConverter() override;

    void setOutputType(int outputType) override;
    void setVideoSampleSize(int bits) override;
    void setUseVideoCompressor(bool use) override;
    void setVideoCompressor(int index) override;
    void setUseAudioCompressor(bool use) override;
    void setAudioCompressor(int index) override;
    void setOutputFileWidth(int width) override;
    void setOutputFileHeight(int height) override;
    void setAudioChannels(int channels) override;
    void setiPodProfile(int profile) override;
    void setWMVProfile(int index) override;
    void setWMVCustomFileName(const QString& path) override;
    void setVideo3GPVideoCodec(int codec) override;
    void setVideo3GPAudioCodec(int codec) override;
    void setVideo3GPVideoBitrate(int bitsPerSecond) override;
    void setVideo3GPAudioSampleRate(int hertz) override;
    void setFLVVideoBitrate(int bitsPerSecond) override;
    void setFLVAudioBitrate(int bitsPerSecond) override;
    void setFLVAudioSampleRate(int hertz) override;
    void setFLVAudioChannels(int channelListIndex) override;
    void setEncodingSettings(const EncodingSettings& settings) override;

    VideoCompressorList& VideoCompressors() override;
    EngineNameList& AudioCompressors() override;
    WmvProfileList& WMVProfiles() override;

    double GetFileDuration(const QString& fileName) override;
    QString lastProbeError() const override;
    int GetVideoWidth(const QString& fileName) override;
    int GetVideoHeight(const QString& fileName) override;
    double GetFrameRate(const QString& fileName) override;

    void ClearClips() override;
    bool AddVideoClip(const QString& fileName, double beginSeconds, double endSeconds, int option) override;
    bool AddAudioClip(const QString& fileName, double beginSeconds, double endSeconds) override;

    bool ConvertToFile(const QString& outputFileName) override;
    bool ConvertToMP3(const QString& outputFileName, int sampleRate, int kbitPerSecond) override;
    bool ConvertToWMA(const QString& outputFileName) override;
    bool ConvertToWAV(const QString& outputFileName, int channels, int sampleRate, int bytesPerSample) override;
    void StopConvert() override;

    bool lastJobSucceeded() const override;
    QString lastJobError() const override;
    FailureKind lastJobFailure() const override;
    QString lastJobNote() const override;
    PlanFacts lastJobPlan() const override;
    void logJobsTo(ActivityLog* log) override { m_jobLog = log; }

    // Without a preview: Play ends at once with OnComplete, the other playback calls do nothing and
    // there is no surface.
    void setAspectRatio(bool keep) override;
    void Play() override;
    void PlayPaused() override;
    void PausePlay() override;
    void ResumePlay() override;
    void StopPlay() override;
    QWidget* previewSurface() override;
    QWidget* newPreviewView() override;

    // The engine's own settings of the AVI video compressors (Configure).
    CompressorSettings& compressorSettings() { return m_compressorSettings; }

protected:
    // The clip list a preview plays.
    const std::vector<ClipSpan>& videoClips() const { return m_videoClips; }
    const std::vector<ClipSpan>& audioClips() const { return m_audioClips; }
    // Shows the configuration of AVI video compressor `index`; without a dialog there is nothing to
    // show and the settings stay as they are.
    virtual bool configureCompressor(int index);

private:
    // State a job's worker shares with the GUI thread.
    struct JobChannel {
        std::atomic<bool> stop{false};
        std::atomic<bool> progressPending{false};
        std::atomic<double> position{0};
        std::atomic<double> span{0};
    };

    JobRequest makeRequest(JobKind kind, const QString& outputFileName) const;
    // Why a request cannot start; an empty text when it can.
    struct Refusal {
        QString reason;
        FailureKind kind = FailureKind::Unknown;
    };
    bool refuse(const Refusal& refusal);
    Refusal checkRequest(const JobRequest& request) const;
    bool startJob(JobRequest request);
    void joinWorker();
    void postProgress(int generation, const std::shared_ptr<JobChannel>& channel, double position, double span,
                      double scale);
    void deliverProgress(int generation, const std::shared_ptr<JobChannel>& channel);
    void finishJob(int generation, const JobResult& result);
    // The probe of `fileName`; the frame size step asks for width and height one after the other,
    // so the last answer is kept while the file stays as it was, for a few seconds.
    const av::ProbeResult& probe(const QString& fileName);

    EditProperties m_properties;
    std::vector<ClipSpan> m_videoClips;
    std::vector<ClipSpan> m_audioClips;
    CompressorSettings m_compressorSettings;
    VideoCompressorNames m_videoCompressors;
    AudioCompressorNames m_audioCompressors;
    WmvProfileNames m_wmvProfiles;

    std::thread m_worker;
    std::shared_ptr<JobChannel> m_channel;
    int m_generation = 0;
    bool m_running = false;
    bool m_lastSucceeded = false;
    QString m_lastError;
    QString m_lastNote;
    PlanFacts m_lastPlan;
    ActivityLog* m_jobLog = nullptr;
    FailureKind m_lastFailure = FailureKind::None;
    QString m_lastProbeError;
    struct LastProbe {
        QString path;
        qint64 size = -1;
        QDateTime modified;
        QElapsedTimer age;
        av::ProbeResult result;
    };
    std::optional<LastProbe> m_lastProbe;
};

} // namespace kdo
