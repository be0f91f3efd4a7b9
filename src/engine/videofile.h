#pragma once

#include "engine/planfacts.h"

#include <QByteArray>
#include <QString>

namespace kdo {

// The video file server: one instance reads a source frame by frame, another writes MPEG-1,
// MPEG-2 or RealMedia. Every member is called on the thread that owns the object (a job worker's)
// and returns when done; a failure raises EngineError. Positions and lengths (FramePosition,
// AudioPosition, AudioLength, FrameCount) share one scale, video frames at the source's frame
// rate, so the caller compares audio and video positions directly. A source without a picture reads as one of size 0 x 0 with
// no frames, whose positions follow its audio on the scale of VideoFrameRate; a writer given that
// size (SetVideoFormat) makes an output with audio only.
class IVideoFile {
public:
    enum OutputKind { MpegOutput = 2, RealMediaOutput = 4 };

    virtual ~IVideoFile() = default;

    // Reader.
    virtual int OpenFile(const QString& fileName) = 0;
    // The next decoded frame in the reader's fixed frame format; empty at the end of the video.
    virtual QByteArray ReadVideoFrame() = 0;
    // The next chunk of decoded audio, about `amount` units long; empty at the end of the audio.
    virtual QByteArray ReadAudio(int amount) = 0;
    // The next ReadVideoFrame returns frame `frame` (0-based) exactly; audio follows along.
    virtual void SeekVideoFrame(int frame) = 0;
    virtual int AudioParamA() const = 0;
    virtual int AudioParamB() const = 0;
    virtual int AudioLength() const = 0;
    virtual int FrameCount() const = 0;
    virtual double VideoFrameRate() const = 0;
    virtual int VideoWidth() const = 0;
    virtual int VideoHeight() const = 0;

    // Reader and writer: frames and audio read or written so far.
    virtual int FramePosition() const = 0;
    virtual int AudioPosition() const = 0;

    // Writer. OpenOutput creates the output under a temporary name and never replaces an existing
    // file; CloseFile flushes, finishes the file and gives it its name (a reader it just closes).
    virtual void OpenOutput(const QString& fileName, int fileType) = 0;
    virtual void SetAudioInput(int audioParamB, int audioParamA) = 0;
    virtual void SetVideoFormat(int width, int height, double frameRate) = 0;
    virtual void SetMPEGAudio(int kbitPerSecond, int sampleRate, int channels) = 0;
    virtual void SetMPEGVideo(int mpegType, int kbitPerSecond, int width, int height, double frameRate) = 0;
    virtual void SetRMProfile(int profileNumber) = 0; // list index + 1
    virtual void WriteVideoFrame(const QByteArray& frame) = 0;
    virtual void WriteAudio(const QByteArray& audio) = 0;
    virtual void CloseFile() = 0;

    // The RealMedia profiles; usable without an open file.
    virtual int RMProfileCount() const = 0;
    virtual QString RMProfileName(int index) const = 0;

    // What the last source or output opened is, as far as the instance knows: a reader tells its
    // source's stored size and picture chain, a writer its container, codecs and sizes; empty
    // before anything was opened. Kept after CloseFile.
    virtual PlanFacts planFacts() const { return {}; }
};

} // namespace kdo
