#pragma once

// An opened, probed input file whose blocking libav I/O is bounded by a deadline and cut short by a
// stop flag, both through the interrupt callback.

#include "engine/av/av.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <memory>

namespace kdo::av {

// What the interrupt callback looks at; lives at a fixed address while the context lives.
struct Interrupt {
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    const std::atomic<bool>* stop = nullptr;

    static int callback(void* self);
};

class InputFile {
public:
    // Opens `path` and reads its stream information within `timeout`; throws EngineError when the
    // file is missing, not media, or the time runs out. `stop`, when given, interrupts reads later.
    // Any thread; the object is then used on that thread only.
    InputFile(const QString& path, std::chrono::milliseconds timeout, const std::atomic<bool>* stop = nullptr);

    // Lifts the opening deadline for a long read (a conversion). Owner thread.
    void clearDeadline();
    // Renews the deadline, `timeout` from now. Owner thread.
    void setDeadline(std::chrono::milliseconds timeout);

    AVFormatContext* context() const { return m_context.get(); }
    // The stream of that type a one-stream output takes (see preferredStream), or null. Owner thread.
    AVStream* bestStream(AVMediaType type) const;
    // Seconds; 0 when unknown. Owner thread.
    double durationSeconds() const;
    // The time every stream timestamp is relative to, in seconds. Owner thread.
    double startSeconds() const;
    // Where the header or index says the stream's data ends, in seconds after startSeconds(); 0
    // when the length is only an estimate (a raw stream) or unknown. Owner thread.
    double promisedEndSeconds(const AVStream* stream) const;

private:
    std::unique_ptr<Interrupt> m_interrupt;
    InputPtr m_context;
};

} // namespace kdo::av
