/*
 * Moves a cloud by one tick in scalar code. PrepareStep must run first, since the pair rule and
 * the moves read its values and grid. Particles change in place, so later ones see earlier ones
 * already moved, and index order affects the result.
 */
#include "sim/Step.h"

#include "sim/CellGrid.h"
#include "sim/ParticleRules.h"
#include "sim/Simulation.h"

#include <cmath>

void PrepareStep(TSimulation& sim, const TTickValues& Values, int32_t Width, int32_t Height)
{
    sim.SurfaceWidth = Width;
    sim.SurfaceHeight = Height;
    sim.CX = Width / 2;
    sim.CY = Height / 2;
    sim.CutOff = Width / static_cast<double>(GridCells);
    sim.PullCoef = Values.rfaktor / 100000.0;
    sim.RepelCoef = Values.KFaktor;
    sim.DampCoef = 1.0 - Values.Reibung / 1000.0;
    // The store ends at MaxParticles; a larger count advances the whole store.
    sim.ActiveCount = Values.Points > MaxParticles ? MaxParticles : Values.Points;
    BuildCellGrid(sim, sim.ActiveCount, sim.SurfaceWidth, sim.SurfaceHeight);
}

void InteractPair(TSimulation& sim, int32_t i, int32_t j)
{
    TParticle& pi = sim.Particles[i];
    const TParticle& pj = sim.Particles[j];
    const double dx = pi.X - pj.X;
    const double dy = pi.Y - pj.Y;
    double d = std::sqrt(dx * dx + dy * dy);
    if (d >= sim.CutOff)
        return;
    // Keeps the divisor at least 1, even for coincident particles, whose zero offsets then give no
    // push.
    if (d < 1.0)
        d = 1.0;
    // With RepelCoef 8, distance 4 gives 8 / 64 = 0.125; from distance 2 inwards the factor stays
    // 1.
    double f = sim.RepelCoef / (d * d * d);
    if (f > 1.0)
        f = 1.0;
    pi.VX = pi.VX + dx * f;
    pi.VY = pi.VY + dy * f;
}

void AdvanceParticle(TSimulation& sim, int32_t i)
{
    TParticle& p = sim.Particles[i];

    if (p.Skip >= 1) {
        p.Skip = p.Skip - 1;
    } else {
        for (const auto& [dc, dr] : NeighbourCells)
            VisitCell(sim, i, p.CellX + dc, p.CellY + dr, InteractPair);
        // Taken before pull, friction and limit: speed 0.0625 gives s = 0.25, so 4 ticks without
        // search.
        const double s = std::sqrt(std::sqrt(p.VX * p.VX + p.VY * p.VY));
        p.Skip = SkipFor(s);
    }

    PullAndMove(sim, p);
}
