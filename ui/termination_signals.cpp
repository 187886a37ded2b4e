#include "ui/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace {

constexpr std::array kTerminationSignals{SIGTERM, SIGINT, SIGHUP};

// The pipe end the handler writes to; set before any handler is installed.
volatile sig_atomic_t writeEndForHandler = -1;

// Only async-signal-safe calls. A full pipe already holds a wake-up, so a failed write loses
// nothing.
extern "C" void noteTerminationSignal(int) {
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(writeEndForHandler, &byte, 1);
    errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal)
    : m_onSignal(std::move(onSignal)) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;  // the signals keep their handling; they end the game abruptly, as before
    m_readEnd = ends[0];
    m_writeEnd = ends[1];
    writeEndForHandler = m_writeEnd;
    m_notifier = new QSocketNotifier(m_readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::drainAndReact);

    for (const int signal : kTerminationSignals) {
        struct sigaction previous {};
        sigaction(signal, nullptr, &previous);
        if (previous.sa_handler == SIG_IGN)
            continue;
        struct sigaction handling {};
        handling.sa_handler = noteTerminationSignal;
        sigemptyset(&handling.sa_mask);
        handling.sa_flags = SA_RESTART;
        sigaction(signal, &handling, nullptr);
        m_replaced.push_back({signal, previous});
    }
}

TerminationSignals::~TerminationSignals() {
    for (const PreviousAction& replaced : m_replaced)
        sigaction(replaced.signal, &replaced.action, nullptr);
    writeEndForHandler = -1;
    delete m_notifier;
    if (m_readEnd >= 0) {
        close(m_readEnd);
        close(m_writeEnd);
    }
}

void TerminationSignals::drainAndReact() {
    char bytes[64];
    while (read(m_readEnd, bytes, sizeof bytes) > 0) {
    }
    m_onSignal();
}
