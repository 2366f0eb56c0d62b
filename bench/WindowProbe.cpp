// How late the main window's event loop answers while the cloud runs: the real main
// window and parameter window, a probe timer on the window's thread, and the lag of
// each of its timeouts (the time past its interval before the loop got to it). A long
// lag is a stretch in which the window answered no key, click or repaint. On a loaded
// machine the lag also holds the time the thread waited for a processor, so the probe
// reports beside it the thread's own processor time between two answers: how long the
// window's thread was busy with something else at a stretch.
//
//   molekuele-window-probe [--points N] [--seconds S] [--warmup-ticks T] [--probe-ms P]
//                          [--raw FILE]
//
// Runs on the display in DISPLAY (for example under Xvfb), else offscreen.
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "controls/Myedit.h"
#include "platform/ui/LabelsAndButtons.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <time.h>

namespace {

struct Options {
    int Points = 200000;
    double Seconds = 10.0;
    int WarmupTicks = 10;
    int ProbeMs = 0;
    std::string Raw;
};

[[noreturn]] void Usage(const char* why)
{
    std::fprintf(stderr,
                 "molekuele-window-probe: %s\n"
                 "usage: molekuele-window-probe [--points N] [--seconds S] [--warmup-ticks T] "
                 "[--probe-ms P] [--raw FILE]\n",
                 why);
    std::exit(2);
}

Options Parse(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                Usage(("missing value after " + a).c_str());
            return argv[++i];
        };
        if (a == "--points")
            o.Points = std::stoi(value());
        else if (a == "--seconds")
            o.Seconds = std::stod(value());
        else if (a == "--warmup-ticks")
            o.WarmupTicks = std::stoi(value());
        else if (a == "--probe-ms")
            o.ProbeMs = std::stoi(value());
        else if (a == "--raw")
            o.Raw = value();
        else
            Usage(("unknown argument " + a).c_str());
    }
    if (o.Points < 1 || o.Seconds <= 0 || o.WarmupTicks < 0 || o.ProbeMs < 0)
        Usage("values out of range");
    return o;
}

// The q-th quantile (0..1) of sorted values, the nearest rank.
double Quantile(const std::vector<double>& Sorted, double q)
{
    if (Sorted.empty())
        return 0;
    const size_t k = static_cast<size_t>(std::max(0.0, q * static_cast<double>(Sorted.size()) - 1e-9));
    return Sorted[std::min(k, Sorted.size() - 1)];
}

// The calling thread's processor time, in ms.
double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void Report(const char* What, const std::vector<double>& Values, double Seconds)
{
    std::vector<double> sorted = Values;
    std::sort(sorted.begin(), sorted.end());
    double over20 = 0;
    int countOver20 = 0;
    for (const double l : Values)
        if (l > 20.0) {
            over20 += l;
            ++countOver20;
        }
    std::printf("%s ms: samples %zu, median %.3f, p99 %.3f, p99.9 %.3f, max %.3f; over 20 ms: %d, %.0f ms in all "
                "(%.1f%% of the time)\n",
                What, Values.size(), Quantile(sorted, 0.5), Quantile(sorted, 0.99), Quantile(sorted, 0.999),
                sorted.empty() ? 0.0 : sorted.back(), countOver20, over20, 100.0 * over20 / 1000.0 / Seconds);
}

}  // namespace

int main(int argc, char** argv)
{
    const Options o = Parse(argc, argv);
    const char* display = std::getenv("DISPLAY");
    if (!std::getenv("QT_QPA_PLATFORM") && !(display && *display))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    Myedit::RegisterMyeditClasses();

    TComponent owner(nullptr);
    Form1 = new TForm1(&owner);
    Form2 = new TForm2(&owner);
    Form2->Points->SetText(std::to_string(o.Points));

    // Ticks are counted where the timer starts them.
    int ticks = 0;
    const TDXTimerEvent tick = Form1->DXTimer->OnTimer;
    Form1->DXTimer->OnTimer = [&](TObject* Sender, int Lag) {
        ++ticks;
        tick(Sender, Lag);
    };

    QElapsedTimer clock;
    clock.start();
    std::vector<double> lags;  // ms past the probe's interval
    std::vector<double> busy;  // the thread's processor time between two answers, ms
    // Room for every answer up front: growing the vectors while measuring would copy
    // megabytes on the window's thread and show up as a busy stretch of the probe's own.
    const size_t room = static_cast<size_t>(o.Seconds * (o.ProbeMs > 0 ? 1000.0 / o.ProbeMs : 200000.0)) + 1024;
    lags.reserve(room);
    busy.reserve(room);
    qint64 last = 0, measureStart = 0;
    double lastCpu = 0;
    int ticksAtStart = 0;
    bool measuring = false;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(o.ProbeMs);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        const double cpu = ThreadCpuMs();
        if (!measuring) {
            if (ticks < o.WarmupTicks)
                return;
            measuring = true;
            measureStart = now;
            ticksAtStart = ticks;
            last = now;
            lastCpu = cpu;
            return;
        }
        lags.push_back(std::max(0.0, static_cast<double>(now - last) / 1e6 - o.ProbeMs));
        busy.push_back(cpu - lastCpu);
        last = now;
        lastCpu = cpu;
        if (static_cast<double>(now - measureStart) / 1e9 >= o.Seconds)
            app.quit();
    });
    Form1->Show();
    probe.start();
    // However loaded the machine, the probe ends: the warm-up gets five minutes.
    QTimer::singleShot(static_cast<int>(300000 + o.Seconds * 1000), &app, [&] {
        std::fprintf(stderr, "molekuele-window-probe: gave up waiting (%d ticks)\n", ticks);
        app.quit();
    });
    app.exec();
    probe.stop();
    const double seconds = static_cast<double>(clock.nsecsElapsed() - measureStart) / 1e9;
    const int measuredTicks = ticks - ticksAtStart;
    const int shownRate = Form1->DXTimer->FrameRate();
    Form1->Close();

    std::printf("points %d, platform %s, probe interval %d ms, %.1f s measured after %d warm-up ticks\n", o.Points,
                QApplication::platformName().toUtf8().constData(), o.ProbeMs, seconds, o.WarmupTicks);
    std::printf("ticks %d (%.2f per second), frame rate shown %d\n", measuredTicks, measuredTicks / seconds, shownRate);
    Report("probe lag", lags, seconds);
    Report("window thread busy", busy, seconds);
    std::fflush(stdout);
    if (!o.Raw.empty()) {
        std::ofstream out(o.Raw);
        out << "lag_ms busy_ms\n";
        for (size_t k = 0; k < lags.size(); ++k)
            out << lags[k] << ' ' << busy[k] << '\n';
    }
    return 0;
}
