#pragma once
// The eight particle pictures: round 5 x 5 dots in $RRGGBB, whose corners are the
// transparent white. Free of Qt, so the browser page draws the very same pixels.

#include <array>
#include <cstdint>

inline constexpr int32_t ParticlePictureCount = 8;
inline constexpr int32_t ParticlePictureSize = 5;
inline constexpr uint32_t ParticlePictureClear = 0xFFFFFF;  // the transparent colour

// Picture k's pixels, row by row.
constexpr std::array<uint32_t, ParticlePictureSize * ParticlePictureSize> ParticlePicture(int32_t k)
{
    struct Tones {
        uint32_t E, M, K;  // edge, mid-edge, core
    };
    constexpr Tones tones[ParticlePictureCount] = {
        {0x5F5F5F, 0x0F0F0F, 0x000000},  // black
        {0x5861FF, 0x000CDB, 0x0209C0},  // blue
        {0x30F932, 0x058407, 0x046706},  // green
        {0xF9A530, 0x844F05, 0x673E04},  // orange-brown
        {0xF93030, 0x840505, 0x670404},  // red
        {0xB958FF, 0x7F00DB, 0x7402C0},  // violet
        {0xFFF900, 0xFFE000, 0xFFD900},  // yellow
        {0xB6B6B6, 0x808080, 0x757575},  // grey
    };
    const uint32_t W = ParticlePictureClear, E = tones[k].E, M = tones[k].M, K = tones[k].K;
    return {
        W, E, M, E, W, E, K, K, K, E, M, K, K, K, M, E, K, K, K, E, W, E, M, E, W,
    };
}
