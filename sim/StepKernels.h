#pragma once
// The fast step's vector kernels, compiled from one source for every instruction set
// the compiler can target (sim/StepKernels.cpp); the processor's own are chosen at run time.

#include <cstdint>
#include <vector>

// The distance tests read whole vectors of this many doubles at most: the cell copies are
// padded to it, and the candidate buffers have this much room past any list.
inline constexpr int32_t KernelLanes = 8;

// The most particles whose sums TStepKernels::Sums forms side by side.
inline constexpr int32_t SumsMembers = 4;

// One compiled set of kernels.
struct TStepKernels {
    int64_t Target;    // the instruction set, as a bit of Highway's target mask
    const char* Name;  // its name: "AVX3", "AVX2", "SSE4", "NEON", "SCALAR", ...

    // Appends to bx, by the offsets (x - px[k], y - py[k]) of every slot k in the runs
    // [begin[c], end[c]), c < cells, whose squared distance q is not q >= cutOffSquare,
    // in slot order, and returns their number. Runs start and end on multiples of
    // KernelLanes, and px, py are aligned to KernelLanes doubles. bx and by need room
    // for KernelLanes doubles past the result. With fetchAhead it asks for each run's
    // lines a few ahead of the tests, as non-temporal, and where the target has room in
    // its registers tests long runs in blocks (for copies larger than the second-level
    // cache, whose runs are long); the list is the same either way.
    int32_t (*Filter)(double x, double y, double cutOffSquare, const double* px, const double* py, const int32_t* begin,
                      const int32_t* end, int32_t cells, double* bx, double* by, bool fetchAhead);

    // The pushes of the first n offsets as pairs pxy[2k], pxy[2k + 1] = dx * f, dy * f,
    // f = min(repel / (d * d * d), 1) with d = max(sqrt(dx * dx + dy * dy), 1), as the
    // pair rule forms them. Reads and writes whole vectors: bx, by need KernelLanes
    // doubles of room past n, pxy 2 * KernelLanes. (The step forms them in Sums; the
    // benchmarks time them alone.)
    void (*Pushes)(const double* bx, const double* by, int32_t n, double repel, double* pxy);

    // For `members` particles m (1 or SumsMembers): adds to the velocity vxy[2m],
    // vxy[2m + 1] the pushes of its first n[m] offsets bx[m][k], by[m][k], formed as
    // Pushes forms them, one after the other in k's order, each addition the pair
    // rule's. bx[m] and by[m] need KernelLanes doubles of room past n[m].
    void (*Sums)(const double* const* bx, const double* const* by, const int32_t* n, int32_t members, double repel,
                 double* vxy);

    // Sums for one particle (vxy, its n offsets bx, by) while Filter without fetchAhead
    // runs for another (x, y ... cells into fx, fy, whose count it returns): both come
    // out as the two calls give them, the filter's vectors taken between the sums' so
    // that the filter works while the root and division unit does. Null where the
    // target runs them one after the other.
    int32_t (*SumsWhileFiltering)(const double* bx, const double* by, int32_t n, double repel, double* vxy, double x,
                                  double y, double cutOffSquare, const double* px, const double* py,
                                  const int32_t* begin, const int32_t* end, int32_t cells, double* fx, double* fy);
};

// Every set of kernels this build compiled, whether this processor runs it or not.
std::vector<TStepKernels> CompiledStepKernels();

// The targets Highway compiled this build's kernels for, as its target mask: every one
// must have its set in CompiledStepKernels, or the fast step could never pick it.
int64_t HighwayCompiledTargets();

// The compiled kernels this processor can run, best first; the last is plain scalar code.
std::vector<TStepKernels> RunnableStepKernels();
