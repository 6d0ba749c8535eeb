// Times of the desktop program on the display it is given: from the start of
// the process to the culvert geometry form shown, without the splash screen's
// own wait; from a click on the calculate button to the results table shown,
// for the five discharges of the example culvert of each shape; and the
// resident memory after those runs. Prints one line per figure; says why
// on standard error and ends with status 1 when a step does not happen.
//
// Usage: bench_desktop [ROUNDS], ROUNDS calculations of each example (20).
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QStyleHints>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/AppState.h"
#include "app/CulvGeometry.h"
#include "app/MainWindow.h"
#include "app/Platform.h"
#include "app/ResTab.h"
#include "app/Splash.h"
#include "app/Twips.h"
#include "cli/Example.h"

namespace {

using namespace brookpass;

constexpr int CalculateRounds = 20;  // per shape, unless given

// The calculate/back button ignores a click that comes within the
// double-click interval of the click that last changed the mode, as the
// second click of a double click. The benchmark clicks as a user would:
// it waits out the interval, untimed, before each click, and goes back to
// input from the Go menu.
class Clicker {
  public:
    explicit Clicker(MainWindow& main) : main_(main) {}
    // Waits until a click would count as a click of its own; untimed.
    void WaitOutInterval() const {
        const qint64 interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        if (last_.isValid() && last_.elapsed() <= interval) {
            QTest::qWait(static_cast<int>(interval - last_.elapsed()) + 1);
        }
    }
    void ClickCalcBack() {
        main_.ClickButton(ButtonCalcBack);
        last_.start();
    }

  private:
    MainWindow& main_;
    QElapsedTimer last_;
};

void Fail(const char* why) {
    std::fprintf(stderr, "bench_desktop: %s\n", why);
}

// Milliseconds since the kernel started this process (10 ms resolution).
double ProcessAgeMs() {
    std::ifstream stat("/proc/self/stat");
    std::string field;
    for (int i = 1; i <= 22 && stat >> field; ++i) {
    }
    const double startTicks = std::stod(field);
    std::ifstream uptime("/proc/uptime");
    double upSeconds = 0;
    uptime >> upSeconds;
    return (upSeconds - startTicks / sysconf(_SC_CLK_TCK)) * 1e3;
}

// Resident and peak resident memory, MiB.
double StatusMiB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0) {
            return std::stod(line.substr(key.size() + 1)) / 1024;
        }
    }
    return 0;
}

// Lets the window system draw what is pending; false when the window never
// appeared.
bool ShowPending(QWidget* window) {
    QApplication::processEvents();
    const bool exposed = window != nullptr && QTest::qWaitForWindowExposed(window);
    QApplication::processEvents();
    return exposed;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    const double ageAtMain = ProcessAgeMs();
    int rounds = CalculateRounds;
    if (argc > 2 || (argc == 2 && (rounds = std::atoi(argv[1])) < 1)) {
        std::fprintf(stderr, "usage: bench_desktop [ROUNDS], ROUNDS at least 1\n");
        return 2;
    }
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    SetUpApplication();

    AppState state;
    QtPlatform platform;
    const Twips twips(platform.LogicalDpi());
    TitleScreen splash(platform, twips);
    splash.show();
    if (!ShowPending(&splash)) {
        Fail("the splash screen did not appear");
        return 1;
    }
    const double toSplash = clock.nsecsElapsed() / 1e6;

    // The splash screen's half second is left out: the main window loads at once.
    clock.restart();
    MainWindow main(state, platform);
    main.Load(&splash);
    if (!ShowPending(main.CulvertForm())) {
        Fail("the culvert geometry form did not appear");
        return 1;
    }
    const double toForm = clock.nsecsElapsed() / 1e6;
    std::printf(
        "start to culvert form, without the splash wait: %.1f ms"
        " (%.1f ms before main, %.1f ms to the splash, %.1f ms to the form)\n",
        ageAtMain + toSplash + toForm, ageAtMain, toSplash, toForm);

    std::vector<double> all;
    Clicker clicker(main);
    QAction* backToInput = main.findChild<QAction*>("mnuBackToInput");
    if (backToInput == nullptr) {
        Fail("the Go menu has no Back To Input");
        return 1;
    }
    for (Int16 shape = ShapeRound; shape <= ShapeUser; ++shape) {
        state.project = ExampleProject(shape);
        main.CulvertForm()->FillCulvertForm();
        std::vector<double> times;
        for (int round = 0; round < rounds; ++round) {
            clicker.WaitOutInterval();
            clock.restart();
            clicker.ClickCalcBack();
            const bool shown = state.view.OutputMode && ShowPending(main.ResultsView());
            times.push_back(clock.nsecsElapsed() / 1e6);
            if (!shown) {
                std::fprintf(stderr, "bench_desktop: the %s example did not calculate: %s\n",
                             state.project.ShapeName.c_str(),
                             state.view.OutputMode ? "no results table appeared"
                                                   : "the program stayed in input mode");
                return 1;
            }
            // Back to input from the Go menu, which has no interval to wait.
            backToInput->trigger();
            if (state.view.OutputMode || !ShowPending(main.CulvertForm())) {
                Fail("Back To Input did not bring back the culvert form");
                return 1;
            }
        }
        std::printf(
            "calculate to results table, %s, five discharges: median %.2f ms, max %.2f ms\n",
            state.project.ShapeName.c_str(), Median(times),
            *std::max_element(times.begin(), times.end()));
        all.insert(all.end(), times.begin(), times.end());
    }
    clicker.WaitOutInterval();
    clicker.ClickCalcBack();
    if (!state.view.OutputMode || !ShowPending(main.ResultsView())) {
        Fail("the last calculation showed no results table");
        return 1;
    }
    std::printf("calculate to results table, all shapes: median %.2f ms\n", Median(all));
    std::printf("resident memory after the runs: %.1f MiB (peak %.1f MiB)\n", StatusMiB("VmRSS"),
                StatusMiB("VmHWM"));
    return 0;
}
