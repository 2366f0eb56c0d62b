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
#include <thread>
#include <vector>

bool StepUsesVectorUnits = true;

namespace {

constexpr int32_t Columns = GridCells + 1;  // column and row 30 stand always empty
constexpr int32_t CellCount = Columns * Columns;
constexpr int32_t Lanes = 8;                // doubles in one vector register

// Copies of the positions sorted by cell, each cell's particles in list order
// (highest index first): cell c holds slots CellStart[c] .. CellStart[c + 1] - 1.
// A particle writes its new position into its slot when it moves, so the copies
// always read as the store itself does.
alignas(64) double CellPX[MaxParticles + Lanes];
alignas(64) double CellPY[MaxParticles + Lanes];
int32_t Slot[MaxParticles + 1];
int32_t CellStart[CellCount + 1];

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
        fill[c + 1] += fill[c];
    std::copy(fill, fill + CellCount + 1, CellStart);
    // Filling from the highest index down gives each cell its list order.
    for (int32_t i = count; i >= 1; --i) {
        const TParticle& p = Particles[i];
        const int32_t k = fill[CellIndex(p.CellX, p.CellY)]++;
        CellPX[k] = p.X;
        CellPY[k] = p.Y;
        Slot[i] = k;
    }
}

// One thread's buffers for the interacting candidates of a particle: offsets dx, dy
// (then the pushes dx * f, dy * f) and squared distances, in visit order.
struct Scratch {
    std::vector<double> bx, by, bq;
    Scratch() : bx(MaxParticles + Lanes), by(MaxParticles + Lanes), bq(MaxParticles + Lanes) {}
};

// The two kernels append the candidates of slots [a, b) that are closer than the
// cut-off and return the new length. The test is "not q >= T", as the plain rule
// "stop if d >= CutOff" lets a NaN distance through.
struct ScalarKernel {
    static int32_t Filter(double xi, double yi, int32_t a, int32_t b, Scratch& s, int32_t n)
    {
        double* bx = s.bx.data();
        double* by = s.by.data();
        double* bq = s.bq.data();
        for (int32_t k = a; k < b; ++k) {
            const double dx = xi - CellPX[k];
            const double dy = yi - CellPY[k];
            const double q = dx * dx + dy * dy;
            bx[n] = dx;
            by[n] = dy;
            bq[n] = q;
            n += !(q >= CutOffSquare);
        }
        return n;
    }

    static void Pushes(Scratch& s, int32_t n)
    {
        for (int32_t k = 0; k < n; ++k) {
            double d = std::sqrt(s.bq[k]);
            if (d < 1.0)
                d = 1.0;
            double f = RepelCoef / (d * d * d);
            if (f > 1.0)
                f = 1.0;
            s.bx[k] = s.bx[k] * f;
            s.by[k] = s.by[k] * f;
        }
    }
};

struct Avx512Kernel {
    __attribute__((target("avx512f"))) static int32_t Filter(double xi, double yi, int32_t a, int32_t b,
                                                              Scratch& s, int32_t n)
    {
        const __m512d X = _mm512_set1_pd(xi);
        const __m512d Y = _mm512_set1_pd(yi);
        const __m512d T = _mm512_set1_pd(CutOffSquare);
        for (int32_t k = a; k < b; k += Lanes) {
            const __mmask8 live = b - k >= Lanes ? __mmask8(0xFF) : __mmask8((1u << (b - k)) - 1);
            const __m512d dx = _mm512_sub_pd(X, _mm512_maskz_loadu_pd(live, CellPX + k));
            const __m512d dy = _mm512_sub_pd(Y, _mm512_maskz_loadu_pd(live, CellPY + k));
            const __m512d q = _mm512_add_pd(_mm512_mul_pd(dx, dx), _mm512_mul_pd(dy, dy));
            const __mmask8 near = _mm512_mask_cmp_pd_mask(live, q, T, _CMP_NGE_UQ);
            // Compress in registers and store whole vectors: the buffers have room for
            // a vector past any length, and a compressing store to memory is slow on
            // some processors.
            _mm512_storeu_pd(s.bx.data() + n, _mm512_maskz_compress_pd(near, dx));
            _mm512_storeu_pd(s.by.data() + n, _mm512_maskz_compress_pd(near, dy));
            _mm512_storeu_pd(s.bq.data() + n, _mm512_maskz_compress_pd(near, q));
            n += __builtin_popcount(near);
        }
        return n;
    }

    // Lanes past n compute on stale values and are never read.
    __attribute__((target("avx512f"))) static void Pushes(Scratch& s, int32_t n)
    {
        const __m512d one = _mm512_set1_pd(1.0);
        const __m512d repel = _mm512_set1_pd(RepelCoef);
        for (int32_t k = 0; k < n; k += Lanes) {
            __m512d d = _mm512_maskz_sqrt_pd(0xFF, _mm512_loadu_pd(s.bq.data() + k));
            d = _mm512_mask_blend_pd(_mm512_cmp_pd_mask(d, one, _CMP_LT_OQ), d, one);
            __m512d f = _mm512_div_pd(repel, _mm512_mul_pd(_mm512_mul_pd(d, d), d));
            f = _mm512_mask_blend_pd(_mm512_cmp_pd_mask(f, one, _CMP_GT_OQ), f, one);
            _mm512_storeu_pd(s.bx.data() + k, _mm512_mul_pd(_mm512_loadu_pd(s.bx.data() + k), f));
            _mm512_storeu_pd(s.by.data() + k, _mm512_mul_pd(_mm512_loadu_pd(s.by.data() + k), f));
        }
    }
};

// AdvanceParticle(i) on the cell copies.
template <typename Kernel>
void AdvanceFast(int32_t i, Scratch& s)
{
    TParticle& p = Particles[i];
    const int32_t own = Slot[i];
    if (p.Skip >= 1) {
        p.Skip = p.Skip - 1;
    } else {
        int32_t n = 0;
        for (const auto& [dc, dr] : NeighbourCells) {
            const int32_t column = p.CellX + dc;
            const int32_t row = p.CellY + dr;
            if (column < 0 || row < 0 || column > GridCells || row > GridCells)
                continue;
            const int32_t c = CellIndex(column, row);
            if (dc == 0 && dr == 0) {
                n = Kernel::Filter(p.X, p.Y, CellStart[c], own, s, n);
                n = Kernel::Filter(p.X, p.Y, own + 1, CellStart[c + 1], s, n);
            } else {
                n = Kernel::Filter(p.X, p.Y, CellStart[c], CellStart[c + 1], s, n);
            }
        }
        Kernel::Pushes(s, n);
        // The pushes are added one by one in visit order, as the plain rule adds them.
        double vx = p.VX;
        double vy = p.VY;
        for (int32_t k = 0; k < n; ++k) {
            vx = vx + s.bx[k];
            vy = vy + s.by[k];
        }
        p.VX = vx;
        p.VY = vy;
        const double root = std::sqrt(std::sqrt(p.VX * p.VX + p.VY * p.VY));
        p.Skip = SkipFor(root);
    }
    PullAndMove(p);
    CellPX[own] = p.X;
    CellPY[own] = p.Y;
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
// the neighbouring column across the edge has moved: then it reads their new
// positions, and they have read its old one. The thread holding the lower index can
// always go on, so nobody waits for ever.

constexpr int32_t MaxBands = GridCells;

struct alignas(64) ColumnProgress {
    // The lowest index in the column that has not moved yet (INT_MAX once all have).
    std::atomic<int32_t> next{INT_MAX};
};
ColumnProgress Progress[GridCells];

int32_t BandOf[GridCells];
bool WaitLeft[GridCells], WaitRight[GridCells];
int32_t NextInColumn[MaxParticles + 1];
int32_t BandStart[MaxBands + 1];
int32_t BandList[MaxParticles];
bool UseVector = false;

// Splits the columns into `bands` runs of about equal particle counts, each at least
// one column wide, and lists every band's particles in index order.
void PlanBands(int32_t count, int32_t bands)
{
    int32_t columnCount[GridCells] = {};
    int32_t firstInColumn[GridCells];
    std::fill(firstInColumn, firstInColumn + GridCells, INT_MAX);
    for (int32_t i = count; i >= 1; --i) {
        const int32_t column = Particles[i].CellX;
        ++columnCount[column];
        NextInColumn[i] = firstInColumn[column];
        firstInColumn[column] = i;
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
        Progress[column].next.store(firstInColumn[column], std::memory_order_relaxed);
    }
    int32_t bandFill[MaxBands + 1] = {};
    for (int32_t i = 1; i <= count; ++i)
        ++bandFill[BandOf[Particles[i].CellX] + 1];
    for (int32_t b = 0; b < bands; ++b)
        bandFill[b + 1] += bandFill[b];
    std::copy(bandFill, bandFill + bands + 1, BandStart);
    for (int32_t i = 1; i <= count; ++i)
        BandList[bandFill[BandOf[Particles[i].CellX]]++] = i;
}

void WaitForColumn(int32_t column, int32_t i)
{
    int spins = 0;
    while (Progress[column].next.load(std::memory_order_acquire) < i) {
        if (++spins < 256)
            _mm_pause();
        else
            std::this_thread::yield();  // more threads than cores: let the others run
    }
}

template <typename Kernel>
void MoveBand(int32_t band, Scratch& s)
{
    for (int32_t k = BandStart[band]; k < BandStart[band + 1]; ++k) {
        const int32_t i = BandList[k];
        const int32_t column = Particles[i].CellX;
        if (WaitLeft[column])
            WaitForColumn(column - 1, i);
        if (WaitRight[column])
            WaitForColumn(column + 1, i);
        AdvanceFast<Kernel>(i, s);
        if (WaitLeft[column] || WaitRight[column])
            Progress[column].next.store(NextInColumn[i], std::memory_order_release);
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
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : static_cast<int32_t>(std::min<unsigned>(n, MaxBands));
}

void AdvanceParticles(int32_t threads)
{
    const int32_t count = ActiveCount;
    if (count <= 0)
        return;
    CutOffSquare = SquareThreshold(CutOff);
    UseVector = StepUsesVectorUnits && HasAvx512();
    BuildCellCopies(count);

    const int32_t bands = std::clamp(threads, 1, MaxBands);
    StepPool& pool = Pool();
    if (bands == 1) {
        Scratch& s = pool.MainScratch();
        if (UseVector)
            for (int32_t i = 1; i <= count; ++i)
                AdvanceFast<Avx512Kernel>(i, s);
        else
            for (int32_t i = 1; i <= count; ++i)
                AdvanceFast<ScalarKernel>(i, s);
        return;
    }
    PlanBands(count, bands);
    pool.Resize(bands);
    pool.Run(bands);
}

void FastSimulationStep(double rfaktor, double KFaktor, double Reibung, int32_t Points,
                        int32_t Width, int32_t Height, int32_t threads)
{
    PrepareStep(rfaktor, KFaktor, Reibung, Points, Width, Height);
    AdvanceParticles(threads);
}
