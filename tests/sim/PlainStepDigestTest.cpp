// Pins the plain step itself: the fast step is held to it bit for bit, so a change to
// the plain transcription would otherwise carry the fast step along unnoticed. The digest
// was taken once from the plain step as it stood when it had been checked independently.

#include "sim/Particles.h"
#include "sim/Simulation.h"
#include "sim/Step.h"
#include "sim/Tick.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// FNV-1a, 64 bits, over the fields a dump writes, each in little-endian byte order, so
// that the digest does not depend on the record's padding or the machine.
struct Fnv1a {
    uint64_t h = 0xcbf29ce484222325u;

    void Bytes(uint64_t v, int count)
    {
        for (int b = 0; b < count; ++b) {
            h ^= (v >> (8 * b)) & 0xFF;
            h *= 0x100000001b3u;
        }
    }
    void Add(double v) { Bytes(std::bit_cast<uint64_t>(v), 8); }
    void Add(int32_t v) { Bytes(static_cast<uint32_t>(v), 4); }
};

uint64_t DigestOf(const TSimulation& sim, int32_t count)
{
    Fnv1a f;
    for (int32_t i = 1; i <= count; ++i) {
        const TParticle& p = sim.Particles[i];
        f.Add(p.X);
        f.Add(p.Y);
        f.Add(p.VX);
        f.Add(p.VY);
        f.Add(p.Sprite);
        f.Add(p.CellX);
        f.Add(p.CellY);
        f.Add(p.Next);
        f.Add(p.Skip);
    }
    return f.h;
}

TEST(PlainStepDigest, DesignedValuesAfterFortyTicks)
{
    constexpr int32_t points = 3000, ticks = 40;
    TSimulation sim;
    SeedParticles(sim, 1024, 768, 768);
    for (int t = 0; t < ticks; ++t)
        RunPlainTick(sim, {.KFaktor = 10.0, .rfaktor = 10.0, .Reibung = 0.0, .Points = points}, 1024, 768);
    const uint64_t digest = DigestOf(sim, points);
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest));
    EXPECT_EQ(std::string(hex), "2d6f746386d4b7f0");
}

}  // namespace
