/*
 * Opens and probes an input file with libavformat and bounds its blocking I/O. Before each read
 * libav asks Interrupt::callback, which cuts the read short once the stop flag is set, the byte or
 * CPU budget is spent, or the steady-clock deadline passes. InputFile keeps the Interrupt on the
 * heap, so the context's pointer to it stays valid. It opens the context with the callback already
 * installed and records which streams stated their own length before probing fills in the rest. It
 * then answers length and start-time questions from the context.
 */
#include "engine/av/avinput.h"

#include "engine/av/avstreams.h"
#include "platform/filenames.h"

#include <ctime>

namespace kdo::av {

std::chrono::nanoseconds threadCpuTime()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // The timespec's seconds and nanoseconds added together.
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

int Interrupt::callback(void* self)
{
    // `self` is the Interrupt that open() registered with the context.
    const auto* i = static_cast<const Interrupt*>(self);
    // A relaxed load is enough: the flag is read alone and orders no other data. Checks run stop
    // first, then budget, then deadline.
    if (i->stop && i->stop->load(std::memory_order_relaxed))
        return 1;
    if (i->budget && i->budgetSpent())
        return 1;
    // A deadline of time_point::max() is never passed.
    return std::chrono::steady_clock::now() > i->deadline ? 1 : 0;
}

// libav asks before every read, so the bytes are counted from the context's reader as they come.
bool Interrupt::budgetSpent() const
{
    // Counted only once the context has its reader; a budget of 1000 bytes stops the reading after
    // 1001 bytes have been read.
    if (budget->bytes > 0 && context && context->pb && context->pb->bytes_read > budget->bytes)
        return true;
    // CPU time is measured from cpuStart with the same clock that set it.
    return budget->cpu.count() > 0 && budget->cpuClock() - cpuStart > budget->cpu;
}

InputFile::InputFile(const QString& path, std::chrono::milliseconds timeout, const std::atomic<bool>* stop)
    : m_interrupt(std::make_unique<Interrupt>())
{
    m_interrupt->stop = stop;
    // Set before open() so the probe is bounded too; the budget constructor leaves the deadline at
    // max.
    setDeadline(timeout);
    open(path);
}

InputFile::InputFile(const QString& path, const WorkBudget& budget)
    : m_interrupt(std::make_unique<Interrupt>())
{
    m_interrupt->budget = budget;
    // Taken on the constructing thread, since the default clock measures the calling thread only.
    m_interrupt->cpuStart = budget.cpuClock();
    open(path);
}

void InputFile::open(const QString& path)
{
    AVFormatContext* ctx = checkAlloc(avformat_alloc_context(), "avformat_alloc_context");
    // Installed before avformat_open_input so the open itself can be interrupted.
    ctx->interrupt_callback = {&Interrupt::callback, m_interrupt.get()};
    // Set this early so the open's own reads count against the budget.
    m_interrupt->context = ctx;
    const QByteArray name = fileNameBytes(path);
    // avformat_open_input frees the context itself when it fails.
    check(avformat_open_input(&ctx, name.constData(), nullptr, nullptr), "open input", FailureKind::SourceUnreadable);
    // Owned only after a successful open, since a failed one frees the context.
    m_context.reset(ctx);
    // Reading the stream information gives every stream the container's length where it had none.
    for (unsigned i = 0; i < ctx->nb_streams; ++i)
        m_ownLengths.push_back(ctx->streams[i]->duration != AV_NOPTS_VALUE && ctx->streams[i]->duration > 0);
    // Kept apart from the open failure above: this file opened as a known container.
    if (const int rc = avformat_find_stream_info(ctx, nullptr); rc < 0)
        throw StreamInfoError(libavError(rc, "read stream information", FailureKind::SourceUnreadable));
}

bool InputFile::statesOwnLength(const AVStream* stream) const
{
    // A stream beyond the recorded indices counts as stating no length.
    return size_t(stream->index) < m_ownLengths.size() && m_ownLengths[size_t(stream->index)];
}

void InputFile::clearDeadline()
{
    m_interrupt->deadline = std::chrono::steady_clock::time_point::max();
}

void InputFile::setDeadline(std::chrono::milliseconds timeout)
{
    m_interrupt->deadline = std::chrono::steady_clock::now() + timeout;
}

AVStream* InputFile::bestStream(AVMediaType type) const
{
    return preferredStream(m_context.get(), type);
}

double InputFile::durationSeconds() const
{
    // The container's duration is in AV_TIME_BASE units. Otherwise the longest stream wins: 90000
    // ticks at 1/90000 is 1 s.
    if (m_context->duration != AV_NOPTS_VALUE && m_context->duration > 0)
        return double(m_context->duration) / AV_TIME_BASE;
    double longest = 0;
    for (unsigned i = 0; i < m_context->nb_streams; ++i) {
        const AVStream* st = m_context->streams[i];
        if (st->duration != AV_NOPTS_VALUE && st->duration > 0)
            longest = std::max(longest, double(st->duration) * av_q2d(st->time_base));
    }
    return longest;
}

double InputFile::startSeconds() const
{
    return m_context->start_time == AV_NOPTS_VALUE ? 0.0 : double(m_context->start_time) / AV_TIME_BASE;
}

double InputFile::promisedEndSeconds(const AVStream* stream) const
{
    // A length estimated from the bitrate promises nothing.
    if (m_context->duration_estimation_method == AVFMT_DURATION_FROM_BITRATE)
        return 0;
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0) {
        // A stream with no start of its own is taken to start with the container, giving an offset
        // of 0.
        const double start = stream->start_time == AV_NOPTS_VALUE
                               ? startSeconds()
                               : double(stream->start_time) * av_q2d(stream->time_base);
        // For example, a container start of 1.0 s, a stream start of 1.5 s and 10 s of stream give
        // 10.5.
        return start - startSeconds() + double(stream->duration) * av_q2d(stream->time_base);
    }
    // Without a stream length, the container's length is used, or 0.
    return m_context->duration != AV_NOPTS_VALUE && m_context->duration > 0 ? double(m_context->duration) / AV_TIME_BASE
                                                                            : 0.0;
}

} // namespace kdo::av
