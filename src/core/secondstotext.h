#pragma once

#include <QString>

namespace kdo {

// The time text hh:mm:ss of a number of seconds, each field at least two digits; hours grow past
// two digits (360000 gives "100:00:00"). Pure; any thread.
QString secondsToText(int seconds);

} // namespace kdo
