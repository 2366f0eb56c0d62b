// The fast step must leave every particle bit for bit as the plain step does, for every
// scenario, kernel target, grouping and thread count.

#include "sim/FastStep.h"
#include "sim/CellGrid.h"
#include "sim/Particles.h"
#include "sim/Simulation.h"
#include "sim/Step.h"
#include "sim/Tick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace {

struct Scenario {
    std::string name;
    int clientWidth, clientHeight, windowHeight;
    int surfaceWidth, surfaceHeight;
    double rfaktor, kfaktor, reibung;
    std::vector<int> points;  // one entry per tick
};

std::vector<int> Ticks(int count, int points)
{
    return std::vector<int>(count, points);
}

const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

const Scenario scenarios[] = {
    {"designed", 1024, 768, 768, 1024, 768, 10, 10, 0, Ticks(30, 2000)},
    {"many", 1024, 768, 768, 1024, 768, 10, 10, 0, Ticks(4, 20000)},
    // As dense as 200 000 points on 1024 x 768: about 220 particles a cell.
    {"dense", 320, 240, 240, 320, 240, 10, 10, 0, Ticks(3, 20000)},
    {"narrow, pulling, no friction left", 301, 997, 1000, 301, 997, 0, -3, 1000, Ticks(15, 5000)},
    {"surface smaller than the client", 1024, 768, 800, 600, 400, 50, 25, 10, Ticks(10, 6000)},
    {"count changes between ticks", 800, 600, 640, 800, 600, 10, 10, 0, {3000, 500, 4000, 1, 0, -2, 2500, 4000, 4000}},
    {"extreme parameters", 640, 480, 480, 640, 480, 1e300, -inf, -1e308, Ticks(5, 3000)},
    // Every push's factor is NaN, which its clamp to 1 must keep.
    {"push of NaN", 640, 480, 480, 640, 480, 10, nan, 0, Ticks(3, 3000)},
    // Pushed away from the centre: particles pile up along the edges and in the corners,
    // next to the grid's first and last cells.
    {"driven into the corners", 200, 150, 150, 200, 150, -500, 10, 0, Ticks(20, 3000)},
};

void PrintTo(const Scenario& s, std::ostream* os)
{
    *os << s.name;
}

class FastStepTest : public ::testing::TestWithParam<Scenario> {};

// Every kernel target this processor runs, each with and without groups, on one thread
// and on several, every thread count as asked however few the particles.
TEST_P(FastStepTest, EveryParticleEqualsThePlainStep)
{
    const Scenario& sc = GetParam();
    TSimulation sim;
    SeedParticles(sim, sc.clientWidth, sc.clientHeight, sc.windowHeight);
    const std::vector<TParticle> seeded = sim.Particles;

    for (int points : sc.points)
        RunPlainTick(sim, {.KFaktor = sc.kfaktor, .rfaktor = sc.rfaktor, .Reibung = sc.reibung, .Points = points},
                     sc.surfaceWidth, sc.surfaceHeight);
    const std::vector<TParticle> expected = sim.Particles;

    for (const TStepTarget& target : StepTargets()) {
        for (int32_t groupsFrom : {MaxParticles + 1, 0}) {
            for (int threads : {1, 2, 3, 8}) {
                const TStepSettings settings{
                    .Target = target.Target, .GroupsFrom = groupsFrom, .ParticlesPerThread = 1, .ChooseThreads = false};
                sim.Particles = seeded;
                for (int points : sc.points)
                    RunTick(sim,
                            {.KFaktor = sc.kfaktor, .rfaktor = sc.rfaktor, .Reibung = sc.reibung, .Points = points},
                            sc.surfaceWidth, sc.surfaceHeight, threads, settings);
                for (int i = 1; i <= MaxParticles; ++i)
                    ASSERT_EQ(std::memcmp(&sim.Particles[i], &expected[i], sizeof(TParticle)), 0)
                        << "particle " << i << " with " << threads << " threads, target " << target.Name << ", groups "
                        << (groupsFrom == 0);
            }
        }
    }
}

std::string TestName(const ::testing::TestParamInfo<Scenario>& info)
{
    std::string n;
    for (char c : info.param.name)
        n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, FastStepTest, ::testing::ValuesIn(scenarios), TestName);

// Small clouds that still fill bands of several threads, which meet often where their
// columns touch: quick enough for the sanitizer builds (scripts/sanitize.sh runs these).
const Scenario smallScenarios[] = {
    {"designed", 640, 480, 480, 640, 480, 10, 10, 0, Ticks(4, 1500)},
    {"count changes between ticks", 400, 300, 300, 400, 300, 10, 10, 0, {1200, 300, 1500, 1500}},
};

INSTANTIATE_TEST_SUITE_P(Small, FastStepTest, ::testing::ValuesIn(smallScenarios), TestName);

// Choosing the thread count by the ticks' times (the default, here trying one thread
// whatever the threads waited) switches between one band and several over a run longer
// than the interval at which a choice is tried again: every tick still equals the plain
// step, whichever was chosen.
TEST(ChooseThreads, EveryTickEqualsThePlainStep)
{
    TSimulation plain, fast;
    SeedParticles(plain, 640, 480, 480);
    SeedParticles(fast, 640, 480, 480);
    for (int tick = 0; tick < 120; ++tick) {
        RunPlainTick(plain, {.KFaktor = 10, .rfaktor = 10, .Reibung = 0, .Points = 3000}, 640, 480);
        RunTick(fast, {.KFaktor = 10, .rfaktor = 10, .Reibung = 0, .Points = 3000}, 640, 480, 2,
                TStepSettings{.ParticlesPerThread = 1, .TryOneThreadFrom = 0.0});
        for (int i = 1; i <= MaxParticles; ++i)
            ASSERT_EQ(std::memcmp(&fast.Particles[i], &plain.Particles[i], sizeof(TParticle)), 0)
                << "particle " << i << " at tick " << tick;
    }
}

TEST(StepTargets, BestFirstEndingInTheScalarCode)
{
    const std::vector<TStepTarget> targets = StepTargets();
    ASSERT_FALSE(targets.empty());
    const std::string last = targets.back().Name;
    EXPECT_TRUE(last == "SCALAR" || last == "EMU128") << last;
    for (size_t k = 0; k < targets.size(); ++k) {
        EXPECT_NE(targets[k].Target, 0);
        if (k > 0) {
            EXPECT_LT(targets[k - 1].Target, targets[k].Target) << "better targets have lower bits";
        }
    }
    EXPECT_EQ(StepTargetFor(TStepSettings{}).Target, targets.front().Target);
}

TEST(StepTargets, NamedInAnyCaseOnlyIfRunnable)
{
    for (const TStepTarget& t : StepTargets()) {
        EXPECT_EQ(StepTargetNamed(t.Name).Target, t.Target) << t.Name;
        std::string lower = t.Name;
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(StepTargetNamed(lower).Target, t.Target) << lower;
        EXPECT_EQ(StepTargetFor(TStepSettings{.Target = t.Target}).Target, t.Target) << t.Name;
    }
    for (const char* bad : {"", "AVX", "avx2x", "SCALAR ", "NEON2"})
        EXPECT_EQ(StepTargetNamed(bad).Target, 0) << bad;
}

TEST(StepTargets, ATargetTheProcessorCannotRunIsRefused)
{
    int64_t runnable = 0;
    for (const TStepTarget& t : StepTargets())
        runnable |= t.Target;
    // The lowest bit is no target at all; the others are tried where not runnable.
    for (int bit = 0; bit < 63; ++bit) {
        const int64_t target = int64_t{1} << bit;
        if (!(runnable & target)) {
            EXPECT_THROW(StepTargetFor(TStepSettings{.Target = target}), std::invalid_argument) << bit;
        }
    }
}

#if defined(__linux__)
// The default counts the processors the process may run on, not the machine's: under
// taskset or a cpuset, threads beyond them would only wait for each other; at most
// one a grid column.
TEST(DefaultStepThreads, CountsTheProcessorsThisThreadMayRunOn)
{
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    std::vector<int> cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &before))
            cpus.push_back(cpu);
    for (const size_t allowed : {size_t{1}, size_t{2}}) {
        if (allowed > cpus.size())
            continue;
        cpu_set_t some;
        CPU_ZERO(&some);
        for (size_t k = 0; k < allowed; ++k)
            CPU_SET(cpus[k], &some);
        ASSERT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
        EXPECT_EQ(DefaultStepThreads(), static_cast<int32_t>(allowed));
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
    EXPECT_EQ(DefaultStepThreads(), std::min<int32_t>(static_cast<int32_t>(cpus.size()), GridCells));
}
#endif

}  // namespace
