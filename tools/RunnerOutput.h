#pragma once
// What the runner writes: files whole or not at all, the summary, the pictures (drawn by
// the window's frame code), the progress of a long run on a terminal, and the messages
// of a failed write.

#include "tools/RunnerOptions.h"

#include "sim/Simulation.h"

#include <unistd.h>

#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#if MOLEKUELE_RUNNER_PNG
#include "frame/Frame.h"

#include <QGuiApplication>
#endif

// "-" is standard output.
std::string Shown(const std::string& name);

// Writes a file whole or not at all: a regular file (or a new name) is replaced through
// ReplaceFile, so a failure leaves no partial file under the name and an older file as
// it was. "-" (standard output) and a device or pipe are streams and written in place.
// Returns "" or what went wrong.
std::string WriteWhole(const std::string& name, const std::function<void(FILE*)>& write);

// A failed write: one line naming the file; returns the status 1 for main to return, so
// that the window system's part of the pictures is taken down in order.
int WriteFailed(const std::string& message);

// v with that many decimals, "." as the point.
std::string Fixed(double v, int decimals);

// The summary of the cloud after the ticks: count, ticks, surface, centre, mean speed.
void WriteSummary(FILE* f, const Options& o, const TSimulation& sim);

// frame-000001.png, ... in folder.
std::string FrameName(const std::string& folder, int64_t number);

// The pictures (--png, --frames): drawn by the window's frame code onto an offscreen
// surface of the surface size. After a tick the cloud stands where the frame drew it
// during that tick, because a particle's own move is the last thing that changes it
// within a tick; so drawing it now gives that tick's pixels. With --ticks 0 the seeded
// cloud is drawn. A build without Qt (MOLEKUELE_RUNNER_PNG off, as the arm64 cross
// build) draws no pictures: main refuses --png and --frames before anything is drawn.
class Painter {
public:
    Painter(const Options& o, int& argc, char** argv);
    // "" or why there is no surface to draw on.
    std::string Error() const;
    // The frame of the cloud as it stands, written as a PNG file; "" or what went wrong.
    std::string Write(const std::string& name, const TSimulation& sim);

#if MOLEKUELE_RUNNER_PNG
private:
    const Options& FOptions;
    std::optional<QGuiApplication> FApp;
    TDXImageList FImages;
    std::optional<TDirectDrawSurface> FSurface;
#endif
};

// The progress of a long run on standard error, when that is a terminal.
class Progress {
public:
    explicit Progress(int64_t ticks) : FTicks(ticks), FOn(ticks > 1 && isatty(STDERR_FILENO)) {}

    void Tick(int64_t t)
    {
        if (!FOn)
            return;
        const auto now = Clock::now();
        if (now - FLast < std::chrono::milliseconds(500))
            return;
        FLast = now;
        const double seconds = std::chrono::duration<double>(now - FStart).count();
        const double rate = seconds > 0 ? static_cast<double>(t) / seconds : 0.0;
        const int64_t left = rate > 0 ? std::llround(static_cast<double>(FTicks - t) / rate) : 0;
        std::fprintf(stderr, "\rtick %" PRId64 " of %" PRId64 ", %s ticks/s, %" PRId64 ":%02" PRId64 " left ", t,
                     FTicks, Fixed(rate, 1).c_str(), left / 60, left % 60);
        FShown = true;
    }

    // Takes the line away again, before the results or a message.
    void Clear()
    {
        if (FShown)
            std::fprintf(stderr, "\r%*s\r", 79, "");
        FShown = false;
    }

private:
    using Clock = std::chrono::steady_clock;
    const int64_t FTicks;
    const bool FOn;
    bool FShown = false;
    const Clock::time_point FStart = Clock::now();
    // The first tick reports at once, so that a slow start shows it has begun.
    Clock::time_point FLast = FStart - std::chrono::seconds(1);
};
