#pragma once
// One simulation tick: PrepareStep turns the parameters into the simulation's per-tick
// values and rebuilds its grid; AdvanceParticle then moves the active particles one by
// one, in place and in index order. The frame draws between and after these phases.

#include <cstdint>

struct TSimulation;

void PrepareStep(TSimulation& sim, double rfaktor, double KFaktor, double Reibung, int32_t Points, int32_t Width,
                 int32_t Height);

// The pair rule: particle i is pushed by particle j (only i changes).
void InteractPair(TSimulation& sim, int32_t i, int32_t j);

// Neighbours, pull and friction, speed limit, move, edges for particle i.
void AdvanceParticle(TSimulation& sim, int32_t i);

// PrepareStep, then AdvanceParticle for 1..ActiveCount, without drawing.
void SimulationStep(TSimulation& sim, double rfaktor, double KFaktor, double Reibung, int32_t Points, int32_t Width,
                    int32_t Height);
