// The game with a timer on its start-up steps: once its main window is first painted, prints for each step the
// time it took and the processor time the process used in it, and ends.

#include "ui/application.h"
#include "ui/shell/startupsteps.h"

#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double clockMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Mark
{
    const char* step;
    double wallMs;
    double processorMs;
};

std::vector<Mark>& marks()
{
    static std::vector<Mark> all;
    return all;
}

void mark(const char* step)
{
    marks().push_back({step, clockMs(CLOCK_MONOTONIC), clockMs(CLOCK_PROCESS_CPUTIME_ID)});
}

// One line a step: its name, its time and its processor time in milliseconds; the first step ("loaded") is the
// time from the process's start to main, whose elapsed time is not known here.
void report()
{
    const std::vector<Mark>& all = marks();
    std::printf("loaded\t-\t%.3f\n", all.front().processorMs);
    for (std::size_t i = 1; i < all.size(); ++i) {
        std::printf("%s\t%.3f\t%.3f\n", all[i].step, all[i].wallMs - all[i - 1].wallMs,
                    all[i].processorMs - all[i - 1].processorMs);
    }
    std::fflush(stdout);
}

// The first paint of the main window: every control of it is painted in the same pass, which has ended by the time
// the event loop takes the next event.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && qobject_cast<QMainWindow*>(widget->window())) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, [] {
                mark("painted");
                report();
                QCoreApplication::exit(0);
            });
        }
        return false;
    }
};

void listen(const char* step)
{
    mark(step);
    if (qstrcmp(step, "shown") == 0)
        qApp->installEventFilter(new FirstPaint);
}

} // namespace

int main(int, char* argv[])
{
    mark("loaded");
    varnel::ListenToStartupSteps(listen);
    varnel::VarnelApplication application(argv[0]);
    return application.Run();
}
