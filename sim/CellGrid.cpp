#include "sim/CellGrid.h"

#include "sim/Particles.h"

int32_t CellGrid[GridCells + 1][GridCells + 1];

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

void BuildCellGrid(int32_t ActiveCount, int32_t SurfaceWidth, int32_t SurfaceHeight)
{
    for (auto& column : CellGrid)
        for (auto& head : column)
            head = -1;
    if (ActiveCount <= 0)
        return;
    // A larger count cannot be filed; the store ends at MaxParticles.
    if (ActiveCount > MaxParticles)
        ActiveCount = MaxParticles;
    for (int32_t i = 1; i <= ActiveCount; ++i) {
        TParticle& p = Particles[i];
        // Divide first, then multiply: the other order rounds differently.
        const double fx = p.X / SurfaceWidth * 30.0;
        const double fy = p.Y / SurfaceHeight * 30.0;
        p.CellX = CellOf(fx);
        p.CellY = CellOf(fy);
        p.Next = CellGrid[p.CellX][p.CellY];
        CellGrid[p.CellX][p.CellY] = i;
    }
}

void VisitCell(int32_t i, int32_t column, int32_t row, TPairAction action)
{
    if (column < 0 || row < 0 || column > GridCells || row > GridCells)
        return;
    for (int32_t j = CellGrid[column][row]; j >= 0; j = Particles[j].Next)
        if (j != i)
            action(i, j);
}
