// One tick of the cloud on a 1024 x 768 surface with the designed parameters, after
// 20 warm-up ticks from the seeded cloud: the plain step, and the fast one with every
// kernel target this processor runs, one and two threads; and the drawing of the dots
// alone. Each fast case is repeated three times and reported as its median:
//   molekuele-bench --benchmark_out=bench/results/<machine>.json --benchmark_out_format=json

#include "bench/CellCopies.h"
#include "frame/Frame.h"
#include "sim/CellGrid.h"
#include "sim/FastStep.h"
#include "sim/ParticleRules.h"
#include "sim/Particles.h"
#include "sim/Simulation.h"
#include "sim/Step.h"
#include "sim/StepKernels.h"
#include "sim/Tick.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr int32_t Width = 1024, Height = 768;
// The parameters are the window's designed values (TTickValues' defaults); only Points varies.

// The cloud every case runs, one for the whole program.
TSimulation& Sim()
{
    static TSimulation sim;
    return sim;
}

// The seeded cloud after 20 ticks (the fast step gives the very same particles with
// every target), taken once for each count and copied back for every case.
void WarmUp(int32_t points)
{
    static std::map<int32_t, std::vector<TParticle>> warm;
    auto [it, fresh] = warm.try_emplace(points);
    if (fresh) {
        TSimulation seeded;
        SeedParticles(seeded, Width, Height, Height);
        for (int t = 0; t < 20; ++t)
            RunTick(seeded, {.Points = points}, Width, Height, DefaultStepThreads(), TStepSettings{});
        it->second = seeded.Particles;
    }
    Sim().Particles = it->second;
}

void BM_PlainStep(benchmark::State& state)
{
    const auto points = static_cast<int32_t>(state.range(0));
    WarmUp(points);
    for (auto _ : state)
        RunPlainTick(Sim(), {.Points = points}, Width, Height);
    state.SetItemsProcessed(state.iterations() * points);
}

void BM_FastStep(benchmark::State& state, int64_t target)
{
    const auto points = static_cast<int32_t>(state.range(0));
    const auto threads = static_cast<int32_t>(state.range(1));
    WarmUp(points);
    // The thread count as named, not the one the step would choose by its timings.
    const TStepSettings settings{.Target = target, .ChooseThreads = false};
    for (auto _ : state)
        RunTick(Sim(), {.Points = points}, Width, Height, threads, settings);
    state.SetItemsProcessed(state.iterations() * points);
}

// The dots of a tick on a surface of Scale device pixels to a surface pixel.
void DrawParticlesAtScale(benchmark::State& state, int Scale)
{
    const auto points = static_cast<int32_t>(state.range(0));
    WarmUp(points);
    PrepareStep(Sim(), {.Points = points}, Width, Height);
    TDXImageList images;
    LoadParticlePictures(images);
    TDirectDrawSurface surface(Width, Height, Scale);
    for (auto _ : state) {
        DrawParticles(Sim(), surface, images, Width, Height);
        benchmark::DoNotOptimize(surface.Bits());
    }
    state.SetItemsProcessed(state.iterations() * points);
}

void BM_DrawParticles(benchmark::State& state)
{
    DrawParticlesAtScale(state, 1);
}

// On a screen of device pixel ratio 2: every dot's picture enlarged twice, four times the
// pixels written.
void BM_DrawParticlesAtScale2(benchmark::State& state)
{
    DrawParticlesAtScale(state, 2);
}

// The plain rules as written (a root for every candidate, the pushes added one by one,
// the particles taken in index order), with the records kept in cell order: each cell's
// particles side by side in list order, so that a search reads memory in runs instead of
// jumping from record to record. What the plain step gains from the memory layout
// alone, and so the baseline of the fast step's other means. Gives the plain step's bits.
class PlainCellOrdered {
public:
    void Tick(TSimulation& sim, int32_t points)
    {
        PrepareStep(sim, {.Points = points}, Width, Height);
        const int32_t count = sim.ActiveCount;
        constexpr int32_t columns = GridCells + 1;
        // Record k of ordered_ (from 1) is particle index_[k], which stands at at_[i].
        ordered_.Particles.resize(count + 1);
        ordered_.CutOff = sim.CutOff;
        ordered_.RepelCoef = sim.RepelCoef;
        ordered_.PullCoef = sim.PullCoef;
        ordered_.DampCoef = sim.DampCoef;
        ordered_.CX = sim.CX;
        ordered_.CY = sim.CY;
        ordered_.SurfaceWidth = sim.SurfaceWidth;
        ordered_.SurfaceHeight = sim.SurfaceHeight;
        start_.assign(columns * columns + 1, 1);
        at_.resize(count + 1);
        index_.resize(count + 1);
        int32_t k = 1;
        for (int32_t c = 0; c < columns * columns; ++c) {
            start_[c] = k;
            for (int32_t j = sim.CellGrid[c / columns][c % columns]; j >= 0; j = sim.Particles[j].Next) {
                ordered_.Particles[k] = sim.Particles[j];
                at_[j] = k;
                index_[k++] = j;
            }
        }
        start_[columns * columns] = k;
        for (int32_t i = 1; i <= count; ++i) {
            const int32_t a = at_[i];
            TParticle& p = ordered_.Particles[a];
            if (p.Skip >= 1) {
                p.Skip = p.Skip - 1;
            } else {
                for (const auto& [dc, dr] : NeighbourCells) {
                    const int32_t column = p.CellX + dc, row = p.CellY + dr;
                    if (column < 0 || row < 0 || column > GridCells || row > GridCells)
                        continue;
                    const int32_t c = column * columns + row;
                    for (int32_t j = start_[c]; j < start_[c + 1]; ++j)
                        if (j != a)
                            InteractPair(ordered_, a, j);
                }
                p.Skip = SkipFor(std::sqrt(std::sqrt(p.VX * p.VX + p.VY * p.VY)));
            }
            PullAndMove(ordered_, p);
        }
        for (int32_t j = 1; j <= count; ++j)
            sim.Particles[index_[j]] = ordered_.Particles[j];
    }

private:
    TSimulation ordered_;
    std::vector<int32_t> start_, at_, index_;
};

// The first three ticks from the seeded cloud, as the program starts, a tick's time: the
// fast step with the default threads (argument 0) or the plain rules on records in cell
// order (argument 1). Both end with the very same particles, or the case fails.
void BM_FirstTicks(benchmark::State& state)
{
    const auto points = static_cast<int32_t>(state.range(0));
    const bool plain = state.range(1) == 1;
    static std::vector<TParticle> seeded, fastResult;
    if (seeded.empty()) {
        TSimulation sim;
        SeedParticles(sim, Width, Height, Height);
        seeded = sim.Particles;
    }
    PlainCellOrdered cellOrdered;
    for (auto _ : state) {
        state.PauseTiming();
        TSimulation sim;
        sim.Particles = seeded;
        state.ResumeTiming();
        for (int t = 0; t < 3; ++t) {
            if (plain)
                cellOrdered.Tick(sim, points);
            else
                RunTick(sim, {.Points = points}, Width, Height, DefaultStepThreads(), TStepSettings{});
        }
        state.PauseTiming();
        if (!plain)
            fastResult = sim.Particles;
        else if (!fastResult.empty() &&
                 std::memcmp(fastResult.data(), sim.Particles.data(), sizeof(TParticle) * fastResult.size()) != 0)
            state.SkipWithError("the plain rules in cell order do not give the fast step's particles");
        state.ResumeTiming();
    }
    state.SetLabel(plain ? "plain rules, records in cell order" : "fast step, default threads");
    state.SetItemsProcessed(state.iterations() * 3 * points);
    state.counters["per_tick"] = benchmark::Counter(3.0 * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// What bounds the tick: the kernels of the best target alone, on cell copies of the warm
// cloud laid out as the fast step lays them out (each cell's run padded to whole vectors
// with far positions), each particle's nine cells searched. Three orders of the
// searches: index order, as the step takes them; cell by cell, so that consecutive
// searches share their cells; and one particle's search over and over, all of it in the
// first-level cache (a particle from the middle of the cell order, where the cloud is
// dense). Counters: candidates tested and near pairs found (and pushed) per second.
class KernelBound {
public:
    enum Order { IndexOrder, CellOrder, OneParticle };

    explicit KernelBound(int32_t points) : copies_(Prepared(points))
    {
        cellOrder_.resize(copies_.Searches.size());
        std::iota(cellOrder_.begin(), cellOrder_.end(), 0);
        std::stable_sort(cellOrder_.begin(), cellOrder_.end(),
                         [&](int32_t a, int32_t b) { return copies_.CellOf[a] < copies_.CellOf[b]; });
        const size_t room = copies_.PX.size() + KernelLanes;
        bx_.resize(room);
        by_.resize(room);
        pxy_.resize(2 * room);
    }

    // One pass of searches in that order; adds the candidates and near pairs it met.
    void Pass(const TStepKernels& k, Order order, bool pushes, int64_t& candidates, int64_t& near)
    {
        for (size_t n = 0; n < copies_.Searches.size(); ++n) {
            const Search& s = copies_.Searches[order == IndexOrder  ? n
                                               : order == CellOrder ? cellOrder_[n]
                                                                    : cellOrder_[cellOrder_.size() / 2]];
            const int32_t found = k.Filter(s.X, s.Y, copies_.CutOffSquare, copies_.PX.data(), copies_.PY.data(),
                                           s.Begin, s.End, s.Cells, bx_.data(), by_.data(), copies_.FetchAhead);
            if (pushes)
                k.Pushes(bx_.data(), by_.data(), found, copies_.Repel, pxy_.data());
            for (int32_t c = 0; c < s.Cells; ++c)
                candidates += s.End[c] - s.Begin[c];
            near += found;
        }
        benchmark::DoNotOptimize(pxy_.data());
    }

private:
    // The warm cloud of that many points, prepared for the next tick.
    static const TSimulation& Prepared(int32_t points)
    {
        WarmUp(points);
        PrepareStep(Sim(), {.Points = points}, Width, Height);
        return Sim();
    }

    CellCopies copies_;
    Doubles bx_, by_, pxy_;
    std::vector<int32_t> cellOrder_;
};

void BM_Bound(benchmark::State& state, KernelBound::Order order, bool pushes)
{
    KernelBound bound(static_cast<int32_t>(state.range(0)));
    const TStepKernels k = RunnableStepKernels().front();
    int64_t candidates = 0, near = 0;
    for (auto _ : state)
        bound.Pass(k, order, pushes, candidates, near);
    state.SetLabel(k.Name);
    state.counters["candidates"] = benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kIsRate);
    state.counters["near_pairs"] = benchmark::Counter(static_cast<double>(near), benchmark::Counter::kIsRate);
}
// The pushes alone, over 1 024 offsets that stay in the first-level cache: what the
// roots and divisions cost when nothing else waits.
void BM_BoundPushesInCache(benchmark::State& state)
{
    constexpr int32_t n = 1024;
    std::vector<double> bx(n + KernelLanes), by(n + KernelLanes), pxy(2 * (n + KernelLanes));
    for (int32_t k = 0; k < n; ++k) {
        bx[k] = 1.0 + 0.03 * k;  // distances from 1 to about CutOff, as near pairs have
        by[k] = -0.5 + 0.001 * k;
    }
    const TStepKernels kernels = RunnableStepKernels().front();
    for (auto _ : state) {
        kernels.Pushes(bx.data(), by.data(), n, 10.0, pxy.data());
        benchmark::DoNotOptimize(pxy.data());
    }
    state.SetLabel(kernels.Name);
    state.counters["near_pairs"] = benchmark::Counter(static_cast<double>(n) * static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BoundPushesInCache);

BENCHMARK_CAPTURE(BM_Bound, tests_index_order, KernelBound::IndexOrder, false)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Bound, tests_cell_order, KernelBound::CellOrder, false)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Bound, tests_one_particle, KernelBound::OneParticle, false)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Bound, tests_and_pushes_index_order, KernelBound::IndexOrder, true)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_PlainStep)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
// The fast case first, whose particles the plain one must give.
BENCHMARK(BM_FirstTicks)
    ->ArgNames({"points", "plain"})
    ->Args({200000, 0})
    ->Args({200000, 1})
    ->Iterations(1)
    ->Repetitions(2)
    ->Unit(benchmark::kMillisecond);
// A plain tick of 200 000 points takes most of a minute: one is enough.
BENCHMARK(BM_PlainStep)->Arg(200000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawParticles)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawParticlesAtScale2)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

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
