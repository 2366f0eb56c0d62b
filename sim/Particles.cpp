#include "sim/Particles.h"

#include "sim/Simulation.h"

static void RandomStep(TSimulation& sim)
{
    sim.RandomState = sim.RandomState * 134775813u + 1u;  // modulo 2^32 by unsigned wrap-around
}

int32_t RandomInt(TSimulation& sim, int32_t n)
{
    RandomStep(sim);
    // A range of 0 or less (a client area not wider than twice the margin) has no
    // value to draw; 0 keeps the position at the margin, and the step still taken
    // keeps the draws of every later particle as they would be.
    if (n <= 0)
        return 0;
    return static_cast<int32_t>((static_cast<uint64_t>(sim.RandomState) * static_cast<uint64_t>(n)) >> 32);
}

double RandomFloat(TSimulation& sim)
{
    RandomStep(sim);
    return static_cast<double>(sim.RandomState) / 4294967296.0;
}

void SeedParticles(TSimulation& sim, int32_t ClientWidth, int32_t ClientHeight, int32_t WindowHeight)
{
    const int32_t margin = WindowHeight / 9;
    for (int i = 1; i <= MaxParticles; ++i) {
        TParticle& p = sim.Particles[i];
        p.X = margin + RandomInt(sim, ClientWidth - 2 * margin);
        p.Y = margin + RandomInt(sim, ClientHeight - 2 * margin);
        p.VX = (RandomFloat(sim) - 0.5) * 2.0;
        p.VY = (RandomFloat(sim) - 0.5) * 2.0;
        p.Next = -1;
        p.Skip = 0;
        p.Sprite = RandomInt(sim, 7);
    }
}
