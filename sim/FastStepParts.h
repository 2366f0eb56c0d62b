#pragma once
// The fast step's insides, shared by its files and seen by nothing else: the per-tick
// state of one simulation's fast step (TFastStep) with the types it is made of. The work
// is split by job: FastStep.cpp advances the particles, CellCopies.cpp files the
// positions and the runs to search by cell and plans the threads' bands,
// StepThreads.cpp holds the worker threads and the waits where bands meet,
// ThreadChoice.cpp chooses between one thread and several (TThreadChoice, which the
// tests drive alone) and FreeProcessors.cpp reads what the system tells of its
// processors for it, StepTargets.cpp names the kernels' instruction sets.

#include "sim/CellGrid.h"
#include "sim/FastStep.h"
#include "sim/ParticleRules.h"
#include "sim/Particles.h"
#include "sim/StepKernels.h"
#include "sim/ThreadChoice.h"

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

struct TSimulation;

namespace FastStepParts {

constexpr int32_t Columns = GridCells + 1;  // column and row 30 stand always empty
constexpr int32_t CellCount = Columns * Columns;
constexpr int32_t Lanes = KernelLanes;  // doubles in the widest vector the kernels read

constexpr int32_t CopySlots = MaxParticles + (Lanes - 1) * CellCount;

// The runs of slots [Begin[r], End[r]), r < Count, that the particles of one cell search,
// in visit order, the empty ones left out.
struct CellRuns {
    int32_t Begin[9], End[9];
    int32_t Count;
};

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
double SquareThreshold(double cutOff);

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

// ---- Several threads -------------------------------------------------------------
//
// Thread b owns a band of grid columns and moves the particles filed there in index
// order. Only particles in the columns at a band's edge meet particles of another
// thread. Before such a particle moves it waits until every lower-indexed particle of
// the three neighbouring cells across the edge has moved: then it reads their new
// positions, and they have read its old one. The thread holding the lower index can
// always go on, so nobody waits for ever. A particle that has to wait is advanced
// alone; the others of a band go in groups, an edge particle whose neighbours across
// have moved already among them, its own move made known once its group is done.
// Progress is kept per cell rather than per column, so that a wait holds only for true
// neighbours and each counter's cache line moves between the cores less often.

constexpr int32_t MaxBands = GridCells;

struct alignas(64) CellProgress {
    // The lowest index in the cell that has not moved yet (INT_MAX once all have).
    std::atomic<int32_t> Next{INT_MAX};
};

// The kernels of a target this processor runs; 0 picks the best.
TStepKernels KernelsFor(int64_t target);

// Worker threads that stay for the whole run; the calling thread moves band 0. Each
// worker moves its band of the owner's tick (TFastStep::MoveBand).
class StepPool {
public:
    explicit StepPool(TFastStep& owner) : FOwner(owner) {}
    ~StepPool() { Resize(1); }
    StepPool(const StepPool&) = delete;
    StepPool& operator=(const StepPool&) = delete;

    Scratch& MainScratch() { return FMain; }

    // Makes `threads` - 1 workers; true when it started new ones.
    bool Resize(int32_t threads);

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

}  // namespace FastStepParts

using namespace FastStepParts;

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
    void FileRuns();
    const CellRuns& NearRuns(const Mover& p);
    int32_t GatherNear(const Mover& p, Buffers& s);
    void Finish(Mover& p, int32_t n, double vx, double vy);
    void AdvanceGroup(Mover* movers, int32_t g, Scratch& s);
    // The list of a band's next mover, gathered while the one before it was advanced.
    struct Ahead {
        bool Gathered = false;
        int32_t Count = 0;   // as GatherNear returns it
        int32_t Member = 0;  // in the Scratch's Member[Member]
    };
    void AdvanceAlone(int32_t k, int32_t bandEnd, Ahead& ahead, Scratch& s);
    bool MovedBelow(int32_t column, int32_t row, int32_t i) const;
    bool MustWait(int32_t k) const;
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
    int32_t Lowest[CellCount];  // the lowest index in each cell, INT_MAX in an empty one
    int32_t ColumnCount[GridCells];
    // Each grid cell's runs to search (column and row GridCells, which hold no particle,
    // have none), filed with the copies: every particle of the cell would look them up.
    CellRuns Runs[CellCount];

    // The moving particles of this tick, in band order (BandList[k] is Movers[k]'s index).
    Mover Movers[MaxParticles];

    // The tick's simulation, for its per-tick values; set before the workers start. What
    // every thread reads at every particle starts a cache line of its own, apart from the
    // movers the threads write.
    alignas(64) const TSimulation* Sim = nullptr;
    // The squared-distance threshold of the tick's CutOff (SquareThreshold).
    double CutOffSquare = 0.0;
    bool UseGroups = false;
    bool FetchAhead = false;  // TStepSettings::FetchAheadFrom reached
    // The kernels of this tick's target (sim/StepKernels.h), looked up again only when
    // the settings ask for another target than the last tick did.
    TStepKernels Kernels{};
    int64_t KernelsAsked = -1;

    TThreadChoice Choice{SystemFreeProcessors()};  // one thread or several, for ChooseThreads

    CellProgress Progress[GridCells][GridCells];
    int32_t BandOf[GridCells];
    bool WaitLeft[GridCells], WaitRight[GridCells];
    int32_t NextInCell[MaxParticles + 1];  // the next higher index in i's cell, or INT_MAX
    int32_t BandStart[MaxBands + 1];
    int32_t BandList[MaxParticles];

    StepPool Pool{*this};  // last: its threads end before anything they read goes
};
