#pragma once

#include <signal.h>
#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <vector>

// Turns the termination signals SIGTERM, SIGINT and SIGHUP into a call on the user-interface
// thread. The signal handler only writes a byte into a pipe, which is safe in a handler; the
// event loop sees the pipe turn readable and calls the reaction. A signal that the program was
// started with ignored (nohup, a background job of a shell) stays ignored. One instance at a
// time; create and destroy it on the user-interface thread, after the application object.
class TerminationSignals : public QObject {
public:
    // From now on, each termination signal that arrives leads to one call of onSignal from the
    // event loop; signals that arrive before the next call are merged into it. When the process
    // has no file descriptor left for the pipe, the signals keep the handling they had.
    explicit TerminationSignals(std::function<void()> onSignal);
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;
    // Gives the signals back the handling they had before.
    ~TerminationSignals() override;

private:
    void drainAndReact();

    struct PreviousAction {
        int signal;
        struct sigaction action;
    };

    std::function<void()> m_onSignal;
    int m_readEnd = -1;
    int m_writeEnd = -1;
    QSocketNotifier* m_notifier = nullptr;
    std::vector<PreviousAction> m_replaced;
};
