#pragma once

// An output file that never loses data: it is written under a temporary name in the output folder,
// renamed to its final name only when complete and never over an existing file, and removed when
// the job fails.

#include "engine/av/av.h"
#include "engine/av/encoderplan.h"

#include <QString>

namespace kdo::av {

// Whether a file tells decoders to leave out the samples an audio encoder puts before the sound
// (its priming) and after it (the padding of its last frame); decoders of a file that does not
// play them as sound.
struct PaddingTold {
    bool priming = false;
    bool endPadding = false;
};

class OutputFile {
public:
    // Creates the temporary file beside `finalPath` for the muxer `muxer` ("avi", "mp4", ...);
    // throws EngineError. Any thread; then used on that thread only.
    OutputFile(const QString& finalPath, const char* muxer);
    // Removes the temporary file unless it was committed.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    AVFormatContext* context() const { return m_context.get(); }
    // Whether encoders must put their headers into extradata.
    bool needsGlobalHeader() const;
    // What decoders of this file learn from it of an audio encoder's priming and padding. Owner thread.
    PaddingTold paddingTold(AVCodecID codec) const;
    AVStream* addStream();
    // Writes the header; `options` are the muxer's private options. Owner thread.
    void writeHeader(const OptionList& options = {});
    // Writes one packet whose timestamps are in its stream's time base, interleaved. Owner thread.
    void write(AVPacket* packet);
    // Writes the trailer (index, moov, duration) and closes the file; throws on any write error,
    // a full disk included. Owner thread.
    void finish();
    // Gives the finished file its final name; throws when that name exists by now. Owner thread.
    void commit();

    const QString& temporaryPath() const { return m_temporaryPath; }
    // Packets written so far.
    long long packetCount() const { return m_packets; }

private:
    QString m_finalPath;
    QString m_temporaryPath;
    OutputPtr m_context;
    bool m_headerWritten = false;
    bool m_committed = false;
    long long m_packets = 0;
};

} // namespace kdo::av
