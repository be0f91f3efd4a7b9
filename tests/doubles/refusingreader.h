/*
 * Wraps a reader so that opening one exact path throws EngineError, while every other call,
 * including opening any other path, is passed unchanged to the wrapped reader. The wrapper either
 * borrows that reader or owns it. In both cases every call goes through m_real, so the owning
 * constructor must fill m_owned before m_real is bound to it.
 */
#pragma once

#include "engine/engineerror.h"
#include "engine/videofile.h"

#include <QString>

#include <memory>

namespace kdo::test {

// A reader that refuses one file and leaves everything else to the real file server, to force the
// two-pass road on a source the engine reads well.
class RefusingReader final : public IVideoFile {
public:
    // Only a reference is kept here, so the borrowed reader must outlive this wrapper.
    RefusingReader(IVideoFile& real, QString refused)
        : m_real(real)
        , m_refused(std::move(refused))
    {
    }
    // Owning the real server.
    RefusingReader(std::unique_ptr<IVideoFile> real, QString refused)
        : m_owned(std::move(real))
        , m_real(*m_owned)
        , m_refused(std::move(refused))
    {
    }

    int OpenFile(const QString& fileName) override
    {
        // This is an exact QString comparison, so the same file named another way, such as through
        // a "./" segment, is not refused and reaches the real reader.
        if (fileName == m_refused)
            throw EngineError("refused " + fileName.toStdString());
        return m_real.OpenFile(fileName);
    }
    // Only OpenFile is filtered. After a refusal the real reader was never asked to open the file,
    // so these calls act on whatever it last opened.
    QByteArray ReadVideoFrame() override { return m_real.ReadVideoFrame(); }
    QByteArray ReadAudio(int amount) override { return m_real.ReadAudio(amount); }
    void SeekVideoFrame(int frame) override { m_real.SeekVideoFrame(frame); }
    int AudioParamA() const override { return m_real.AudioParamA(); }
    int AudioParamB() const override { return m_real.AudioParamB(); }
    int AudioLength() const override { return m_real.AudioLength(); }
    int FrameCount() const override { return m_real.FrameCount(); }
    double VideoFrameRate() const override { return m_real.VideoFrameRate(); }
    int VideoWidth() const override { return m_real.VideoWidth(); }
    int VideoHeight() const override { return m_real.VideoHeight(); }
    int FramePosition() const override { return m_real.FramePosition(); }
    int AudioPosition() const override { return m_real.AudioPosition(); }
    void OpenOutput(const QString& fileName, int fileType) override { m_real.OpenOutput(fileName, fileType); }
    void SetAudioInput(int b, int a) override { m_real.SetAudioInput(b, a); }
    void SetVideoFormat(int w, int h, double fps) override { m_real.SetVideoFormat(w, h, fps); }
    void SetMPEGAudio(int kbit, int rate, int channels) override { m_real.SetMPEGAudio(kbit, rate, channels); }
    void SetMPEGVideo(int type, int kbit, int w, int h, double fps) override
    {
        m_real.SetMPEGVideo(type, kbit, w, h, fps);
    }
    void SetRMProfile(int n) override { m_real.SetRMProfile(n); }
    void WriteVideoFrame(const QByteArray& frame) override { m_real.WriteVideoFrame(frame); }
    void WriteAudio(const QByteArray& audio) override { m_real.WriteAudio(audio); }
    void CloseFile() override { m_real.CloseFile(); }
    int RMProfileCount() const override { return m_real.RMProfileCount(); }
    QString RMProfileName(int index) const override { return m_real.RMProfileName(index); }

private:
    // Fields are initialised in the order they are declared, so m_owned is already set when m_real
    // binds to *m_owned. Moving it below m_real would bind to a null pointer. It stays empty when
    // the reader is borrowed.
    std::unique_ptr<IVideoFile> m_owned;
    IVideoFile& m_real;
    QString m_refused;
};

} // namespace kdo::test
