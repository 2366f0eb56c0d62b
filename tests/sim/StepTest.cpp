#include "SimFixture.h"

#include "sim/ParticleRules.h"
#include "sim/Tick.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

using StepTest = SimFixture;

TEST_F(StepTest, PrepareStepDerivesTheTickValues)
{
    PrepareStep(sim, {.KFaktor = 10.0, .rfaktor = 10.0, .Reibung = 0.0, .Points = 40}, 1025, 767);
    EXPECT_EQ(sim.PullCoef, 0.0001);
    EXPECT_EQ(sim.RepelCoef, 10.0);
    EXPECT_EQ(sim.DampCoef, 1.0);
    EXPECT_EQ(sim.ActiveCount, 40);
    EXPECT_EQ(sim.CX, 512.0);
    EXPECT_EQ(sim.CY, 383.0);
    EXPECT_EQ(sim.CutOff, 1025 / 30.0);
    PrepareStep(sim, {.KFaktor = 0.0, .rfaktor = 0.0, .Reibung = 0.0, .Points = MaxParticles + 1}, 300, 300);
    EXPECT_EQ(sim.ActiveCount, MaxParticles);
}

// The bits of a double, so that a comparison holds the rule to the last bit.
uint64_t Bits(double v)
{
    return std::bit_cast<uint64_t>(v);
}

TEST_F(StepTest, PairRule)
{
    // f is the factor the rule must arrive at; the push is (dx * f, dy * f), added to the
    // velocity (0.25, -0.25) in one rounding each.
    struct Case {
        double dx, dy, repel;
        double f;
    } cases[] = {
        {0.5, 0.0, 10.0, 1.0},            // d raised to 1, f = 10 capped to 1: the full offset
        {5.0, 0.0, 10.0, 10.0 / 125.0},   // a push of 0.4
        {300 / 30.0, 0.0, 10.0, 0.0},     // exactly the cut-off: no push
        {0.0, 0.0, 10.0, 1.0},            // on the same spot: a push of nothing
        {-2.0, 0.0, -10.0, -10.0 / 8.0},  // negative factor pulls, uncapped: a push of 2.5
        {3.0, 4.0, 10.0, 10.0 / 125.0},   // along both axes: 0.24 and 0.32
    };
    for (const Case& c : cases) {
        Place(1, 100.0 + c.dx, 100.0 + c.dy, 0.25, -0.25);
        Place(2, 100.0, 100.0);
        PrepareStep(sim, {.KFaktor = c.repel, .rfaktor = 0.0, .Reibung = 0.0, .Points = 2}, 300, 300);
        InteractPair(sim, 1, 2);
        EXPECT_EQ(Bits(sim.Particles[1].VX), Bits(0.25 + c.dx * c.f))
            << std::hexfloat << c.dx << " " << sim.Particles[1].VX;
        EXPECT_EQ(Bits(sim.Particles[1].VY), Bits(-0.25 + c.dy * c.f))
            << std::hexfloat << c.dy << " " << sim.Particles[1].VY;
        EXPECT_EQ(Bits(sim.Particles[2].VX), Bits(0.0));  // only i changes
    }
}

TEST_F(StepTest, NeighboursTwoRowsApartOnAWideSurfaceDoNotMeet)
{
    // 600 x 150: cut-off 20, cells 20 x 5. Four pixels apart vertically, two rows apart.
    Place(1, 100.0, 22.0);
    Place(2, 100.0, 26.0);
    PrepareStep(sim, {.KFaktor = 10.0, .rfaktor = 0.0, .Reibung = 0.0, .Points = 2}, 600, 150);
    ASSERT_EQ(sim.Particles[2].CellY - sim.Particles[1].CellY, 1);
    Place(2, 100.0, 31.0);
    PrepareStep(sim, {.KFaktor = 10.0, .rfaktor = 0.0, .Reibung = 0.0, .Points = 2}, 600, 150);
    ASSERT_EQ(sim.Particles[2].CellY - sim.Particles[1].CellY, 2);
    AdvanceParticle(sim, 1);
    EXPECT_EQ(sim.Particles[1].VY, 0.0);
}

TEST_F(StepTest, SkipFollowsTheRootOfTheSpeed)
{
    struct Case {
        double vx, vy;
        int skip;
    } cases[] = {
        {0.25, 0.0, 2},                                    // s = 0.5
        {0.005, 0.0, 10},                                  // s < 0.1
        {0.0, 0.0, 10},   {0.01, 0.0, 10},                 // s = 0.1 exactly: 1 / s = 10
        {2.0, 0.0, 0},    {1.0, 0.0, 1},   {0.6, 0.8, 1},  // speed 1 from both components
        {0.0, 0.04, 5},                                    // s = sqrt(0.2) = 0.447..: 2.236.. truncated
    };
    for (const Case& c : cases) {
        Place(1, 150.0, 150.0, c.vx, c.vy);
        PrepareQuiet(1);
        AdvanceParticle(sim, 1);
        EXPECT_EQ(sim.Particles[1].Skip, c.skip) << c.vx << ", " << c.vy;
    }
}

TEST(SkipThresholds, CountEqualsTheRootsForEverySquaredSpeed)
{
    const auto byRoots = [](double q) { return SkipFor(std::sqrt(std::sqrt(q))); };
    // The table is the search over the doubles' bit patterns, done here at run time.
    for (int32_t k = 1; k <= 10; ++k) {
        uint64_t lo = 0, hi = std::bit_cast<uint64_t>(double(INFINITY));
        while (hi - lo > 1) {
            const uint64_t mid = lo + (hi - lo) / 2;
            (byRoots(std::bit_cast<double>(mid)) >= k ? lo : hi) = mid;
        }
        EXPECT_EQ(std::bit_cast<uint64_t>(SkipThresholds.UpTo[k - 1]), lo) << "k = " << k;
    }
    std::vector<double> qs = {0.0, 5e-324, 1e-300, 1e-4, 1e-2, 0.04, 1.0, 1e300, DBL_MAX, INFINITY, NAN};
    // Each threshold and the doubles just around it, where a count off by one shows.
    for (const double t : SkipThresholds.UpTo) {
        double below = t, above = t;
        for (int step = 0; step < 4; ++step) {
            qs.push_back(below);
            qs.push_back(above);
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, INFINITY);
        }
    }
    // Squared speeds the speed limit allows, and a spread over every magnitude.
    std::mt19937_64 random(7);
    for (int n = 0; n < 20000; ++n) {
        qs.push_back(std::uniform_real_distribution<double>(0.0, 32.0)(random));
        qs.push_back(std::pow(10.0, std::uniform_real_distribution<double>(-320.0, 308.0)(random)));
    }
    for (const double q : qs)
        ASSERT_EQ(SkipThresholds.Skip(q), byRoots(q)) << std::hexfloat << q;
    EXPECT_EQ(SkipThresholds.Skip(0.0), 10);
    EXPECT_EQ(SkipThresholds.Skip(1.0), 1);
}

TEST_F(StepTest, SkippingParticleLooksAgainOnTheThirdTick)
{
    Place(1, 150.0, 150.0, 0.25, 0.0);
    Place(2, 150.0, 150.0);  // a neighbour on the same spot pushes nothing
    Place(3, 150.0, 152.0);
    PrepareStep(sim, {.KFaktor = 10.0, .rfaktor = 0.0, .Reibung = 0.0, .Points = 1}, 300, 300);
    // Only particle 1 is active; the others are placed so that its searches show.
    sim.Particles[1].Skip = 2;
    for (int tick = 1; tick <= 3; ++tick) {
        PrepareStep(sim, {.KFaktor = 10.0, .rfaktor = 0.0, .Reibung = 0.0, .Points = 3}, 300, 300);
        const double vy = sim.Particles[1].VY;
        AdvanceParticle(sim, 1);
        if (tick < 3)
            EXPECT_EQ(sim.Particles[1].VY, vy) << tick;
        else
            EXPECT_LT(sim.Particles[1].VY, vy);
    }
}

TEST_F(StepTest, SpeedLimitIsASquare)
{
    struct Case {
        double vx, vy, limitedX, limitedY;
    } cases[] = {{5.0, -7.0, 4.0, -4.0}, {4.0, 4.0, 4.0, 4.0}, {-3.5, 4.5, -3.5, 4.0}};
    for (const Case& c : cases) {
        Place(1, 150.0, 150.0, c.vx, c.vy);
        sim.Particles[1].Skip = 5;
        PrepareQuiet(1);
        AdvanceParticle(sim, 1);
        EXPECT_EQ(sim.Particles[1].VX, c.limitedX);
        EXPECT_EQ(sim.Particles[1].VY, c.limitedY);
        EXPECT_EQ(sim.Particles[1].X, 150.0 + c.limitedX);
    }
}

TEST_F(StepTest, EdgeRules)
{
    const double W = 300.0;
    struct Case {
        double x, vx, endX, endVX;
    } cases[] = {
        {0.5, -2.0, 1.0, 2.0},        // crossed the left edge: one pixel inside, reversed
        {W - 0.5, 0.5, W, 0.5},       // exactly on the right edge stands
        {W - 0.5, 1.0, W - 1, -1.0},  // beyond it: one pixel inside
        {0.0, 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        Place(1, c.x, c.x, c.vx, c.vx);
        sim.Particles[1].Skip = 5;
        PrepareQuiet(1, 300, 300);
        AdvanceParticle(sim, 1);
        EXPECT_EQ(sim.Particles[1].X, c.endX) << c.x << " " << c.vx;
        EXPECT_EQ(sim.Particles[1].VX, c.endVX);
        EXPECT_EQ(sim.Particles[1].Y, c.endX);
        EXPECT_EQ(sim.Particles[1].VY, c.endVX);
    }
}

TEST_F(StepTest, PullAndFrictionAfterThePushes)
{
    // Reibung 1000: friction wipes the pushes with the old velocity, the pull remains.
    Place(1, 100.0, 140.0, 3.0, -2.0);
    Place(2, 101.0, 140.0);
    RunPlainTick(sim, {.KFaktor = 10.0, .rfaktor = 10.0, .Reibung = 1000.0, .Points = 2}, 300, 300);
    EXPECT_EQ(sim.Particles[1].VX, (150.0 - 100.0) * 0.0001);
    EXPECT_EQ(sim.Particles[1].VY, (150.0 - 140.0) * 0.0001);
    // rfaktor 0: no pull; Reibung 0: no friction.
    Place(1, 10.0, 20.0, 0.5, 0.25);
    sim.Particles[1].Skip = 3;
    RunPlainTick(sim, {.KFaktor = 10.0, .rfaktor = 0.0, .Reibung = 0.0, .Points = 1}, 300, 300);
    EXPECT_EQ(sim.Particles[1].VX, 0.5);
    EXPECT_EQ(sim.Particles[1].VY, 0.25);
    EXPECT_EQ(sim.Particles[1].Skip, 2);
}

TEST_F(StepTest, LaterParticlesSeeEarlierOnesMovedButFiledWhereTheyWere)
{
    // Cells are 10 wide. Particle 1 is filed in cell 0 and then moves to X = 21 in
    // cell 2: particle 2 at 25 (cell 2) does not find it, though 4 apart, while
    // particle 3 at 15 (cell 1) finds it in cell 0, at its new place.
    Place(1, 9.0, 150.0);
    Place(2, 25.0, 150.0);
    Place(3, 15.0, 150.0);
    PrepareStep(sim, {.KFaktor = 10.0, .rfaktor = 0.0, .Reibung = 0.0, .Points = 3}, 300, 300);
    sim.Particles[1].X = 21.0;
    sim.Particles[1].Skip = 1;
    AdvanceParticle(sim, 1);
    AdvanceParticle(sim, 2);
    EXPECT_EQ(sim.Particles[2].VX, 0.0);
    AdvanceParticle(sim, 3);
    EXPECT_EQ(sim.Particles[3].VX, (15.0 - 21.0) * (10.0 / (6.0 * 6.0 * 6.0)));
}

TEST_F(StepTest, RaisingTheCountLetsIdleParticlesRejoinWithTheirState)
{
    SeedParticles(sim, 1024, 768, 768);
    std::vector<TParticle> seeded(sim.Particles.begin() + 41, sim.Particles.begin() + 101);
    for (int t = 0; t < 3; ++t)
        RunPlainTick(sim, {.KFaktor = 10.0, .rfaktor = 10.0, .Reibung = 0.0, .Points = 40}, 1024, 768);
    EXPECT_EQ(std::memcmp(seeded.data(), &sim.Particles[41], seeded.size() * sizeof(TParticle)), 0);
    PrepareStep(sim, {.KFaktor = 10.0, .rfaktor = 10.0, .Reibung = 0.0, .Points = 100}, 1024, 768);
    for (int i = 41; i <= 100; ++i) {
        EXPECT_EQ(sim.Particles[i].X, seeded[i - 41].X);
        EXPECT_EQ(sim.Particles[i].Skip, 0);
    }
    for (int i = 1; i <= 100; ++i)
        AdvanceParticle(sim, i);
    EXPECT_NE(sim.Particles[41].X, seeded[0].X);
}

TEST_F(StepTest, NonFiniteParametersKeepPositionsOnTheSurface)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double rfaktor, kfaktor, reibung;
    } cases[] = {{0.0, -inf, 0.0},   {inf, 10.0, 0.0},       {10.0, nan, 0.0},
                 {10.0, 10.0, -inf}, {1e308, 1e308, -1e308}, {nan, nan, nan}};
    for (const Case& c : cases) {
        sim.RandomState = 0;
        SeedParticles(sim, 300, 300, 300);
        Place(2, sim.Particles[1].X, sim.Particles[1].Y);  // a pair on the same spot
        for (int t = 0; t < 3; ++t)
            RunPlainTick(sim, {.KFaktor = c.kfaktor, .rfaktor = c.rfaktor, .Reibung = c.reibung, .Points = 500}, 300,
                         300);
        for (int i = 1; i <= 500; ++i) {
            const TParticle& p = sim.Particles[i];
            ASSERT_TRUE(p.X >= 0 && p.X <= 300 && p.Y >= 0 && p.Y <= 300) << i;
            ASSERT_TRUE(std::isfinite(p.VX) && std::isfinite(p.VY)) << i;
            ASSERT_TRUE(p.Skip >= 0 && p.Skip <= 10) << i;
        }
    }
}

TEST_F(StepTest, NoActiveParticlesAdvanceNothing)
{
    Place(1, 10.0, 10.0, 1.0, 1.0);
    RunPlainTick(sim, {.KFaktor = 10.0, .rfaktor = 10.0, .Reibung = 0.0, .Points = 0}, 300, 300);
    RunPlainTick(sim, {.KFaktor = 10.0, .rfaktor = 10.0, .Reibung = 0.0, .Points = -3}, 300, 300);
    EXPECT_EQ(sim.Particles[1].X, 10.0);
}

}  // namespace
