#pragma once

#include <functional>

namespace kdo {

// "Process pending messages": one pass over the calling thread's queued events. The GUI thread, or a
// job worker's thread in its own event loop.
void pumpMessages();

// Pumps, sleeping in the event dispatcher, until done() is true. done() must become true through an
// event (a queued signal, a timer), never through a flag set directly by another thread. The GUI
// thread, or a job worker's thread in its own event loop.
void pumpUntil(const std::function<bool()>& done);

// Blocks the calling thread without processing any event.
void blockingSleep(int milliseconds);

} // namespace kdo
