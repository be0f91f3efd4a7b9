#pragma once

#include "engine/av/av.h"
#include "engine/av/avdecoder.h"
#include "engine/av/avinput.h"
#include "engine/av/avresampler.h"
#include "engine/av/picturefilter.h"
#include "engine/fileserver/videofileframe.h"

#include <QByteArray>
#include <QString>

#include <deque>
#include <memory>
#include <vector>

namespace kdo {

// Reads a source as a steady sequence of frames at its own frame rate (duplicating or dropping
// decoded pictures by their timestamps), each upright (its display rotation applied),
// deinterlaced, tone-mapped to SDR BT.709 when the source is HDR, and carrying its sample aspect
// and colour in its frame array header, and as interleaved 16-bit audio at its own rate, mono or
// stereo, aligned to the first video frame. The clip is FrameCount frames long and the audio is
// cut or padded with silence to the same length, so both streams end together. A source whose
// data ends early (a read error, a header promising more than the file holds, a file shrinking
// while it is read) raises EngineError at the end of its video; one whose length was only an
// estimate ends where its data ends.
// A source without a picture (audio only, or a still cover image) has no frames and a size of
// 0 x 0; its positions count frames of kAudioOnlyFrameRate, the frame position follows the audio,
// and its audio ends where its data ends.
class VideoFileReader {
public:
    static constexpr AVRational kAudioOnlyFrameRate{25, 1};

    // Opens `fileName`; throws EngineError for a missing or unreadable file, or one with neither
    // video nor audio. Any one thread.
    explicit VideoFileReader(const QString& fileName);
    ~VideoFileReader();
    VideoFileReader(const VideoFileReader&) = delete;
    VideoFileReader& operator=(const VideoFileReader&) = delete;

    // The next frame array (see VideoFileFrame); empty after the last frame. Any one thread.
    QByteArray readVideoFrame();
    // The next `sampleFrames` samples per channel (fewer at the end); empty after the end. Any one thread.
    QByteArray readAudio(int sampleFrames);
    // The next frame read is `frame` exactly and audio continues from its time. Any one thread.
    void seekVideoFrame(int frame);

    // The source's format and the positions; the thread that uses the reader.
    int frameCount() const { return int(m_frameCount); }
    double frameRate() const { return av_q2d(m_frameRate); }
    // The upright picture's displayed size: its width stretched by its sample aspect.
    int width() const;
    int height() const { return m_height; }
    int sampleRate() const { return m_audioIndex < 0 ? 0 : m_sampleRate; }
    int channels() const { return m_audioIndex < 0 ? 0 : m_channels; }
    int framePosition() const;
    // Audio read so far and in total, in frames of the video; the thread that uses the reader.
    int audioPosition() const;
    int audioLength() const;
    // The picture as the source stores it (0 x 0 without one) and the chain that makes it
    // upright, progressive and SDR (empty: none); the thread that uses the reader.
    const av::PictureSource& pictureSource() const { return m_pictureSource; }
    const av::PicturePlan& picturePlan() const { return m_picturePlan; }

private:
    struct Picture;
    enum class Source { Video, Audio };

    AVFormatContext* input() const;
    bool hasVideo() const { return m_videoIndex >= 0; }
    // The stream whose clock the positions follow: the video, or the audio of a source without one.
    AVStream* clockStream() const;
    void openInput();
    void openDecoders();
    int64_t clockStart();
    void estimateFrameCount();
    double decodedVideoEnd(double reckoned);
    // Counts the video packets (or finds the audio's end) of a source without a length, for at
    // most kCountSeconds; what was not reached by then is reckoned from the bytes read.
    double countLength();
    bool nextPacket(Source source);
    av::FramePtr decode(Source source);
    void planPictures(const AVFrame& first);
    void applyPicturePlan();
    av::FramePtr nextPicture();
    void tagPicture(AVFrame& picture) const;
    std::unique_ptr<Picture> decodePicture();
    void pack(Picture& picture);
    QByteArray converted(AVFrame& frame, bool sourceShape);
    void endVideo();
    // Throws when the input's data broke off or the file shrank.
    void checkDataEnd() const;
    // Throws as checkDataEnd does, or when the video ended short of what the header promised.
    void checkEnding() const;
    void fillAudio(int64_t wanted);
    void queueAudio(const AVFrame* frame);
    void writeSilence(int64_t samples);
    void resetDecoding();
    void rewind();
    void seekAudioOnly(int64_t frame);
    int64_t samplesBefore(int64_t frame) const;
    int64_t videoEnd() const;

    QString m_fileName;
    std::unique_ptr<av::InputFile> m_input;
    int m_videoIndex = -1;
    int m_audioIndex = -1;
    // The video decoder's frame arrays; each picture's array holds it until it comes back.
    std::shared_ptr<FrameArrayPool> m_framePool = std::make_shared<FrameArrayPool>();
    std::unique_ptr<av::Decoder> m_videoDecoder;
    std::unique_ptr<av::Decoder> m_audioDecoder;
    av::PacketPtr m_packet;
    std::deque<av::PacketPtr> m_videoPackets;
    std::deque<av::PacketPtr> m_audioPackets;
    bool m_inputEnded = false;
    bool m_lastPacketCut = false; // the last packet read was cut short by the end of the file
    bool m_videoDraining = false;
    bool m_audioDraining = false;

    AVRational m_frameRate{25, 1};
    int64_t m_videoStart = 0; // in the clock stream's time base
    int m_width = 0;          // of the frames handed out
    int m_height = 0;
    AVRational m_sampleAspect{0, 1}; // of the frames handed out; 0/1 when unknown (square)
    int64_t m_frameCount = 0;
    bool m_lengthPromised = false; // m_frameCount comes from the header or index, not an estimate
    qint64 m_fileSize = 0;
    int64_t m_nextFrame = 0;
    std::unique_ptr<Picture> m_current;
    std::unique_ptr<Picture> m_next;
    int64_t m_lastIndex = -1; // slot of the last decoded picture, for pictures without a timestamp
    bool m_videoDecoded = false;
    av::SwsPtr m_scaler;
    av::FramePtr m_firstFrame; // decoded at opening to learn the source's pictures, not yet used
    av::PictureSource m_pictureSource;
    av::PicturePlan m_picturePlan; // passes through for an upright, progressive SDR source
    std::unique_ptr<av::PictureFilter> m_pictureFilter;
    bool m_pictureFilterFed = false; // the filters were given the end of the pictures

    int m_sampleRate = 0;
    int m_channels = 0;
    std::unique_ptr<av::Resampler> m_resampler;
    av::FifoPtr m_fifo;
    std::vector<uint8_t> m_converted; // interleaved 16-bit samples
    int64_t m_samplesRead = 0;        // delivered, counted from the first video frame
    int64_t m_samplesQueued = 0;      // delivered plus waiting in the FIFO
    bool m_audioAligned = false;      // audio after a start or seek was placed at the position
    bool m_audioDecoded = false;
};

} // namespace kdo
