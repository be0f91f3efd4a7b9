#pragma once

// An opened, probed input file whose blocking libav I/O is bounded by a deadline and cut short by a
// stop flag, both through the interrupt callback.

#include "engine/av/av.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kdo::av {

// The CPU time the calling thread has used. Any thread.
std::chrono::nanoseconds threadCpuTime();

// A bound on the work of reading a file rather than on the time it takes: the bytes read and the
// CPU time of the reading thread. A busy machine, a profiler or a slow disk makes the reading
// slower, never refused; a file whose reading never ends still runs out. Plain data.
struct WorkBudget {
    qint64 bytes = 0;                // at most this many bytes read; 0: any
    std::chrono::nanoseconds cpu{0}; // at most this much CPU time; 0: any
    // The reading thread's CPU time; tests give a clock of their own.
    std::function<std::chrono::nanoseconds()> cpuClock = threadCpuTime;
};

// What the interrupt callback looks at; lives at a fixed address while the context lives.
struct Interrupt {
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    const std::atomic<bool>* stop = nullptr;
    // Set: the reading ends once the budget is spent, counted from cpuStart.
    std::optional<WorkBudget> budget;
    std::chrono::nanoseconds cpuStart{0};
    const AVFormatContext* context = nullptr; // whose reads count against the budget

    static int callback(void* self);
    bool budgetSpent() const;
};

// The file opened as a container the libraries know, but its stream information could not be
// read: its data is damaged rather than foreign. Raised by InputFile. Any thread.
class StreamInfoError : public EngineError {
public:
    explicit StreamInfoError(const EngineError& error)
        : EngineError(error)
    {
    }
};

class InputFile {
public:
    // Opens `path` and reads its stream information within `timeout`; throws EngineError when the
    // file is missing, not media, or the time runs out (StreamInfoError when it opened but its
    // stream information could not be read). `stop`, when given, interrupts reads later.
    // Any thread; the object is then used on that thread only.
    InputFile(const QString& path, std::chrono::milliseconds timeout, const std::atomic<bool>* stop = nullptr);
    // Opens `path` and reads its stream information, failing as the constructor above does; every
    // later read of the object counts against `budget` too, and throws EngineError once it is spent. Any thread; the object is then
    // used on that thread only.
    InputFile(const QString& path, const WorkBudget& budget);

    // Lifts the opening deadline for a long read (a conversion). Owner thread.
    void clearDeadline();
    // Renews the deadline, `timeout` from now. Owner thread.
    void setDeadline(std::chrono::milliseconds timeout);

    AVFormatContext* context() const { return m_context.get(); }
    // Whether the work budget is spent: libav may take an interrupted read for the file's end,
    // so a caller asks this before blaming the file. Owner thread.
    bool workBudgetSpent() const { return m_interrupt->budget && m_interrupt->budgetSpent(); }
    // The stream of that type a one-stream output takes (see preferredStream), or null. Owner thread.
    AVStream* bestStream(AVMediaType type) const;
    // Seconds; 0 when unknown. Owner thread.
    double durationSeconds() const;
    // The time every stream timestamp is relative to, in seconds. Owner thread.
    double startSeconds() const;
    // Where the header or index says the stream's data ends, in seconds after startSeconds(); 0
    // when the length is only an estimate (a raw stream) or unknown. Owner thread.
    double promisedEndSeconds(const AVStream* stream) const;
    // Whether the stream states a length of its own (an MP4 or AVI index does), rather than the
    // container's length of all its streams together. Owner thread.
    bool statesOwnLength(const AVStream* stream) const;

private:
    void open(const QString& path);

    std::unique_ptr<Interrupt> m_interrupt;
    InputPtr m_context;
    std::vector<bool> m_ownLengths; // by stream index: the demuxer read a length for that stream
};

} // namespace kdo::av
