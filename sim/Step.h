#pragma once
// One simulation tick: PrepareStep turns the parameters into the simulation's per-tick
// values and rebuilds its grid; AdvanceParticle then moves the active particles one by
// one, in place and in index order. The frame draws between and after these phases.

#include "ParameterFacts.h"

#include <cstdint>

struct TSimulation;

// The parameter window's values a tick reads, by name; the form's designed values unless
// set.
struct TTickValues {
    double KFaktor = ParameterFacts::KFaktor.Designed;
    double rfaktor = ParameterFacts::rfaktor.Designed;
    double Reibung = ParameterFacts::Reibung.Designed;
    int32_t Points = static_cast<int32_t>(ParameterFacts::Points.Designed);
};

// The per-tick values of Values on a surface of Width x Height, and the grid rebuilt.
void PrepareStep(TSimulation& sim, const TTickValues& Values, int32_t Width, int32_t Height);

// The pair rule: particle i is pushed by particle j (only i changes).
void InteractPair(TSimulation& sim, int32_t i, int32_t j);

// Neighbours, pull and friction, speed limit, move, edges for particle i.
void AdvanceParticle(TSimulation& sim, int32_t i);
