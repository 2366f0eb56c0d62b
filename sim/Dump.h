#pragma once
// The dump of a cloud, the headless runner's --dump and the browser page's: one line per
// particle, "i X Y VX VY Sprite CellX CellY Next Skip", the doubles in C hex-float form
// (sim/HexFloat.h), so that other tools can compare the cloud bit for bit.

#include <cstdint>
#include <string>

struct TSimulation;

// The lines of particles 1..count (at most MaxParticles).
std::string DumpText(const TSimulation& sim, int32_t count);
