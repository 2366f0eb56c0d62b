#pragma once
// The fast step: the same tick as AdvanceParticle for 1..ActiveCount in index order,
// bit for bit, on per-cell contiguous copies of the positions, with vector
// instructions where the processor has them and several threads, each owning a band
// of grid columns.

#include <cstdint>

// The number of threads the program and the runner use unless told otherwise.
int32_t DefaultStepThreads();

// Advances particles 1..ActiveCount after PrepareStep, with at most `threads` threads
// and at least StepParticlesPerThread particles for each.
void AdvanceParticles(int32_t threads);

// PrepareStep, then AdvanceParticles.
void FastSimulationStep(double rfaktor, double KFaktor, double Reibung, int32_t Points,
                        int32_t Width, int32_t Height, int32_t threads);

// Whether the distance tests may use the processor's vector instructions (on by
// default where available; the tests switch it to prove both kernels exact).
extern bool StepUsesVectorUnits;

// The fewest particles for which the step advances particles in groups whose addition
// chains run side by side (the tests move it to prove both ways exact).
extern int32_t StepGroupsFrom;

// The fewest particles worth a thread of their own (the tests lower it to 1).
extern int32_t StepParticlesPerThread;
