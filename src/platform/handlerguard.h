#pragma once

#include <functional>

namespace kdo {

// Runs the body of an event handler and hands any error it raises to the application's error
// policy, so that no exception crosses Qt's event delivery. GUI thread only.
using HandlerGuard = std::function<void(const std::function<void()>& body)>;

} // namespace kdo
