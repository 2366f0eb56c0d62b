// One tick, the parameters handed over by name.
#include "sim/Tick.h"

#include "sim/Simulation.h"
#include "sim/Step.h"

// Both ticks prepare the step before any particle moves, then advance the particles through the
// fast step or one by one.
void RunTick(TSimulation& Sim, const TTickValues& Values, int32_t Width, int32_t Height, int32_t Threads,
             const TStepSettings& Settings)
{
    PrepareStep(Sim, Values, Width, Height);
    AdvanceParticles(Sim, Threads, Settings);
}

void RunPlainTick(TSimulation& Sim, const TTickValues& Values, int32_t Width, int32_t Height)
{
    PrepareStep(Sim, Values, Width, Height);
    // Particles count from 1, so ActiveCount itself is included.
    for (int32_t i = 1; i <= Sim.ActiveCount; ++i)
        AdvanceParticle(Sim, i);
}
