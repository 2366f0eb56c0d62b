// The fast step must leave every particle bit for bit as the plain step does, for every
// scenario, kernel and thread count.

#include "sim/FastStep.h"
#include "sim/Particles.h"
#include "sim/Step.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Scenario {
    std::string name;
    int clientWidth, clientHeight, windowHeight;
    int surfaceWidth, surfaceHeight;
    double rfaktor, kfaktor, reibung;
    std::vector<int> points;  // one entry per tick
};

std::vector<int> Ticks(int count, int points) { return std::vector<int>(count, points); }

const double inf = std::numeric_limits<double>::infinity();

const Scenario scenarios[] = {
    {"designed", 1024, 768, 768, 1024, 768, 10, 10, 0, Ticks(30, 2000)},
    {"many", 1024, 768, 768, 1024, 768, 10, 10, 0, Ticks(4, 20000)},
    // As dense as 200 000 points on 1024 x 768: about 220 particles a cell.
    {"dense", 320, 240, 240, 320, 240, 10, 10, 0, Ticks(3, 20000)},
    {"narrow, pulling, no friction left", 301, 997, 1000, 301, 997, 0, -3, 1000, Ticks(15, 5000)},
    {"surface smaller than the client", 1024, 768, 800, 600, 400, 50, 25, 10, Ticks(10, 6000)},
    {"count changes between ticks", 800, 600, 640, 800, 600, 10, 10, 0,
     {3000, 500, 4000, 1, 0, -2, 2500, 4000, 4000}},
    {"extreme parameters", 640, 480, 480, 640, 480, 1e300, -inf, -1e308, Ticks(5, 3000)},
    // Pushed away from the centre: particles pile up along the edges and in the corners,
    // next to the grid's first and last cells.
    {"driven into the corners", 200, 150, 150, 200, 150, -500, 10, 0, Ticks(20, 3000)},
};

std::vector<TParticle> Snapshot() { return {Particles, Particles + MaxParticles + 1}; }

void Restore(const std::vector<TParticle>& s) { std::memcpy(Particles, s.data(), sizeof Particles); }

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

class FastStepTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(FastStepTest, EveryParticleEqualsThePlainStep)
{
    const Scenario& sc = GetParam();
    RandomState = 0;
    SeedParticles(sc.clientWidth, sc.clientHeight, sc.windowHeight);
    const std::vector<TParticle> seeded = Snapshot();

    for (int points : sc.points)
        SimulationStep(sc.rfaktor, sc.kfaktor, sc.reibung, points, sc.surfaceWidth, sc.surfaceHeight);
    const std::vector<TParticle> expected = Snapshot();

    const bool vectorDefault = StepUsesVectorUnits;
    const int32_t groupsDefault = StepGroupsFrom;
    const int32_t perThreadDefault = StepParticlesPerThread;
    StepParticlesPerThread = 1;  // every thread count as asked, however few the particles
    for (bool vector : {false, true}) {
        StepUsesVectorUnits = vector;
        for (int32_t groupsFrom : {MaxParticles + 1, 0}) {
            StepGroupsFrom = groupsFrom;
            for (int threads : {1, 2, 3, 8}) {
                Restore(seeded);
                for (int points : sc.points)
                    FastSimulationStep(sc.rfaktor, sc.kfaktor, sc.reibung, points, sc.surfaceWidth,
                                       sc.surfaceHeight, threads);
                for (int i = 1; i <= MaxParticles; ++i)
                    ASSERT_EQ(std::memcmp(&Particles[i], &expected[i], sizeof(TParticle)), 0)
                        << "particle " << i << " with " << threads << " threads, vector " << vector
                        << ", groups " << (groupsFrom == 0);
            }
        }
    }
    StepUsesVectorUnits = vectorDefault;
    StepGroupsFrom = groupsDefault;
    StepParticlesPerThread = perThreadDefault;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, FastStepTest, ::testing::ValuesIn(scenarios),
                         [](const auto& info) {
                             std::string n;
                             for (char c : info.param.name)
                                 n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return n;
                         });

}  // namespace
