#include "batch/stopsignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace kdo {

namespace {

// A closed terminal (SIGHUP) stops a batch as an interrupt or a scheduler's SIGTERM does.
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

int pipeEnds[2] = {-1, -1};

extern "C" void onStopSignal(int signalNumber)
{
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &number, 1);
}

} // namespace

void StopSignals::catchEarly()
{
    if (pipeEnds[0] >= 0)
        return;
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("cannot make the pipe for SIGINT, SIGTERM and SIGHUP");
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : kStopSignals)
        sigaction(signalNumber, &action, nullptr);
    // A reader that went away (a dropped SSH connection under GNU Parallel) must not kill the
    // batch in the middle of its clean-up: writes to it fail with EPIPE instead.
    std::signal(SIGPIPE, SIG_IGN);
}

StopSignals::StopSignals(QObject* parent)
    : QObject(parent)
{
    catchEarly();
    m_notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &StopSignals::readSignal);
    // A signal that came before the notifier existed waits in the pipe.
    readSignal();
}

StopSignals::~StopSignals()
{
    for (const int signalNumber : kStopSignals)
        std::signal(signalNumber, SIG_DFL);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void StopSignals::readSignal()
{
    unsigned char number = 0;
    while (::read(pipeEnds[0], &number, 1) == 1) {
        if (m_received == 0) {
            m_received = number;
            emit stopRequested(number);
        }
    }
}

} // namespace kdo
