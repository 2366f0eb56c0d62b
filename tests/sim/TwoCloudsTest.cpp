// Two clouds in one process share nothing: advanced side by side, tick for tick in turn
// or on two threads at once, each ends with the very bits it has when run alone.

#include "sim/FastStep.h"
#include "sim/Particles.h"
#include "sim/Simulation.h"
#include "sim/Step.h"
#include "sim/Tick.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// A cloud and how it is run: its window, its parameters and its step.
struct Cloud {
    std::string name;
    int clientWidth, clientHeight, windowHeight;
    // The order here is rfaktor before kfaktor, the reverse of the step's parameters; Tick passes
    // them by name, so only the rows of the table depend on it.
    double rfaktor, kfaktor, reibung;
    int points;
    int threads;  // 0: the plain step
};

// The rows differ in window, parameters and step, so that a value carried over from one cloud to
// another would change its result.
const Cloud clouds[] = {
    {"plain, designed", 1024, 768, 768, 10, 10, 0, 2000, 0},
    {"fast on two threads", 640, 480, 500, 25, 4.5, 12, 3000, 2},
    {"fast on three threads, pushed out", 400, 300, 300, -50, 10, 0, 2500, 3},
};
constexpr int Ticks = 6;

std::unique_ptr<TSimulation> Seeded(const Cloud& c)
{
    auto sim = std::make_unique<TSimulation>();
    SeedParticles(*sim, c.clientWidth, c.clientHeight, c.windowHeight);
    return sim;
}

void Tick(TSimulation& sim, const Cloud& c)
{
    if (c.threads == 0)
        RunPlainTick(sim, {.KFaktor = c.kfaktor, .rfaktor = c.rfaktor, .Reibung = c.reibung, .Points = c.points},
                     c.clientWidth, c.clientHeight);
    else
        RunTick(sim, {.KFaktor = c.kfaktor, .rfaktor = c.rfaktor, .Reibung = c.reibung, .Points = c.points},
                c.clientWidth, c.clientHeight, c.threads, TStepSettings{.ParticlesPerThread = 1});
}

// Each cloud run by itself.
std::vector<std::unique_ptr<TSimulation>> Alone()
{
    // Each cloud finishes all its ticks before the next one is seeded, which makes these the
    // reference results.
    std::vector<std::unique_ptr<TSimulation>> result;
    for (const Cloud& c : clouds) {
        result.push_back(Seeded(c));
        for (int t = 0; t < Ticks; ++t)
            Tick(*result.back(), c);
    }
    return result;
}

void ExpectSameBits(const TSimulation& alone, const TSimulation& together, const std::string& what)
{
    // Comparing bytes also tells 0.0 from -0.0, which == would not. The + 1 takes in slot 0, as
    // particles count from 1.
    EXPECT_EQ(std::memcmp(alone.Particles.data(), together.Particles.data(), sizeof(TParticle) * (MaxParticles + 1)), 0)
        << what;
    EXPECT_EQ(alone.RandomState, together.RandomState) << what;
    // The size is that of the whole array, so every cell head left by the last tick is compared.
    EXPECT_EQ(std::memcmp(alone.CellGrid, together.CellGrid, sizeof alone.CellGrid), 0) << what;
}

TEST(TwoClouds, TickByTickInTurnEachAsAlone)
{
    const auto alone = Alone();
    std::vector<std::unique_ptr<TSimulation>> together;
    for (const Cloud& c : clouds)
        together.push_back(Seeded(c));
    // The clouds alternate within a tick, so anything one step leaves behind meets a different
    // cloud next.
    for (int t = 0; t < Ticks; ++t)
        for (size_t k = 0; k < std::size(clouds); ++k)
            Tick(*together[k], clouds[k]);
    for (size_t k = 0; k < std::size(clouds); ++k)
        ExpectSameBits(*alone[k], *together[k], clouds[k].name);
}

TEST(TwoClouds, OnTwoThreadsAtOnceEachAsAlone)
{
    const auto alone = Alone();
    // Sized before the threads start, so that each one fills its own slot and the vector never
    // moves.
    std::vector<std::unique_ptr<TSimulation>> together(std::size(clouds));
    std::vector<std::thread> threads;
    // The index is captured by value because the loop goes on changing it. Seeding runs inside the
    // thread too, so it can overlap with the other clouds' ticks.
    for (size_t k = 0; k < std::size(clouds); ++k)
        threads.emplace_back([&, k] {
            together[k] = Seeded(clouds[k]);
            for (int t = 0; t < Ticks; ++t)
                Tick(*together[k], clouds[k]);
        });
    // The results may be read only after the joins, and a std::thread destroyed while still
    // joinable ends the program.
    for (std::thread& t : threads)
        t.join();
    for (size_t k = 0; k < std::size(clouds); ++k)
        ExpectSameBits(*alone[k], *together[k], clouds[k].name);
}

}  // namespace
