#pragma once

#include "doubles/calllog.h"
#include "engine/engineerror.h"
#include "engine/videofile.h"

#include <QStringList>

#include <functional>

namespace kdo::test {

// A file-server double. As a reader it serves `frameCount` one-byte frames and audio chunks that
// each advance AudioPosition by `audioPerChunk` up to `audioLength`; as a writer it counts what it
// is given and, like the real server, refuses to replace an existing file and to close an output
// that was given nothing (its file removed). Every call is recorded under `name` ("read.OpenFile(a.avi)"); the failure switches
// raise EngineError like the real server.
class ScriptedVideoFile final : public IVideoFile {
public:
    ScriptedVideoFile(CallLog& log, QString name)
        : m_log(log)
        , m_name(std::move(name))
    {
    }

    // Script.
    int frameCount = 100;
    double frameRate = 25.0;
    int width = 320;
    int height = 240;
    int audioLength = 100;
    int audioPerChunk = 1;
    int paramA = 44100;
    int paramB = 2;
    bool failOpenFile = false;
    QStringList refusedFiles;  // OpenFile raises for these only
    bool createsOutput = true; // OpenOutput starts a file of that name with a header, as a real writer does
    bool failOpenOutput = false;
    int failReadAtFrame = -1;  // ReadVideoFrame raises when this frame is next
    int failWriteAtFrame = -1; // WriteVideoFrame raises (a full disk) when this frame is next; the file goes
    QStringList rmProfiles;
    std::function<void(const QString&)> onOpen; // runs first in OpenFile
    std::function<void(int written)> onWrite;   // runs after each video frame written, with their count

    int OpenFile(const QString& fileName) override;
    QByteArray ReadVideoFrame() override;
    QByteArray ReadAudio(int amount) override;
    void SeekVideoFrame(int frame) override;
    int AudioParamA() const override { return paramA; }
    int AudioParamB() const override { return paramB; }
    int AudioLength() const override { return audioLength; }
    int FrameCount() const override { return frameCount; }
    double VideoFrameRate() const override { return frameRate; }
    int VideoWidth() const override { return width; }
    int VideoHeight() const override { return height; }
    int FramePosition() const override { return m_framePosition; }
    int AudioPosition() const override { return m_audioPosition; }

    void OpenOutput(const QString& fileName, int fileType) override;
    void SetAudioInput(int b, int a) override { add(QStringLiteral("SetAudioInput(%1,%2)").arg(b).arg(a)); }
    void SetVideoFormat(int w, int h, double fps) override
    {
        add(QStringLiteral("SetVideoFormat(%1,%2,%3)").arg(w).arg(h).arg(fps));
    }
    void SetMPEGAudio(int kbit, int rate, int channels) override
    {
        add(QStringLiteral("SetMPEGAudio(%1,%2,%3)").arg(kbit).arg(rate).arg(channels));
    }
    void SetMPEGVideo(int type, int kbit, int w, int h, double fps) override
    {
        add(QStringLiteral("SetMPEGVideo(%1,%2,%3,%4,%5)").arg(type).arg(kbit).arg(w).arg(h).arg(fps));
    }
    void SetRMProfile(int n) override { add(QStringLiteral("SetRMProfile(%1)").arg(n)); }
    void WriteVideoFrame(const QByteArray&) override;
    void WriteAudio(const QByteArray&) override { m_audioPosition += audioPerChunk; }
    void CloseFile() override;
    int RMProfileCount() const override { return int(rmProfiles.size()); }
    QString RMProfileName(int index) const override { return rmProfiles.value(index); }

    // Frames and audio written so far, as a writer.
    int framesWritten() const { return m_framePosition; }

private:
    void add(const QString& call) { m_log.add(m_name + "." + call); }
    void dropOutput();

    CallLog& m_log;
    QString m_name;
    int m_framePosition = 0;
    int m_audioPosition = 0;
    QString m_output; // the open output's name, empty when none is open
};

} // namespace kdo::test
