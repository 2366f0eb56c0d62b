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
#include <tuple>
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
constexpr int32_t Slots = 44 * KernelLanes;

// Cell copies for the filter, and runs of them to search.
struct FilterFixture {
    alignas(64) double px[Slots], py[Slots];
    struct Case {
        const char* what;
        std::vector<int32_t> begin, end;
        int32_t Cells() const { return static_cast<int32_t>(begin.size()); }
    };
    static const std::vector<Case> Cases;
    static constexpr double x = 50.0, y = 50.0, T = 30.0 * 30.0;

    FilterFixture()
    {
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
    }
};

const std::vector<FilterFixture::Case> FilterFixture::Cases = {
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

TEST(StepKernels, TheFilterKeepsTheNearOffsetsInSlotOrder)
{
    static FilterFixture f;
    const auto& [px, py] = std::tie(f.px, f.py);
    const double x = f.x, y = f.y, T = f.T;
    for (const TStepKernels& kernels : RunnableStepKernels()) {
        for (const FilterFixture::Case& c : FilterFixture::Cases) {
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
                const int32_t n = kernels.Filter(x, y, T, px, py, c.begin.data(), c.end.data(), c.Cells(), bx.data(),
                                                 by.data(), fetchAhead);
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

// Where a target filters inside the sums, both come out as the two kernels give them one
// after the other: the velocity bit for bit, and the list, for every run case above
// against lists of sums as long as none, one push, a vector less one, a vector and many.
TEST(StepKernels, TheFilterInsideTheSumsChangesNeither)
{
    static FilterFixture f;
    std::mt19937 random(11);
    std::uniform_real_distribution<double> offset(-30.0, 30.0);
    std::vector<double> dx(300 + KernelLanes), dy(300 + KernelLanes);
    for (size_t k = 0; k < dx.size(); ++k) {
        dx[k] = offset(random);
        dy[k] = k % 7 == 0 ? dx[k] / 64 : offset(random);  // now and then closer than 1
    }
    const double repel = 10.0;
    int ran = 0;
    for (const TStepKernels& kernels : RunnableStepKernels()) {
        if (!kernels.SumsWhileFiltering)
            continue;
        ++ran;
        const int32_t lanes[] = {0, 1, KernelLanes - 1, KernelLanes, 3 * KernelLanes + 1, 300};
        for (const FilterFixture::Case& c : FilterFixture::Cases) {
            for (const int32_t n : lanes) {
                std::vector<double> wantX(Slots + KernelLanes), wantY(Slots + KernelLanes);
                const int32_t want = kernels.Filter(f.x, f.y, f.T, f.px, f.py, c.begin.data(), c.end.data(), c.Cells(),
                                                    wantX.data(), wantY.data(), false);
                double wantV[2] = {0.25, -0.5};
                const double* bx = dx.data();
                const double* by = dy.data();
                kernels.Sums(&bx, &by, &n, 1, repel, wantV);

                std::vector<double> gotX(Slots + KernelLanes), gotY(Slots + KernelLanes);
                double gotV[2] = {0.25, -0.5};
                const int32_t got =
                    kernels.SumsWhileFiltering(dx.data(), dy.data(), n, repel, gotV, f.x, f.y, f.T, f.px, f.py,
                                               c.begin.data(), c.end.data(), c.Cells(), gotX.data(), gotY.data());
                const std::string what =
                    std::string(kernels.Name) + ", " + c.what + ", " + std::to_string(n) + " pushes";
                EXPECT_EQ(std::memcmp(gotV, wantV, sizeof gotV), 0) << what;
                ASSERT_EQ(got, want) << what;
                EXPECT_EQ(std::memcmp(gotX.data(), wantX.data(), got * sizeof(double)), 0) << what;
                EXPECT_EQ(std::memcmp(gotY.data(), wantY.data(), got * sizeof(double)), 0) << what;
            }
        }
    }
#if defined(__x86_64__)
    EXPECT_GT(ran, 0) << "no x86 vector target ran";
#endif
}

}  // namespace
