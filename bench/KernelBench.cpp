// The fast step's kernels alone (Filter and Pushes, sim/StepKernels.h), in core cycles
// per vector, over working sets sized for each level of the caches, beside the floor that
// the vector unit's instruction costs give them (the pushes' from the root and division
// unit, measured in the same run); and one tick at 200 000 points on one thread taken
// apart by phase (filter, pushes and ordered additions, the rest), each phase beside its
// floor where one is computed.
//
//   molekuele-kernel-bench [--simd NAME]... [--reps N] [--phases] [--out FILE.json]
//
// --phases: the tick's budget alone.
//
// Time is read from the time-stamp counter (TSC), which counts at a fixed rate whatever
// the core's clock does. Before every measurement the core's clock is measured against
// it: a chain of 1 000 dependent integer additions, one core cycle each, run 20 000 times,
// gives core cycles per TSC tick (the fastest of five runs; the core's clock moves by a
// few per cent at most while a measurement runs). Core cycles = TSC ticks x that ratio.
// Elsewhere than x86-64 the steady clock's nanoseconds stand in for the TSC.
//
// The working sets are cell copies laid out as the fast step lays them out (each cell's
// run of positions padded to whole vectors of 8 with far positions), from the seeded
// cloud after 20 ticks: a block of cells around the densest one, searched by the
// particles of its inner cells (whose nine cells all lie in the block), so that each
// search meets its true neighbours; the whole cloud searched in index order, as the step
// does; and copies of the whole cloud, each search reading one of them, beyond the last
// cache. The pushes run over the near offsets the filter found, one list after the other.

#include "bench/CellCopies.h"
#include "sim/CellGrid.h"
#include "sim/FastStep.h"
#include "sim/ParticleRules.h"
#include "sim/Particles.h"
#include "sim/Simulation.h"
#include "sim/Step.h"
#include "sim/StepKernels.h"
#include "sim/Tick.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <new>
#include <string>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace {

constexpr int32_t Width = 1024, Height = 768;
// The parameters are the window's designed values (TTickValues' defaults); only Points varies.
constexpr int32_t Columns = CellColumns;

// ---- Clocks ------------------------------------------------------------------------

inline uint64_t Ticks()
{
#if defined(__x86_64__) || defined(__i386__)
    return __rdtsc();
#else
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
#endif
}

// 1 000 dependent additions: 1 000 core cycles.
inline void AddChain(uint64_t& r)
{
#if defined(__x86_64__)
    asm volatile(".rept 1000\n\taddq $1, %0\n\t.endr" : "+r"(r));
#elif defined(__aarch64__)
    asm volatile(".rept 1000\n\tadd %0, %0, #1\n\t.endr" : "+r"(r));
#else
    for (int i = 0; i < 1000; ++i)
        asm volatile("" : "+r"(r));
#endif
}

// Core cycles per tick of Ticks(), as above.
double CoreCyclesPerTick()
{
    constexpr int chains = 20000;
    uint64_t best = UINT64_MAX, r = 0;
    for (int trial = 0; trial < 5; ++trial) {
        const uint64_t t0 = Ticks();
        for (int i = 0; i < chains; ++i)
            AddChain(r);
        best = std::min(best, Ticks() - t0);
    }
    return chains * 1000.0 / static_cast<double>(best);
}

// Ticks() per second, against the steady clock over 200 ms.
double TicksPerSecond()
{
    const auto s0 = std::chrono::steady_clock::now();
    const uint64_t t0 = Ticks();
    while (std::chrono::steady_clock::now() - s0 < std::chrono::milliseconds(200)) {}
    const uint64_t t1 = Ticks();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - s0).count();
    return static_cast<double>(t1 - t0) / seconds;
}

// The processor time this thread has run, in seconds: unlike the TSC it stops while
// another program has the core, which on a shared machine is most of the difference
// between runs.
double ThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Measured: the core cycles of `chunks` calls run(0) .. run(chunks - 1), the whole done
// `reps` times, with the core's clock measured before each time. Min: the sum over the
// chunks of each one's fastest time (a chunk takes about a millisecond, so that another
// program taking the core for a time slice spoils a chunk of one repetition, not the
// figure); Median: the median of the repetitions' totals. Running: the share of the
// TSC's time the thread had the core in the slowest repetition (below 1 when another
// program took it; from the thread's processor time).
struct Cycles {
    double Min = 0.0, Median = 0.0, CoreGHz = 0.0, Running = 1.0;
};

double TickRate = 0.0;  // Ticks() per second, set once in main

template <typename Run>
Cycles Measure(int reps, int64_t chunks, Run run)
{
    std::vector<double> best(chunks, 1e300), totals, ghz, running;
    for (int r = 0; r < reps; ++r) {
        const double ratio = CoreCyclesPerTick();
        const double s0 = ThreadSeconds();
        const uint64_t start = Ticks();
        double total = 0.0;
        for (int64_t i = 0; i < chunks; ++i) {
            const uint64_t t0 = Ticks();
            run(i);
            const double c = static_cast<double>(Ticks() - t0) * ratio;
            best[i] = std::min(best[i], c);
            total += c;
        }
        running.push_back((ThreadSeconds() - s0) / (static_cast<double>(Ticks() - start) / TickRate));
        totals.push_back(total);
        ghz.push_back(ratio * TickRate / 1e9);
    }
    std::sort(totals.begin(), totals.end());
    std::sort(ghz.begin(), ghz.end());
    double sum = 0.0;
    for (double b : best)
        sum += b;
    return Cycles{sum, totals[totals.size() / 2], ghz[ghz.size() / 2],
                  *std::min_element(running.begin(), running.end())};
}

// ---- The cloud -----------------------------------------------------------------------

// The seeded cloud after 20 ticks of the fast step.
TSimulation WarmCloud(int32_t points)
{
    TSimulation sim;
    SeedParticles(sim, Width, Height, Height);
    for (int t = 0; t < 20; ++t)
        RunTick(sim, {.Points = points}, Width, Height, DefaultStepThreads(), TStepSettings{});
    PrepareStep(sim, {.Points = points}, Width, Height);
    return sim;
}

// A working set: searches over cell copies (px, py may hold several copies of the cloud,
// each search's runs pointing into one of them).
struct WorkingSet {
    std::string Name;
    double Bytes = 0.0;
    const double* PX = nullptr;
    const double* PY = nullptr;
    std::vector<Search> Searches;
};

// The particles of the inner cells of the smallest square block of cells around the
// densest cell whose runs take at least `bytes`.
WorkingSet Block(const CellCopies& cloud, double bytes, std::string name)
{
    std::vector<int32_t> fill(Columns * Columns, 0);
    for (int32_t c : cloud.CellOf)
        ++fill[c];
    const int32_t densest = static_cast<int32_t>(std::max_element(fill.begin(), fill.end()) - fill.begin());
    const int32_t cx = densest / Columns, cy = densest % Columns;
    WorkingSet w{std::move(name), 0.0, cloud.PX.data(), cloud.PY.data(), {}};
    for (int32_t b = 3; b <= GridCells; ++b) {
        const int32_t x0 = std::clamp(cx - b / 2, 0, GridCells - b), y0 = std::clamp(cy - b / 2, 0, GridCells - b);
        double size = 0.0;
        for (int32_t x = x0; x < x0 + b; ++x)
            for (int32_t y = y0; y < y0 + b; ++y)
                size += 16.0 * (cloud.Start[x * Columns + y + 1] - cloud.Start[x * Columns + y]);
        if (size < bytes && b < GridCells)
            continue;
        w.Bytes = size;
        for (size_t i = 0; i < cloud.CellOf.size(); ++i) {
            const int32_t x = cloud.CellOf[i] / Columns, y = cloud.CellOf[i] % Columns;
            if (x > x0 && x < x0 + b - 1 && y > y0 && y < y0 + b - 1)
                w.Searches.push_back(cloud.Searches[i]);
        }
        break;
    }
    return w;
}

// ---- The kernels' runs ---------------------------------------------------------------

struct Buffers {
    Doubles DX, DY, Pairs;
    explicit Buffers(size_t room) : DX(room + KernelLanes), DY(room + KernelLanes), Pairs(2 * (room + KernelLanes)) {}
};

int64_t VectorsOf(const Search& s, int32_t lanes)
{
    int64_t v = 0;
    for (int32_t c = 0; c < s.Cells; ++c)
        v += (s.End[c] - s.Begin[c] + lanes - 1) / lanes;
    return v;
}

// The filter over searches from .. to - 1 of a working set taken over and over (search
// j is w.Searches[j % size]); the near pairs found.
int64_t FilterRange(const TStepKernels& k, WorkingSet& w, int64_t from, int64_t to, double cutOffSquare, Buffers& b)
{
    int64_t near = 0;
    const int64_t size = static_cast<int64_t>(w.Searches.size());
    for (int64_t j = from; j < to; ++j) {
        const Search& s = w.Searches[j % size];
        double* px = const_cast<double*>(w.PX);
        const double own = px[s.Own];
        px[s.Own] = INFINITY;
        // The kernel itself over each working set, without fetching ahead.
        near += k.Filter(s.X, s.Y, cutOffSquare, w.PX, w.PY, s.Begin, s.End, s.Cells, b.DX.data(), b.DY.data(), false);
        px[s.Own] = own;
    }
    return near;
}

// The near offsets of searches laid one list after the other, for the pushes alone.
struct PushLists {
    Doubles DX, DY, Pairs;
    std::vector<int32_t> Offset, Length;
    int64_t Vectors = 0, Pairs_ = 0;
};

// ---- Output --------------------------------------------------------------------------

struct Row {
    std::string Kernel, Target, Set;
    double Bytes, Vectors, Lanes, Near;
    Cycles Cyc;
    double Floor;  // core cycles per vector by the instruction costs; 0: not given
};

// ---- The root and division unit ------------------------------------------------------
//
// The pushes' floor is the unit that square roots and divisions share. Its throughput is
// measured on the run, as the filter's and pushes' cycles are: twelve independent chains
// x = a / sqrt(x) (a just above 1, so x stays near 1, a normal number), enough to keep
// the unit busy whatever its latency, in the width of each target. Core cycles a vector
// of the width: a square root and a division.
constexpr int RootChains = 12;
constexpr double RootA = 1.0000001;

// Each width written out: the vector types cannot pass through a template or a lambda
// into a function compiled for another instruction set.
#if defined(__x86_64__)
__attribute__((target("avx512f"))) double RootDivideZmm(int64_t rounds)
{
    __m512d x[RootChains];
    const __m512d a = _mm512_set1_pd(RootA);
    for (__m512d& v : x)
        v = _mm512_set1_pd(1.5);
    for (int64_t r = 0; r < rounds; ++r)
        for (__m512d& v : x)
            v = _mm512_div_pd(a, _mm512_mask_sqrt_pd(v, 0xFF, v));  // GCC 12's plain form warns
    double lanes[8], sum = 0.0;
    for (const __m512d& v : x) {
        _mm512_storeu_pd(lanes, v);
        for (double l : lanes)
            sum += l;
    }
    return sum;
}

__attribute__((target("avx2"))) double RootDivideYmm(int64_t rounds)
{
    __m256d x[RootChains];
    const __m256d a = _mm256_set1_pd(RootA);
    for (__m256d& v : x)
        v = _mm256_set1_pd(1.5);
    for (int64_t r = 0; r < rounds; ++r)
        for (__m256d& v : x)
            v = _mm256_div_pd(a, _mm256_sqrt_pd(v));
    double lanes[4], sum = 0.0;
    for (const __m256d& v : x) {
        _mm256_storeu_pd(lanes, v);
        sum += lanes[0] + lanes[1] + lanes[2] + lanes[3];
    }
    return sum;
}
#endif

double RootDivideScalar(int64_t rounds)
{
    double x[RootChains];
    for (double& v : x)
        v = 1.5;
    for (int64_t r = 0; r < rounds; ++r)
        for (double& v : x)
            v = RootA / std::sqrt(v);
    double sum = 0.0;
    for (double v : x)
        sum += v;
    return sum;
}

// The unit's core cycles a vector of the target's width (AVX3 8 lanes, AVX2 4, SCALAR 1),
// measured now; 0 for a target this cannot measure here.
double RootDivideCycles(const std::string& target, int reps)
{
    double (*run)(int64_t) = nullptr;
#if defined(__x86_64__)
    if (target == "AVX3" && __builtin_cpu_supports("avx512f"))
        run = RootDivideZmm;
    else if (target == "AVX2" && __builtin_cpu_supports("avx2"))
        run = RootDivideYmm;
#endif
    if (target == "SCALAR")
        run = RootDivideScalar;
    if (!run)
        return 0.0;
    constexpr int64_t rounds = 20'000, chunks = 20;
    double sink = 0.0;
    const Cycles c = Measure(reps, chunks, [&](int64_t) { sink += run(rounds); });
    if (sink == 0.0)
        std::fprintf(stderr, "(root chains %g)\n", sink);
    return c.Min / static_cast<double>(chunks * rounds * RootChains);
}

// The filter's floor in core cycles a vector of 8, by the instruction costs measured on
// this machine (AMD Zen 5): zmm add/mul 0.5, compare 0.6, register compress 1.2, store
// 1.0, load 0.5: its busiest resource on AVX3 is the two compresses (2.4); the two stores
// take 2.0, the three additions (two pipes) 1.5.
double FilterFloor(const std::string& target)
{
    return target == "AVX3" ? 2.4 : 0.0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> names;
    int reps = 7;
    std::string out;
    bool phasesOnly = false;
    for (int a = 1; a < argc; ++a) {
        const std::string arg = argv[a];
        if (arg == "--phases")
            phasesOnly = true;
        else if (arg == "--simd" && a + 1 < argc)
            names.push_back(argv[++a]);
        else if (arg == "--reps" && a + 1 < argc)
            reps = std::max(1, std::atoi(argv[++a]));
        else if (arg == "--out" && a + 1 < argc)
            out = argv[++a];
        else {
            std::fprintf(stderr,
                         "usage: molekuele-kernel-bench [--simd NAME]... [--reps N] [--phases] [--out FILE.json]\n");
            return 2;
        }
    }
    std::vector<TStepKernels> kernels;
    if (names.empty())
        names = {"AVX3", "AVX2", "SCALAR"};
    for (const TStepKernels& k : RunnableStepKernels())
        if (std::find(names.begin(), names.end(), k.Name) != names.end())
            kernels.push_back(k);
    if (kernels.empty()) {
        std::fprintf(stderr, "molekuele-kernel-bench: no such target here\n");
        return 2;
    }
    TickRate = TicksPerSecond();
    std::fprintf(stderr, "ticks per second %.4g, core GHz now %.3g\n", TickRate, CoreCyclesPerTick() * TickRate / 1e9);

    const TSimulation small = WarmCloud(20000);
    TSimulation big = WarmCloud(200000);
    CellCopies cloud20k(small), cloud(big);

    // Copies of the whole cloud, each search reading one of them picked by a hash of its
    // index: the working set is far beyond the last-level cache.
    constexpr int32_t Replicas = 32;
    Doubles manyX, manyY;
    for (int32_t r = 0; r < Replicas; ++r) {
        manyX.insert(manyX.end(), cloud.PX.begin(), cloud.PX.end());
        manyY.insert(manyY.end(), cloud.PY.begin(), cloud.PY.end());
    }
    std::vector<WorkingSet> sets;
    sets.push_back(Block(cloud20k, 16e3, "L1"));
    sets.push_back(Block(cloud, 0.8e6, "L2"));
    sets.push_back(Block(cloud, 1.6e6, "1.6 MB"));
    WorkingSet whole{"whole cloud, index order", cloud.Bytes(), cloud.PX.data(), cloud.PY.data(), cloud.Searches};
    sets.push_back(whole);
    WorkingSet four{"4 copies", 4 * 16.0 * cloud.PX.size(), manyX.data(), manyY.data(), cloud.Searches};
    WorkingSet beyond{"32 copies", Replicas * 16.0 * cloud.PX.size(), manyX.data(), manyY.data(), cloud.Searches};
    for (WorkingSet* w : {&four, &beyond}) {
        const int32_t copies = w == &four ? 4 : Replicas;
        for (size_t i = 0; i < w->Searches.size(); ++i) {
            Search& s = w->Searches[i];
            const int32_t shift =
                static_cast<int32_t>(((i * 2654435761u) >> 7) % copies) * static_cast<int32_t>(cloud.PX.size());
            s.Own += shift;
            for (int32_t c = 0; c < s.Cells; ++c) {
                s.Begin[c] += shift;
                s.End[c] += shift;
            }
        }
    }
    sets.push_back(std::move(four));
    sets.push_back(std::move(beyond));

    std::vector<Row> rows;
    Buffers buffers(MaxParticles);
    for (const TStepKernels& k : kernels) {
        if (phasesOnly)
            break;
        const std::string target = k.Name;
        // The vector's lanes: the widest the target has, at most KernelLanes.
        const int32_t lanes = target == "AVX3" ? 8 : target == "AVX2" ? 4 : target == "SCALAR" ? 1 : 2;
        const double rootDivide = RootDivideCycles(target, reps);
        for (WorkingSet& w : sets) {
            const double cutOffSquare = &w == &sets[0] ? cloud20k.CutOffSquare : cloud.CutOffSquare;
            int64_t vectors = 0;
            for (const Search& s : w.Searches)
                vectors += VectorsOf(s, lanes);
            // Passes enough for 4e7 candidates at least, in chunks of about 1.5e6.
            const int64_t size = static_cast<int64_t>(w.Searches.size());
            const int64_t passes = std::max<int64_t>(1, 40'000'000 / (vectors * lanes));
            const int64_t chunks = std::max<int64_t>(1, passes * vectors * lanes / 1'500'000);
            int64_t near = 0;
            const Cycles c = Measure(reps, chunks, [&](int64_t i) {
                near += FilterRange(k, w, passes * size * i / chunks, passes * size * (i + 1) / chunks, cutOffSquare,
                                    buffers);
            });
            near /= reps * passes;
            rows.push_back(Row{"filter", target, w.Name, w.Bytes, double(vectors) * passes, double(lanes),
                               double(near) / double(w.Searches.size()), c, FilterFloor(target)});
        }
        // The pushes over the near lists of the whole cloud's first searches, laid one after
        // the other, as much as each size holds (32 bytes a pair: dx, dy and the push).
        const double pushSizes[] = {16e3, 0.8e6, 3e6, 12e6, 100e6};
        const char* pushNames[] = {"L1", "L2", "3 MB", "12 MB", "100 MB"};
        for (int s = 0; s < 5; ++s) {
            PushLists lists;
            const size_t room = static_cast<size_t>(pushSizes[s] / 32.0);
            lists.DX.resize(room + 2 * MaxParticles);
            lists.DY.resize(room + 2 * MaxParticles);
            size_t at = 0;
            for (size_t i = 0; i < cloud.Searches.size() && at < room; ++i) {
                const Search& q = cloud.Searches[(i * 7919) % cloud.Searches.size()];
                double* px = cloud.PX.data();
                const double own = px[q.Own];
                px[q.Own] = INFINITY;
                const int32_t found = k.Filter(q.X, q.Y, cloud.CutOffSquare, cloud.PX.data(), cloud.PY.data(), q.Begin,
                                               q.End, q.Cells, lists.DX.data() + at, lists.DY.data() + at, false);
                px[q.Own] = own;
                // A list no longer than the room left, so that the smallest set fits L1.
                const int32_t n = std::min<int32_t>(found, std::max<int32_t>(KernelLanes, int32_t(room - at)));
                lists.Offset.push_back(static_cast<int32_t>(at));
                lists.Length.push_back(n);
                lists.Vectors += (n + lanes - 1) / lanes;
                lists.Pairs_ += n;
                at += (n + KernelLanes - 1) / KernelLanes * KernelLanes + KernelLanes;
            }
            lists.Pairs.resize(2 * at + 2 * KernelLanes);
            const int64_t L = static_cast<int64_t>(lists.Offset.size());
            const int64_t passes = std::max<int64_t>(1, 20'000'000 / (lists.Vectors * lanes));
            const int64_t chunks = std::max<int64_t>(1, passes * lists.Vectors * lanes / 300'000);
            // The lists where they are (each on a cache line), and for the two smallest
            // sets also 16 bytes past it, as buffers that come from the system without
            // alignment lie: every vector then spans two lines.
            for (int32_t shift : {0, 2}) {
                if (shift != 0 && s > 1)
                    break;
                const Cycles c = Measure(reps, chunks, [&](int64_t i) {
                    for (int64_t j = passes * L * i / chunks; j < passes * L * (i + 1) / chunks; ++j) {
                        const int64_t l = j % L, o = lists.Offset[l] + shift;
                        k.Pushes(lists.DX.data() + o, lists.DY.data() + o, lists.Length[l], cloud.Repel,
                                 lists.Pairs.data() + 2 * o);
                    }
                });
                rows.push_back(Row{"pushes", target, std::string(pushNames[s]) + (shift ? ", 16 B past a line" : ""),
                                   32.0 * static_cast<double>(at), double(lists.Vectors) * passes, double(lanes),
                                   double(lists.Pairs_) / double(lists.Offset.size()), c, rootDivide});
            }
        }
    }

    // The tick's budget: 200 000 points, one thread, the best target, the warm cloud's
    // searches in index order, in groups of four consecutive particles. Filter alone;
    // filter and Pushes; those and the ordered additions of the stored pushes (padded
    // with -0.0 and added as pairs, as the step did before Sums); filter and Sums, as the
    // step does now; and the step's own tick. Each phase is the difference of two of
    // them, the rest what the tick takes beyond filter and Sums.
    const TStepKernels best = RunnableStepKernels().front();
    struct Phase {
        std::string Name;
        Cycles Cyc;
        double Units;
        std::string Unit;
        double Floor = 0.0;  // core cycles of the phase at its floor; 0: none computed
    };
    // The width the best target's pushes run in, and its root and division unit measured now.
    const double bestRootDivide = RootDivideCycles(best.Name, reps);
    std::vector<Phase> phases;
    {
        constexpr int32_t G = 4;
        std::vector<Buffers> member;
        for (int32_t m = 0; m < G; ++m)
            member.emplace_back(MaxParticles);
        int64_t filterVectors = 0, nearPairs = 0, pushVectors = 0, groupSteps = 0;
        using Pair = double __attribute__((vector_size(16)));
        double sink = 0.0;
        // Groups of searches from .. to - 1 of the whole cloud's, with the phases up to level.
        const auto run = [&](int level, size_t from, size_t to) {
            double* px = cloud.PX.data();
            const size_t count = cloud.Searches.size();
            for (size_t g0 = from * G; g0 < std::min(count, to * G); g0 += G) {
                int32_t n[G] = {-1, -1, -1, -1}, longest = 0;
                const int32_t g = static_cast<int32_t>(std::min<size_t>(G, count - g0));
                for (int32_t m = 0; m < g; ++m) {
                    const Search& s = cloud.Searches[g0 + m];
                    if (s.Skips)
                        continue;
                    const double own = px[s.Own];
                    px[s.Own] = INFINITY;
                    n[m] = best.Filter(s.X, s.Y, cloud.CutOffSquare, cloud.PX.data(), cloud.PY.data(), s.Begin, s.End,
                                       s.Cells, member[m].DX.data(), member[m].DY.data(), cloud.FetchAhead);
                    px[s.Own] = own;
                    if (level == 1 || level == 2)
                        best.Pushes(member[m].DX.data(), member[m].DY.data(), n[m], cloud.Repel,
                                    member[m].Pairs.data());
                    longest = std::max(longest, n[m]);
                }
                if (level < 2)
                    continue;
                if (level == 3) {
                    const double* bx[G];
                    const double* by[G];
                    int32_t count[G];
                    double vxy[2 * G];
                    for (int32_t m = 0; m < G; ++m) {
                        bx[m] = member[m].DX.data();
                        by[m] = member[m].DY.data();
                        count[m] = std::max(n[m], 0);
                        vxy[2 * m] = m < g ? cloud.VX[g0 + m] : 0.0;
                        vxy[2 * m + 1] = m < g ? cloud.VY[g0 + m] : 0.0;
                    }
                    best.Sums(bx, by, count, G, cloud.Repel, vxy);
                    for (int32_t m = 0; m < g; ++m)
                        sink += vxy[2 * m] + vxy[2 * m + 1];
                    continue;
                }
                Pair v[G];
                const double* pxy[G];
                for (int32_t m = 0; m < G; ++m) {
                    double* pairs = member[m].Pairs.data();
                    std::fill(pairs + 2 * std::max(n[m], 0), pairs + 2 * longest, -0.0);
                    pxy[m] = pairs;
                    v[m] = m < g ? Pair{cloud.VX[g0 + m], cloud.VY[g0 + m]} : Pair{0.0, 0.0};
                }
                for (int32_t k = 0; k < longest; ++k) {
#pragma GCC unroll 8
                    for (int32_t m = 0; m < G; ++m) {
                        Pair p;
                        std::memcpy(&p, pxy[m] + 2 * k, sizeof p);
                        v[m] = v[m] + p;
                    }
                }
                for (int32_t m = 0; m < g; ++m)
                    sink += v[m][0] + v[m][1];
            }
        };
        for (size_t g0 = 0; g0 < cloud.Searches.size(); g0 += G) {
            int32_t longest = 0;
            for (size_t m = g0; m < std::min(g0 + G, cloud.Searches.size()); ++m) {
                const Search& s = cloud.Searches[m];
                if (s.Skips)
                    continue;
                filterVectors += VectorsOf(s, 8);
                const int32_t n = best.Filter(s.X, s.Y, cloud.CutOffSquare, cloud.PX.data(), cloud.PY.data(), s.Begin,
                                              s.End, s.Cells, member[0].DX.data(), member[0].DY.data(), false);
                nearPairs += n;
                pushVectors += (n + 7) / 8;
                longest = std::max(longest, n);
            }
            groupSteps += longest;
        }
        const int r = std::max(3, reps / 2);
        const size_t groups = (cloud.Searches.size() + G - 1) / G;
        // The three runs measured chunk by chunk in one loop, so that the machine's drift
        // falls on all three alike: chunk i of run L is taken at step (i + L * chunks / 3)
        // of the loop, after other chunks, as in the step itself; Measure's 3 * chunks
        // calls are those steps' runs in turn.
        const int64_t chunks = 300;  // about 1 - 2 ms each
        Cycles runs[4];
        {
            std::vector<double> best3(4 * chunks, 1e300);
            std::vector<double> totals[4];
            double running = 1.0, ghz = 0.0;
            for (int rep = 0; rep < r; ++rep) {
                const double ratio = CoreCyclesPerTick();
                ghz = ratio * TickRate / 1e9;
                const double s0 = ThreadSeconds();
                const uint64_t start = Ticks();
                double total[4] = {0.0, 0.0, 0.0, 0.0};
                for (int64_t step = 0; step < chunks; ++step)
                    for (int level = 0; level < 4; ++level) {
                        const int64_t i = (step + level * chunks / 4) % chunks;
                        const uint64_t t0 = Ticks();
                        run(level, groups * i / chunks, groups * (i + 1) / chunks);
                        const double c = static_cast<double>(Ticks() - t0) * ratio;
                        best3[level * chunks + i] = std::min(best3[level * chunks + i], c);
                        total[level] += c;
                    }
                running = std::min(running, (ThreadSeconds() - s0) / (static_cast<double>(Ticks() - start) / TickRate));
                for (int level = 0; level < 4; ++level)
                    totals[level].push_back(total[level]);
            }
            for (int level = 0; level < 4; ++level) {
                std::sort(totals[level].begin(), totals[level].end());
                double sum = 0.0;
                for (int64_t i = 0; i < chunks; ++i)
                    sum += best3[level * chunks + i];
                runs[level] = Cycles{sum, totals[level][totals[level].size() / 2], ghz, running};
            }
        }
        const Cycles f = runs[0], fp = runs[1], fpa = runs[2], fsum = runs[3];
        std::fprintf(stderr, "(sum %g)\n", sink);
        // The step's own ticks 21, 22, ... from the warm cloud; the fastest.
        const TStepSettings one{.Target = best.Target, .ChooseThreads = false};
        const Cycles t = Measure(r + 2, 1, [&](int64_t) { RunTick(big, {.Points = 200000}, Width, Height, 1, one); });
        const auto minus = [](const Cycles& a, const Cycles& b) {
            return Cycles{a.Min - b.Min, a.Median - b.Median, a.CoreGHz, std::min(a.Running, b.Running)};
        };
        const double pushesFloor = bestRootDivide * double(pushVectors);
        const double filterFloor = FilterFloor(best.Name) * double(filterVectors);
        phases.push_back({"filter", f, double(filterVectors), "filter vector (8 candidates)", filterFloor});
        phases.push_back(
            {"pushes alone (Pushes)", minus(fp, f), double(pushVectors), "push vector (8 pairs)", pushesFloor});
        phases.push_back(
            {"their ordered additions from memory", minus(fpa, fp), double(groupSteps), "group step (4 members)"});
        phases.push_back({"pushes and additions in one (Sums, the step's)", minus(fsum, f), double(groupSteps),
                          "group step (4 members)", pushesFloor});
        phases.push_back({"rest (finish, copies, plan, store-back)", minus(t, fsum), 200000.0, "particle"});
        phases.push_back({"tick", t, 200000.0, "particle", filterFloor + pushesFloor});
        const auto searching =
            std::count_if(cloud.Searches.begin(), cloud.Searches.end(), [](const Search& q) { return !q.Skips; });
        std::fprintf(stderr, "searches %lld of %zu, near pairs %lld\n", static_cast<long long>(searching),
                     cloud.Searches.size(), static_cast<long long>(nearPairs));
    }

    // The tables.
    std::printf("| kernel | target | working set | bytes | near a search | cycles / vector (min, median) | per 8 lanes "
                "| floor | ran |\n");
    std::printf("|---|---|---|---:|---:|---:|---:|---:|---:|\n");
    for (const Row& r : rows)
        std::printf("| %s | %s | %s | %.3g MB | %.0f | %.2f, %.2f | %.2f | %s | %.2f |\n", r.Kernel.c_str(),
                    r.Target.c_str(), r.Set.c_str(), r.Bytes / 1e6, r.Near, r.Cyc.Min / r.Vectors,
                    r.Cyc.Median / r.Vectors, r.Cyc.Median / r.Vectors * 8.0 / r.Lanes,
                    r.Floor > 0.0 ? std::to_string(r.Floor).substr(0, 4).c_str() : "", r.Cyc.Running);
    std::printf("\nroot and division unit, measured now: %.2f core cycles a %s vector\n", bestRootDivide, best.Name);
    std::printf("\n| phase (%s, 200 000 points, one thread) | ms (min, median) | units | cycles a unit | floor, ms |\n",
                best.Name);
    std::printf("|---|---:|---:|---:|---:|\n");
    for (const Phase& p : phases) {
        char floor[32] = "";
        if (p.Floor > 0.0)
            std::snprintf(floor, sizeof floor, "%.1f", p.Floor / p.Cyc.CoreGHz / 1e6);
        std::printf("| %s | %.1f, %.1f | %.3g %s | %.2f | %s |\n", p.Name.c_str(), p.Cyc.Min / p.Cyc.CoreGHz / 1e6,
                    p.Cyc.Median / p.Cyc.CoreGHz / 1e6, p.Units, p.Unit.c_str(), p.Cyc.Median / p.Units, floor);
    }

    if (!out.empty()) {
        std::ofstream f(out);
        f << "{\n  \"ticks_per_second\": " << TickRate
          << ",\n  \"conversion\": \"core cycles = TSC ticks x (1000 "
             "dependent integer additions x 20000) / their TSC ticks, measured before each repetition\",\n"
          << "  \"root_divide_cycles\": " << bestRootDivide << ",\n  \"kernels\": [\n";
        for (size_t i = 0; i < rows.size(); ++i) {
            const Row& r = rows[i];
            f << "    {\"kernel\": \"" << r.Kernel << "\", \"target\": \"" << r.Target << "\", \"set\": \"" << r.Set
              << "\", \"bytes\": " << r.Bytes << ", \"vectors\": " << r.Vectors << ", \"lanes\": " << r.Lanes
              << ", \"near_per_search\": " << r.Near << ", \"cycles_min\": " << r.Cyc.Min
              << ", \"cycles_median\": " << r.Cyc.Median << ", \"core_ghz\": " << r.Cyc.CoreGHz
              << ", \"per_vector_min\": " << r.Cyc.Min / r.Vectors
              << ", \"per_vector_median\": " << r.Cyc.Median / r.Vectors << ", \"floor\": " << r.Floor
              << ", \"running_share\": " << r.Cyc.Running << "}" << (i + 1 < rows.size() ? "," : "") << "\n";
        }
        f << "  ],\n  \"tick_phases\": [\n";
        for (size_t i = 0; i < phases.size(); ++i) {
            const Phase& p = phases[i];
            f << "    {\"phase\": \"" << p.Name << "\", \"target\": \"" << best.Name
              << "\", \"cycles_min\": " << p.Cyc.Min << ", \"cycles_median\": " << p.Cyc.Median
              << ", \"core_ghz\": " << p.Cyc.CoreGHz << ", \"ms_median\": " << p.Cyc.Median / p.Cyc.CoreGHz / 1e6
              << ", \"units\": " << p.Units << ", \"unit\": \"" << p.Unit
              << "\", \"cycles_per_unit\": " << p.Cyc.Median / p.Units << ", \"floor_cycles\": " << p.Floor << "}"
              << (i + 1 < phases.size() ? "," : "") << "\n";
        }
        f << "  ]\n}\n";
    }
    return 0;
}
