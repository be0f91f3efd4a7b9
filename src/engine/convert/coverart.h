#pragma once

// The cover picture of an audio source kept in the output: as an attached picture where the muxer
// takes one (MP3, M4A, FLAC), as a METADATA_BLOCK_PICTURE comment in Ogg (Opus), whose muxer takes
// no picture stream.

#include "engine/av/avoutput.h"

#include <QString>

namespace kdo {

class CoverArt {
public:
    // Why `picture` cannot go into `output` (it does not decode, it is no JPEG or PNG, it is larger
    // than the container's picture block), in words; empty when it can. Worker thread.
    static QString refusal(const AVStream* picture, const AVFormatContext* output);

    // Adds `picture` (an attached picture of the source) to `output`, whose header is not written
    // yet. Throws EngineError. Worker thread, like every member.
    CoverArt(const AVStream* picture, av::OutputFile& output);
    // Writes the picture's packet where it is a stream of its own; call once the header is written.
    void writePicture();

private:
    const AVStream* m_picture;
    av::OutputFile& m_output;
    AVStream* m_stream = nullptr;
};

} // namespace kdo
