// The fast step's cell copies and plan: the positions filed by cell for the distance
// tests with each cell's runs to search, the columns shared into bands, one per thread,
// with each band's particles in index order, and the moved particles stored back.
#include "sim/FastStepParts.h"

#include "sim/Simulation.h"

#include <algorithm>
#include <cmath>
#include <numeric>

// Also counts each column's particles and links each particle to the next higher index
// in its cell, for the bands' plan.
void TFastStep::BuildCellCopies(const TSimulation& sim, int32_t count)
{
    const TParticle* particles = sim.Particles.data();
    int32_t fill[CellCount + 1] = {};
    for (int32_t i = 1; i <= count; ++i)
        ++fill[CellIndex(particles[i].CellX, particles[i].CellY) + 1];
    for (int32_t column = 0; column < GridCells; ++column)
        ColumnCount[column] = std::accumulate(fill + CellIndex(column, 0) + 1, fill + CellIndex(column + 1, 0) + 1, 0);
    for (int32_t c = 0; c < CellCount; ++c)
        fill[c + 1] = fill[c] + (fill[c + 1] + Lanes - 1) / Lanes * Lanes;
    std::copy(fill, fill + CellCount + 1, CellStart);
    // Filling from the highest index down gives each cell its list order, and leaves
    // each cell's lowest index in Lowest.
    std::fill(Lowest, Lowest + CellCount, INT_MAX);
    for (int32_t i = count; i >= 1; --i) {
        const TParticle& p = particles[i];
        const int32_t c = CellIndex(p.CellX, p.CellY);
        const int32_t k = fill[c]++;
        CellPX[k] = p.X;
        CellPY[k] = p.Y;
        Slot[i] = k;
        NextInCell[i] = Lowest[c];
        Lowest[c] = i;
    }
    for (int32_t c = 0; c < CellCount; ++c) {
        std::fill(CellPX + fill[c], CellPX + CellStart[c + 1], INFINITY);
        std::fill(CellPY + fill[c], CellPY + CellStart[c + 1], INFINITY);
    }
    FileRuns();
}

// Each grid cell's runs, from the cells' slots: 900 cells a tick against nine look-ups at
// every particle that searches. A neighbour off the grid has none.
void TFastStep::FileRuns()
{
    for (int32_t column = 0; column < GridCells; ++column) {
        for (int32_t row = 0; row < GridCells; ++row) {
            CellRuns& runs = Runs[CellIndex(column, row)];
            runs.Count = 0;
            for (const auto& [dc, dr] : NeighbourCells) {
                const int32_t x = column + dc, y = row + dr;
                if (x < 0 || y < 0 || x > GridCells || y > GridCells)
                    continue;
                const int32_t c = CellIndex(x, y);
                if (CellStart[c] < CellStart[c + 1]) {
                    runs.Begin[runs.Count] = CellStart[c];
                    runs.End[runs.Count] = CellStart[c + 1];
                    ++runs.Count;
                }
            }
        }
    }
}

Mover TFastStep::MoverOf(const TSimulation& sim, int32_t i) const
{
    const TParticle& p = sim.Particles[i];
    return Mover{p.X, p.Y, p.VX, p.VY, p.Skip, p.CellX, p.CellY, Slot[i]};
}

// Splits the columns into `bands` runs of about equal particle counts, each at least
// one column wide, and lists every band's particles in index order.
void TFastStep::PlanBands(const TSimulation& sim, int32_t count, int32_t bands)
{
    const TParticle* particles = sim.Particles.data();
    if (bands == 1) {
        // One thread owns every column and waits for nobody.
        std::fill(WaitLeft, WaitLeft + GridCells, false);
        std::fill(WaitRight, WaitRight + GridCells, false);
        BandStart[0] = 0;
        BandStart[1] = count;
        for (int32_t i = 1; i <= count; ++i) {
            BandList[i - 1] = i;
            Movers[i - 1] = MoverOf(sim, i);
        }
        return;
    }
    int64_t filled = 0;
    int32_t band = 0;
    int32_t bandFill[MaxBands + 1] = {};
    for (int32_t column = 0; column < GridCells; ++column) {
        BandOf[column] = band;
        filled += ColumnCount[column];
        const bool full = filled * bands >= int64_t(band + 1) * count;
        const bool lastColumnsNeeded = GridCells - 1 - column == bands - 1 - band;
        if (band < bands - 1 && (full || lastColumnsNeeded))
            bandFill[++band] = static_cast<int32_t>(filled);
    }
    bandFill[bands] = count;
    for (int32_t column = 0; column < GridCells; ++column) {
        WaitLeft[column] = column > 0 && BandOf[column - 1] != BandOf[column];
        WaitRight[column] = column < GridCells - 1 && BandOf[column + 1] != BandOf[column];
        if (WaitLeft[column] || WaitRight[column])
            for (int32_t row = 0; row < GridCells; ++row)
                Progress[column][row].Next.store(Lowest[CellIndex(column, row)], std::memory_order_relaxed);
    }
    std::copy(bandFill, bandFill + bands + 1, BandStart);
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t k = bandFill[BandOf[particles[i].CellX]]++;
        BandList[k] = i;
        Movers[k] = MoverOf(sim, i);
    }
}

// The moved particles back into the store.
void TFastStep::StoreMovers(TSimulation& sim, int32_t count) const
{
    for (int32_t k = 0; k < count; ++k) {
        const Mover& m = Movers[k];
        TParticle& p = sim.Particles[BandList[k]];
        p.X = m.X;
        p.Y = m.Y;
        p.VX = m.VX;
        p.VY = m.VY;
        p.Skip = m.Skip;
    }
}
