#include "sim/Step.h"

#include "sim/CellGrid.h"
#include "sim/Particles.h"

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

// The number of ticks without neighbour search for a root speed s.
static int32_t SkipFor(double s)
{
    if (s < 0.1)
        return 10;
    if (s >= 0.1)
        return static_cast<int32_t>(1.0 / s);  // 10 down to 0
    return 0;  // NaN: search again at the next tick
}

// Limits a velocity component to [-4, 4]. A NaN (from inf - inf under extreme
// parameters) would pass every test and stay NaN for ever, taking the particle
// off the surface; it becomes 0, so the position stays finite and on the surface.
static double LimitSpeed(double v)
{
    if (v > 4.0)
        return 4.0;
    if (v < -4.0)
        return -4.0;
    if (std::isnan(v))
        return 0.0;
    return v;
}

void AdvanceParticle(int32_t i)
{
    TParticle& p = Particles[i];

    if (p.Skip >= 1) {
        p.Skip = p.Skip - 1;
    } else {
        const int32_t cx = p.CellX;
        const int32_t cy = p.CellY;
        VisitCell(i, cx, cy, InteractPair);
        VisitCell(i, cx - 1, cy, InteractPair);
        VisitCell(i, cx + 1, cy, InteractPair);
        VisitCell(i, cx, cy - 1, InteractPair);
        VisitCell(i, cx, cy + 1, InteractPair);
        VisitCell(i, cx - 1, cy - 1, InteractPair);
        VisitCell(i, cx + 1, cy + 1, InteractPair);
        VisitCell(i, cx - 1, cy + 1, InteractPair);
        VisitCell(i, cx + 1, cy - 1, InteractPair);
        const double s = std::sqrt(std::sqrt(p.VX * p.VX + p.VY * p.VY));
        p.Skip = SkipFor(s);
    }

    const double ax = (CX - p.X) * PullCoef;
    const double ay = (CY - p.Y) * PullCoef;
    p.VX = p.VX * DampCoef + ax;
    p.VY = p.VY * DampCoef + ay;

    p.VX = LimitSpeed(p.VX);
    p.VY = LimitSpeed(p.VY);

    p.X = p.X + p.VX;
    p.Y = p.Y + p.VY;

    if (p.X < 0) {
        p.X = 1.0;
        p.VX = -p.VX;
    }
    if (p.X > SurfaceWidth) {
        p.X = SurfaceWidth - 1;
        p.VX = -p.VX;
    }
    if (p.Y < 0) {
        p.Y = 1.0;
        p.VY = -p.VY;
    }
    if (p.Y > SurfaceHeight) {
        p.Y = SurfaceHeight - 1;
        p.VY = -p.VY;
    }
}

void SimulationStep(double rfaktor, double KFaktor, double Reibung, int32_t Points,
                    int32_t Width, int32_t Height)
{
    PrepareStep(rfaktor, KFaktor, Reibung, Points, Width, Height);
    for (int32_t i = 1; i <= ActiveCount; ++i)
        AdvanceParticle(i);
}
