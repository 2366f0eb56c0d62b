#pragma once
// The per-particle rules after the neighbour search, shared by the plain step and the
// fast one so that both move a particle with the very same operations.

#include "sim/Simulation.h"

#include <cmath>
#include <cstdint>

// The number of ticks without neighbour search for a root speed s.
constexpr int32_t SkipFor(double s)
{
    if (s < 0.1)
        return 10;
    if (s >= 0.1)
        return static_cast<int32_t>(1.0 / s);  // 10 down to 0
    return 0;                                  // NaN: search again at the next tick
}

// The skip count after a search, SkipFor(sqrt(sqrt(q))), from the squared speed
// q = VX * VX + VY * VY alone. Square roots never fall as q grows, and 1 / s never grows
// with s, so "at least k ticks" holds exactly for q up to a threshold, the largest such
// double; counting the thresholds q stays within gives the count without two roots and
// a division on the way of every particle. A NaN stays within none and gives 0.
struct TSkipThresholds {
    // UpTo[k - 1]: the largest q that skips at least k ticks. Found by a binary search
    // over the bit patterns of non-negative doubles (which are ordered as their bits) with
    // the roots taken at run time; tests/sim/StepTest.cpp searches them again and holds
    // the count to the roots around every threshold. Written out, as no portable
    // compiler takes a square root in a constant expression.
    double UpTo[10] = {
        0x1.0000000000003p+0, 0x1.0000000000003p-4,  0x1.948b0fcd6e9ep-7,   0x1.0000000000003p-8,  0x1.a36e2eb1c433p-10,
        0x1.948b0fcd6e9ep-11, 0x1.b4b985cf97efcp-12, 0x1.0000000000003p-12, 0x1.3fa39ab547998p-13, 0x1.a36e2eb1c433p-14,
    };

    constexpr int32_t Skip(double q) const
    {
        int32_t skip = 0;
        for (const double t : UpTo)
            skip += q <= t;
        return skip;
    }
};
inline constexpr TSkipThresholds SkipThresholds;

// Limits a velocity component to [-4, 4]. A NaN (from inf - inf under extreme
// parameters) would pass every test and stay NaN for ever, taking the particle
// off the surface; it becomes 0, so the position stays finite and on the surface.
inline double LimitSpeed(double v)
{
    if (v > 4.0)
        return 4.0;
    if (v < -4.0)
        return -4.0;
    if (std::isnan(v))
        return 0.0;
    return v;
}

// One coordinate of a particle that crossed an edge of the surface [0, Size] is put one
// pixel back inside it, and that component of its velocity turned round; one exactly on
// the far edge stands.
inline void KeepInside(double& Position, double& Velocity, int32_t Size)
{
    if (Position < 0) {
        Position = 1.0;
        Velocity = -Velocity;
    }
    if (Position > Size) {
        Position = Size - 1;
        Velocity = -Velocity;
    }
}

// Pull and friction, speed limit, move, edges, for anything with X, Y, VX and VY, with
// the simulation's per-tick values.
template <typename Particle>
inline void PullAndMove(const TSimulation& sim, Particle& p)
{
    const double ax = (sim.CX - p.X) * sim.PullCoef;
    const double ay = (sim.CY - p.Y) * sim.PullCoef;
    p.VX = p.VX * sim.DampCoef + ax;
    p.VY = p.VY * sim.DampCoef + ay;

    p.VX = LimitSpeed(p.VX);
    p.VY = LimitSpeed(p.VY);

    p.X = p.X + p.VX;
    p.Y = p.Y + p.VY;

    KeepInside(p.X, p.VX, sim.SurfaceWidth);
    KeepInside(p.Y, p.VY, sim.SurfaceHeight);
}
