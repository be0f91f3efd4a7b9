#pragma once

#include "engine/engineerror.h"
#include "engine/planfacts.h"

#include <QObject>
#include <QString>

#include <limits>

class QWidget;

namespace kdo {

class ActivityLog;
class ClipOverview;

// A clip end that stands for the real end of the source, however long its data turns out to be.
inline constexpr double kClipToSourceEnd = std::numeric_limits<double>::infinity();

// The kinds of file ConvertToFile makes, as setOutputType takes them.
enum EngineOutputType : int {
    OutputTypeAvi = 0,
    OutputTypeWmv = 1,
    OutputTypeMp4 = 2, // MP4 video, or M4A when the clip list has no video
    OutputTypeFlv = 4,
    OutputType3gp = 5,
    OutputTypeHevcMp4 = 6, // H.265 + AAC in MP4
    OutputTypeMkv = 7,
    OutputTypeWebm = 8,
    OutputTypeFlac = 9,  // audio only
    OutputTypeOpus = 10, // audio only, in Ogg
};

// Whether `outputType` is one of the EngineOutputType values. Any thread.
constexpr bool isEngineOutputType(int outputType)
{
    return outputType == OutputTypeAvi || outputType == OutputTypeWmv || outputType == OutputTypeMp4
        || (outputType >= OutputTypeFlv && outputType <= OutputTypeOpus);
}

// Whether ConvertToFile makes an audio-only file of this type; its progress comes on a fifth of
// the scale, as that of the audio methods. Any thread.
constexpr bool isAudioOnlyOutputType(int outputType)
{
    return outputType == OutputTypeFlac || outputType == OutputTypeOpus;
}

// The codecs and rate control of the H.265 MP4, Matroska, WebM, FLAC and Opus outputs. Each output
// type takes what it can hold: H.265 MP4 is always H.265 + AAC, WebM takes VP9 or AV1 with Opus.
enum class VideoCodec : int { H264 = 0, H265 = 1, Av1 = 2, Vp9 = 3 };
enum class AudioCodec : int { Aac = 0, Opus = 1, Flac = 2 };
// Faster encodes sooner, Smaller spends more time for a smaller file at the same quality.
enum class EncoderSpeed : int { Faster = 0, Balanced = 1, Smaller = 2 };

struct EncodingSettings {
    VideoCodec videoCodec = VideoCodec::H265;
    AudioCodec audioCodec = AudioCodec::Aac;
    bool constantQuality = true; // a CRF; otherwise an average bitrate
    int crf = 26;
    int videoBitrate = 2500000; // bits/s, when not constantQuality
    EncoderSpeed speed = EncoderSpeed::Balanced;
    int audioBitrate = 160000; // bits/s, AAC and Opus
    int flacLevel = 5;         // 0..12
    // An HDR source (PQ or HLG) is tone-mapped to SDR BT.709 even where the codec could keep it
    // as 10-bit HDR (H.265, AV1, VP9).
    bool hdrToSdr = false;
    // Sound of more than two channels is mixed down to stereo even where the codec carries it.
    bool foldToStereo = false;
    // A source stream the format can hold as it is, with nothing asked of it that changes the
    // picture or the sound, goes into the output unchanged (M4A, MP3, H.265 MP4, Matroska, WebM,
    // FLAC and Opus); a cut one is encoded only around its marks.
    bool keepFitting = true;
};

// A read-only, engine-filled list of names (compressors, profiles). Thread of its engine.
class EngineNameList {
public:
    virtual ~EngineNameList() = default;
    virtual int Count() const = 0;
    // The name of entry `index` (0-based); empty outside 0..Count()-1.
    virtual QString Name(int index) const = 0;
};

// The AVI video compressors. Thread of their engine; Configure on the GUI thread.
class VideoCompressorList : public EngineNameList {
public:
    // Shows that compressor's own configuration dialog, modal; the result is not relied on.
    virtual bool Configure(int index) = 0;
};

// The Windows Media profiles (video and audio). Thread of their engine.
class WmvProfileList : public EngineNameList {
public:
    // True for the profiles that make audio-only (WMA) files.
    virtual bool IsAudioProfile(int index) const = 0;
};

// The video editing control: probes files, converts a clip list into one output file, previews
// the clip list in its own widget. Every member is called on the thread that owns the object (the
// GUI thread in the window; a batch worker's thread, which runs an event loop, in the batch
// command); the engine does its work on threads of its own and emits the three events on the
// owning thread, never nested inside a call of the caller's.
class DVideoEdit : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~DVideoEdit() override;

    // Properties, written just before a conversion or a preview starts; they stay set until
    // written again.
    virtual void setOutputType(int outputType) = 0; // an EngineOutputType
    virtual void setVideoSampleSize(int bits) = 0;
    virtual void setAspectRatio(bool keep) = 0;
    virtual void setUseVideoCompressor(bool use) = 0;
    virtual void setVideoCompressor(int index) = 0;
    virtual void setUseAudioCompressor(bool use) = 0;
    virtual void setAudioCompressor(int index) = 0;
    virtual void setOutputFileWidth(int width) = 0;
    virtual void setOutputFileHeight(int height) = 0;
    virtual void setAudioChannels(int channels) = 0;
    virtual void setiPodProfile(int profile) = 0; // MPEG-4 0..21, H.264 22..47; M4A 0..3
    virtual void setWMVProfile(int index) = 0;
    virtual void setWMVCustomFileName(const QString& path) = 0;
    virtual void setVideo3GPVideoCodec(int codec) = 0; // 0 MPEG-4, 1 H.263
    virtual void setVideo3GPAudioCodec(int codec) = 0; // 0 AAC, 1 AMR
    virtual void setVideo3GPVideoBitrate(int bitsPerSecond) = 0;
    virtual void setVideo3GPAudioSampleRate(int hertz) = 0;
    virtual void setFLVVideoBitrate(int bitsPerSecond) = 0;
    virtual void setFLVAudioBitrate(int bitsPerSecond) = 0;
    virtual void setFLVAudioSampleRate(int hertz) = 0;
    virtual void setFLVAudioChannels(int channelListIndex) = 0; // 0 mono, 1 stereo
    virtual void setEncodingSettings(const EncodingSettings& settings) = 0;

    // Engine-filled collections; they live as long as the engine.
    virtual VideoCompressorList& VideoCompressors() = 0;
    virtual EngineNameList& AudioCompressors() = 0;
    virtual WmvProfileList& WMVProfiles() = 0;

    // Probes, synchronous and bounded in time: the duration in seconds, or 0 for a missing, empty,
    // unreadable or non-media file; the source's frame size, or 0.
    virtual double GetFileDuration(const QString& fileName) = 0;
    virtual int GetVideoWidth(const QString& fileName) = 0;
    virtual int GetVideoHeight(const QString& fileName) = 0;
    // The picture's frames per second, or 0 for a file without a picture (or one not read).
    virtual double GetFrameRate(const QString& fileName) = 0;
    // Why the last GetFileDuration gave 0, in words for the user ("The file is empty."); empty
    // when it gave a length.
    virtual QString lastProbeError() const = 0;

    // The clip list that the next conversion or preview works on. A clip starts at the exact frame
    // and sample of its begin; its end is a time in seconds or kClipToSourceEnd.
    virtual void ClearClips() = 0;
    virtual bool AddVideoClip(const QString& fileName, double beginSeconds, double endSeconds, int option) = 0;
    virtual bool AddAudioClip(const QString& fileName, double beginSeconds, double endSeconds) = 0;

    // Start a conversion of the clip list; true when it has started, and then exactly one
    // OnComplete follows. The output is never written over an existing file.
    virtual bool ConvertToFile(const QString& outputFileName) = 0;
    virtual bool ConvertToMP3(const QString& outputFileName, int sampleRate, int kbitPerSecond) = 0;
    virtual bool ConvertToWMA(const QString& outputFileName) = 0;
    virtual bool ConvertToWAV(const QString& outputFileName, int channels, int sampleRate, int bytesPerSample) = 0;
    // Stops a running conversion promptly; the shorter output stays valid. Harmless when idle.
    virtual void StopConvert() = 0;

    // Whether the last conversion produced its file (a stopped one did), and why not, in words. A
    // source whose data ends before its header or index says, or that shrinks while it is read,
    // fails the job; a source whose length was only estimated ends where its data ends.
    virtual bool lastJobSucceeded() const = 0;
    virtual QString lastJobError() const = 0;
    // Why the last conversion failed; None when it made its file. Owner thread.
    virtual FailureKind lastJobFailure() const = 0;
    // What the last conversion's output left out of the source (a stream the format cannot hold),
    // in words; empty when it kept everything. Owner thread.
    virtual QString lastJobNote() const { return {}; }
    // What the last conversion made of its source (container, codecs, sizes, picture chain,
    // tracks), as far as it got; empty when it planned nothing. Owner thread.
    virtual PlanFacts lastJobPlan() const { return {}; }
    // The threads of each conversion started from now on log under the job of the thread that
    // starts it (see ActivityLog::JobScope); null: they log under none. Owner thread.
    virtual void logJobsTo(ActivityLog* log) { (void)log; }

    // Preview of the clip list in previewSurface(); OnPlaying while it plays, OnComplete at its end.
    virtual void Play() = 0;
    // Loads the clip list for preview as Play does, but paused on its first frame, which is shown
    // (OnFrameShown) without waiting for the sound; ResumePlay plays on from there.
    virtual void PlayPaused() = 0;
    virtual void PausePlay() = 0;
    virtual void ResumePlay() = 0;
    virtual void StopPlay() = 0;

    // Shows the frame of `fileName`'s picture that is on screen at `seconds` of the source (the
    // last one past its end) in the preview's views, paused and silent, ending a playback; then
    // OnFrameShown follows with that frame's start in seconds of the source. Stepping on to the next
    // frame decodes one frame; stepping back takes frames decoded before, as far as they were kept.
    // False, showing nothing, when the engine cannot: the file has no picture, cannot be read, or
    // the engine has no such preview (a paused preview from there stands in).
    virtual bool ShowFrame(const QString& fileName, double seconds)
    {
        (void)fileName;
        (void)seconds;
        return false;
    }
    // The thumbnails and loudness of the sources the preview shows (clipoverview.h), made in the
    // background; null when the engine makes none. It lives as long as the engine.
    virtual ClipOverview* overview() { return nullptr; }
    // The widget the preview is shown in; the caller places it and takes ownership by parenting it.
    virtual QWidget* previewSurface() = 0;
    // A new widget that shows the same preview as previewSurface(), for a second view of it (a
    // window of its own); the caller owns it. Null when the engine has no preview.
    virtual QWidget* newPreviewView() = 0;

signals:
    // A conversion or a playback has ended.
    void OnComplete();
    // Progress of a conversion: both values in the same unit; iCurPos rises to iDuration.
    void OnProcessing(double iCurPos, double iDuration);
    // Seconds since the start of the played span.
    void OnPlaying(double iCurrent);
    // A frame of the preview is now on screen: its time in seconds since the start of the played
    // span. Also while paused, for the first frame of PlayPaused.
    void OnFrameShown(double iFrame);
};

} // namespace kdo
