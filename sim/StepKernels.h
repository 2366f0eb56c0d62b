#pragma once
// The fast step's two vector kernels, compiled from one source for every instruction set
// the compiler can target (sim/StepKernels.cpp); the processor's own are chosen at run time.

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

// The distance tests read whole vectors of this many doubles at most: the cell copies are
// padded to it, and the candidate buffers have this much room past any list.
inline constexpr int32_t KernelLanes = 8;

// The squared-distance threshold for a cut-off: the smallest double whose correctly
// rounded square root reaches it. Since the square root is monotonic, sqrt(q) >= cutOff
// exactly when q >= the threshold, so the root is taken only for pairs that interact.
double SquareThreshold(double cutOff);

// The distance tests' first pass in single precision. Each cell copy is kept in floats as
// well; a float test decides the candidates that are surely near and surely far, and only
// those between the two bounds are tested again in doubles, so the near set is the one the
// double test gives. The bounds hold for coordinates of magnitude at most FloatReach
// (FloatCutFor derives them); a coordinate beyond it, or not a number, is kept in the
// float copy as NaN, which neither bound lets through.
inline constexpr double FloatReach = 16384.0;

// A coordinate as the float copies keep it: rounded to float within FloatReach, an
// infinity (the copies' padding) as itself, anything else NaN.
inline float FloatCopy(double v)
{
    if (std::fabs(v) <= FloatReach || std::isinf(v))
        return static_cast<float>(v);
    return std::numeric_limits<float>::quiet_NaN();
}

// The float pass's bounds on the float squared distance qf: qf < SurelyNear means the
// double test finds the pair near, qf > SurelyFar that it finds it far.
struct TFloatCut {
    float SurelyNear = 0.0f;
    float SurelyFar = std::numeric_limits<float>::infinity();
};

// The bounds for a cut-off (sim/StepKernels.cpp derives them).
TFloatCut FloatCutFor(double cutOff);

// One compiled set of kernels.
struct TStepKernels {
    int64_t Target;    // the instruction set, as a bit of Highway's target mask
    const char* Name;  // its name: "AVX3", "AVX2", "SSE4", "NEON", "SCALAR", ...

    // Appends to bx, by the offsets (x - px[k], y - py[k]) of every slot k in the runs
    // [begin[c], end[c]), c < cells, whose squared distance q is not q >= cutOffSquare,
    // in slot order, and returns their number. Runs start and end on multiples of
    // KernelLanes, and px, py are aligned to KernelLanes doubles. bx and by need room
    // for KernelLanes doubles past the result. With fx, fy (the float copies of px, py,
    // FloatCopy, aligned alike) and cut (FloatCutFor of the cut-off whose threshold
    // cutOffSquare is) the float pass goes first; with fx null, or x or y beyond
    // FloatReach, every candidate is tested in doubles. The result is the same.
    int32_t (*Filter)(double x, double y, double cutOffSquare, TFloatCut cut, const double* px,
                      const double* py, const float* fx, const float* fy, const int32_t* begin,
                      const int32_t* end, int32_t cells, double* bx, double* by);

    // The pushes of the first n offsets as pairs pxy[2k], pxy[2k + 1] = dx * f, dy * f,
    // f = min(repel / (d * d * d), 1) with d = max(sqrt(dx * dx + dy * dy), 1), as the
    // pair rule forms them. Reads and writes whole vectors: bx, by need KernelLanes
    // doubles of room past n, pxy 2 * KernelLanes.
    void (*Pushes)(const double* bx, const double* by, int32_t n, double repel, double* pxy);
};

// Every set of kernels this build compiled, whether this processor runs it or not.
std::vector<TStepKernels> CompiledStepKernels();

// The targets Highway compiled this build's kernels for, as its target mask: every one
// must have its set in CompiledStepKernels, or the fast step could never pick it.
int64_t HighwayCompiledTargets();

// The compiled kernels this processor can run, best first; the last is plain scalar code.
std::vector<TStepKernels> RunnableStepKernels();
