#pragma once
// A cleared store with a few particles placed by hand, for the grid and step tests.

#include "sim/CellGrid.h"
#include "sim/Particles.h"
#include "sim/Step.h"

#include <gtest/gtest.h>

#include <cstring>

class SimFixture : public ::testing::Test {
protected:
    void SetUp() override { std::memset(Particles, 0, sizeof Particles); }

    static TParticle& Place(int i, double x, double y, double vx = 0.0, double vy = 0.0)
    {
        TParticle& p = Particles[i];
        p.X = x;
        p.Y = y;
        p.VX = vx;
        p.VY = vy;
        p.Next = -1;
        p.Skip = 0;
        return p;
    }

    // Parameters that leave a particle alone: no push, no pull, no friction.
    static void PrepareQuiet(int points, int width = 300, int height = 300)
    {
        PrepareStep(0.0, 0.0, 0.0, points, width, height);
    }
};
