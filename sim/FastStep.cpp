#include "sim/FastStep.h"

#include "sim/CellGrid.h"
#include "sim/ParticleRules.h"
#include "sim/Particles.h"
#include "sim/Simulation.h"
#include "sim/Step.h"
#include "sim/StepKernels.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int32_t Columns = GridCells + 1;  // column and row 30 stand always empty
constexpr int32_t CellCount = Columns * Columns;
constexpr int32_t Lanes = KernelLanes;  // doubles in the widest vector the kernels read

constexpr int32_t CopySlots = MaxParticles + (Lanes - 1) * CellCount;

// What the step changes of a particle, copied out of the store for the tick and kept in
// the order in which the threads move the particles: each thread then writes only
// memory of its own, where neighbouring entries of the store belong to any thread.
struct Mover {
    double X, Y, VX, VY;
    int32_t Skip;
    int32_t CellX, CellY;
    int32_t Slot;
};

// The squared-distance threshold for a cut-off: the smallest double whose correctly
// rounded square root reaches it. Since the square root is monotonic, sqrt(q) >= cutOff
// exactly when q >= the threshold, so the root is taken only for pairs that interact.
double SquareThreshold(double cutOff)
{
    if (!(cutOff > 0.0))
        return 0.0;  // every distance reaches a cut-off of 0
    double t = cutOff * cutOff;
    while (std::sqrt(t) < cutOff)
        t = std::nextafter(t, INFINITY);
    while (t > 0.0 && std::sqrt(std::nextafter(t, 0.0)) >= cutOff)
        t = std::nextafter(t, 0.0);
    return t;
}

inline int32_t CellIndex(int32_t column, int32_t row)
{
    return column * Columns + row;
}

// Buffers for the interacting candidates of one particle, in visit order: the offsets
// dx, dy the filter keeps (their squared distance is formed again, to the same bits,
// where it is needed, which is cheaper than packing it too). Each has room for a whole
// vector past the longest list. The memory is taken when a thread starts and touched
// only as far as the lists reach.
struct Buffers {
    static constexpr size_t Room = MaxParticles + Lanes;
    std::unique_ptr<double[]> DX = std::make_unique_for_overwrite<double[]>(Room);
    std::unique_ptr<double[]> DY = std::make_unique_for_overwrite<double[]>(Room);
};

// Particles advanced together: the members of a group stand in cells that are not
// neighbours, so none of them reads another's position and their order does not
// matter. Their addition chains, each bound by the latency of one addition after the
// other, then run side by side.
constexpr int32_t GroupSize = SumsMembers;

// One thread's buffers, one set per group member, and the time it spent this tick
// waiting for the other threads' particles.
struct Scratch {
    Buffers Member[GroupSize];
    std::chrono::steady_clock::duration Waited{};
};

// Whether the cells of two particles are not neighbours.
inline bool Apart(const Mover& a, const Mover& b)
{
    return std::abs(a.CellX - b.CellX) > 1 || std::abs(a.CellY - b.CellY) > 1;
}

// How many particles from movers[0] on, at most `available`, form a group: each one
// apart from all before it, and none but a lone first one a particle that must wait.
template <typename Waits>
int32_t GroupLength(const Mover* movers, int32_t available, bool useGroups, Waits waits)
{
    if (!useGroups || waits(movers[0]))
        return 1;
    int32_t g = 1;
    for (; g < GroupSize && g < available && !waits(movers[g]); ++g) {
        bool apart = true;
        for (int32_t m = 0; m < g && apart; ++m)
            apart = Apart(movers[m], movers[g]);
        if (!apart)
            break;
    }
    return g;
}

// ---- Several threads -------------------------------------------------------------
//
// Thread b owns a band of grid columns and moves the particles filed there in index
// order. Only particles in the columns at a band's edge meet particles of another
// thread. Before such a particle moves it waits until every lower-indexed particle of
// the three neighbouring cells across the edge has moved: then it reads their new
// positions, and they have read its old one. The thread holding the lower index can
// always go on, so nobody waits for ever. A particle that waits is advanced alone;
// the others of a band go in groups, which nobody outside the band reads. Progress is
// kept per cell rather than per column, so that a wait holds only for true neighbours
// and each counter's cache line moves between the cores less often.

constexpr int32_t MaxBands = GridCells;

struct alignas(64) CellProgress {
    // The lowest index in the cell that has not moved yet (INT_MAX once all have).
    std::atomic<int32_t> Next{INT_MAX};
};

// Tells the core that this thread spins on a load, so that the core lets its sibling
// run and leaves the loop without a misprediction penalty; elsewhere nothing.
inline void SpinPause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield" ::: "memory");
#endif
}

// The kernels of a target this processor runs; 0 picks the best.
TStepKernels KernelsFor(int64_t target)
{
    const std::vector<TStepKernels> runnable = RunnableStepKernels();
    if (target == 0)
        return runnable.front();
    for (const TStepKernels& k : runnable)
        if (k.Target == target)
            return k;
    throw std::invalid_argument("the fast step's target " + std::to_string(target) + " does not run on this processor");
}

// Worker threads that stay for the whole run; the calling thread moves band 0. Each
// worker moves its band of the owner's tick (TFastStep::MoveBand).
class StepPool {
public:
    explicit StepPool(TFastStep& owner) : FOwner(owner) {}
    ~StepPool() { Resize(1); }
    StepPool(const StepPool&) = delete;
    StepPool& operator=(const StepPool&) = delete;

    Scratch& MainScratch() { return FMain; }

    // True when it started new threads.
    bool Resize(int32_t threads)
    {
        if (threads == static_cast<int32_t>(FWorkers.size()) + 1)
            return false;
        // Relaxed: the generation's release below publishes it.
        FStop.store(true, std::memory_order_relaxed);
        FGeneration.fetch_add(1, std::memory_order_release);
        FGeneration.notify_all();
        for (auto& w : FWorkers)
            w.Thread.join();
        FWorkers.clear();
        FStop.store(false, std::memory_order_relaxed);  // no worker runs now
        FWorkers = std::vector<Worker>(threads - 1);
        // A worker counts generations from now, not from when it first runs, so that
        // a run started before it gets going is not missed.
        const uint32_t now = FGeneration.load(std::memory_order_acquire);
        for (int32_t w = 0; w < threads - 1; ++w)
            FWorkers[w].Thread = std::thread([this, w, now] { Serve(w + 1, now); });
        return true;
    }

    // Moves bands 0 .. bands-1, one per thread, and returns when all are done, with the
    // time the threads spent waiting for each other, all together.
    std::chrono::steady_clock::duration Run(int32_t bands);

private:
    struct Worker {
        std::thread Thread;
        Scratch Space;
    };

    void Serve(int32_t band, uint32_t seen);

    TFastStep& FOwner;
    Scratch FMain;
    std::vector<Worker> FWorkers;
    std::atomic<uint32_t> FGeneration{0};
    std::atomic<int32_t> FPending{0};
    std::atomic<int32_t> FBands{0};
    std::atomic<bool> FStop{false};
};

}  // namespace

// One simulation's fast step: its cell copies, the tick's plan and its threads. It lives
// on the heap (TSimulation::FastStep), about 15 MB, touched only as far as the cloud
// reaches. Only this file sees inside it.
struct TFastStep {
    void Advance(TSimulation& sim, int32_t threads, const TStepSettings& settings);
    // Moves the particles of one band in index order (on the thread that owns it).
    void MoveBand(int32_t band, Scratch& s);

    void BuildCellCopies(const TSimulation& sim, int32_t count);
    void PlanBands(const TSimulation& sim, int32_t count, int32_t bands);
    void StoreMovers(TSimulation& sim, int32_t count) const;
    Mover MoverOf(const TSimulation& sim, int32_t i) const;
    bool NeighbourSlots(const Mover& p, int32_t i, int32_t& a, int32_t& b) const;
    int32_t GatherNear(const Mover& p, Buffers& s);
    void Finish(Mover& p, int32_t n, double vx, double vy);
    template <int32_t G>
    void AdvanceGroup(Mover* movers, int32_t g, Scratch& s);
    void WaitForCells(int32_t column, int32_t row, int32_t i, Scratch& s) const;

    // Copies of the positions sorted by cell, each cell's particles in list order
    // (highest index first): cell c holds slots CellStart[c] .. CellStart[c + 1] - 1.
    // A particle writes its new position into its slot when it moves, so the copies
    // always read as the store itself does. Each cell's run starts on a whole vector and
    // is padded to whole vectors with positions infinitely far away, which no distance
    // test lets through: the vector kernel then loads aligned vectors and needs no lane
    // masks.
    alignas(64) double CellPX[CopySlots];
    alignas(64) double CellPY[CopySlots];
    int32_t Slot[MaxParticles + 1];
    int32_t CellStart[CellCount + 1];

    // The moving particles of this tick, in band order (BandList[k] is Movers[k]'s index).
    Mover Movers[MaxParticles];

    // The tick's simulation, for its per-tick values; set before the workers start. What
    // every thread reads at every particle starts a cache line of its own, apart from the
    // movers the threads write.
    alignas(64) const TSimulation* Sim = nullptr;
    // The squared-distance threshold of the tick's CutOff (SquareThreshold).
    double CutOffSquare = 0.0;
    bool UseGroups = false;
    // The kernels of this tick's target (sim/StepKernels.h), looked up again only when
    // the settings ask for another target than the last tick did.
    TStepKernels Kernels{};
    int64_t KernelsAsked = -1;

    // The time a particle took lately with one band and with several (0: not timed yet),
    // the share of the threads' time they spent waiting in the last timed tick with
    // several, the ticks since a choice was last tried and the ticks before the next
    // trial, for ChooseThreads.
    double PerParticle[2] = {0.0, 0.0};
    double Waiting = 0.0;
    int32_t SinceTried = 0, TryAfter = 0;
    bool Trying = false;  // this tick tries the choice not taken lately
    int32_t ChooseBands(int32_t bands, double tryOneFrom);
    void Timed(int32_t bands, int32_t count, std::chrono::steady_clock::duration took,
               std::chrono::steady_clock::duration waited);

    CellProgress Progress[GridCells][GridCells];
    int32_t BandOf[GridCells];
    bool WaitLeft[GridCells], WaitRight[GridCells];
    int32_t NextInCell[MaxParticles + 1];
    int32_t BandStart[MaxBands + 1];
    int32_t BandList[MaxParticles];

    StepPool Pool{*this};  // last: its threads end before anything they read goes
};

void TFastStepDeleter::operator()(TFastStep* step) const
{
    delete step;
}

void TFastStep::BuildCellCopies(const TSimulation& sim, int32_t count)
{
    const TParticle* particles = sim.Particles.data();
    int32_t fill[CellCount + 1] = {};
    for (int32_t i = 1; i <= count; ++i)
        ++fill[CellIndex(particles[i].CellX, particles[i].CellY) + 1];
    for (int32_t c = 0; c < CellCount; ++c)
        fill[c + 1] = fill[c] + (fill[c + 1] + Lanes - 1) / Lanes * Lanes;
    std::copy(fill, fill + CellCount + 1, CellStart);
    // Filling from the highest index down gives each cell its list order.
    for (int32_t i = count; i >= 1; --i) {
        const TParticle& p = particles[i];
        const int32_t k = fill[CellIndex(p.CellX, p.CellY)]++;
        CellPX[k] = p.X;
        CellPY[k] = p.Y;
        Slot[i] = k;
    }
    for (int32_t c = 0; c < CellCount; ++c) {
        std::fill(CellPX + fill[c], CellPX + CellStart[c + 1], INFINITY);
        std::fill(CellPY + fill[c], CellPY + CellStart[c + 1], INFINITY);
    }
}

// The slots [a, b) of the i-th cell particle p searches; false for a cell off the grid.
bool TFastStep::NeighbourSlots(const Mover& p, int32_t i, int32_t& a, int32_t& b) const
{
    const int32_t column = p.CellX + NeighbourCells[i][0];
    const int32_t row = p.CellY + NeighbourCells[i][1];
    if (column < 0 || row < 0 || column > GridCells || row > GridCells)
        return false;
    const int32_t c = CellIndex(column, row);
    a = CellStart[c];
    b = CellStart[c + 1];
    return true;
}

// AdvanceParticle on the cell copies, in three phases so that a group's additions can
// run side by side.

// The offsets of particle p's near neighbours in visit order; returns their number, or
// -1 when p skips its search this tick.
int32_t TFastStep::GatherNear(const Mover& p, Buffers& s)
{
    const int32_t own = p.Slot;
    if (p.Skip >= 1)
        return -1;
    // The particle's own slot reads as infinitely far away while it searches, so that
    // its own cell is filtered in one run. Nobody else reads the slot meanwhile: a
    // neighbour with a lower index has moved before, one with a higher index waits,
    // and Finish writes the new position into it.
    CellPX[own] = INFINITY;
    int32_t begin[9], end[9], cells = 0;
    for (int32_t i = 0; i < 9; ++i)
        if (NeighbourSlots(p, i, begin[cells], end[cells]) && begin[cells] < end[cells])
            ++cells;
    return Kernels.Filter(p.X, p.Y, CutOffSquare, CellPX, CellPY, begin, end, cells, s.DX.get(), s.DY.get());
}

// The new skip count or velocity (vx, vy after the pushes), then pull and friction,
// speed limit, move and edges; the new position goes into the particle's slot.
void TFastStep::Finish(Mover& p, int32_t n, double vx, double vy)
{
    if (n < 0) {
        p.Skip = p.Skip - 1;
    } else {
        p.VX = vx;
        p.VY = vy;
        p.Skip = SkipThresholds.Skip(p.VX * p.VX + p.VY * p.VY);
    }
    PullAndMove(*Sim, p);
    CellPX[p.Slot] = p.X;
    CellPY[p.Slot] = p.Y;
}

// Advances the g particles movers[0..g-1] (1 <= g <= G), which stand pairwise apart.
// Each one's pushes are added one by one in visit order, as the plain rule adds them;
// the kernel runs the G chains of additions side by side.
template <int32_t G>
void TFastStep::AdvanceGroup(Mover* movers, int32_t g, Scratch& s)
{
    int32_t n[G], count[G];
    const double* bx[G];
    const double* by[G];
    double v[2 * G];
    for (int32_t m = 0; m < G; ++m) {
        n[m] = m < g ? GatherNear(movers[m], s.Member[m]) : -1;
        count[m] = std::max(n[m], 0);
        bx[m] = s.Member[m].DX.get();
        by[m] = s.Member[m].DY.get();
        v[2 * m] = m < g ? movers[m].VX : 0.0;
        v[2 * m + 1] = m < g ? movers[m].VY : 0.0;
    }
    Kernels.Sums(bx, by, count, G, Sim->RepelCoef, v);
    for (int32_t m = 0; m < g; ++m)
        Finish(movers[m], n[m], v[2 * m], v[2 * m + 1]);
}

Mover TFastStep::MoverOf(const TSimulation& sim, int32_t i) const
{
    const TParticle& p = sim.Particles[i];
    return Mover{p.X, p.Y, p.VX, p.VY, p.Skip, p.CellX, p.CellY, Slot[i]};
}

// Splits the columns into `bands` runs of about equal particle counts, each at least
// one column wide, and lists every band's particles in index order.
void TFastStep::PlanBands(const TSimulation& sim, int32_t count, int32_t bands)
{
    const TParticle* particles = sim.Particles.data();
    if (bands == 1) {
        // One thread owns every column and waits for nobody.
        std::fill(WaitLeft, WaitLeft + GridCells, false);
        std::fill(WaitRight, WaitRight + GridCells, false);
        BandStart[0] = 0;
        BandStart[1] = count;
        for (int32_t i = 1; i <= count; ++i) {
            BandList[i - 1] = i;
            Movers[i - 1] = MoverOf(sim, i);
        }
        return;
    }
    int32_t columnCount[GridCells] = {};
    int32_t firstInCell[GridCells][GridCells];
    std::fill(&firstInCell[0][0], &firstInCell[0][0] + GridCells * GridCells, INT_MAX);
    for (int32_t i = count; i >= 1; --i) {
        const TParticle& p = particles[i];
        ++columnCount[p.CellX];
        NextInCell[i] = firstInCell[p.CellX][p.CellY];
        firstInCell[p.CellX][p.CellY] = i;
    }
    int64_t filled = 0;
    int32_t band = 0;
    for (int32_t column = 0; column < GridCells; ++column) {
        BandOf[column] = band;
        filled += columnCount[column];
        const bool full = filled * bands >= int64_t(band + 1) * count;
        const bool lastColumnsNeeded = GridCells - 1 - column == bands - 1 - band;
        if (band < bands - 1 && (full || lastColumnsNeeded))
            ++band;
    }
    for (int32_t column = 0; column < GridCells; ++column) {
        WaitLeft[column] = column > 0 && BandOf[column - 1] != BandOf[column];
        WaitRight[column] = column < GridCells - 1 && BandOf[column + 1] != BandOf[column];
        if (WaitLeft[column] || WaitRight[column])
            for (int32_t row = 0; row < GridCells; ++row)
                Progress[column][row].Next.store(firstInCell[column][row], std::memory_order_relaxed);
    }
    int32_t bandFill[MaxBands + 1] = {};
    for (int32_t i = 1; i <= count; ++i)
        ++bandFill[BandOf[particles[i].CellX] + 1];
    for (int32_t b = 0; b < bands; ++b)
        bandFill[b + 1] += bandFill[b];
    std::copy(bandFill, bandFill + bands + 1, BandStart);
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t k = bandFill[BandOf[particles[i].CellX]]++;
        BandList[k] = i;
        Movers[k] = MoverOf(sim, i);
    }
}

// The moved particles back into the store.
void TFastStep::StoreMovers(TSimulation& sim, int32_t count) const
{
    for (int32_t k = 0; k < count; ++k) {
        const Mover& m = Movers[k];
        TParticle& p = sim.Particles[BandList[k]];
        p.X = m.X;
        p.Y = m.Y;
        p.VX = m.VX;
        p.VY = m.VY;
        p.Skip = m.Skip;
    }
}

// Waits until the cells of `column` next to `row` hold no unmoved particle below i, and
// adds the time that took to s.Waited.
void TFastStep::WaitForCells(int32_t column, int32_t row, int32_t i, Scratch& s) const
{
    for (int32_t r = std::max(row - 1, 0); r <= std::min(row + 1, GridCells - 1); ++r) {
        // Acquire: pairs with the release in MoveBand, so that the neighbours' new
        // positions in the cell copies are seen once their progress is.
        if (Progress[column][r].Next.load(std::memory_order_acquire) >= i)
            continue;
        const auto from = std::chrono::steady_clock::now();
        int spins = 0;
        while (Progress[column][r].Next.load(std::memory_order_acquire) < i) {
            if (++spins < 256)
                SpinPause();
            else
                std::this_thread::yield();  // more threads than cores: let the others run
        }
        s.Waited += std::chrono::steady_clock::now() - from;
    }
}

void TFastStep::MoveBand(int32_t band, Scratch& s)
{
    const auto waits = [this](const Mover& m) { return WaitLeft[m.CellX] || WaitRight[m.CellX]; };
    const int32_t end = BandStart[band + 1];
    for (int32_t k = BandStart[band]; k < end;) {
        Mover* movers = Movers + k;
        const int32_t g = GroupLength(movers, end - k, UseGroups, waits);
        if (g > 1) {
            AdvanceGroup<GroupSize>(movers, g, s);
        } else {
            const int32_t i = BandList[k];
            const int32_t column = movers->CellX, row = movers->CellY;
            if (WaitLeft[column])
                WaitForCells(column - 1, row, i, s);
            if (WaitRight[column])
                WaitForCells(column + 1, row, i, s);
            AdvanceGroup<1>(movers, 1, s);
            // Release: publishes the new position written into the cell copy (and that
            // the old one has been read) to the thread that waits on this cell.
            if (WaitLeft[column] || WaitRight[column])
                Progress[column][row].Next.store(NextInCell[i], std::memory_order_release);
        }
        k += g;
    }
}

std::chrono::steady_clock::duration StepPool::Run(int32_t bands)
{
    FMain.Waited = {};
    for (Worker& w : FWorkers)
        w.Space.Waited = {};
    // Relaxed: the generation's release below publishes both, with the tick's plan.
    FBands.store(bands, std::memory_order_relaxed);
    FPending.store(bands - 1, std::memory_order_relaxed);
    // Release: the workers' acquire of the new generation sees the cell copies, the
    // movers, the bands, the kernels and the per-tick values prepared for this tick.
    FGeneration.fetch_add(1, std::memory_order_release);
    FGeneration.notify_all();
    FOwner.MoveBand(0, FMain);
    // Acquire: pairs with each worker's release of its count, so that its movers are
    // seen before they are stored back and before the next tick rewrites the copies.
    for (int32_t left; (left = FPending.load(std::memory_order_acquire)) != 0;)
        FPending.wait(left, std::memory_order_acquire);
    std::chrono::steady_clock::duration waited = FMain.Waited;
    for (const Worker& w : FWorkers)
        waited += w.Space.Waited;
    return waited;
}

void StepPool::Serve(int32_t band, uint32_t seen)
{
    for (;;) {
        // Acquire: pairs with the release in Run and Resize (see there).
        FGeneration.wait(seen, std::memory_order_acquire);
        seen = FGeneration.load(std::memory_order_acquire);
        if (FStop.load(std::memory_order_relaxed))
            return;
        if (band < FBands.load(std::memory_order_relaxed)) {
            FOwner.MoveBand(band, FWorkers[band - 1].Space);
            // Release: hands this band's moved particles to the waiting caller; acquire
            // as well, so that the last one's notify follows every other worker's work.
            if (FPending.fetch_sub(1, std::memory_order_acq_rel) == 1)
                FPending.notify_one();
        }
    }
}

// The choice between one thread and several (ChooseThreads). TryEvery: the fewest ticks
// between two trials of the choice not taken. TrialShare: a trial that lost may cost at
// most this share of the time run until the next one, so that where one choice is far
// slower (threads that lose their core can take a hundred times longer) it is tried
// seldom. Recent: how much the last tick counts against the ones before. Clearly: how
// much faster one thread must have been to be taken.
constexpr int32_t TryEvery = 50;
constexpr double TrialShare = 0.02;
constexpr double Recent = 0.25;
constexpr double Clearly = 1.1;

// The bands for this tick: those planned, or one while one was clearly faster lately.
// On several threads, one is tried only after a tick in which they spent much of their
// time waiting for each other (TStepSettings::TryOneThreadFrom), which is how another
// program taking a core shows, so that a quiet machine seldom pays for a one-thread
// tick. On one thread, several are tried again when due, so that the end of that
// program is seen.
int32_t TFastStep::ChooseBands(int32_t bands, double tryOneFrom)
{
    const double one = PerParticle[0], several = PerParticle[1];
    if (several == 0.0)
        return bands;  // the threads first
    const bool oneFaster = one != 0.0 && one * Clearly < several;
    const bool due = ++SinceTried >= TryAfter;
    if (!due || (!oneFaster && Waiting < tryOneFrom))
        return oneFaster ? 1 : bands;
    Trying = true;
    return oneFaster ? bands : 1;
}

void TFastStep::Timed(int32_t bands, int32_t count, std::chrono::steady_clock::duration took,
                      std::chrono::steady_clock::duration waited)
{
    const double perParticle = std::chrono::duration<double>(took).count() / count;
    double& kept = PerParticle[bands > 1 ? 1 : 0];
    // A tried choice was last timed long ago: its new time replaces the old one.
    kept = kept == 0.0 || Trying ? perParticle : Recent * perParticle + (1.0 - Recent) * kept;
    if (bands > 1)
        Waiting = std::chrono::duration<double>(waited) / (took * bands);
    if (Trying) {
        const double other = PerParticle[bands > 1 ? 0 : 1];
        const double lost = other == 0.0 ? 0.0 : (perParticle - other) / (TrialShare * other);
        TryAfter = static_cast<int32_t>(std::clamp(std::ceil(lost), double{TryEvery}, 1e6));
        SinceTried = 0;
        Trying = false;
    }
}

void TFastStep::Advance(TSimulation& sim, int32_t threads, const TStepSettings& settings)
{
    const int32_t count = sim.ActiveCount;
    if (count <= 0)
        return;
    if (settings.Target != KernelsAsked) {
        Kernels = KernelsFor(settings.Target);
        KernelsAsked = settings.Target;
    }
    Sim = &sim;
    CutOffSquare = SquareThreshold(sim.CutOff);
    UseGroups = count >= settings.GroupsFrom;
    BuildCellCopies(sim, count);

    const int32_t perThread = std::max(settings.ParticlesPerThread, 1);
    const int32_t planned = std::clamp(std::min(threads, count / perThread), 1, MaxBands);
    const bool choose = settings.ChooseThreads && planned > 1;
    const int32_t bands = choose ? ChooseBands(planned, settings.TryOneThreadFrom) : planned;
    const auto start = std::chrono::steady_clock::now();
    PlanBands(sim, count, bands);
    bool newThreads = false;
    std::chrono::steady_clock::duration waited{};
    if (bands == 1) {
        MoveBand(0, Pool.MainScratch());
    } else {
        newThreads = Pool.Resize(bands);
        waited = Pool.Run(bands);
    }
    // A tick that started the threads says nothing of the ticks after it.
    if (choose && !newThreads)
        Timed(bands, count, std::chrono::steady_clock::now() - start, waited);
    StoreMovers(sim, count);
}

std::vector<TStepTarget> StepTargets()
{
    std::vector<TStepTarget> targets;
    for (const TStepKernels& k : RunnableStepKernels())
        targets.push_back(TStepTarget{k.Target, k.Name});
    return targets;
}

TStepTarget StepTargetNamed(std::string_view name)
{
    const auto same = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    };
    for (const TStepTarget& t : StepTargets())
        if (same(t.Name, name))
            return t;
    return TStepTarget{0, ""};
}

TStepTarget StepTargetFor(const TStepSettings& settings)
{
    const TStepKernels k = KernelsFor(settings.Target);
    return TStepTarget{k.Target, k.Name};
}

int32_t DefaultStepThreads()
{
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : static_cast<int32_t>(std::min<unsigned>(n, MaxBands));
}

void AdvanceParticles(TSimulation& sim, int32_t threads, const TStepSettings& settings)
{
    if (sim.ActiveCount <= 0)
        return;
    if (!sim.FastStep)
        sim.FastStep.reset(new TFastStep);
    sim.FastStep->Advance(sim, threads, settings);
}

void FastSimulationStep(TSimulation& sim, double rfaktor, double KFaktor, double Reibung, int32_t Points, int32_t Width,
                        int32_t Height, int32_t threads, const TStepSettings& settings)
{
    PrepareStep(sim, rfaktor, KFaktor, Reibung, Points, Width, Height);
    AdvanceParticles(sim, threads, settings);
}
