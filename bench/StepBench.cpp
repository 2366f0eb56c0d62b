// One tick of the cloud on a 1024 x 768 surface with the designed parameters, after
// 20 warm-up ticks from the seeded cloud: the plain step, and the fast one with every
// kernel target this processor runs, one and two threads; and the drawing of the dots
// alone. Each fast case is repeated three times and reported as its median:
//   molekuele-bench --benchmark_out=bench/results/<machine>.json --benchmark_out_format=json

#include "app/Frame.h"
#include "sim/FastStep.h"
#include "sim/Particles.h"
#include "sim/Step.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int32_t Width = 1024, Height = 768;
constexpr double rfaktor = 10.0, KFaktor = 10.0, Reibung = 0.0;

// The seeded cloud after 20 ticks (the fast step gives the very same particles with
// every target), taken once for each count and copied back for every case.
void WarmUp(int32_t points)
{
    static std::map<int32_t, std::vector<TParticle>> warm;
    auto [it, fresh] = warm.try_emplace(points);
    if (fresh) {
        RandomState = 0;
        SeedParticles(Width, Height, Height);
        for (int t = 0; t < 20; ++t)
            FastSimulationStep(rfaktor, KFaktor, Reibung, points, Width, Height, DefaultStepThreads(),
                               TStepSettings{});
        it->second.assign(Particles, Particles + MaxParticles + 1);
    }
    std::memcpy(Particles, it->second.data(), sizeof Particles);
}

void BM_PlainStep(benchmark::State& state)
{
    const auto points = static_cast<int32_t>(state.range(0));
    WarmUp(points);
    for (auto _ : state)
        SimulationStep(rfaktor, KFaktor, Reibung, points, Width, Height);
    state.SetItemsProcessed(state.iterations() * points);
}

void BM_FastStep(benchmark::State& state, int64_t target)
{
    const auto points = static_cast<int32_t>(state.range(0));
    const auto threads = static_cast<int32_t>(state.range(1));
    WarmUp(points);
    const TStepSettings settings{.Target = target};
    for (auto _ : state)
        FastSimulationStep(rfaktor, KFaktor, Reibung, points, Width, Height, threads, settings);
    state.SetItemsProcessed(state.iterations() * points);
}

void BM_DrawParticles(benchmark::State& state)
{
    const auto points = static_cast<int32_t>(state.range(0));
    WarmUp(points);
    PrepareStep(rfaktor, KFaktor, Reibung, points, Width, Height);
    TDXImageList images;
    LoadParticlePictures(images);
    TDirectDrawSurface surface(Width, Height);
    for (auto _ : state) {
        DrawParticles(surface, images, Width, Height);
        benchmark::DoNotOptimize(surface.Bits());
    }
    state.SetItemsProcessed(state.iterations() * points);
}

BENCHMARK(BM_PlainStep)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
// A plain tick of 200 000 points takes most of a minute: one is enough.
BENCHMARK(BM_PlainStep)->Arg(200000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawParticles)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // One case per target, in the same run, so that their figures compare.
    for (const TStepTarget& t : StepTargets())
        benchmark::RegisterBenchmark((std::string("BM_FastStep/") + t.Name).c_str(), BM_FastStep, t.Target)
            ->ArgNames({"points", "threads"})
            ->ArgsProduct({{2000, 20000, 200000}, {1, 2}})
            ->Repetitions(3)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
