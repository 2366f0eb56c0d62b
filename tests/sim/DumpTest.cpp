// The dump's doubles are written as glibc's printf("%a") writes them, by our own code
// (sim/HexFloat.h), which the browser build needs; and a dump line carries every field.

#include "sim/Dump.h"
#include "sim/HexFloat.h"
#include "sim/Particles.h"
#include "sim/Simulation.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace {

std::string Printf(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%a", v);
    return buf;
}

TEST(HexFloat, WritesAsPrintfDoes)
{
    const double edges[] = {0.0,
                            -0.0,
                            1.0,
                            -1.0,
                            3.0,
                            0.125,
                            1.0 / 3.0,
                            1024.0,
                            16384.5,
                            std::numeric_limits<double>::min(),
                            std::numeric_limits<double>::denorm_min(),
                            -std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::max(),
                            std::nextafter(std::numeric_limits<double>::min(), 0.0),
                            HUGE_VAL,
                            -HUGE_VAL};
    for (const double v : edges)
        EXPECT_EQ(HexFloat(v), Printf(v)) << Printf(v);
    // Any bit pattern but NaN (whose sign and payload printf writes its own way).
    std::mt19937_64 random(1);
    for (int k = 0; k < 200000; ++k) {
        const double v = std::bit_cast<double>(random());
        if (!std::isnan(v)) {
            ASSERT_EQ(HexFloat(v), Printf(v));
        }
    }
}

TEST(Dump, OneLinePerParticleWithEveryField)
{
    TSimulation sim;
    TParticle& p = sim.Particles[2];
    p.X = 1.5;
    p.Y = -0.25;
    p.VX = std::numeric_limits<double>::denorm_min();
    p.VY = 4.0;
    p.Sprite = 7;
    p.CellX = 29;
    p.CellY = 3;
    p.Next = -1;
    p.Skip = 10;
    EXPECT_EQ(DumpText(sim, 2), "1 0x0p+0 0x0p+0 0x0p+0 0x0p+0 0 0 0 0 0\n"
                                "2 0x1.8p+0 -0x1p-2 0x0.0000000000001p-1022 0x1p+2 7 29 3 -1 10\n");
    EXPECT_EQ(DumpText(sim, 0), "");
}

}  // namespace
