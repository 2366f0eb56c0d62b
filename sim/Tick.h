#pragma once
// One tick of the simulation as the window's frame, the headless runner, the browser
// page and the tests run it: PrepareStep with the parameter window's values, then every
// active particle advanced by the fast step. Drawing is the caller's, after the tick.

#include "sim/FastStep.h"
#include "sim/Step.h"

#include <cstdint>

struct TSimulation;

// Runs one tick on a surface of Width x Height, with at most Threads threads.
void RunTick(TSimulation& Sim, const TTickValues& Values, int32_t Width, int32_t Height, int32_t Threads,
             const TStepSettings& Settings);

// The same tick by the plain rules alone (PrepareStep, then AdvanceParticle for each
// particle in index order): the fast step's measure.
void RunPlainTick(TSimulation& Sim, const TTickValues& Values, int32_t Width, int32_t Height);
