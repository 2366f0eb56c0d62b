#pragma once
// The simulation as one value: the particle store, the random state, the per-tick values,
// the cell grid and the fast step's buffers. Whoever runs a cloud holds one and hands it
// to seeding, PrepareStep, the steps and the frame; two values are two clouds that share
// nothing, so they may run side by side, on different threads too.

#include "sim/CellGrid.h"
#include "sim/FastStep.h"
#include "sim/Particles.h"

#include <cstdint>
#include <memory>
#include <vector>

struct TSimulation {
    // Indexed 1..MaxParticles; slot 0 is a spare that nothing uses, so that
    // Particles[i] reads as written. Every record starts zeroed; SeedParticles fills them.
    std::vector<TParticle> Particles = std::vector<TParticle>(MaxParticles + 1);

    // State of the cloud's random generator; 0 at start and never taken from a clock.
    uint32_t RandomState = 0;

    // Per-tick values, rewritten by PrepareStep before any particle moves.
    double PullCoef = 0.0;    // rfaktor / 100000
    double RepelCoef = 0.0;   // KFaktor
    double DampCoef = 1.0;    // 1 - Reibung / 1000
    int32_t ActiveCount = 0;  // Points, at most MaxParticles
    int32_t SurfaceWidth = 0;
    int32_t SurfaceHeight = 0;
    double CX = 0.0, CY = 0.0;  // integer halves of the surface size
    double CutOff = 0.0;        // SurfaceWidth / GridCells, the interaction distance

    // Heads of the per-cell lists, [column][row], each index 0..GridCells. Column and row
    // GridCells are never filled; they let a particle in the last column or row read an
    // empty list.
    int32_t CellGrid[GridCells + 1][GridCells + 1] = {};

    // The fast step's cell copies, plan and threads (sim/FastStep.cpp), made at its first
    // tick; nothing else touches them.
    std::unique_ptr<TFastStep, TFastStepDeleter> FastStep;
};
