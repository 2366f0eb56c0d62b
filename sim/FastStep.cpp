// The fast step's tick: AdvanceParticle on the cell copies, particle by particle or in
// groups whose additions run side by side, band by band, and the entry that runs it.
#include "sim/FastStepParts.h"

#include "sim/Simulation.h"

#include <algorithm>
#include <cmath>

namespace FastStepParts {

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

}  // namespace FastStepParts

namespace {

// Whether the cells of two particles are not neighbours.
inline bool Apart(const Mover& a, const Mover& b)
{
    return std::abs(a.CellX - b.CellX) > 1 || std::abs(a.CellY - b.CellY) > 1;
}

// How many particles from movers[0] on, at most `available`, form a group: each one
// apart from all before it, and none but a lone first one a particle that must wait
// (mustWait(m) for movers[m]).
template <typename MustWait>
int32_t GroupLength(const Mover* movers, int32_t available, bool useGroups, MustWait mustWait)
{
    if (!useGroups || mustWait(0))
        return 1;
    int32_t g = 1;
    for (; g < GroupSize && g < available && !mustWait(g); ++g) {
        bool apart = true;
        for (int32_t m = 0; m < g && apart; ++m)
            apart = Apart(movers[m], movers[g]);
        if (!apart)
            break;
    }
    return g;
}

}  // namespace

void TFastStepDeleter::operator()(TFastStep* step) const
{
    delete step;
}

// AdvanceParticle on the cell copies, in three phases so that a group's additions can
// run side by side.

// The runs particle p searches. Its own slot reads as infinitely far away from now on,
// so that its own cell is filtered in one run. Nobody else reads the slot meanwhile: a
// neighbour with a lower index has moved before, one with a higher index waits, and
// Finish writes the new position into it.
const CellRuns& TFastStep::NearRuns(const Mover& p)
{
    CellPX[p.Slot] = INFINITY;
    return Runs[CellIndex(p.CellX, p.CellY)];
}

// The offsets of particle p's near neighbours in visit order; returns their number, or
// -1 when p skips its search this tick.
int32_t TFastStep::GatherNear(const Mover& p, Buffers& s)
{
    if (p.Skip >= 1)
        return -1;
    const CellRuns& runs = NearRuns(p);
    return Kernels.Filter(p.X, p.Y, CutOffSquare, CellPX, CellPY, runs.Begin, runs.End, runs.Count, s.DX.get(),
                          s.DY.get(), FetchAhead);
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

// Advances the g particles movers[0..g-1] (1 <= g <= GroupSize), which stand pairwise
// apart. Each one's pushes are added one by one in visit order, as the plain rule adds
// them; the kernel runs the chains of additions side by side.
void TFastStep::AdvanceGroup(Mover* movers, int32_t g, Scratch& s)
{
    constexpr int32_t G = GroupSize;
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

// Advances Movers[k] alone, after its waits. Below the group count, where the kernels
// filter inside the sums and the next mover of the band can search now (it searches
// this tick, stands apart from this one, so that it reads no position this one writes,
// and waits for nobody), the next one's list is gathered while this one's pushes are
// added: `ahead` then holds it for the next call, whose mover's waits are done.
void TFastStep::AdvanceAlone(int32_t k, int32_t bandEnd, Ahead& ahead, Scratch& s)
{
    Mover& p = Movers[k];
    int32_t n, list = 0;
    if (ahead.Gathered) {
        n = ahead.Count;
        list = ahead.Member;
        ahead.Gathered = false;
    } else {
        const int32_t i = BandList[k];
        if (WaitLeft[p.CellX])
            WaitForCells(p.CellX - 1, p.CellY, i, s);
        if (WaitRight[p.CellX])
            WaitForCells(p.CellX + 1, p.CellY, i, s);
        n = GatherNear(p, s.Member[list]);
    }
    const double* bx = s.Member[list].DX.get();
    const double* by = s.Member[list].DY.get();
    double v[2] = {p.VX, p.VY};
    const Mover* next = k + 1 < bandEnd ? &p + 1 : nullptr;
    if (!UseGroups && Kernels.SumsWhileFiltering && n > 0 && next && next->Skip < 1 && Apart(p, *next) &&
        !MustWait(k + 1)) {
        const CellRuns& runs = NearRuns(*next);
        Buffers& to = s.Member[list ^ 1];
        ahead.Count = Kernels.SumsWhileFiltering(bx, by, n, Sim->RepelCoef, v, next->X, next->Y, CutOffSquare, CellPX,
                                                 CellPY, runs.Begin, runs.End, runs.Count, to.DX.get(), to.DY.get());
        ahead.Member = list ^ 1;
        ahead.Gathered = true;
    } else {
        const int32_t count = std::max(n, 0);
        Kernels.Sums(&bx, &by, &count, 1, Sim->RepelCoef, v);
    }
    Finish(p, n, v[0], v[1]);
}

void TFastStep::MoveBand(int32_t band, Scratch& s)
{
    const int32_t end = BandStart[band + 1];
    Ahead ahead;
    for (int32_t k = BandStart[band]; k < end;) {
        Mover* movers = Movers + k;
        const int32_t g =
            ahead.Gathered ? 1
                           : GroupLength(movers, end - k, UseGroups, [this, k](int32_t m) { return MustWait(k + m); });
        if (g > 1)
            AdvanceGroup(movers, g, s);
        else
            AdvanceAlone(k, end, ahead, s);
        // Release: publishes the new positions written into the cell copies (and that the
        // old ones have been read) to the thread that waits on these cells.
        for (int32_t m = 0; m < g; ++m) {
            const int32_t column = movers[m].CellX;
            if (WaitLeft[column] || WaitRight[column])
                Progress[column][movers[m].CellY].Next.store(NextInCell[BandList[k + m]], std::memory_order_release);
        }
        k += g;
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
    FetchAhead = count >= settings.FetchAheadFrom;
    BuildCellCopies(sim, count);

    const int32_t perThread = std::max(settings.ParticlesPerThread, 1);
    const int32_t planned = std::clamp(std::min(threads, count / perThread), 1, MaxBands);
    const bool choose = settings.ChooseThreads && planned > 1;
    const int32_t bands = choose ? Choice.Bands(planned, settings.TryOneThreadFrom) : planned;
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
    if (choose)
        Choice.Timed(bands, count, std::chrono::steady_clock::now() - start, waited, newThreads);
    StoreMovers(sim, count);
}

void AdvanceParticles(TSimulation& sim, int32_t threads, const TStepSettings& settings)
{
    if (sim.ActiveCount <= 0)
        return;
    if (!sim.FastStep)
        sim.FastStep.reset(new TFastStep);
    sim.FastStep->Advance(sim, threads, settings);
}
