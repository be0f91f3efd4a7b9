#pragma once

#include "engine/fileserver/videofileplan.h"
#include "engine/videofile.h"

#include <memory>

namespace kdo {

class VideoFileReader;
class VideoFileWriter;

// The video file server over FFmpeg. One instance is either a reader (OpenFile) or a writer
// (the setters, then OpenOutput); opening replaces whatever the instance held before.
//
// Reader values: frames are VideoFileFrame arrays (yuv420p at the source's size, upright,
// progressive and SDR, their header telling their sample aspect and colour); VideoWidth and
// VideoHeight are the upright picture's displayed size (its width stretched by its sample aspect);
// the writer fits each frame inside the size it was told, its displayed aspect kept, between black
// bars; audio is
// interleaved signed 16-bit samples at the source's rate, mono or stereo; ReadAudio's amount
// counts samples per channel; AudioParamA is the sample rate and AudioParamB the channel count
// (both 0 for a source without audio). Positions count frames of the source's frame rate.
//
// A writer that fails removes its output; an output that exists already is never touched.
// Every member is for the thread that owns it (any one thread at a time will do).
class FfmpegVideoFile final : public IVideoFile {
public:
    // Owner thread (any one thread at a time), like every member below.
    FfmpegVideoFile();
    ~FfmpegVideoFile() override;
    FfmpegVideoFile(const FfmpegVideoFile&) = delete;
    FfmpegVideoFile& operator=(const FfmpegVideoFile&) = delete;

    // Reader; owner thread.
    int OpenFile(const QString& fileName) override;
    QByteArray ReadVideoFrame() override;
    QByteArray ReadAudio(int amount) override;
    void SeekVideoFrame(int frame) override;
    int AudioParamA() const override;
    int AudioParamB() const override;
    int AudioLength() const override;
    int FrameCount() const override;
    double VideoFrameRate() const override;
    int VideoWidth() const override;
    int VideoHeight() const override;

    // Reader or writer, whichever is open; owner thread.
    int FramePosition() const override;
    int AudioPosition() const override;

    // Writer; owner thread.
    void OpenOutput(const QString& fileName, int fileType) override;
    void SetAudioInput(int audioParamB, int audioParamA) override;
    void SetVideoFormat(int width, int height, double frameRate) override;
    void SetMPEGAudio(int kbitPerSecond, int sampleRate, int channels) override;
    void SetMPEGVideo(int mpegType, int kbitPerSecond, int width, int height, double frameRate) override;
    void SetRMProfile(int profileNumber) override;
    void WriteVideoFrame(const QByteArray& frame) override;
    void WriteAudio(const QByteArray& audio) override;
    void CloseFile() override;

    // The RealMedia profile table; any thread.
    int RMProfileCount() const override;
    QString RMProfileName(int index) const override;

    // The last source's or output's facts; owner thread.
    PlanFacts planFacts() const override { return m_facts; }

private:
    VideoFileReader& reader(const char* what) const;
    VideoFileWriter& writer(const char* what) const;
    template <typename Action>
    void onWriter(const char* what, Action action);

    std::unique_ptr<VideoFileReader> m_reader;
    std::unique_ptr<VideoFileWriter> m_writer;
    VideoFileSettings m_settings;
    PlanFacts m_facts;
};

} // namespace kdo
