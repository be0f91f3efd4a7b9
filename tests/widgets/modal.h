#pragma once

#include <functional>

class QWidget;

namespace kdo::test {

// Answers the next modal widget that opens: a 10 ms timer, started before the code under test
// opens its modal, waits inside the modal's own loop for a new visible active modal widget and
// hands it to `act`. Gives up (and records a test failure) after `timeoutMs`, so a modal that
// never opens fails the test instead of hanging it.
void answerNextModal(std::function<void(QWidget*)> act, int timeoutMs = 5000);

} // namespace kdo::test
