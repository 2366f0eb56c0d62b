#pragma once
// Where the frame puts its lines and dots, free of Qt: the window's frame and the browser
// page's canvas both place their pixels by these rules.

#include "sim/CellGrid.h"

#include <cmath>
#include <cstdint>

// The frame's look: a white ground, grey grid lines, and the frame-rate text at the top
// left, FrameTextPrefix and the rate in green, of FrameTextPoints points (16 pixels at
// 96 dots per inch). The colours are 0xRRGGBB; each reads the same the other way round.
inline constexpr uint32_t FrameGround = 0xFFFFFF;
inline constexpr uint32_t GridColor = 0x808080;
inline constexpr uint32_t FrameTextColor = 0x008000;
inline constexpr int32_t FrameTextPoints = 12;
inline constexpr char FrameTextPrefix[] = "FPS: ";

// i * Size / GridCells, with i * Size formed as an integer, rounded a half to the even
// neighbour: the i-th line between the simulation's cells.
inline int32_t GridLine(int32_t i, int32_t Size)
{
    return static_cast<int32_t>(std::nearbyint(static_cast<double>(static_cast<int64_t>(i) * Size) / GridCells));
}

// x rounded to a whole number, a half to the even neighbour, as the FPU's round-to-
// nearest mode does. Below 2^52 adding and taking away 2^52 rounds just so, without
// the library call of std::nearbyint; larger values are whole already.
inline double RoundHalfEven(double x)
{
    constexpr double Shift = 4503599627370496.0;  // 2^52
    if (!(std::fabs(x) < Shift))
        return x;
    return x >= 0.0 ? (x + Shift) - Shift : (x - Shift) + Shift;
}
