#pragma once
// The cell grid: 30 x 30 cells over the surface, rebuilt at the start of every tick,
// so that a particle looks for neighbours only in its own cell and the eight around it.

#include <cstdint>

inline constexpr int GridCells = 30;  // filled columns and rows 0..29

// Heads of the per-cell lists, [column][row], each index 0..30. Column and row 30
// are never filled; they let a particle in column or row 29 read an empty list.
extern int32_t CellGrid[GridCells + 1][GridCells + 1];

// Clears the grid and files particles 1..ActiveCount, each at the front of its list.
void BuildCellGrid(int32_t ActiveCount, int32_t SurfaceWidth, int32_t SurfaceHeight);

// Limits a cell coordinate to 0..29.
int32_t ClampCell(int32_t v);

// The cell coordinate of a position ratio f (position / size * 30): f truncated
// towards zero and clamped to 0..29. A NaN or a value outside int's range has no
// truncation in C++, so the clamp is taken on the double first; every finite case
// gives the same cell as truncating and then clamping.
int32_t CellOf(double f);

// The nine cells a particle searches, as offsets from its own cell, in the order in
// which they are visited. The order matters: each push is added to the velocity at
// once, and a sum of doubles depends on the order of its terms.
inline constexpr int32_t NeighbourCells[9][2] = {
    {0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1},
};

using TPairAction = void (*)(int32_t i, int32_t j);

// Applies action(i, j) to every particle j != i in the list of cell [column][row];
// a cell outside 0..30 is skipped.
void VisitCell(int32_t i, int32_t column, int32_t row, TPairAction action);
