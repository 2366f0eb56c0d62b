// The fast step's kernels from one source: Highway compiles the code between
// HWY_BEFORE_NAMESPACE and HWY_AFTER_NAMESPACE once per target (foreach_target.h includes
// this file again for each), and the table at the end lists them.
//
// Every operation is one correctly rounded IEEE operation on each lane, as the plain
// step's scalar code does it: no fused multiply-add (-ffp-contract=off keeps the compiler
// from forming one), no approximate root or reciprocal.

// SSSE3 brings nothing for doubles over the plain code that SSE4 does not, and each
// target costs compile time.
#ifndef HWY_DISABLED_TARGETS
#define HWY_DISABLED_TARGETS HWY_SSSE3
#endif

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "sim/StepKernels.cpp"
#include <hwy/foreach_target.h>  // IWYU pragma: keep

#include <hwy/highway.h>

#include "sim/StepKernels.h"

#ifndef MOLEKUELE_STEP_KERNELS_ONCE
#define MOLEKUELE_STEP_KERNELS_ONCE
#include <algorithm>
#include <array>
#include <cstring>

namespace molekuele {

// For every mask m of up to eight lanes, the indices of its set lanes in ascending order,
// one per 4-bit nibble from the lowest, then zeros: lane j of the compressed vector is
// lane (Compressing[m] >> 4j) & 7. Shared by the targets, 2 KB, kept static (Highway
// 1.0's own tables for 64-bit lanes are local arrays that GCC 12 copies onto the stack
// at every call, which made its Compress slower than the scalar code).
constexpr std::array<uint64_t, 256> CompressingTable()
{
    std::array<uint64_t, 256> table{};
    for (uint32_t m = 0; m < 256; ++m) {
        uint64_t packed = 0;
        int filled = 0;
        for (uint32_t lane = 0; lane < 8; ++lane)
            if (m & (1u << lane))
                packed |= uint64_t{lane} << (4 * filled++);
        table[m] = packed;
    }
    return table;
}
inline constexpr std::array<uint64_t, 256> Compressing = CompressingTable();

// The same for four lanes as AVX2's permute of 32-bit lanes takes it: for every mask m,
// the two halves of each set lane in ascending order, then zeros.
struct alignas(32) LaneHalves {
    int32_t Index[8];
};
constexpr std::array<LaneHalves, 16> CompressingHalvesTable()
{
    std::array<LaneHalves, 16> table{};
    for (uint32_t m = 0; m < 16; ++m) {
        int filled = 0;
        for (int32_t lane = 0; lane < 4; ++lane)
            if (m & (1u << lane)) {
                table[m].Index[2 * filled] = 2 * lane;
                table[m].Index[2 * filled + 1] = 2 * lane + 1;
                ++filled;
            }
    }
    return table;
}
inline constexpr std::array<LaneHalves, 16> CompressingHalves = CompressingHalvesTable();

}  // namespace molekuele
#endif  // MOLEKUELE_STEP_KERNELS_ONCE

HWY_BEFORE_NAMESPACE();
namespace molekuele {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

// At most KernelLanes doubles: wider vectors (SVE) would read past a cell's padding.
using D = hn::CappedTag<double, KernelLanes>;

// The lanes of v where `near` is set, moved to the front in order; the lanes behind them
// hold anything. AVX-512 and SVE have an instruction for it (AVX-512's in its register
// form: the form that stores to memory is slow on some processors), and the scalar
// target one lane. AVX2 looks the lanes' order up whole and permutes once; the others
// unpack it from Compressing.
template <class V, class M>
HWY_INLINE V CompressNear(D d, V v, M near)
{
#if HWY_TARGET == HWY_AVX3 || HWY_TARGET == HWY_AVX3_DL
    (void)d;
    return V{_mm512_maskz_compress_pd(near.raw, v.raw)};
#elif HWY_TARGET == HWY_AVX2
    // One load of the lanes' order from the mask's four bits, one permute.
    const int bits = _mm256_movemask_pd(hn::VecFromMask(d, near).raw);
    const __m256i index = _mm256_load_si256(reinterpret_cast<const __m256i*>(CompressingHalves[bits].Index));
    return V{_mm256_castps_pd(_mm256_permutevar8x32_ps(_mm256_castpd_ps(v.raw), index))};
#elif HWY_TARGET == HWY_SCALAR || HWY_TARGET == HWY_EMU128 ||                                                          \
    (HWY_TARGET & (HWY_SVE | HWY_SVE2 | HWY_SVE_256 | HWY_SVE2_128))
    (void)d;
    return hn::Compress(v, near);
#else
    const hn::RebindToUnsigned<D> du;
    uint8_t bits[8] = {};
    hn::StoreMaskBits(d, near, bits);
    const auto packed = hn::Set(du, Compressing[bits[0]]);
    const auto shifts = hn::ShiftLeft<2>(hn::Iota(du, 0));  // 4 bits a lane
    const auto index = hn::And(hn::Shr(packed, shifts), hn::Set(du, 7));
    return hn::TableLookupLanes(v, hn::IndicesFromVec(d, index));
#endif
}

// The lanes where q is not at least T: "not q >= T" lets a NaN through, as the plain
// "stop if d >= CutOff" does. x86 compares so in one instruction.
template <class V>
HWY_INLINE auto Near(V q, V T)
{
#if HWY_TARGET == HWY_AVX3 || HWY_TARGET == HWY_AVX3_DL
    return hn::Mask<D>{_mm512_cmp_pd_mask(q.raw, T.raw, _CMP_NGE_UQ)};
#elif HWY_TARGET == HWY_AVX2
    return hn::Mask<D>{_mm256_cmp_pd(q.raw, T.raw, _CMP_NGE_UQ)};
#elif HWY_TARGET == HWY_SSE4
    return hn::Mask<D>{_mm_cmpnge_pd(q.raw, T.raw)};
#else
    return hn::Not(hn::Ge(q, T));
#endif
}

// x86's vector targets (SSE4 and up), where the choices below were measured; the scalar
// target and arm64's are left as they were (on arm64 nothing was timed: qemu's times
// say nothing).
constexpr bool X86Vectors =
    HWY_TARGET == HWY_AVX3 || HWY_TARGET == HWY_AVX3_DL || HWY_TARGET == HWY_AVX2 || HWY_TARGET == HWY_SSE4;

// How far ahead the filter asks for its runs, in doubles: 8 cache lines.
constexpr int32_t FetchAheadDoubles = 64;
constexpr int32_t LineDoubles = 64 / sizeof(double);

// Whether the filter stores each vector's near lanes a vector late (see Filter): on
// x86's vector targets, where it was measured faster. The scalar target's one-lane loop
// it made a quarter slower.
constexpr bool FilterStoresLate = X86Vectors;

// The near lanes of the vector at slot k, moved to the front, and their number.
template <class V>
HWY_INLINE void NearOf(D d, V X, V Y, V T, const double* HWY_RESTRICT px, const double* HWY_RESTRICT py, int32_t k,
                       bool fetchAhead, V& nearX, V& nearY, size_t& count)
{
    // The run ahead, once a line, as non-temporal: into the first-level cache and out
    // again soon, so that it pushes neither the lists just written nor the second-level
    // cache's other copies out (the same fetch into all caches gained nothing). Where the
    // copies fit the second-level cache, it costs more than it saves. Near a run's end
    // this asks for a few lines of the cell after it in memory, which may go unused.
    const int32_t lanes = static_cast<int32_t>(hn::Lanes(d));
    if (fetchAhead && (lanes >= LineDoubles || k % LineDoubles == 0)) {
        __builtin_prefetch(px + k + FetchAheadDoubles, 0, 0);
        __builtin_prefetch(py + k + FetchAheadDoubles, 0, 0);
    }
    const V dx = hn::Sub(X, hn::Load(d, px + k));
    const V dy = hn::Sub(Y, hn::Load(d, py + k));
    const auto near = Near(hn::Add(hn::Mul(dx, dx), hn::Mul(dy, dy)), T);
    nearX = CompressNear(d, dx, near);
    nearY = CompressNear(d, dy, near);
    count = hn::CountTrue(d, near);
}

// Appends a vector's near lanes to the list ending at n, stored as a whole vector: the
// buffers have room past any length.
template <class V>
HWY_INLINE void Append(D d, V nearX, V nearY, size_t count, double* HWY_RESTRICT bx, double* HWY_RESTRICT by, size_t& n)
{
    hn::StoreU(nearX, d, bx + n);
    hn::StoreU(nearY, d, by + n);
    n += count;
}

// How many vectors the filter tests together in a long run where it fetches ahead,
// storing them after the next block's test; 0 for none. AVX-512's 32 registers hold two
// blocks of six (in a loop of the filter alone at 200 000 points 94 - 95 ms against 110 -
// 112 one vector late; blocks of four and eight were slower than six); AVX2's 16 would
// not.
constexpr int32_t FilterBlock = HWY_TARGET == HWY_AVX3 || HWY_TARGET == HWY_AVX3_DL ? 6 : 0;

// The filter where it fetches ahead (150 000 points and more, some 30 vectors a run at
// 200 000): runs of at least two blocks in blocks, the rest one vector late. A function
// of its own, so that the blocks' registers do not crowd the short runs' loop (one loop
// holding both was 3 - 8 % slower at 20 000 points, where a run is three vectors).
// (V a parameter of the template, so that its arrays are never compiled for SVE, whose
// vectors cannot stand in an array.)
template <int32_t Block, class V>
HWY_NOINLINE int32_t FilterInBlocks(double x, double y, double cutOffSquare, const double* HWY_RESTRICT px,
                                    const double* HWY_RESTRICT py, const int32_t* begin, const int32_t* end,
                                    int32_t cells, double* HWY_RESTRICT bx, double* HWY_RESTRICT by)
{
    const D d;
    const int32_t lanes = static_cast<int32_t>(hn::Lanes(d));
    const V X = hn::Set(d, x), Y = hn::Set(d, y), T = hn::Set(d, cutOffSquare);
    size_t n = 0;
    V lateX = hn::Zero(d), lateY = hn::Zero(d);
    size_t late = 0;
    for (int32_t c = 0; c < cells; ++c) {
        const int32_t last = end[c];
        int32_t k = begin[c];
        if (last - k >= 2 * Block * lanes) {
            V blockX[Block], blockY[Block];
            size_t counts[Block];
            for (int32_t b = 0; b < Block; ++b)
                NearOf(d, X, Y, T, px, py, k + b * lanes, true, blockX[b], blockY[b], counts[b]);
            Append(d, lateX, lateY, late, bx, by, n);
            for (k += Block * lanes; k + Block * lanes <= last; k += Block * lanes) {
                V nextX[Block], nextY[Block];
                size_t nextCounts[Block];
                for (int32_t b = 0; b < Block; ++b)
                    NearOf(d, X, Y, T, px, py, k + b * lanes, true, nextX[b], nextY[b], nextCounts[b]);
                for (int32_t b = 0; b < Block; ++b) {
                    Append(d, blockX[b], blockY[b], counts[b], bx, by, n);
                    blockX[b] = nextX[b];
                    blockY[b] = nextY[b];
                    counts[b] = nextCounts[b];
                }
            }
            for (int32_t b = 0; b + 1 < Block; ++b)
                Append(d, blockX[b], blockY[b], counts[b], bx, by, n);
            lateX = blockX[Block - 1];
            lateY = blockY[Block - 1];
            late = counts[Block - 1];
        }
        for (; k < last; k += lanes) {
            Append(d, lateX, lateY, late, bx, by, n);
            NearOf(d, X, Y, T, px, py, k, true, lateX, lateY, late);
        }
    }
    Append(d, lateX, lateY, late, bx, by, n);
    return static_cast<int32_t>(n);
}

int32_t Filter(double x, double y, double cutOffSquare, const double* HWY_RESTRICT px, const double* HWY_RESTRICT py,
               const int32_t* begin, const int32_t* end, int32_t cells, double* HWY_RESTRICT bx,
               double* HWY_RESTRICT by, bool fetchAhead)
{
    if constexpr (FilterBlock > 0) {
        if (fetchAhead)
            return FilterInBlocks<FilterBlock, hn::Vec<D>>(x, y, cutOffSquare, px, py, begin, end, cells, bx, by);
    }
    const D d;
    const int32_t lanes = static_cast<int32_t>(hn::Lanes(d));
    const auto X = hn::Set(d, x);
    const auto Y = hn::Set(d, y);
    const auto T = hn::Set(d, cutOffSquare);
    size_t n = 0;
    // A vector's near lanes go where the count of the near lanes before it says, and
    // that count is known only some 20 cycles after the vector's loads: stores issued at
    // once wait for their address and hold up the loop. So each vector's compressed
    // offsets wait in registers and are stored after the next vector's test, when their
    // place is known (a sixth less filter time at 200 000 points on AVX3; FilterInBlocks
    // goes further where it fetches ahead). The lists come out the same: the same
    // whole-vector stores in the same order. `late` starts empty; what its first store
    // writes, the next store writes again.
    auto lateX = hn::Zero(d), lateY = hn::Zero(d);
    size_t late = 0;
    for (int32_t c = 0; c < cells; ++c) {
        // The run's end read once: the vector stores below may write any memory as far as
        // the compiler knows, so end[c] in the loop's test would be loaded at every vector.
        const int32_t last = end[c];
        for (int32_t k = begin[c]; k < last; k += lanes) {
            // Compressed in registers and appended as whole vectors.
            if constexpr (FilterStoresLate) {
                Append(d, lateX, lateY, late, bx, by, n);
                NearOf(d, X, Y, T, px, py, k, fetchAhead, lateX, lateY, late);
            } else {
                decltype(lateX) nearX, nearY;
                size_t count;
                NearOf(d, X, Y, T, px, py, k, fetchAhead, nearX, nearY, count);
                Append(d, nearX, nearY, count, bx, by, n);
            }
        }
    }
    if constexpr (FilterStoresLate)
        Append(d, lateX, lateY, late, bx, by, n);
    return static_cast<int32_t>(n);
}

// The pushes of the offsets dx, dy, lane by lane: dx * f, dy * f with
// f = min(repel / (d * d * d), 1), d = max(sqrt(dx * dx + dy * dy), 1); in two halves, up
// to the root and from the division on, which share one unit of the processor.
//
// The clamps: on x86's vector targets Highway's Max(a, b) and Min(a, b) are maxpd and
// minpd, a > b ? a : b and a < b ? a : b lane by lane, NaN included, so with 1.0 first
// each is exactly the compare and select it replaces, in one instruction instead of two
// (the pushes are bound by how many instructions the vector unit takes in, beside the
// root and division unit). Elsewhere Max and Min may treat NaN otherwise, so the compare
// and select stay.
constexpr bool ClampsAsMaxMin = X86Vectors;

template <class V>
HWY_INLINE V AtLeastOne(D d, V v)
{
    const auto one = hn::Set(d, 1.0);
    if constexpr (ClampsAsMaxMin)
        return hn::Max(one, v);
    return hn::IfThenElse(hn::Lt(v, one), one, v);
}

template <class V>
HWY_INLINE V AtMostOne(D d, V v)
{
    const auto one = hn::Set(d, 1.0);
    if constexpr (ClampsAsMaxMin)
        return hn::Min(one, v);
    return hn::IfThenElse(hn::Gt(v, one), one, v);
}

template <class V>
HWY_INLINE V DistanceCubed(D d, V dx, V dy)
{
    const auto dist = AtLeastOne(d, hn::Sqrt(hn::Add(hn::Mul(dx, dx), hn::Mul(dy, dy))));
    return hn::Mul(hn::Mul(dist, dist), dist);
}

template <class V>
HWY_INLINE V PushFactor(D d, V R, V cube)
{
    return AtMostOne(d, hn::Div(R, cube));
}

template <class V>
HWY_INLINE void PushOf(D d, V dx, V dy, V R, V& fx, V& fy)
{
    const auto f = PushFactor(d, R, DistanceCubed(d, dx, dy));
    fx = hn::Mul(dx, f);
    fy = hn::Mul(dy, f);
}

// A velocity (vx, vy) or a push as one pair of lanes: adding two pairs is the two
// additions of their lanes, each correctly rounded as the plain code's, in one
// instruction where the processor has one (two scalar additions elsewhere).
using Pair = double __attribute__((vector_size(2 * sizeof(double))));

HWY_INLINE Pair LoadPair(const double* p)
{
    Pair v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The first half of the pushes of the G members' offsets k .. k + lanes - 1: the offsets
// and their distances cubed, for the members whose lists reach k. Held in registers; on
// SVE, whose vectors have no size the compiler knows (no struct or array can hold them),
// the cubes wait in memory and the offsets are loaded again.
template <int32_t G>
struct Halfway {
    using V = hn::Vec<D>;
#if HWY_HAVE_SCALABLE
    HWY_ALIGN double Cubes[G][KernelLanes];
    const double* X[G];
    const double* Y[G];
    HWY_INLINE void Put(D d, int32_t m, const double* x, const double* y, V, V, V cube)
    {
        hn::Store(cube, d, Cubes[m]);
        X[m] = x;
        Y[m] = y;
    }
    HWY_INLINE V DX(D d, int32_t m) const
    {
        return hn::LoadU(d, X[m]);
    }
    HWY_INLINE V DY(D d, int32_t m) const
    {
        return hn::LoadU(d, Y[m]);
    }
    HWY_INLINE V Cube(D d, int32_t m) const
    {
        return hn::Load(d, Cubes[m]);
    }
#else
    // Written out, so that it is compiled for the target as the code around it is (the
    // implicit one is not, and NEON's vectors then fail to build).
    HWY_INLINE Halfway()
    {}
    V Xs[G], Ys[G], Cubes[G];
    HWY_INLINE void Put(D, int32_t m, const double*, const double*, V dx, V dy, V cube)
    {
        Xs[m] = dx;
        Ys[m] = dy;
        Cubes[m] = cube;
    }
    HWY_INLINE V DX(D, int32_t m) const
    {
        return Xs[m];
    }
    HWY_INLINE V DY(D, int32_t m) const
    {
        return Ys[m];
    }
    HWY_INLINE V Cube(D, int32_t m) const
    {
        return Cubes[m];
    }
#endif
};

template <int32_t G>
HWY_INLINE void FormRoots(D d, const double* const* HWY_RESTRICT bx, const double* const* HWY_RESTRICT by,
                          const int32_t* HWY_RESTRICT n, int32_t k, Halfway<G>& h)
{
    for (int32_t m = 0; m < G; ++m) {
        if (k < n[m]) {
            const auto dx = hn::LoadU(d, bx[m] + k);
            const auto dy = hn::LoadU(d, by[m] + k);
            h.Put(d, m, bx[m] + k, by[m] + k, dx, dy, DistanceCubed(d, dx, dy));
        }
    }
}

// The second half: the pushes as pairs, member m's in out[m]; -0.0 past a member's count,
// which leaves every sum as it is (x + -0.0 == x for every x, a zero of either sign and
// NaN included), so that all chains run in one loop. A vector wholly inside the list
// needs no lanes masked.
template <int32_t G, class V>
HWY_INLINE void FormPushes(D d, const Halfway<G>& h, const int32_t* HWY_RESTRICT n, int32_t k, V R,
                           double (*HWY_RESTRICT out)[2 * KernelLanes])
{
    const int32_t lanes = static_cast<int32_t>(hn::Lanes(d));
    const auto none = hn::Set(d, -0.0);
    for (int32_t m = 0; m < G; ++m) {
        if (k + lanes <= n[m]) {
            const auto f = PushFactor(d, R, h.Cube(d, m));
            hn::StoreInterleaved2(hn::Mul(h.DX(d, m), f), hn::Mul(h.DY(d, m), f), d, out[m]);
        } else if (k < n[m]) {
            const auto f = PushFactor(d, R, h.Cube(d, m));
            const auto valid = hn::FirstN(d, static_cast<size_t>(n[m] - k));
            hn::StoreInterleaved2(hn::IfThenElse(valid, hn::Mul(h.DX(d, m), f), none),
                                  hn::IfThenElse(valid, hn::Mul(h.DY(d, m), f), none), d, out[m]);
        } else {
            hn::StoreInterleaved2(none, none, d, out[m]);
        }
    }
}

// Sums for G members side by side: each member's pushes are added one by one in k's
// order. The work runs as a pipeline of three stages, each on another vector of offsets:
// the roots of the vector after next (their cubes held in `Halfway`), the divisions of
// the next (into the other of two sets of pushes) and the additions of this one. The
// roots and divisions share one unit, which the stages keep busy, while the chains of
// additions, each waiting for the one before, go on; the pushes never leave the
// first-level cache. After each vector's additions the loop gives `side` (see
// SumsWhileFiltering) SideSteps turns.
struct NoSideJob {
    HWY_INLINE void Step(D) {}
};

// The filter's vectors a turn in SumsWhileFiltering: a particle's candidates are about
// twice its near ones, so that three a vector of pushes end its filter within the sums
// (measured at 20 000 points with one, two, three, four and six: three the fastest or
// level with the fastest on AVX2, SSE4 and AVX3).
constexpr int32_t SideSteps = 3;

template <int32_t G, class Side>
HWY_INLINE void SumsOf(const double* const* HWY_RESTRICT bx, const double* const* HWY_RESTRICT by,
                       const int32_t* HWY_RESTRICT n, double repel, double* HWY_RESTRICT vxy, Side& side)
{
    const D d;
    const int32_t lanes = static_cast<int32_t>(hn::Lanes(d));
    const auto R = hn::Set(d, repel);
    HWY_ALIGN double pushes[2][G][2 * KernelLanes];
    Halfway<G> h;
    Pair v[G];
    int32_t longest = 0;
    for (int32_t m = 0; m < G; ++m) {
        v[m] = LoadPair(vxy + 2 * m);
        longest = std::max(longest, n[m]);
    }
    if (longest > 0) {
        FormRoots<G>(d, bx, by, n, 0, h);
        FormPushes<G>(d, h, n, 0, R, pushes[0]);
        FormRoots<G>(d, bx, by, n, lanes, h);
    }
    int32_t b = 0;
    for (int32_t k = 0; k < longest; k += lanes) {
        if (k + lanes < longest) {
            FormPushes<G>(d, h, n, k + lanes, R, pushes[b ^ 1]);
            FormRoots<G>(d, bx, by, n, k + 2 * lanes, h);
        }
        // The last vector only as far as the longest list reaches: padding added to every
        // chain costs as much as a push.
        if (longest - k >= lanes) {
            for (int32_t j = 0; j < lanes; ++j) {
                for (int32_t m = 0; m < G; ++m)
                    v[m] = v[m] + LoadPair(pushes[b][m] + 2 * j);
            }
        } else {
            for (int32_t j = 0; j < longest - k; ++j) {
                for (int32_t m = 0; m < G; ++m)
                    v[m] = v[m] + LoadPair(pushes[b][m] + 2 * j);
            }
        }
        for (int32_t t = 0; t < SideSteps; ++t)
            side.Step(d);
        b ^= 1;
    }
    for (int32_t m = 0; m < G; ++m)
        std::memcpy(vxy + 2 * m, &v[m], sizeof v[m]);
}

void Sums(const double* const* HWY_RESTRICT bx, const double* const* HWY_RESTRICT by, const int32_t* HWY_RESTRICT n,
          int32_t members, double repel, double* HWY_RESTRICT vxy)
{
    NoSideJob none;
    if (members == 1)
        SumsOf<1>(bx, by, n, repel, vxy, none);
    else
        SumsOf<SumsMembers>(bx, by, n, repel, vxy, none);
}

// Whether the step filters the next particle inside the sums of the one before
// (SumsWhileFiltering): at counts without groups the root and division unit stood idle
// while the filter ran, and the filter's loads, compares and stores take other units.
// Measured at 20 000 points on one thread: SSE4 5 - 8 % faster, AVX2 1 - 4 % (medians of
// eight runs; builds that differ only in where the code lies moved it within that), AVX3
// level; the scalar target 13 % slower.
constexpr bool SumsOverlapFilter = X86Vectors;

// Filter's loop without fetching ahead, a vector a turn (Step), for running inside
// another loop: the same tests and the same stores in the same order, a vector late.
// (V a parameter of the template, as in FilterInBlocks, and only the targets that use
// it compile it.)
template <class V>
struct FilterInTurns {
    const double* HWY_RESTRICT Px;
    const double* HWY_RESTRICT Py;
    const int32_t* Begin;
    const int32_t* End;
    int32_t Cells;
    double* HWY_RESTRICT Bx;
    double* HWY_RESTRICT By;
    V X, Y, T;
    int32_t C = 0, K = 0, Last = 0;  // the run C's next slot and its end
    V LateX, LateY;
    size_t Late = 0, N = 0;

    HWY_INLINE FilterInTurns(D d, double x, double y, double cutOffSquare, const double* HWY_RESTRICT px,
                             const double* HWY_RESTRICT py, const int32_t* begin, const int32_t* end, int32_t cells,
                             double* HWY_RESTRICT bx, double* HWY_RESTRICT by)
        : Px(px),
          Py(py),
          Begin(begin),
          End(end),
          Cells(cells),
          Bx(bx),
          By(by),
          X(hn::Set(d, x)),
          Y(hn::Set(d, y)),
          T(hn::Set(d, cutOffSquare)),
          LateX(hn::Zero(d)),
          LateY(hn::Zero(d))
    {
        if (cells > 0) {
            K = begin[0];
            Last = end[0];
        }
    }

    HWY_INLINE void Step(D d)
    {
        if (C >= Cells)
            return;
        Append(d, LateX, LateY, Late, Bx, By, N);
        NearOf(d, X, Y, T, Px, Py, K, false, LateX, LateY, Late);
        // Every run holds a vector at least.
        K += static_cast<int32_t>(hn::Lanes(d));
        if (K >= Last && ++C < Cells) {
            K = Begin[C];
            Last = End[C];
        }
    }

    HWY_INLINE int32_t Finish(D d)
    {
        while (C < Cells)
            Step(d);
        Append(d, LateX, LateY, Late, Bx, By, N);
        return static_cast<int32_t>(N);
    }
};

template <class V>
int32_t SumsWhileFiltering(const double* HWY_RESTRICT bx, const double* HWY_RESTRICT by, int32_t n, double repel,
                           double* HWY_RESTRICT vxy, double x, double y, double cutOffSquare,
                           const double* HWY_RESTRICT px, const double* HWY_RESTRICT py, const int32_t* begin,
                           const int32_t* end, int32_t cells, double* HWY_RESTRICT fx, double* HWY_RESTRICT fy)
{
    const D d;
    FilterInTurns<V> filter(d, x, y, cutOffSquare, px, py, begin, end, cells, fx, fy);
    const double* lists[2] = {bx, by};
    SumsOf<1>(lists, lists + 1, &n, repel, vxy, filter);
    return filter.Finish(d);
}

// Lanes past n compute on stale values and are never read.
void Pushes(const double* HWY_RESTRICT bx, const double* HWY_RESTRICT by, int32_t n, double repel,
            double* HWY_RESTRICT pxy)
{
    const D d;
    const int32_t lanes = static_cast<int32_t>(hn::Lanes(d));
    const auto R = hn::Set(d, repel);
    for (int32_t k = 0; k < n; k += lanes) {
        const auto dx = hn::LoadU(d, bx + k);
        const auto dy = hn::LoadU(d, by + k);
        auto fx = dx, fy = dy;
        PushOf(d, dx, dy, R, fx, fy);
        hn::StoreInterleaved2(fx, fy, d, pxy + 2 * k);
    }
}

TStepKernels Kernels()
{
    TStepKernels k{HWY_TARGET, hwy::TargetName(HWY_TARGET), &Filter, &Pushes, &Sums, nullptr};
    if constexpr (SumsOverlapFilter)
        k.SumsWhileFiltering = &SumsWhileFiltering<hn::Vec<D>>;
    return k;
}

}  // namespace HWY_NAMESPACE
}  // namespace molekuele
HWY_AFTER_NAMESPACE();

#if HWY_ONCE

#include <algorithm>

namespace molekuele {
namespace {

using KernelsFn = TStepKernels (*)();

// Every target this file may have been compiled for; HWY_CHOOSE_* is null for the ones
// it was not.
const KernelsFn Compiled[] = {
    HWY_CHOOSE_AVX3_DL(Kernels), HWY_CHOOSE_AVX3(Kernels),     HWY_CHOOSE_AVX2(Kernels),     HWY_CHOOSE_SSE4(Kernels),
    HWY_CHOOSE_SSSE3(Kernels),   HWY_CHOOSE_SVE2_128(Kernels), HWY_CHOOSE_SVE_256(Kernels),  HWY_CHOOSE_SVE2(Kernels),
    HWY_CHOOSE_SVE(Kernels),     HWY_CHOOSE_NEON(Kernels),     HWY_CHOOSE_FALLBACK(Kernels),
};

}  // namespace
}  // namespace molekuele

std::vector<TStepKernels> CompiledStepKernels()
{
    std::vector<TStepKernels> list;
    for (const molekuele::KernelsFn fn : molekuele::Compiled)
        if (fn)
            list.push_back(fn());
    return list;
}

int64_t HighwayCompiledTargets()
{
    return HWY_TARGETS;
}

std::vector<TStepKernels> RunnableStepKernels()
{
    // Found again at every call, which is cheap (Highway keeps what the processor
    // supports), rather than kept in a variable of the program: nothing here is state.
    std::vector<TStepKernels> list;
    const int64_t supported = hwy::SupportedTargets();
    for (const TStepKernels& k : CompiledStepKernels()) {
        // The fallback (scalar code) runs everywhere.
        const bool fallback = k.Target == HWY_SCALAR || k.Target == HWY_EMU128;
        if ((fallback || (supported & k.Target)) &&
            std::none_of(list.begin(), list.end(), [&](const TStepKernels& o) { return o.Target == k.Target; }))
            list.push_back(k);
    }
    // Lower bits are the better targets.
    std::stable_sort(list.begin(), list.end(),
                     [](const TStepKernels& a, const TStepKernels& b) { return a.Target < b.Target; });
    return list;
}

#endif  // HWY_ONCE
