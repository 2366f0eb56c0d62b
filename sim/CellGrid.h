#pragma once
// The cell grid: GridCells x GridCells cells over the surface, rebuilt at the start of
// every tick, so that a particle looks for neighbours only in its own cell and the eight
// around it. The heads of the cell lists are the simulation's CellGrid (sim/Simulation.h).

#include <cstdint>

struct TSimulation;

// Cells across and down the surface: columns and rows 0..GridCells - 1 are filled, and
// GridCells - 1 lines divide them (the frame's "Gitter").
inline constexpr int GridCells = 30;

// Clears the grid and files particles 1..count (at most MaxParticles of them), each at
// the front of its cell's list, for a surface of the given size.
void BuildCellGrid(TSimulation& sim, int32_t count, int32_t width, int32_t height);

// Limits a cell coordinate to 0..GridCells - 1.
int32_t ClampCell(int32_t v);

// The cell coordinate of a position ratio f (position / size * GridCells): f truncated
// towards zero and clamped to 0..GridCells - 1. A NaN or a value outside int's range has
// no truncation in C++, so the clamp is taken on the double first; every finite case
// gives the same cell as truncating and then clamping.
int32_t CellOf(double f);

// The nine cells a particle searches, as offsets from its own cell, in the order in
// which they are visited. The order matters: each push is added to the velocity at
// once, and a sum of doubles depends on the order of its terms.
inline constexpr int32_t NeighbourCells[9][2] = {
    {0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1},
};

using TPairAction = void (*)(TSimulation& sim, int32_t i, int32_t j);

// Applies action(sim, i, j) to every particle j != i in the list of cell [column][row];
// a cell outside 0..GridCells is skipped.
void VisitCell(TSimulation& sim, int32_t i, int32_t column, int32_t row, TPairAction action);
