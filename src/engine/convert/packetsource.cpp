/*
 * Serves the packets of chosen streams from one demuxer. The constructor discards every other
 * stream and opens an empty queue for each chosen one. next() reads forward, filing each packet in
 * its stream's queue until the asked stream has one. seek() empties every queue and clears
 * m_ended, which all streams share: once the file ends or a stop breaks a read, no stream reads on
 * until the next seek.
 */
#include "engine/convert/packetsource.h"

namespace kdo {

PacketSource::PacketSource(av::InputFile& input, const std::vector<int>& streams, const std::atomic<bool>* stop)
    : m_input(input)
    , m_stop(stop)
{
    AVFormatContext* ctx = input.context();
    for (unsigned i = 0; i < ctx->nb_streams; ++i)
        ctx->streams[i]->discard = AVDISCARD_ALL;
    for (int index : streams) {
        ctx->streams[index]->discard = AVDISCARD_DEFAULT;
        // operator[] creates the stream's empty queue.
        m_queues[index];
    }
}

int64_t PacketSource::startIn(AVRational timeBase) const
{
    const int64_t start = m_input.context()->start_time;
    // A file with no start time counts as starting at 0.
    return start == AV_NOPTS_VALUE ? 0 : av_rescale_q(start, AV_TIME_BASE_Q, timeBase);
}

bool PacketSource::seek(double seconds)
{
    // seconds are counted from the file's start; AVSEEK_FLAG_BACKWARD asks for a key frame at or
    // before the target.
    const int64_t target = startIn(AV_TIME_BASE_Q) + int64_t(seconds * AV_TIME_BASE);
    if (av_seek_frame(m_input.context(), -1, target, AVSEEK_FLAG_BACKWARD) < 0)
        return false;
    for (auto& [index, queue] : m_queues)
        queue.clear();
    m_ended = false;
    return true;
}

void PacketSource::forget(int index)
{
    m_queues.erase(index);
    m_input.context()->streams[index]->discard = AVDISCARD_ALL;
}

av::PacketPtr PacketSource::next(int index)
{
    // at() throws std::out_of_range for a stream that was never chosen or has been forgotten.
    std::deque<av::PacketPtr>& queue = m_queues.at(index);
    while (queue.empty() && !m_ended) {
        av::PacketPtr packet = av::makePacket();
        const int rc = av_read_frame(m_input.context(), packet.get());
        if (rc < 0) {
            // A read error is no end of the file: what follows it is lost.
            if (rc != AVERROR_EOF && !(m_stop && *m_stop))
                throw av::libavError(rc, "The source cannot be read to its end", FailureKind::SourceDamaged);
            m_ended = true;
            break;
        }
        const auto it = m_queues.find(packet->stream_index);
        // Packets of streams without a queue are dropped.
        if (it == m_queues.end())
            continue;
        if (packet->flags & AV_PKT_FLAG_CORRUPT)
            throw EngineError("The source's data breaks off in a packet it copies.", FailureKind::SourceDamaged);
        it->second.push_back(std::move(packet));
    }
    if (queue.empty())
        return nullptr;
    av::PacketPtr packet = std::move(queue.front());
    queue.pop_front();
    return packet;
}

} // namespace kdo
