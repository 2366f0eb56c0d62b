// The fast step can name every kernel target the build compiles: a newer Highway that
// compiles a target the kernel table leaves out would otherwise never run it, nor list it
// in the runner's --simd list.

#include "sim/StepKernels.h"
#include "sim/FastStep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(StepKernels, EveryCompiledTargetHasItsKernels)
{
    int64_t covered = 0;
    for (const TStepKernels& k : CompiledStepKernels())
        covered |= k.Target;
    const int64_t compiled = HighwayCompiledTargets();
    for (int bit = 0; bit < 63; ++bit) {
        const int64_t target = int64_t{1} << bit;
        if (compiled & target) {
            EXPECT_TRUE(covered & target) << "Highway target bit " << bit << " is compiled but has no kernels";
        }
    }
    EXPECT_EQ(covered & ~compiled, 0) << "kernels for a target Highway did not compile";
}

// What --simd list prints: every runnable set, by a name StepTargetNamed finds again.
TEST(StepKernels, EveryRunnableSetIsAListedTarget)
{
    for (const TStepKernels& k : RunnableStepKernels()) {
        EXPECT_EQ(StepTargetNamed(k.Name).Target, k.Target) << k.Name;
        EXPECT_NE(std::string(k.Name), "") << k.Target;
    }
}

// Every target's filter keeps the very offsets, in slot order, that the rule's own test
// keeps: runs of one vector and of several, long runs that the filter takes in blocks
// when it fetches ahead (with vectors after the last block and without), none near and
// all near, lists that end on a near vector or a far one, a NaN (which "not q >= T" lets
// through) and infinitely far padding.
TEST(StepKernels, TheFilterKeepsTheNearOffsetsInSlotOrder)
{
    constexpr int32_t Slots = 44 * KernelLanes;
    alignas(64) double px[Slots], py[Slots];
    std::mt19937 random(7);
    std::uniform_real_distribution<double> position(0.0, 100.0);
    for (int32_t k = 0; k < Slots; ++k) {
        px[k] = position(random);
        py[k] = position(random);
    }
    px[3] = NAN;
    py[KernelLanes + 2] = INFINITY;
    for (int32_t k = 4 * KernelLanes; k < 5 * KernelLanes; ++k)  // a run of one vector all near
        px[k] = py[k] = 50.0;
    for (int32_t k = 5 * KernelLanes; k < 7 * KernelLanes; ++k)  // and one all far
        px[k] = py[k] = INFINITY;
    struct Case {
        const char* what;
        std::vector<int32_t> begin, end;
    } const cases[] = {
        {"no cells", {}, {}},
        {"one run of one vector", {0}, {KernelLanes}},
        {"one long run", {0}, {4 * KernelLanes}},
        {"all near", {4 * KernelLanes}, {5 * KernelLanes}},
        {"none near", {5 * KernelLanes}, {7 * KernelLanes}},
        {"a list that ends on a far run", {4 * KernelLanes, 5 * KernelLanes}, {5 * KernelLanes, 7 * KernelLanes}},
        {"long runs of 15, 13 and 12 vectors",
         {0, 15 * KernelLanes, 32 * KernelLanes},
         {15 * KernelLanes, 28 * KernelLanes, 44 * KernelLanes}},
        {"nine runs in visit order", {8, 0, 40, 64, 16, 88, 32, 104, 120}, {16, 8, 56, 88, 24, 104, 40, 120, 128}},
    };
    const double x = 50.0, y = 50.0, T = 30.0 * 30.0;
    for (const TStepKernels& kernels : RunnableStepKernels()) {
        for (const Case& c : cases) {
            std::vector<double> wantX, wantY;
            for (size_t r = 0; r < c.begin.size(); ++r)
                for (int32_t k = c.begin[r]; k < c.end[r]; ++k) {
                    const double dx = x - px[k], dy = y - py[k];
                    if (!(dx * dx + dy * dy >= T)) {
                        wantX.push_back(dx);
                        wantY.push_back(dy);
                    }
                }
            for (const bool fetchAhead : {false, true}) {
                std::vector<double> bx(Slots + KernelLanes, -1.0), by(Slots + KernelLanes, -1.0);
                const int32_t n =
                    kernels.Filter(x, y, T, px, py, c.begin.data(), c.end.data(), static_cast<int32_t>(c.begin.size()),
                                   bx.data(), by.data(), fetchAhead);
                ASSERT_EQ(n, static_cast<int32_t>(wantX.size())) << kernels.Name << ", " << c.what;
                bx.resize(n);
                by.resize(n);
                // Bit for bit: a NaN offset equals itself here.
                EXPECT_EQ(std::memcmp(bx.data(), wantX.data(), n * sizeof(double)), 0)
                    << kernels.Name << ", " << c.what;
                EXPECT_EQ(std::memcmp(by.data(), wantY.data(), n * sizeof(double)), 0)
                    << kernels.Name << ", " << c.what;
            }
        }
    }
}

}  // namespace
