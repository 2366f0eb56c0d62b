#include "sim/FastStep.h"

#include "sim/CellGrid.h"
#include "sim/ParticleRules.h"
#include "sim/Particles.h"
#include "sim/Step.h"

#include <immintrin.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

bool StepUsesVectorUnits = true;
// Below this many particles the lists are short, the processor overlaps one particle's
// additions with the next one's search by itself, and grouping costs more than it saves.
int32_t StepGroupsFrom = 50000;
// Below this many particles a thread more costs more in hand-over than it saves.
int32_t StepParticlesPerThread = 2000;

namespace {

constexpr int32_t Columns = GridCells + 1;  // column and row 30 stand always empty
constexpr int32_t CellCount = Columns * Columns;
constexpr int32_t Lanes = 8;                // doubles in one vector register

// Copies of the positions sorted by cell, each cell's particles in list order
// (highest index first): cell c holds slots CellStart[c] .. CellStart[c + 1] - 1.
// A particle writes its new position into its slot when it moves, so the copies
// always read as the store itself does. Each cell's run starts on a whole vector and is
// padded to whole vectors with positions infinitely far away, which no distance test
// lets through: the vector kernel then loads aligned vectors and needs no lane masks.
constexpr int32_t CopySlots = MaxParticles + (Lanes - 1) * CellCount;
alignas(64) double CellPX[CopySlots];
alignas(64) double CellPY[CopySlots];
int32_t Slot[MaxParticles + 1];
int32_t CellStart[CellCount + 1];

// What the step changes of a particle, copied out of the store for the tick and kept in
// the order in which the threads move the particles: each thread then writes only
// memory of its own, where neighbouring entries of the store belong to any thread.
struct Mover {
    double X, Y, VX, VY;
    int32_t Skip;
    int32_t CellX, CellY;
    int32_t Slot;
};
Mover Movers[MaxParticles];

// Squared-distance threshold: the smallest double whose correctly rounded square root
// reaches CutOff. Since the square root is monotonic, sqrt(q) >= CutOff exactly when
// q >= CutOffSquare, so the root is taken only for pairs that interact.
double CutOffSquare = 0.0;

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

inline int32_t CellIndex(int32_t column, int32_t row) { return column * Columns + row; }

void BuildCellCopies(int32_t count)
{
    int32_t fill[CellCount + 1] = {};
    for (int32_t i = 1; i <= count; ++i)
        ++fill[CellIndex(Particles[i].CellX, Particles[i].CellY) + 1];
    for (int32_t c = 0; c < CellCount; ++c)
        fill[c + 1] = fill[c] + (fill[c + 1] + Lanes - 1) / Lanes * Lanes;
    std::copy(fill, fill + CellCount + 1, CellStart);
    // Filling from the highest index down gives each cell its list order.
    for (int32_t i = count; i >= 1; --i) {
        const TParticle& p = Particles[i];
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

// Buffers for the interacting candidates of one particle, in visit order: the offsets
// dx, dy the filter keeps (their squared distance is formed again, to the same bits,
// where it is needed, which is cheaper than packing it too), then the pushes as pairs
// (dx * f, dy * f). Each has room for a whole vector past the longest list. The memory
// is taken when a thread starts and touched only as far as the lists reach.
struct Buffers {
    static constexpr size_t Room = MaxParticles + Lanes;
    std::unique_ptr<double[]> bx = std::make_unique_for_overwrite<double[]>(Room);
    std::unique_ptr<double[]> by = std::make_unique_for_overwrite<double[]>(Room);
    std::unique_ptr<double[]> pxy = std::make_unique_for_overwrite<double[]>(2 * Room);
};

// Particles advanced together: the members of a group stand in cells that are not
// neighbours, so none of them reads another's position and their order does not
// matter. Their addition chains, each bound by the latency of one addition after the
// other, then run side by side.
constexpr int32_t GroupSize = 4;
bool UseGroups = false;

// One thread's buffers, one set per group member.
struct Scratch {
    Buffers member[GroupSize];
};

// The slots [a, b) of the i-th cell particle p searches; false for a cell off the grid.
inline bool NeighbourSlots(const Mover& p, int32_t i, int32_t& a, int32_t& b)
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

// The two kernels: Filter gathers the candidates of the nine cells particle p searches
// that are closer than the cut-off, in visit order, and returns their number; Pushes
// turns the first n into push pairs. The test is "not q >= T", as the plain rule "stop
// if d >= CutOff" lets a NaN distance through.
struct ScalarKernel {
    static int32_t Filter(const Mover& p, Buffers& s)
    {
        double* const bx = s.bx.get();
        double* const by = s.by.get();
        int32_t n = 0;
        for (int32_t i = 0; i < 9; ++i) {
            int32_t a, b;
            if (!NeighbourSlots(p, i, a, b))
                continue;
            for (int32_t k = a; k < b; ++k) {
                const double dx = p.X - CellPX[k];
                const double dy = p.Y - CellPY[k];
                const double q = dx * dx + dy * dy;
                bx[n] = dx;
                by[n] = dy;
                n += !(q >= CutOffSquare);
            }
        }
        return n;
    }

    static void Pushes(Buffers& s, int32_t n)
    {
        for (int32_t k = 0; k < n; ++k) {
            const double dx = s.bx[k];
            const double dy = s.by[k];
            double d = std::sqrt(dx * dx + dy * dy);
            if (d < 1.0)
                d = 1.0;
            double f = RepelCoef / (d * d * d);
            if (f > 1.0)
                f = 1.0;
            s.pxy[2 * k] = dx * f;
            s.pxy[2 * k + 1] = dy * f;
        }
    }
};

struct Avx512Kernel {
    __attribute__((target("avx512f"))) static int32_t Filter(const Mover& p, Buffers& s)
    {
        const __m512d X = _mm512_set1_pd(p.X);
        const __m512d Y = _mm512_set1_pd(p.Y);
        const __m512d T = _mm512_set1_pd(CutOffSquare);
        int32_t n = 0;
        for (int32_t i = 0; i < 9; ++i) {
            int32_t k, b;
            if (!NeighbourSlots(p, i, k, b))
                continue;
            for (; k < b; k += Lanes)
                n = Near(X, Y, T, k, s, n);
        }
        return n;
    }

    // Appends the candidates of the vector at slot k that are closer than the cut-off.
    __attribute__((target("avx512f"), always_inline)) static int32_t Near(__m512d X, __m512d Y, __m512d T,
                                                                          int32_t k, Buffers& s, int32_t n)
    {
        const __m512d dx = _mm512_sub_pd(X, _mm512_load_pd(CellPX + k));
        const __m512d dy = _mm512_sub_pd(Y, _mm512_load_pd(CellPY + k));
        const __m512d q = _mm512_add_pd(_mm512_mul_pd(dx, dx), _mm512_mul_pd(dy, dy));
        const __mmask8 near = _mm512_cmp_pd_mask(q, T, _CMP_NGE_UQ);
        // Compress in registers and store whole vectors: the buffers have room for a
        // vector past any length, and a compressing store to memory is slow on some
        // processors.
        _mm512_storeu_pd(s.bx.get() + n, _mm512_maskz_compress_pd(near, dx));
        _mm512_storeu_pd(s.by.get() + n, _mm512_maskz_compress_pd(near, dy));
        return n + __builtin_popcount(near);
    }

    // Lanes past n compute on stale values and are never read.
    __attribute__((target("avx512f"))) static void Pushes(Buffers& s, int32_t n)
    {
        const __m512d one = _mm512_set1_pd(1.0);
        const __m512d repel = _mm512_set1_pd(RepelCoef);
        const __m512i first = _mm512_set_epi64(11, 3, 10, 2, 9, 1, 8, 0);   // x0 y0 x1 y1 .. x3 y3
        const __m512i second = _mm512_set_epi64(15, 7, 14, 6, 13, 5, 12, 4);  // x4 y4 .. x7 y7
        for (int32_t k = 0; k < n; k += Lanes) {
            const __m512d dx = _mm512_loadu_pd(s.bx.get() + k);
            const __m512d dy = _mm512_loadu_pd(s.by.get() + k);
            // The zero-masked form of the plain root: GCC 12's _mm512_sqrt_pd warns of an
            // uninitialized operand inside its own header.
            __m512d d = _mm512_maskz_sqrt_pd(0xFF, _mm512_add_pd(_mm512_mul_pd(dx, dx), _mm512_mul_pd(dy, dy)));
            d = _mm512_mask_blend_pd(_mm512_cmp_pd_mask(d, one, _CMP_LT_OQ), d, one);
            __m512d f = _mm512_div_pd(repel, _mm512_mul_pd(_mm512_mul_pd(d, d), d));
            f = _mm512_mask_blend_pd(_mm512_cmp_pd_mask(f, one, _CMP_GT_OQ), f, one);
            const __m512d px = _mm512_mul_pd(dx, f);
            const __m512d py = _mm512_mul_pd(dy, f);
            _mm512_storeu_pd(s.pxy.get() + 2 * k, _mm512_permutex2var_pd(px, first, py));
            _mm512_storeu_pd(s.pxy.get() + 2 * k + Lanes, _mm512_permutex2var_pd(px, second, py));
        }
    }
};

// AdvanceParticle on the cell copies, in three phases so that a group's additions can
// run side by side.

// The pushes of particle p's neighbours in visit order; returns their number, or -1
// when p skips its search this tick.
template <typename Kernel>
int32_t GatherPushes(const Mover& p, Buffers& s)
{
    const int32_t own = p.Slot;
    if (p.Skip >= 1)
        return -1;
    // The particle's own slot reads as infinitely far away while it searches, so that
    // its own cell is filtered in one run. Nobody else reads the slot meanwhile: a
    // neighbour with a lower index has moved before, one with a higher index waits,
    // and Finish writes the new position into it.
    CellPX[own] = INFINITY;
    const int32_t n = Kernel::Filter(p, s);
    Kernel::Pushes(s, n);
    return n;
}

// The new skip count or velocity (v holds VX, VY after the pushes), then pull and
// friction, speed limit, move and edges; the new position goes into the particle's slot.
void Finish(Mover& p, int32_t n, __m128d v)
{
    if (n < 0) {
        p.Skip = p.Skip - 1;
    } else {
        p.VX = _mm_cvtsd_f64(v);
        p.VY = _mm_cvtsd_f64(_mm_unpackhi_pd(v, v));
        p.Skip = SkipThresholds.Skip(p.VX * p.VX + p.VY * p.VY);
    }
    PullAndMove(p);
    CellPX[p.Slot] = p.X;
    CellPY[p.Slot] = p.Y;
}

// Advances the g particles movers[0..g-1] (1 <= g <= G), which stand pairwise apart.
// Each one's pushes are added one by one in visit order, as the plain rule adds them,
// x and y side by side in one register. Shorter lists are padded with -0.0, which
// leaves every sum as it is (x + -0.0 == x for every x, a zero of either sign and NaN
// included), so that all chains run in one loop.
template <typename Kernel, int32_t G>
void AdvanceGroup(Mover* movers, int32_t g, Scratch& s)
{
    int32_t n[G];
    int32_t longest = 0;
    for (int32_t m = 0; m < G; ++m) {
        n[m] = m < g ? GatherPushes<Kernel>(movers[m], s.member[m]) : -1;
        longest = std::max(longest, n[m]);
    }
    const double* pxy[G];
    __m128d v[G];
    for (int32_t m = 0; m < G; ++m) {
        double* pairs = s.member[m].pxy.get();
        std::fill(pairs + 2 * std::max(n[m], 0), pairs + 2 * longest, -0.0);
        pxy[m] = pairs;
        v[m] = m < g ? _mm_set_pd(movers[m].VY, movers[m].VX) : _mm_setzero_pd();
    }
    for (int32_t k = 0; k < longest; ++k) {
#pragma GCC unroll 8
        for (int32_t m = 0; m < G; ++m)
            v[m] = _mm_add_pd(v[m], _mm_loadu_pd(pxy[m] + 2 * k));
    }
    for (int32_t m = 0; m < g; ++m)
        Finish(movers[m], n[m], v[m]);
}

// Whether the cells of two particles are not neighbours.
inline bool Apart(const Mover& a, const Mover& b)
{
    return std::abs(a.CellX - b.CellX) > 1 || std::abs(a.CellY - b.CellY) > 1;
}

// How many particles from movers[0] on, at most `available`, form a group: each one
// apart from all before it, and none but a lone first one a particle that must wait.
template <typename Waits>
int32_t GroupLength(const Mover* movers, int32_t available, Waits waits)
{
    if (!UseGroups || waits(movers[0]))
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

bool HasAvx512()
{
    static const bool has = __builtin_cpu_supports("avx512f");
    return has;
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
    std::atomic<int32_t> next{INT_MAX};
};
CellProgress Progress[GridCells][GridCells];

int32_t BandOf[GridCells];
bool WaitLeft[GridCells], WaitRight[GridCells];
int32_t NextInCell[MaxParticles + 1];
int32_t BandStart[MaxBands + 1];
int32_t BandList[MaxParticles];
bool UseVector = false;

Mover MoverOf(int32_t i)
{
    const TParticle& p = Particles[i];
    return Mover{p.X, p.Y, p.VX, p.VY, p.Skip, p.CellX, p.CellY, Slot[i]};
}

// Splits the columns into `bands` runs of about equal particle counts, each at least
// one column wide, and lists every band's particles in index order.
void PlanBands(int32_t count, int32_t bands)
{
    if (bands == 1) {
        // One thread owns every column and waits for nobody.
        std::fill(WaitLeft, WaitLeft + GridCells, false);
        std::fill(WaitRight, WaitRight + GridCells, false);
        BandStart[0] = 0;
        BandStart[1] = count;
        for (int32_t i = 1; i <= count; ++i) {
            BandList[i - 1] = i;
            Movers[i - 1] = MoverOf(i);
        }
        return;
    }
    int32_t columnCount[GridCells] = {};
    int32_t firstInCell[GridCells][GridCells];
    std::fill(&firstInCell[0][0], &firstInCell[0][0] + GridCells * GridCells, INT_MAX);
    for (int32_t i = count; i >= 1; --i) {
        const TParticle& p = Particles[i];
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
                Progress[column][row].next.store(firstInCell[column][row], std::memory_order_relaxed);
    }
    int32_t bandFill[MaxBands + 1] = {};
    for (int32_t i = 1; i <= count; ++i)
        ++bandFill[BandOf[Particles[i].CellX] + 1];
    for (int32_t b = 0; b < bands; ++b)
        bandFill[b + 1] += bandFill[b];
    std::copy(bandFill, bandFill + bands + 1, BandStart);
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t k = bandFill[BandOf[Particles[i].CellX]]++;
        BandList[k] = i;
        Movers[k] = MoverOf(i);
    }
}

// The moved particles back into the store.
void StoreMovers(int32_t count)
{
    for (int32_t k = 0; k < count; ++k) {
        const Mover& m = Movers[k];
        TParticle& p = Particles[BandList[k]];
        p.X = m.X;
        p.Y = m.Y;
        p.VX = m.VX;
        p.VY = m.VY;
        p.Skip = m.Skip;
    }
}

// Waits until the cells of `column` next to `row` hold no unmoved particle below i.
void WaitForCells(int32_t column, int32_t row, int32_t i)
{
    for (int32_t r = std::max(row - 1, 0); r <= std::min(row + 1, GridCells - 1); ++r) {
        int spins = 0;
        while (Progress[column][r].next.load(std::memory_order_acquire) < i) {
            if (++spins < 256)
                _mm_pause();
            else
                std::this_thread::yield();  // more threads than cores: let the others run
        }
    }
}

template <typename Kernel>
void MoveBand(int32_t band, Scratch& s)
{
    const auto waits = [](const Mover& m) { return WaitLeft[m.CellX] || WaitRight[m.CellX]; };
    const int32_t end = BandStart[band + 1];
    for (int32_t k = BandStart[band]; k < end;) {
        Mover* movers = Movers + k;
        const int32_t g = GroupLength(movers, end - k, waits);
        if (g > 1) {
            AdvanceGroup<Kernel, GroupSize>(movers, g, s);
        } else {
            const int32_t i = BandList[k];
            const int32_t column = movers->CellX, row = movers->CellY;
            if (WaitLeft[column])
                WaitForCells(column - 1, row, i);
            if (WaitRight[column])
                WaitForCells(column + 1, row, i);
            AdvanceGroup<Kernel, 1>(movers, 1, s);
            if (WaitLeft[column] || WaitRight[column])
                Progress[column][row].next.store(NextInCell[i], std::memory_order_release);
        }
        k += g;
    }
}

void MoveBand(int32_t band, Scratch& s)
{
    if (UseVector)
        MoveBand<Avx512Kernel>(band, s);
    else
        MoveBand<ScalarKernel>(band, s);
}

// Worker threads that stay for the whole run; the calling thread moves band 0.
class StepPool {
public:
    ~StepPool() { Resize(1); }

    Scratch& MainScratch() { return main_; }

    void Resize(int32_t threads)
    {
        if (threads == static_cast<int32_t>(workers_.size()) + 1)
            return;
        stop_ = true;
        generation_.fetch_add(1, std::memory_order_release);
        generation_.notify_all();
        for (auto& w : workers_)
            w.thread.join();
        workers_.clear();
        stop_ = false;
        workers_ = std::vector<Worker>(threads - 1);
        // A worker counts generations from now, not from when it first runs, so that
        // a run started before it gets going is not missed.
        const uint32_t now = generation_.load(std::memory_order_acquire);
        for (int32_t w = 0; w < threads - 1; ++w)
            workers_[w].thread = std::thread([this, w, now] { Serve(w + 1, now); });
    }

    // Moves bands 0 .. bands-1, one per thread, and returns when all are done.
    void Run(int32_t bands)
    {
        bands_ = bands;
        pending_.store(bands - 1, std::memory_order_relaxed);
        generation_.fetch_add(1, std::memory_order_release);
        generation_.notify_all();
        MoveBand(0, main_);
        for (int32_t left; (left = pending_.load(std::memory_order_acquire)) != 0;)
            pending_.wait(left, std::memory_order_acquire);
    }

private:
    struct Worker {
        std::thread thread;
        Scratch scratch;
    };

    void Serve(int32_t band, uint32_t seen)
    {
        for (;;) {
            generation_.wait(seen, std::memory_order_acquire);
            seen = generation_.load(std::memory_order_acquire);
            if (stop_)
                return;
            if (band < bands_) {
                MoveBand(band, workers_[band - 1].scratch);
                if (pending_.fetch_sub(1, std::memory_order_acq_rel) == 1)
                    pending_.notify_one();
            }
        }
    }

    Scratch main_;
    std::vector<Worker> workers_;
    std::atomic<uint32_t> generation_{0};
    std::atomic<int32_t> pending_{0};
    int32_t bands_ = 0;
    bool stop_ = false;
};

StepPool& Pool()
{
    static StepPool pool;
    return pool;
}

}  // namespace

int32_t DefaultStepThreads()
{
    // Asked once: the answer comes from the system's files, and every frame wants it.
    static const int32_t threads = [] {
        const unsigned n = std::thread::hardware_concurrency();
        return n == 0 ? 1 : static_cast<int32_t>(std::min<unsigned>(n, MaxBands));
    }();
    return threads;
}

void AdvanceParticles(int32_t threads)
{
    const int32_t count = ActiveCount;
    if (count <= 0)
        return;
    CutOffSquare = SquareThreshold(CutOff);
    UseVector = StepUsesVectorUnits && HasAvx512();
    UseGroups = count >= StepGroupsFrom;
    BuildCellCopies(count);

    const int32_t bands = std::clamp(std::min(threads, count / std::max(StepParticlesPerThread, 1)), 1, MaxBands);
    PlanBands(count, bands);
    StepPool& pool = Pool();
    if (bands == 1) {
        MoveBand(0, pool.MainScratch());
    } else {
        pool.Resize(bands);
        pool.Run(bands);
    }
    StoreMovers(count);
}

void FastSimulationStep(double rfaktor, double KFaktor, double Reibung, int32_t Points,
                        int32_t Width, int32_t Height, int32_t threads)
{
    PrepareStep(rfaktor, KFaktor, Reibung, Points, Width, Height);
    AdvanceParticles(threads);
}
