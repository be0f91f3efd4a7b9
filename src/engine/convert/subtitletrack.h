#pragma once

// A subtitle track of a conversion: one subtitle stream of each clip's source, its entries cut to the
// clip's span and placed where the clip lies on the output. Text entries are decoded and encoded in
// the output's text form; picture entries are copied as they are.

#include "engine/av/avclipreader.h"
#include "engine/av/avoutput.h"
#include "engine/convert/outputplan.h"

#include <atomic>
#include <limits>
#include <memory>
#include <vector>

namespace kdo {

class SubtitleTrack {
public:
    // Whether an output of `form` can hold subtitles of `codec`. Any thread.
    static bool canHold(SubtitleForm form, AVCodecID codec);

    // Adds the output stream for entry `ordinal` of the subtitle streams of each clip's source;
    // `first` is that stream of the first clip. Call before the output's header is written. Throws
    // EngineError. Worker thread, like every member.
    SubtitleTrack(const std::vector<av::ClipReader::Clip>& clips, int ordinal, const AVStream* first, SubtitleForm form,
                  av::OutputFile& output, const std::atomic<bool>* stop);
    ~SubtitleTrack();

    // Writes the next entry, then reads the one after it.
    void step();
    // Nothing is held back: every entry was written in step().
    void finish() {}
    bool done() const { return !m_pending; }
    // How far the sound and picture must have got, seconds, before the next entry is written: its
    // end, so an entry that outlasts them is cut first (or a while after its start, so the muxer
    // need not hold the other tracks' packets long).
    double position() const { return m_pendingTime; }
    // The sound and picture end at `seconds`: no entry starts there or later, none runs past it.
    void cutAt(double seconds);

private:
    struct Open;
    struct Entry;
    void readAhead();
    bool openClip();
    std::unique_ptr<Entry> nextEntry();
    // Seconds after the current clip's begin at which a packet of the source starts.
    double clipTime(const AVPacket* packet) const;
    std::unique_ptr<Entry> textEntry(const AVPacket* packet);
    std::unique_ptr<Entry> pictureEntry(const AVPacket* packet);
    // The part of [begin, end) (seconds after the clip's begin) inside the clip, on the output
    // timeline; null when nothing is.
    std::unique_ptr<Entry> placed(double begin, double end) const;
    void write(Entry& entry);

    std::vector<av::ClipReader::Clip> m_clips;
    int m_ordinal;
    bool m_text;
    av::OutputFile& m_output;
    const std::atomic<bool>* m_stop;
    AVStream* m_stream = nullptr;
    av::CodecContextPtr m_encoder;
    size_t m_clip = 0;
    std::unique_ptr<Open> m_open;
    av::PacketPtr m_packet;
    std::vector<uint8_t> m_encoded; // room for one encoded text entry
    std::unique_ptr<Entry> m_pending;
    double m_pendingTime = 0;
    double m_cut = std::numeric_limits<double>::infinity(); // where entries end at the latest, seconds
    int64_t m_lastDts = AV_NOPTS_VALUE;
};

// The subtitle streams of a source in file order: those an output may hold in some form. Any thread.
std::vector<AVStream*> subtitleStreams(const AVFormatContext* input);

} // namespace kdo
