// The distance tests' float first pass: its bounds hold up to FloatReach, and every
// kernel target finds exactly the near set of the double test, at the cut-off's edge,
// at the largest coordinates, and beyond the float copies' reach.

#include "sim/StepKernels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// The pair rule's own test: near unless the rounded distance reaches the cut-off.
bool NearInDoubles(double x, double y, double px, double py, double cutOff)
{
    const double dx = x - px, dy = y - py;
    return !(std::sqrt(dx * dx + dy * dy) >= cutOff);
}

// The float pass's squared distance, operation by operation as the kernels form it.
float FloatSquare(double x, double y, double px, double py)
{
    const float dx = static_cast<float>(x) - FloatCopy(px);
    const float dy = static_cast<float>(y) - FloatCopy(py);
    return dx * dx + dy * dy;
}

// Pairs sampled across the reach, their distances within a few margins of the cut-off:
// the float squared distance never claims a pair near or far that the double test
// places on the other side.
TEST(FloatCut, BoundsHoldAcrossTheReach)
{
    std::mt19937_64 random(22);
    for (const double cutOff : {1.0, 320 / 30.0, 1024 / 30.0, 4096 / 30.0, 16384 / 30.0}) {
        const TFloatCut cut = FloatCutFor(cutOff);
        ASSERT_LT(cut.SurelyNear, cutOff * cutOff);
        ASSERT_GT(cut.SurelyFar, cutOff * cutOff);
        // Near the largest coordinates, where floats are coarsest, and anywhere.
        std::uniform_real_distribution<double> edge(FloatReach - 2 * cutOff, FloatReach);
        std::uniform_real_distribution<double> anywhere(-FloatReach, FloatReach);
        std::uniform_real_distribution<double> angle(0.0, 2 * M_PI);
        std::uniform_real_distribution<double> offset(-0.006, 0.006);
        int decided = 0;
        for (int n = 0; n < 400000; ++n) {
            const double x = n % 2 ? edge(random) : anywhere(random);
            const double y = n % 3 ? edge(random) : anywhere(random);
            const double a = angle(random), r = cutOff + offset(random);
            const double px = x - std::fabs(r * std::cos(a)) * (x > 0 ? 1 : -1);
            const double py = y - std::fabs(r * std::sin(a)) * (y > 0 ? 1 : -1);
            ASSERT_LE(std::fabs(px), FloatReach);
            ASSERT_LE(std::fabs(py), FloatReach);
            const float q = FloatSquare(x, y, px, py);
            const bool near = NearInDoubles(x, y, px, py, cutOff);
            if (q < cut.SurelyNear) {
                ASSERT_TRUE(near) << cutOff << " (" << x << ", " << y << ") (" << px << ", " << py << ")";
                ++decided;
            }
            if (q > cut.SurelyFar) {
                ASSERT_FALSE(near) << cutOff << " (" << x << ", " << y << ") (" << px << ", " << py << ")";
                ++decided;
            }
        }
        // The margin is narrow enough to leave many of these close pairs decided in floats.
        EXPECT_GT(decided, 100000) << cutOff;
    }
}

TEST(FloatCut, DegenerateCutOffsDecideNothingWrongly)
{
    // A cut-off of 0 makes every pair far; NaN decides nothing surely far.
    EXPECT_EQ(FloatCutFor(0.0).SurelyNear, 0.0f);
    EXPECT_FALSE(std::isnan(FloatCutFor(0.0).SurelyFar));
    EXPECT_EQ(FloatCutFor(NAN).SurelyNear, 0.0f);
    EXPECT_EQ(FloatCutFor(NAN).SurelyFar, INFINITY);
    EXPECT_EQ(FloatCutFor(1e30).SurelyFar, INFINITY);
}

TEST(FloatCopy, KeepsTheReachAndMarksTheRest)
{
    EXPECT_EQ(FloatCopy(FloatReach), static_cast<float>(FloatReach));
    EXPECT_EQ(FloatCopy(-FloatReach), static_cast<float>(-FloatReach));
    EXPECT_EQ(FloatCopy(INFINITY), INFINITY);
    EXPECT_EQ(FloatCopy(-INFINITY), -INFINITY);
    for (const double beyond : {std::nextafter(FloatReach, INFINITY), -20000.0, 1e300, double(NAN)})
        EXPECT_TRUE(std::isnan(FloatCopy(beyond))) << beyond;
}

// One search over a run of candidates laid out as the fast step lays out a cell.
struct CellRun {
    std::vector<double> px, py;
    std::vector<float> fx, fy;
    void Add(double x, double y)
    {
        px.push_back(x);
        py.push_back(y);
    }
    // Pads to whole vectors with far positions and makes the float copies.
    void Close()
    {
        while (px.size() % KernelLanes)
            Add(INFINITY, INFINITY);
        for (size_t k = 0; k < px.size(); ++k) {
            fx.push_back(FloatCopy(px[k]));
            fy.push_back(FloatCopy(py[k]));
        }
    }
};

// Copies to memory aligned as the kernels load it.
template <typename T>
struct Aligned {
    explicit Aligned(const std::vector<T>& v) : data(static_cast<T*>(::operator new[](v.size() * sizeof(T) + 64, std::align_val_t(64))))
    {
        std::memcpy(data, v.data(), v.size() * sizeof(T));
    }
    ~Aligned() { ::operator delete[](data, std::align_val_t(64)); }
    Aligned(const Aligned&) = delete;
    Aligned& operator=(const Aligned&) = delete;
    T* data;
};

// The candidates at (x + dx, y + dy), |dy| < cutOff, whose x offsets lie one and two steps
// (of doubles) on either side of where the double test turns from near to far.
void AddStraddling(CellRun& run, double x, double y, double dy, double cutOff, bool towardsLower)
{
    const double sign = towardsLower ? -1.0 : 1.0;
    double px = x + sign * std::sqrt(std::max(cutOff * cutOff - dy * dy, 0.0));
    const double py = y + dy;
    // Walk outwards to the first far position, then back to the last near one.
    while (NearInDoubles(x, y, px, py, cutOff))
        px = std::nextafter(px, sign * INFINITY);
    while (!NearInDoubles(x, y, px, py, cutOff))
        px = std::nextafter(px, x);
    const double inside = px, outside = std::nextafter(px, sign * INFINITY);
    run.Add(std::nextafter(inside, x), py);
    run.Add(inside, py);
    run.Add(outside, py);
    run.Add(std::nextafter(outside, sign * INFINITY), py);
}

struct Edge {
    std::string name;
    double x, y, cutOff;
};

// Searchers at the coordinates where floats are coarsest (2^13..2^14 and the reach
// itself), at small ones, and beyond the reach (a surface wider than 16 384 pixels).
const Edge edges[] = {
    {"designed cut-off at the reach", FloatReach - 40.25, FloatReach - 0.000123, 1024 / 30.0},
    {"widest cut-off at the reach", FloatReach - 600.0009765625, FloatReach - 1.3, 16384 / 30.0},
    {"coarse floats, odd offsets", 12345.678901234, 9876.54321987, 1024 / 30.0},
    {"negative coordinates", -16000.3333333, -8192.1, 1000 / 30.0},
    {"small coordinates", 40.000001, 39.99999, 1024 / 30.0},
    {"small cut-off", 16383.0001, 15000.77, 1.0},
    {"searcher beyond the reach", 20000.5, 700.25, 20000 / 30.0},
    {"candidates beyond the reach", 16380.0, 500.5, 20000 / 30.0},
};

void PrintTo(const Edge& e, std::ostream* os) { *os << e.name; }

class FloatPassEdges : public ::testing::TestWithParam<Edge> {};

// Every target's kernel, with the float pass and without, gives the offsets of exactly
// the near candidates, in slot order, bit for bit.
TEST_P(FloatPassEdges, EveryTargetFindsTheDoubleTestsNearSet)
{
    const Edge& e = GetParam();
    CellRun run;
    // Rows at these fractions of the cut-off from the searcher's.
    for (const double row : {0.0, 0.013, -0.095, 1.0 / 3.0, 0.6, -0.7071067811865476, 0.999})
        for (const bool lower : {true, false})
            AddStraddling(run, e.x, e.y, row * e.cutOff, e.cutOff, lower);
    // Vertical edges too, and the searcher's own position.
    for (const bool lower : {true, false}) {
        CellRun column;
        AddStraddling(column, e.y, e.x, 0.25 * e.cutOff, e.cutOff, lower);
        for (size_t k = 0; k < column.px.size(); ++k)
            run.Add(column.py[k], column.px[k]);
    }
    run.Add(e.x, e.y);
    run.Close();

    std::vector<double> expectedX, expectedY;
    for (size_t k = 0; k < run.px.size(); ++k)
        if (NearInDoubles(e.x, e.y, run.px[k], run.py[k], e.cutOff)) {
            expectedX.push_back(e.x - run.px[k]);
            expectedY.push_back(e.y - run.py[k]);
        }
    ASSERT_GT(expectedX.size(), 10u);
    ASSERT_LT(expectedX.size(), run.px.size() - 10);

    const Aligned px(run.px), py(run.py);
    const Aligned fx(run.fx), fy(run.fy);
    const int32_t begin[] = {0}, end[] = {static_cast<int32_t>(run.px.size())};
    const TFloatCut cut = FloatCutFor(e.cutOff);
    const double threshold = SquareThreshold(e.cutOff);
    for (const TStepKernels& k : RunnableStepKernels()) {
        for (const bool floatPass : {true, false}) {
            std::vector<double> bx(run.px.size() + KernelLanes), by(run.px.size() + KernelLanes);
            const int32_t n = k.Filter(e.x, e.y, threshold, cut, px.data, py.data, floatPass ? fx.data : nullptr,
                                       fy.data, begin, end, 1, bx.data(), by.data());
            ASSERT_EQ(n, static_cast<int32_t>(expectedX.size())) << k.Name << " float pass " << floatPass;
            bx.resize(n);
            by.resize(n);
            EXPECT_EQ(std::memcmp(bx.data(), expectedX.data(), n * sizeof(double)), 0) << k.Name << floatPass;
            EXPECT_EQ(std::memcmp(by.data(), expectedY.data(), n * sizeof(double)), 0) << k.Name << floatPass;
        }
    }
}

std::string EdgeName(const ::testing::TestParamInfo<Edge>& info)
{
    std::string n;
    for (char c : info.param.name)
        n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Edges, FloatPassEdges, ::testing::ValuesIn(edges), EdgeName);

// The straddling pairs are what a float test without a margin gets wrong: at the largest
// coordinates both members of a pair round to the same floats, so that any decision in
// floats alone misplaces one of them.
TEST(FloatPassEdges, StraddlingPairsShareTheirFloats)
{
    const Edge& e = edges[0];
    CellRun run;
    AddStraddling(run, e.x, e.y, -0.013 * e.cutOff, e.cutOff, true);
    ASSERT_TRUE(NearInDoubles(e.x, e.y, run.px[1], run.py[1], e.cutOff));
    ASSERT_FALSE(NearInDoubles(e.x, e.y, run.px[2], run.py[2], e.cutOff));
    EXPECT_EQ(FloatSquare(e.x, e.y, run.px[1], run.py[1]), FloatSquare(e.x, e.y, run.px[2], run.py[2]));
}

}  // namespace
