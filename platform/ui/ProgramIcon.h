#pragma once
// The program's icon: a small cloud of the particle pictures' 5 x 5 dots on a transparent
// ground, laid out on a grid of IconGrid x IconGrid squares. The icon maker writes it as
// PNG and SVG files for the desktop entry; the programs set it as their window icon, so a
// run from the build tree has it too.

#include <QIcon>
#include <QImage>

#include <cstdint>
#include <vector>

constexpr int IconGrid = 16;

// The squares, row by row: 0 where the ground shows through, else 0xFFRRGGBB.
std::vector<uint32_t> IconSquares();

// The icon at Size x Size pixels, a whole multiple of IconGrid, each square a block of
// whole pixels.
QImage ProgramIconImage(int Size);

// The icon at the sizes window systems ask for (16 to 256 pixels).
QIcon ProgramIcon();
