#pragma once

#include "doubles/calllog.h"
#include "engine/videoedit.h"

#include <QHash>
#include <QSize>
#include <QVector>

#include <atomic>
#include <functional>

namespace kdo::test {

// A video engine double: answers probes from tables, starts conversions as scripted and records
// every call. Events are emitted by the test (emit engine.OnProcessing(...)) or by `onConvert`. It
// has no preview widgets, as the batch command's converter has none; the window's tests use
// ScriptedPreviewEdit (tests/widgets), which adds them.
class ScriptedVideoEdit : public DVideoEdit {
    Q_OBJECT
public:
    explicit ScriptedVideoEdit(CallLog& log, QObject* parent = nullptr);

    // Script.
    QStringList videoCompressorNames;
    QStringList audioCompressorNames;
    struct Profile {
        QString name;
        bool audio = false;
    };
    QVector<Profile> wmvProfiles;
    QHash<QString, double> durations;    // file -> seconds; others probe 0
    QHash<QString, QString> probeErrors; // file -> why it probes 0
    QHash<QString, QSize> sizes;         // file -> frame size; others 0 x 0
    QHash<QString, double> frameRates;   // file -> frames per second; others 25
    bool conversionsStart = true;        // what the Convert* methods return with a clip in the list
    bool jobSucceeds = true;
    QString jobError;
    FailureKind jobFailure = FailureKind::Unknown; // the kind of a failed job
    QString jobNote;                               // what a made job left out
    std::function<void()> onConvert;               // runs after a started Convert* call is recorded
    // A conversion that completes with success leaves a few bytes under its output's name, as the
    // real engine renames its finished file there; a stopped one too.
    bool writesOutput = true;
    // StopConvert ends a running conversion as the real engine does: its completion follows, queued.
    bool completesOnStop = true;
    std::function<void()> onProbe; // runs inside GetFileDuration, after it is recorded
    // ShowFrame shows frames (recorded as "ShowFrame(<file>,<seconds>)", then OnFrameShown with the
    // seconds, queued) rather than refusing as an engine without the stepper does.
    bool showsFrames = false;

    void setOutputType(int v) override { rec("OutputType", v); }
    void setVideoSampleSize(int v) override { rec("VideoSampleSize", v); }
    void setAspectRatio(bool v) override { rec("AspectRatio", v); }
    void setUseVideoCompressor(bool v) override { rec("UseVideoCompressor", v); }
    void setVideoCompressor(int v) override { rec("VideoCompressor", v); }
    void setUseAudioCompressor(bool v) override { rec("UseAudioCompressor", v); }
    void setAudioCompressor(int v) override { rec("AudioCompressor", v); }
    void setOutputFileWidth(int v) override { rec("OutputFileWidth", v); }
    void setOutputFileHeight(int v) override { rec("OutputFileHeight", v); }
    void setAudioChannels(int v) override { rec("AudioChannels", v); }
    void setiPodProfile(int v) override { rec("iPodProfile", v); }
    void setWMVProfile(int v) override { rec("WMVProfile", v); }
    void setWMVCustomFileName(const QString& v) override { m_log.add("WMVCustomFileName=" + v); }
    void setVideo3GPVideoCodec(int v) override { rec("Video3GPVideoCodec", v); }
    void setVideo3GPAudioCodec(int v) override { rec("Video3GPAudioCodec", v); }
    void setVideo3GPVideoBitrate(int v) override { rec("Video3GPVideoBitrate", v); }
    void setVideo3GPAudioSampleRate(int v) override { rec("Video3GPAudioSampleRate", v); }
    void setFLVVideoBitrate(int v) override { rec("FLVVideoBitrate", v); }
    void setFLVAudioBitrate(int v) override { rec("FLVAudioBitrate", v); }
    void setFLVAudioSampleRate(int v) override { rec("FLVAudioSampleRate", v); }
    void setFLVAudioChannels(int v) override { rec("FLVAudioChannels", v); }
    // Recorded as "EncodingSettings=video 1 audio 0 crf 26 bitrate 0 speed 1 audiobitrate 160000 flac 5";
    // bitrate is 0 in constant-quality mode; " stereo" and " sdr" follow when those choices are on,
    // " encodeall" when keeping the streams that fit is off.
    void setEncodingSettings(const EncodingSettings& e) override
    {
        m_log.add(
            QStringLiteral("EncodingSettings=video %1 audio %2 crf %3 bitrate %4 speed %5 audiobitrate %6 flac %7")
                .arg(int(e.videoCodec))
                .arg(int(e.audioCodec))
                .arg(e.crf)
                .arg(e.constantQuality ? 0 : e.videoBitrate)
                .arg(int(e.speed))
                .arg(e.audioBitrate)
                .arg(e.flacLevel)
            + QLatin1String(e.foldToStereo ? " stereo" : "") + QLatin1String(e.hdrToSdr ? " sdr" : "")
            + QLatin1String(e.keepFitting ? "" : " encodeall"));
    }

    VideoCompressorList& VideoCompressors() override { return m_video; }
    EngineNameList& AudioCompressors() override { return m_audio; }
    WmvProfileList& WMVProfiles() override { return m_wmv; }

    double GetFileDuration(const QString& fileName) override;
    int GetVideoWidth(const QString& fileName) override;
    int GetVideoHeight(const QString& fileName) override;
    double GetFrameRate(const QString& fileName) override;
    QString lastProbeError() const override { return m_lastProbeError; }

    void ClearClips() override
    {
        m_log.add("ClearClips");
        m_clips = 0;
    }
    bool AddVideoClip(const QString& fileName, double begin, double end, int option) override;
    bool AddAudioClip(const QString& fileName, double begin, double end) override;

    bool ConvertToFile(const QString& out) override;
    bool ConvertToMP3(const QString& out, int sampleRate, int kbit) override;
    bool ConvertToWMA(const QString& out) override;
    bool ConvertToWAV(const QString& out, int channels, int sampleRate, int bytesPerSample) override;
    void StopConvert() override;
    bool lastJobSucceeded() const override { return jobSucceeds; }
    QString lastJobError() const override { return jobError; }
    FailureKind lastJobFailure() const override { return jobSucceeds ? FailureKind::None : jobFailure; }
    QString lastJobNote() const override { return jobNote; }

    void Play() override { m_log.add("Play"); }
    void PlayPaused() override { m_log.add("PlayPaused"); }
    void PausePlay() override { m_log.add("PausePlay"); }
    void ResumePlay() override { m_log.add("ResumePlay"); }
    void StopPlay() override { m_log.add("StopPlay"); }
    bool ShowFrame(const QString& fileName, double seconds) override
    {
        if (!showsFrames)
            return false;
        m_log.add(QStringLiteral("ShowFrame(%1,%2)").arg(fileName).arg(seconds));
        QMetaObject::invokeMethod(
            this, [this, seconds] { emit OnFrameShown(seconds); }, Qt::QueuedConnection);
        return true;
    }
    QWidget* previewSurface() override { return nullptr; }
    QWidget* newPreviewView() override { return nullptr; }

private:
    QString m_lastProbeError;
    class Names : public VideoCompressorList {
    public:
        Names(const QStringList& names, CallLog& log)
            : m_names(names)
            , m_log(log)
        {
        }
        int Count() const override { return int(m_names.size()); }
        QString Name(int i) const override { return m_names.value(i); }
        bool Configure(int i) override
        {
            m_log.add(QStringLiteral("Configure(%1)").arg(i));
            return true;
        }

    private:
        const QStringList& m_names;
        CallLog& m_log;
    };
    class Profiles : public WmvProfileList {
    public:
        explicit Profiles(const QVector<Profile>& p)
            : m_p(p)
        {
        }
        int Count() const override { return int(m_p.size()); }
        QString Name(int i) const override { return i >= 0 && i < m_p.size() ? m_p[i].name : QString(); }
        bool IsAudioProfile(int i) const override { return i >= 0 && i < m_p.size() && m_p[i].audio; }

    private:
        const QVector<Profile>& m_p;
    };

    void rec(const char* property, int value)
    {
        m_log.add(QStringLiteral("%1=%2").arg(QLatin1String(property)).arg(value));
    }
    bool started(const QString& call, const QString& out);
    void ended();
    static bool acceptsClip(const QString& fileName, double begin, double end);

    CallLog& m_log;
    Names m_video;
    Names m_audio;
    Profiles m_wmv;
    int m_clips = 0;                     // clips accepted since the last ClearClips
    std::atomic<bool> m_running = false; // set on the job's thread, read by a stop from the window's
    QString m_output;                    // the running conversion's
};

} // namespace kdo::test
