#pragma once
// A simulation with a zeroed store and a few particles placed by hand, for the grid and
// step tests.

#include "sim/CellGrid.h"
#include "sim/Particles.h"
#include "sim/Simulation.h"
#include "sim/Step.h"

#include <gtest/gtest.h>

class SimFixture : public ::testing::Test {
protected:
    TParticle& Place(int i, double x, double y, double vx = 0.0, double vy = 0.0)
    {
        TParticle& p = sim.Particles[i];
        p.X = x;
        p.Y = y;
        p.VX = vx;
        p.VY = vy;
        p.Next = -1;
        p.Skip = 0;
        return p;
    }

    // Parameters that leave a particle alone: no push, no pull, no friction.
    void PrepareQuiet(int points, int width = 300, int height = 300)
    {
        PrepareStep(sim, {.KFaktor = 0.0, .rfaktor = 0.0, .Reibung = 0.0, .Points = points}, width, height);
    }

    TSimulation sim;
};
