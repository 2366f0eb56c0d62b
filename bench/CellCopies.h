#pragma once
// The fast step's cell copies of a cloud, built again for the benchmarks that time its
// kernels alone: each cell's run of positions padded to whole vectors with far positions
// and aligned to a cache line, each cell in list order, and every particle's search, the
// runs of its nine cells.

#include "sim/CellGrid.h"
#include "sim/FastStep.h"
#include "sim/Particles.h"
#include "sim/Simulation.h"
#include "sim/StepKernels.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

inline constexpr int32_t CellColumns = GridCells + 1;

// Memory aligned to a cache line, as the step's cell copies are: the kernels load whole
// aligned vectors (a vector across two lines costs more).
template <typename T>
struct LineAligned {
    using value_type = T;
    LineAligned() = default;
    template <typename U>
    LineAligned(const LineAligned<U>&)
    {}
    T* allocate(size_t n) { return static_cast<T*>(::operator new (n * sizeof(T), std::align_val_t{64})); }
    void deallocate(T* p, size_t) { ::operator delete (p, std::align_val_t{64}); }
    bool operator==(const LineAligned&) const = default;
};
using Doubles = std::vector<double, LineAligned<double>>;

struct Search {
    double X, Y;
    int32_t Own;  // the searching particle's slot, read as far away while it searches
    bool Skips;   // the particle skips its search this tick (the step's budget leaves it out)
    int32_t Begin[9] = {}, End[9] = {}, Cells = 0;
};

// The cell copies of a cloud as the fast step keeps them, and every particle's search.
struct CellCopies {
    Doubles PX, PY;
    std::vector<int32_t> Start;    // cell c: slots Start[c] .. Start[c + 1] - 1
    std::vector<Search> Searches;  // particle i's at i - 1
    std::vector<int32_t> CellOf;   // particle i's cell at i - 1
    double CutOffSquare = 0.0, Repel = 0.0;
    std::vector<double> VX, VY;  // particle i's velocity at i - 1
    bool FetchAhead = false;     // as the fast step's filter runs at this count

    explicit CellCopies(const TSimulation& sim)
    {
        const int32_t count = sim.ActiveCount;
        FetchAhead = count >= TStepSettings{}.FetchAheadFrom;
        CutOffSquare = sim.CutOff * sim.CutOff;
        Repel = sim.RepelCoef;
        Start.assign(CellColumns * CellColumns + 1, 0);
        for (int32_t i = 1; i <= count; ++i) {
            const TParticle& p = sim.Particles[i];
            CellOf.push_back(p.CellX * CellColumns + p.CellY);
            VX.push_back(p.VX);
            VY.push_back(p.VY);
            ++Start[CellOf.back() + 1];
        }
        for (size_t c = 0; c + 1 < Start.size(); ++c)
            Start[c + 1] = Start[c] + (Start[c + 1] + KernelLanes - 1) / KernelLanes * KernelLanes;
        PX.assign(Start.back() + KernelLanes, INFINITY);
        PY.assign(Start.back() + KernelLanes, INFINITY);
        std::vector<int32_t> fill(Start.begin(), Start.end() - 1);
        std::vector<int32_t> slot(count + 1);
        for (int32_t i = count; i >= 1; --i) {  // each cell in list order, as the step
            const int32_t k = fill[CellOf[i - 1]]++;
            PX[k] = sim.Particles[i].X;
            PY[k] = sim.Particles[i].Y;
            slot[i] = k;
        }
        for (int32_t i = 1; i <= count; ++i) {
            const TParticle& p = sim.Particles[i];
            Search s{p.X, p.Y, slot[i], p.Skip >= 1};
            for (const auto& [dc, dr] : NeighbourCells) {
                const int32_t column = p.CellX + dc, row = p.CellY + dr;
                if (column < 0 || row < 0 || column > GridCells || row > GridCells)
                    continue;
                const int32_t c = column * CellColumns + row;
                if (Start[c] < Start[c + 1]) {
                    s.Begin[s.Cells] = Start[c];
                    s.End[s.Cells++] = Start[c + 1];
                }
            }
            Searches.push_back(s);
        }
    }

    double Bytes() const { return 16.0 * Start.back(); }
};
