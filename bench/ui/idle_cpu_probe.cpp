// Built into the game to measure what it costs while the player only looks at it: from the first
// show event of a top-level window it lets the game run untouched for five seconds, then prints
// the CPU time the whole process used in those seconds, in microseconds, on a line of standard
// output, and ends the process at once with status 0.

#include <unistd.h>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

namespace {

constexpr auto kWatched = std::chrono::seconds(5);

long long processCpuMicroseconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return used.tv_sec * 1000000LL + used.tv_nsec / 1000;
}

class IdleCpuProbe : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_started && event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            m_started = true;
            // Timed apart from the game's own thread, which may be busy.
            std::thread([shown = processCpuMicroseconds()] {
                std::this_thread::sleep_for(kWatched);
                std::printf("%lld\n", processCpuMicroseconds() - shown);
                std::fflush(stdout);
                _exit(0);  // the measurement ends here: no shut-down work is wanted
            }).detach();
        }
        return false;
    }

private:
    bool m_started = false;
};

// Runs as soon as the application object exists, before the program's own start-up code.
void installIdleCpuProbe() {
    QCoreApplication::instance()->installEventFilter(new IdleCpuProbe);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installIdleCpuProbe)
