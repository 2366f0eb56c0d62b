/*
 * Pins the starting cloud to the generator that draws it: exact values for the first record,
 * ranges for all records, and the first two steps of the generator itself. The seeding tests take
 * a fresh simulation from one helper, so the generator starts at state 0 each time. The window
 * height gives the margin, a ninth of it, and the client size gives the range of positions inside
 * the margins. The draws follow one sequence, so an added or reordered draw shifts the exact
 * values.
 */
#include "sim/Particles.h"
#include "sim/Simulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// A fresh simulation seeded for a window of that size.
std::unique_ptr<TSimulation> Seed(int clientWidth, int clientHeight, int windowHeight)
{
    auto sim = std::make_unique<TSimulation>();
    SeedParticles(*sim, clientWidth, clientHeight, windowHeight);
    return sim;
}

TEST(SeedParticles, FirstParticleFollowsFromTheFirstGeneratorStates)
{
    for (const auto& [w, h, wh] : {std::tuple{1024, 768, 768}, std::tuple{1280, 994, 1024}}) {
        const auto sim = Seed(w, h, wh);
        // Integer division: 768 gives 85 and 1024 gives 113. The first draw is so small that X
        // lands on the margin itself at both sizes.
        const int margin = wh / 9;
        EXPECT_EQ(sim->Particles[1].X, margin);
        EXPECT_EQ(sim->Particles[1].VX, 0.7220969344489276);
        EXPECT_EQ(sim->Particles[1].VY, -0.5948380697518587);
        EXPECT_EQ(sim->Particles[1].Sprite, 1);
    }
}

TEST(SeedParticles, VerticalRangeOf734PutsFirstParticle23BelowTheMargin)
{
    // The second state gives 134775814 * 734 / 2^32 = 23.03, cut to 23.
    const auto sim = Seed(1024, 734 + 2 * 85, 768);
    EXPECT_EQ(sim->Particles[1].Y, 85 + 23);
}

TEST(SeedParticles, EveryRecordIsInRangeAndUnlinked)
{
    const auto sim = Seed(1024, 740, 768);
    const int margin = 85;
    bool spriteSeen[7] = {};
    for (int i = 1; i <= MaxParticles; ++i) {
        const TParticle& p = sim->Particles[i];
        ASSERT_GE(p.X, margin);
        ASSERT_LE(p.X, 1024 - margin - 1);
        ASSERT_GE(p.Y, margin);
        ASSERT_LE(p.Y, 740 - margin - 1);
        ASSERT_EQ(p.X, std::floor(p.X));
        ASSERT_GE(p.VX, -1.0);
        ASSERT_LT(p.VX, 1.0);
        ASSERT_GE(p.VY, -1.0);
        ASSERT_LT(p.VY, 1.0);
        // Asserted before the value is used as an index into spriteSeen.
        ASSERT_GE(p.Sprite, 0);
        ASSERT_LE(p.Sprite, 6);
        spriteSeen[p.Sprite] = true;
        ASSERT_EQ(p.Next, -1);
        ASSERT_EQ(p.Skip, 0);
    }
    for (bool seen : spriteSeen)
        EXPECT_TRUE(seen);
}

TEST(SeedParticles, SameWindowGivesTheSameCloud)
{
    const auto first = Seed(1024, 740, 768);
    const auto second = Seed(1024, 740, 768);
    EXPECT_EQ(std::memcmp(first->Particles.data(), second->Particles.data(), sizeof(TParticle) * (MaxParticles + 1)),
              0);
}

TEST(SeedParticles, ClientNoLargerThanTwiceTheMarginKeepsPositionsFinite)
{
    // Margin 111 of a 1000 high window; a client 150 wide leaves a range of -72.
    const auto sim = Seed(150, 222, 1000);
    // Vertically the range is 222 - 2 * 111 = 0, so both a zero and a negative range put the
    // particle on the margin.
    for (int i = 1; i <= MaxParticles; ++i) {
        ASSERT_EQ(sim->Particles[i].X, 111);
        ASSERT_EQ(sim->Particles[i].Y, 111);
    }
    // The draws still advance as usual: the velocities match a normal seeding.
    EXPECT_EQ(sim->Particles[1].VX, 0.7220969344489276);
}

TEST(RandomGenerator, StartsFromStateZeroAndStepsLinearly)
{
    TSimulation sim;
    EXPECT_EQ(RandomInt(sim, 1000), 0);  // state 1: 1 * 1000 >> 32
    EXPECT_EQ(sim.RandomState, 1u);
    const double f = RandomFloat(sim);
    EXPECT_EQ(sim.RandomState, 134775814u);
    EXPECT_EQ(f, 134775814.0 / 4294967296.0);
}

}  // namespace
