#pragma once

#include "main/conversiondriver.h"

#include <QObject>
#include <QTest>

#include <functional>

namespace kdo::test {

// Runs `command` (a convert command, which starts a batch and returns at once) and waits in the
// event loop until that batch has ended. A command that starts no batch returns at once. False
// when the batch did not end within `timeoutMs`.
inline bool runBatchToEnd(ConversionDriver& driver, const std::function<void()>& command, int timeoutMs = 10000)
{
    bool started = false;
    bool ended = false;
    const auto onStart = QObject::connect(&driver, &ConversionDriver::batchStarted, [&started] { started = true; });
    const auto onEnd = QObject::connect(&driver, &ConversionDriver::batchEnded, [&ended] { ended = true; });
    command();
    const bool done = !started || ended || QTest::qWaitFor([&ended] { return ended; }, timeoutMs);
    QObject::disconnect(onStart);
    QObject::disconnect(onEnd);
    return done;
}

} // namespace kdo::test
