#pragma once
// One simulation tick: PrepareStep turns the parameters into the per-tick values and
// rebuilds the grid; AdvanceParticle then moves the active particles one by one,
// in place and in index order. The frame draws between and after these phases.

#include <cstdint>

// Per-tick values, rewritten by PrepareStep before any particle moves.
extern double PullCoef;        // rfaktor / 100000
extern double RepelCoef;       // KFaktor
extern double DampCoef;        // 1 - Reibung / 1000
extern int32_t ActiveCount;    // Points, at most MaxParticles
extern int32_t SurfaceWidth;
extern int32_t SurfaceHeight;
extern double CX, CY;          // integer halves of the surface size
extern double CutOff;          // SurfaceWidth / 30, the interaction distance

void PrepareStep(double rfaktor, double KFaktor, double Reibung, int32_t Points,
                 int32_t Width, int32_t Height);

// The pair rule: particle i is pushed by particle j (only i changes).
void InteractPair(int32_t i, int32_t j);

// Neighbours, pull and friction, speed limit, move, edges for particle i.
void AdvanceParticle(int32_t i);

// PrepareStep, then AdvanceParticle for 1..ActiveCount, without drawing.
void SimulationStep(double rfaktor, double KFaktor, double Reibung, int32_t Points,
                    int32_t Width, int32_t Height);
