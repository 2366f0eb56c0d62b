// molekuele-sim: seeds the cloud as the main window would, runs ticks as the frame
// would, and reports. `--help` and docs/RUNNER.md describe the options; the options are
// read in RunnerOptions.cpp, what is written in RunnerOutput.cpp.
//
// Exit status: 0 when everything asked for was written, 1 when a write failed (the
// message names the file), 2 for a bad argument.

#include "tools/RunnerOptions.h"
#include "tools/RunnerOutput.h"

#include "sim/Dump.h"
#include "sim/FastStep.h"
#include "sim/Particles.h"
#include "sim/Simulation.h"
#include "sim/Tick.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

int main(int argc, char** argv)
{
    const Options o = ParseOptions(argc, argv);
    if (!MOLEKUELE_RUNNER_PNG && !o.Png.empty())
        Fail("--png: this build of the runner draws no frames (built without Qt)");
    if (!MOLEKUELE_RUNNER_PNG && !o.Frames.empty())
        Fail("--frames: this build of the runner draws no frames (built without Qt)");

    if (!o.Frames.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(o.Frames, ec);
        if (ec || !std::filesystem::is_directory(o.Frames))
            return WriteFailed("cannot make the folder " + o.Frames + ": " +
                               (ec ? ec.message() : std::string("a file of that name is in the way")));
    }
    std::optional<Painter> painter;
    if (!o.Png.empty() || !o.Frames.empty()) {
        painter.emplace(o, argc, argv);
        if (const std::string error = painter->Error(); !error.empty())
            return WriteFailed(error);
    }

    TSimulation sim;
    SeedParticles(sim, o.ClientWidth, o.ClientHeight, o.WindowHeight);
    // Before the first tick the count is the parameter's, as the frame will use it.
    sim.ActiveCount = o.Tick.Points;

    Progress progress(o.Ticks);
    const auto start = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration drawing{};
    for (int64_t t = 1; t <= o.Ticks; ++t) {
        if (o.Reference)
            RunPlainTick(sim, o.Tick, o.SurfaceWidth, o.SurfaceHeight);
        else
            RunTick(sim, o.Tick, o.SurfaceWidth, o.SurfaceHeight, o.Threads, o.Step);
        if (!o.Frames.empty() && t % o.Every == 0) {
            const auto drawStart = std::chrono::steady_clock::now();
            const std::string error = painter->Write(FrameName(o.Frames, t / o.Every), sim);
            if (!error.empty()) {
                progress.Clear();
                return WriteFailed(error);
            }
            drawing += std::chrono::steady_clock::now() - drawStart;
        }
        progress.Tick(t);
    }
    // --time counts the steps alone, not the frames written between them.
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start - drawing;
    progress.Clear();

    if (o.Time && !o.Reference)
        std::fprintf(stderr, "target %s\n", StepTargetFor(o.Step).Name);
    if (o.Time)
        std::fprintf(stderr, "ms_per_tick %s\n", Fixed(o.Ticks > 0 ? elapsed.count() / o.Ticks : 0.0, 3).c_str());

    const std::string error =
        !o.Dump.empty()
            ? WriteWhole(
                  o.Dump,
                  [&](FILE* f) { std::fputs(DumpText(sim, o.DumpAll ? MaxParticles : sim.ActiveCount).c_str(), f); })
            : WriteWhole("-", [&](FILE* f) { WriteSummary(f, o, sim); });
    if (!error.empty())
        return WriteFailed(error);

    if (!o.Png.empty()) {
        const std::string pngError = painter->Write(o.Png, sim);
        if (!pngError.empty())
            return WriteFailed(pngError);
    }
    return 0;
}
