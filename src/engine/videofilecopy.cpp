/*
 * Moves a reader's frames and audio chunks to a writer in alternating rounds that keep the
 * writer's two streams level. Reads go through fromSource, so reader failures surface as
 * SourceReadError, while writer failures pass through unchanged.
 */
#include "engine/videofilecopy.h"

#include "engine/videofile.h"

#include <QByteArray>

namespace kdo {

namespace {

// Audio units asked of the reader per round.
constexpr int kAudioChunk = 2304;

} // namespace

void copyInterleaved(IVideoFile& reader, IVideoFile& writer, int lastFrame, const std::function<bool()>& beforeRound,
                     const std::function<void(int framePosition)>& afterRound)
{
    bool videoDone = false;
    bool audioDone = false;
    // A stream is marked done once the writer holds all that the reader has, a read comes back
    // empty, or the span's end is reached.
    while (beforeRound()) {
        if (writer.FramePosition() >= reader.FrameCount())
            videoDone = true;
        if (writer.AudioPosition() >= reader.AudioLength())
            audioDone = true;
        // The span ends at its last frame exactly, the audio with it.
        if (reader.FramePosition() >= lastFrame)
            videoDone = true;
        if (reader.AudioPosition() >= lastFrame)
            audioDone = true;
        // Video is written only when the writer's frames are not ahead of its audio, so with
        // positions 10 and 8 only audio is written this round.
        if ((writer.FramePosition() <= writer.AudioPosition() || audioDone) && !videoDone) {
            const QByteArray frame = fromSource([&] { return reader.ReadVideoFrame(); });
            if (frame.isEmpty())
                videoDone = true;
            else
                writer.WriteVideoFrame(frame);
        }
        if ((writer.FramePosition() >= writer.AudioPosition() || videoDone) && !audioDone) {
            const QByteArray audio = fromSource([&] { return reader.ReadAudio(kAudioChunk); });
            if (audio.isEmpty())
                audioDone = true;
            else
                writer.WriteAudio(audio);
        }
        // Returning here skips afterRound, so the round that ends the copy reports no position.
        if (videoDone && audioDone)
            return;
        afterRound(reader.FramePosition());
    }
}

} // namespace kdo
