/*
 * Files particles into one linked list per grid cell, heads in the simulation and links in the
 * particles; VisitCell walks the lists the last BuildCellGrid left.
 */
#include "sim/CellGrid.h"

#include "sim/Simulation.h"

#include <algorithm>

int32_t ClampCell(int32_t v)
{
    if (v < 0)
        return 0;
    if (v > GridCells - 1)
        return GridCells - 1;
    return v;
}

int32_t CellOf(double f)
{
    if (!(f >= 0.0))  // negative or NaN
        return 0;
    if (f >= GridCells)
        return GridCells - 1;
    return ClampCell(static_cast<int32_t>(f));
}

void BuildCellGrid(TSimulation& sim, int32_t count, int32_t width, int32_t height)
{
    for (auto& column : sim.CellGrid)
        for (auto& head : column)
            head = -1;
    // A larger count cannot be filed; the store ends at MaxParticles.
    const int32_t last = std::min(count, MaxParticles);
    for (int32_t i = 1; i <= last; ++i) {
        TParticle& p = sim.Particles[i];
        // Divide first, then multiply: the other order rounds differently.
        const double fx = p.X / width * GridCells;
        // With height 200, a Y of 50 gives 7.5 and so row 7; a Y of 200 gives 30, clamped to 29.
        const double fy = p.Y / height * GridCells;
        p.CellX = CellOf(fx);
        p.CellY = CellOf(fy);
        // Since i rises, each list ends up with its highest index first; the -1 of the cleared
        // head ends it.
        p.Next = sim.CellGrid[p.CellX][p.CellY];
        sim.CellGrid[p.CellX][p.CellY] = i;
    }
}

void VisitCell(TSimulation& sim, int32_t i, int32_t column, int32_t row, TPairAction action)
{
    if (column < 0 || row < 0 || column > GridCells || row > GridCells)
        return;
    // Next is read after action returns, so action must not relink j.
    for (int32_t j = sim.CellGrid[column][row]; j >= 0; j = sim.Particles[j].Next)
        if (j != i)
            action(sim, i, j);
}
