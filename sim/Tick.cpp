// One tick, the parameters handed over by name.
#include "sim/Tick.h"

#include "sim/Step.h"

void RunTick(TSimulation& Sim, const TTickValues& Values, int32_t Width, int32_t Height, int32_t Threads,
             const TStepSettings& Settings)
{
    PrepareStep(Sim, Values.rfaktor, Values.KFaktor, Values.Reibung, Values.Points, Width, Height);
    AdvanceParticles(Sim, Threads, Settings);
}

void RunPlainTick(TSimulation& Sim, const TTickValues& Values, int32_t Width, int32_t Height)
{
    SimulationStep(Sim, Values.rfaktor, Values.KFaktor, Values.Reibung, Values.Points, Width, Height);
}
