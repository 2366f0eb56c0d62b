#pragma once
// The particle store's record and its seeding; the store itself is a field of the
// simulation (sim/Simulation.h).

#include <cstdint>

struct TSimulation;

struct TParticle {
    double X;   // horizontal position in surface pixels, 0 is the left edge
    double Y;   // vertical position, 0 is the top edge, growing downwards
    double VX;  // velocity in pixels per tick
    double VY;
    int32_t Sprite;  // picture index 0..6
    int32_t CellX;   // grid column of the last grid build, 0..29
    int32_t CellY;   // grid row of the last grid build, 0..29
    int32_t Next;    // next particle in the same cell's list, -1 ends it
    int32_t Skip;    // ticks still to pass before the next neighbour search
};

inline constexpr int MaxParticles = 200000;

// One step of the simulation's random generator, then a value in 0..n-1. For n <= 0 the
// step is still taken and 0 returned.
int32_t RandomInt(TSimulation& sim, int32_t n);
// One step, then a value in [0, 1).
double RandomFloat(TSimulation& sim);

// Fills all MaxParticles records for a window of the given client size and outer height.
void SeedParticles(TSimulation& sim, int32_t ClientWidth, int32_t ClientHeight, int32_t WindowHeight);
