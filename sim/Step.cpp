#include "sim/Step.h"

#include "sim/CellGrid.h"
#include "sim/Particles.h"
#include "sim/ParticleRules.h"

#include <cmath>

double PullCoef = 0.0;
double RepelCoef = 0.0;
double DampCoef = 1.0;
int32_t ActiveCount = 0;
int32_t SurfaceWidth = 0;
int32_t SurfaceHeight = 0;
double CX = 0.0;
double CY = 0.0;
double CutOff = 0.0;

void PrepareStep(double rfaktor, double KFaktor, double Reibung, int32_t Points,
                 int32_t Width, int32_t Height)
{
    SurfaceWidth = Width;
    SurfaceHeight = Height;
    CX = Width / 2;
    CY = Height / 2;
    CutOff = Width / 30.0;
    PullCoef = rfaktor / 100000.0;
    RepelCoef = KFaktor;
    DampCoef = 1.0 - Reibung / 1000.0;
    // The store ends at MaxParticles; a larger count advances the whole store.
    ActiveCount = Points > MaxParticles ? MaxParticles : Points;
    BuildCellGrid(ActiveCount, SurfaceWidth, SurfaceHeight);
}

void InteractPair(int32_t i, int32_t j)
{
    TParticle& pi = Particles[i];
    const TParticle& pj = Particles[j];
    const double dx = pi.X - pj.X;
    const double dy = pi.Y - pj.Y;
    double d = std::sqrt(dx * dx + dy * dy);
    if (d >= CutOff)
        return;
    if (d < 1.0)
        d = 1.0;
    double f = RepelCoef / (d * d * d);
    if (f > 1.0)
        f = 1.0;
    pi.VX = pi.VX + dx * f;
    pi.VY = pi.VY + dy * f;
}

void AdvanceParticle(int32_t i)
{
    TParticle& p = Particles[i];

    if (p.Skip >= 1) {
        p.Skip = p.Skip - 1;
    } else {
        for (const auto& [dc, dr] : NeighbourCells)
            VisitCell(i, p.CellX + dc, p.CellY + dr, InteractPair);
        const double s = std::sqrt(std::sqrt(p.VX * p.VX + p.VY * p.VY));
        p.Skip = SkipFor(s);
    }

    PullAndMove(p);
}

void SimulationStep(double rfaktor, double KFaktor, double Reibung, int32_t Points,
                    int32_t Width, int32_t Height)
{
    PrepareStep(rfaktor, KFaktor, Reibung, Points, Width, Height);
    for (int32_t i = 1; i <= ActiveCount; ++i)
        AdvanceParticle(i);
}
