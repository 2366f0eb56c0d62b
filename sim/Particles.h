#pragma once
// The particle store: every particle the program can ever simulate, seeded once.

#include <cstdint>

struct TParticle {
    double X;       // horizontal position in surface pixels, 0 is the left edge
    double Y;       // vertical position, 0 is the top edge, growing downwards
    double VX;      // velocity in pixels per tick
    double VY;
    int32_t Sprite; // picture index 0..6
    int32_t CellX;  // grid column of the last grid build, 0..29
    int32_t CellY;  // grid row of the last grid build, 0..29
    int32_t Next;   // next particle in the same cell's list, -1 ends it
    int32_t Skip;   // ticks still to pass before the next neighbour search
};

inline constexpr int MaxParticles = 200000;

// Indexed 1..MaxParticles; slot 0 is a spare that nothing uses, so that
// Particles[i] reads as written. -1 stands for no particle.
extern TParticle Particles[MaxParticles + 1];

// State of the program-wide random generator; 0 at start and never taken from a clock.
extern uint32_t RandomState;

// One step, then a value in 0..n-1. For n <= 0 the step is still taken and 0 returned.
int32_t RandomInt(int32_t n);
// One step, then a value in [0, 1).
double RandomFloat();

// Fills all MaxParticles records for a window of the given client size and outer height.
void SeedParticles(int32_t ClientWidth, int32_t ClientHeight, int32_t WindowHeight);
