/*
 * Builds one string of text lines, a particle to a line: its index, then the doubles as hex
 * floats, then the integers, each after one blank.
 */
#include "sim/Dump.h"

#include "sim/HexFloat.h"
#include "sim/Particles.h"
#include "sim/Simulation.h"

#include <algorithm>

std::string DumpText(const TSimulation& sim, int32_t count)
{
    const int32_t last = std::min(count, MaxParticles);
    std::string text;
    // Raised to 0 first, since a negative count would become a huge size_t.
    text.reserve(static_cast<size_t>(std::max(last, 0)) * 110);
    for (int32_t i = 1; i <= last; ++i) {
        const TParticle& p = sim.Particles[i];
        text += std::to_string(i);
        for (const double v : {p.X, p.Y, p.VX, p.VY}) {
            text += ' ';
            text += HexFloat(v);
        }
        for (const int32_t v : {p.Sprite, p.CellX, p.CellY, p.Next, p.Skip}) {
            text += ' ';
            text += std::to_string(v);
        }
        text += '\n';
    }
    return text;
}
