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
#include <array>
#include <cmath>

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

}  // namespace molekuele
#endif  // MOLEKUELE_STEP_KERNELS_ONCE

HWY_BEFORE_NAMESPACE();
namespace molekuele {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

// At most KernelLanes doubles: wider vectors (SVE) would read past a cell's padding.
using D = hn::CappedTag<double, KernelLanes>;

// The lanes of v where `near` is set, moved to the front in order; the lanes behind them
// hold anything. SVE has an instruction for it, and the scalar target one lane.
template <class V, class M>
HWY_INLINE V CompressNear(D d, V v, M near)
{
#if HWY_TARGET == HWY_SCALAR || HWY_TARGET == HWY_EMU128 || \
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

// The same lanes of v as CompressNear, from the mask's bits (lane j is bit j).
HWY_INLINE hn::Vec<D> CompressBits(D d, hn::Vec<D> v, uint32_t bits)
{
#if HWY_TARGET == HWY_SCALAR || HWY_TARGET == HWY_EMU128 || \
    (HWY_TARGET & (HWY_SVE | HWY_SVE2 | HWY_SVE_256 | HWY_SVE2_128))
    const uint8_t packed[8] = {static_cast<uint8_t>(bits)};
    return hn::Compress(v, hn::LoadMaskBits(d, packed));
#else
    const hn::RebindToUnsigned<D> du;
    const auto shifts = hn::ShiftLeft<2>(hn::Iota(du, 0));  // 4 bits a lane
    const auto index = hn::And(hn::Shr(hn::Set(du, Compressing[bits]), shifts), hn::Set(du, 7));
    return hn::TableLookupLanes(v, hn::IndicesFromVec(d, index));
#endif
}

// Every candidate tested in doubles.
size_t FilterDoubles(double x, double y, double cutOffSquare, const double* HWY_RESTRICT px,
                     const double* HWY_RESTRICT py, const int32_t* begin, const int32_t* end, int32_t cells,
                     double* HWY_RESTRICT bx, double* HWY_RESTRICT by)
{
    const D d;
    const int32_t lanes = static_cast<int32_t>(hn::Lanes(d));
    const auto X = hn::Set(d, x);
    const auto Y = hn::Set(d, y);
    const auto T = hn::Set(d, cutOffSquare);
    size_t n = 0;
    for (int32_t c = 0; c < cells; ++c) {
        for (int32_t k = begin[c]; k < end[c]; k += lanes) {
            const auto dx = hn::Sub(X, hn::Load(d, px + k));
            const auto dy = hn::Sub(Y, hn::Load(d, py + k));
            const auto q = hn::Add(hn::Mul(dx, dx), hn::Mul(dy, dy));
            // "Not q >= T" lets a NaN through, as the plain "stop if d >= CutOff" does.
            const auto near = hn::Not(hn::Ge(q, T));
            // Compressed in registers and stored as whole vectors: the buffers have room
            // past any length, and a compressing store to memory is slow on some
            // processors.
            hn::StoreU(CompressNear(d, dx, near), d, bx + n);
            hn::StoreU(CompressNear(d, dy, near), d, by + n);
            n += hn::CountTrue(d, near);
        }
    }
    return n;
}

// At most KernelLanes floats, so that a float vector never reaches past a cell's run.
using DF = hn::CappedTag<float, KernelLanes>;

int32_t Filter(double x, double y, double cutOffSquare, TFloatCut cut, const double* HWY_RESTRICT px,
               const double* HWY_RESTRICT py, const float* HWY_RESTRICT fx, const float* HWY_RESTRICT fy,
               const int32_t* begin, const int32_t* end, int32_t cells, double* HWY_RESTRICT bx,
               double* HWY_RESTRICT by)
{
    if (!fx || !(std::fabs(x) <= FloatReach && std::fabs(y) <= FloatReach))
        return static_cast<int32_t>(FilterDoubles(x, y, cutOffSquare, px, py, begin, end, cells, bx, by));
    const D d;
    const DF df;
    // A float vector covers one or more whole double vectors (of the same width, twice
    // the lanes, up to KernelLanes).
    const int32_t lanes = static_cast<int32_t>(hn::Lanes(d));
    const int32_t floatLanes = static_cast<int32_t>(hn::Lanes(df));
    const uint32_t laneBits = (1u << lanes) - 1;
    const auto X = hn::Set(d, x);
    const auto Y = hn::Set(d, y);
    const auto T = hn::Set(d, cutOffSquare);
    const auto FX = hn::Set(df, static_cast<float>(x));
    const auto FY = hn::Set(df, static_cast<float>(y));
    const auto Near = hn::Set(df, cut.SurelyNear);
    const auto Far = hn::Set(df, cut.SurelyFar);
    size_t n = 0;
    for (int32_t c = 0; c < cells; ++c) {
        for (int32_t k = begin[c]; k < end[c]; k += floatLanes) {
            const auto fdx = hn::Sub(FX, hn::Load(df, fx + k));
            const auto fdy = hn::Sub(FY, hn::Load(df, fy + k));
            const auto fq = hn::Add(hn::Mul(fdx, fdx), hn::Mul(fdy, fdy));
            const auto far = hn::Gt(fq, Far);
            if (hn::AllTrue(df, far))
                continue;
            // NaN (a coordinate beyond FloatReach) is neither surely near nor surely far.
            uint8_t nearBits[8] = {}, farBits[8] = {};
            hn::StoreMaskBits(df, hn::Lt(fq, Near), nearBits);
            hn::StoreMaskBits(df, far, farBits);
            for (int32_t j = 0; j < floatLanes; j += lanes) {
                uint32_t near = (nearBits[0] >> j) & laneBits;
                const uint32_t unsure = ~(near | (farBits[0] >> j)) & laneBits;
                if ((near | unsure) == 0)
                    continue;
                const auto dx = hn::Sub(X, hn::Load(d, px + k + j));
                const auto dy = hn::Sub(Y, hn::Load(d, py + k + j));
                if (unsure) {
                    // The exact test, as FilterDoubles makes it.
                    const auto q = hn::Add(hn::Mul(dx, dx), hn::Mul(dy, dy));
                    uint8_t exact[8] = {};
                    hn::StoreMaskBits(d, hn::Not(hn::Ge(q, T)), exact);
                    near = exact[0];
                }
                hn::StoreU(CompressBits(d, dx, near), d, bx + n);
                hn::StoreU(CompressBits(d, dy, near), d, by + n);
                n += static_cast<size_t>(__builtin_popcount(near));
            }
        }
    }
    return static_cast<int32_t>(n);
}

// Lanes past n compute on stale values and are never read.
void Pushes(const double* HWY_RESTRICT bx, const double* HWY_RESTRICT by, int32_t n, double repel,
            double* HWY_RESTRICT pxy)
{
    const D d;
    const int32_t lanes = static_cast<int32_t>(hn::Lanes(d));
    const auto one = hn::Set(d, 1.0);
    const auto R = hn::Set(d, repel);
    for (int32_t k = 0; k < n; k += lanes) {
        const auto dx = hn::LoadU(d, bx + k);
        const auto dy = hn::LoadU(d, by + k);
        auto dist = hn::Sqrt(hn::Add(hn::Mul(dx, dx), hn::Mul(dy, dy)));
        dist = hn::IfThenElse(hn::Lt(dist, one), one, dist);
        auto f = hn::Div(R, hn::Mul(hn::Mul(dist, dist), dist));
        f = hn::IfThenElse(hn::Gt(f, one), one, f);
        hn::StoreInterleaved2(hn::Mul(dx, f), hn::Mul(dy, f), d, pxy + 2 * k);
    }
}

TStepKernels Kernels()
{
    return TStepKernels{HWY_TARGET, hwy::TargetName(HWY_TARGET), &Filter, &Pushes};
}

}  // namespace HWY_NAMESPACE
}  // namespace molekuele
HWY_AFTER_NAMESPACE();

#if HWY_ONCE

#include <algorithm>
#include <limits>

namespace molekuele {
namespace {

using KernelsFn = TStepKernels (*)();

// Every target this file may have been compiled for; HWY_CHOOSE_* is null for the ones
// it was not.
const KernelsFn Compiled[] = {
    HWY_CHOOSE_AVX3_DL(Kernels), HWY_CHOOSE_AVX3(Kernels), HWY_CHOOSE_AVX2(Kernels),
    HWY_CHOOSE_SSE4(Kernels),    HWY_CHOOSE_SSSE3(Kernels), HWY_CHOOSE_SVE2_128(Kernels),
    HWY_CHOOSE_SVE_256(Kernels), HWY_CHOOSE_SVE2(Kernels), HWY_CHOOSE_SVE(Kernels),
    HWY_CHOOSE_NEON(Kernels),    HWY_CHOOSE_FALLBACK(Kernels),
};

}  // namespace
}  // namespace molekuele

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

// The float pass's bounds. Let a, b be coordinates of magnitude at most R = FloatReach =
// 2^14, delta = a - b exactly, and D the exact distance of the two positions.
//  - Rounding a coordinate to float moves it by at most half the float spacing at 2^13..2^14,
//    2^-11 (less below); so a' - b' is within 2^-10 of delta.
//  - The float difference s = fl(a' - b') adds a relative error of at most u = 2^-24. As a
//    vector of the two axes, (sx, sy) lies within sqrt(2) * 2^-10 * (1 + u) + u * D of the
//    exact offset, and so S = |(sx, sy)| within 0.00139 + u * D of D.
//  - The two squares and their sum each round once more by at most u (an underflowing
//    square is lost by less than 2^-149, far below what follows): qf lies within
//    [S^2 (1 - u)^2, S^2 (1 + u)^2], so sqrt(qf) within u * S of S.
//  - Together, |sqrt(qf) - D| <= 0.00139 + 2.1 u * D.
//  - The double test forms q from the offsets rounded to double, their squares and their
//    sum (three roundings by 2^-53 each) and is near exactly when the correctly rounded
//    sqrt(q) < cutOff (the threshold's definition): sqrt(q) lies within 2^-51 * D of D.
// So sqrt(qf) and the double test's distance differ by less than E = 0.0014 + 3 u * D. With
// the margin m = 2^-9 + 2^-20 * cutOff (2^-9 = 0.00195 > 0.0014, 2^-20 = 16 u > 3 u):
//  - qf < (cutOff - m)^2 gives D < cutOff - m + E < cutOff (1 - 2^-21): surely near;
//  - qf > (cutOff + m)^2 gives D > cutOff + m - E > cutOff (1 + 2^-21): surely far.
// The squares of the bounds are formed in doubles, pulled in by 2^-30 against their own
// rounding and rounded to float towards the inside. A candidate whose coordinate lies
// beyond R is NaN in the float copy, which neither bound lets through; a searcher beyond R
// takes the double test alone.
TFloatCut FloatCutFor(double cutOff)
{
    constexpr double pull = 0x1p-30;
    const double margin = 0x1p-9 + 0x1p-20 * cutOff;
    TFloatCut cut;
    const double inner = cutOff - margin;
    if (inner > 0.0) {
        const double square = inner * inner * (1.0 - pull);
        float f = static_cast<float>(std::min(square, static_cast<double>(std::numeric_limits<float>::max())));
        if (static_cast<double>(f) > square)
            f = std::nextafter(f, 0.0f);
        cut.SurelyNear = f;
    }
    const double outer = cutOff + margin;
    if (outer >= 0.0) {  // false for NaN: nothing is surely far
        const double square = outer * outer * (1.0 + pull);
        float f = square > static_cast<double>(std::numeric_limits<float>::max())
                      ? std::numeric_limits<float>::infinity()
                      : static_cast<float>(square);
        if (static_cast<double>(f) < square)
            f = std::nextafter(f, std::numeric_limits<float>::infinity());
        cut.SurelyFar = f;
    }
    return cut;
}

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
