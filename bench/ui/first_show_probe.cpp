// Built into a program to measure its start-up: at the first show event of a top-level window it
// prints the CPU time the whole process has used so far, in microseconds, on a line of standard
// output, and ends the process at once with status 0.

#include <unistd.h>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace {

class FirstShowProbe : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            timespec used{};
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
            std::printf("%lld\n", used.tv_sec * 1000000LL + used.tv_nsec / 1000);
            std::fflush(stdout);
            _exit(0);  // the measurement ends here: no shut-down work is wanted
        }
        return false;
    }
};

// Runs as soon as the application object exists, before the program's own start-up code.
void installFirstShowProbe() {
    QCoreApplication::instance()->installEventFilter(new FirstShowProbe);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installFirstShowProbe)
