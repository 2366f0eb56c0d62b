/*
 * Pins down how BuildCellGrid sorts particles into per-cell linked lists and how VisitCell walks
 * them. A cell holds the index of its first particle, Next leads on from there, and -1 ends the
 * list. The tests place particles, build the grid, then read the links or the pairs a callback
 * records.
 */
#include "SimFixture.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

using CellGridTest = SimFixture;

std::vector<int> ListOf(const TSimulation& sim, int column, int row)
{
    std::vector<int> list;
    // Stops only at a negative index, so a list linked into a loop would never return.
    for (int j = sim.CellGrid[column][row]; j >= 0; j = sim.Particles[j].Next)
        list.push_back(j);
    return list;
}

TEST_F(CellGridTest, NoActiveParticlesLeavesEveryHeadEmpty)
{
    for (int count : {0, -5}) {
        // Stale heads, so that a build which returns early without clearing the grid fails.
        for (auto& column : sim.CellGrid)
            for (auto& head : column)
                head = 7;
        BuildCellGrid(sim, count, 300, 300);
        for (auto& column : sim.CellGrid)
            for (int head : column)
                ASSERT_EQ(head, -1);
    }
}

TEST_F(CellGridTest, FilesPositionsByDivideThenMultiply)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double x;
        int column;
    } cases[] = {
        {0.0, 0},
        {299.99, 29},
        {300.0, 29},          // right edge stands in column 29, not 30
        {2 * 300 / 30.0, 2},  // a cell border belongs to the cell on its right
        {-0.5, 0},            // truncation towards zero, then the clamp
        {-1e300, 0},          // far outside int's range
        {1e300, 29},
        {inf, 29},
        {-inf, 0},
        {nan, 0},
    };
    for (const Case& c : cases) {
        // Y stays at 150, so the row is 150 / 300 * 30 = 15 even when X is NaN.
        Place(1, c.x, 150.0);
        BuildCellGrid(sim, 1, 300, 300);
        EXPECT_EQ(sim.Particles[1].CellX, c.column) << "X = " << c.x;
        EXPECT_EQ(sim.Particles[1].CellY, 15);
    }
    // The order of the operations shows where the product rounds otherwise:
    // 0.7 / 7 * 30 is 2.9999999999999996, 0.7 * 30 / 7 gives 3.
    Place(1, 150.0, 0.7);
    BuildCellGrid(sim, 1, 300, 7);
    EXPECT_EQ(sim.Particles[1].CellY, 2);
}

TEST_F(CellGridTest, ListsRunFromTheHighestIndexDown)
{
    Place(1, 5.0, 5.0);
    for (int i : {2, 4, 5, 6})
        Place(i, 250.0, 250.0);
    Place(3, 100.0, 100.0);
    // 105 / 300 * 30 is 10.5 and 101 gives 10.1, so this joins particle 3 in cell (10, 10).
    Place(7, 105.0, 101.0);
    Place(8, 100.0, 100.0);  // above the active count: in no list
    BuildCellGrid(sim, 7, 300, 300);
    EXPECT_EQ(ListOf(sim, 10, 10), (std::vector<int>{7, 3}));
    EXPECT_EQ(ListOf(sim, 25, 25), (std::vector<int>{6, 5, 4, 2}));
    EXPECT_EQ(ListOf(sim, 0, 0), (std::vector<int>{1}));
}

TEST_F(CellGridTest, CountAboveTheStoreFilesTheWholeStore)
{
    for (int i = 1; i <= MaxParticles; ++i)
        Place(i, 10.0, 10.0);
    BuildCellGrid(sim, MaxParticles + 1000, 300, 300);
    // 10 / 300 * 30 is 1, so all share this cell: the highest index heads the list and particle 1
    // ends it.
    EXPECT_EQ(sim.CellGrid[1][1], MaxParticles);
    EXPECT_EQ(sim.Particles[1].Next, -1);
}

// Outside the test because Record has no parameter for a list; it must be cleared before each use.
std::vector<std::pair<int, int>> visited;
void Record(TSimulation&, int32_t i, int32_t j)
{
    visited.emplace_back(i, j);
}

TEST_F(CellGridTest, VisitSkipsOffGridCellsAndTheParticleItself)
{
    Place(1, 5.0, 5.0);
    Place(2, 6.0, 6.0);
    BuildCellGrid(sim, 2, 300, 300);
    visited.clear();
    // The list here is 2, then 1; particle 1 skips itself, which leaves the single pair (1, 2).
    VisitCell(sim, 1, 0, 0, Record);
    VisitCell(sim, 1, -1, 0, Record);
    VisitCell(sim, 1, 0, -1, Record);
    VisitCell(sim, 1, 31, 0, Record);
    VisitCell(sim, 1, 30, 30, Record);  // always empty, but read
    EXPECT_EQ(visited, (std::vector<std::pair<int, int>>{{1, 2}}));
}

}  // namespace
