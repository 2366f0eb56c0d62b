#pragma once
// Layout arithmetic of the controls at the ends of int.
//
// Layout values are computed in 64 bits, where count times an int or a difference of
// two ints cannot overflow, and clamped back: a place or size an int cannot hold
// becomes the nearest one for which the widget's rectangle can still be worked out
// in int, that is Pos + Size (a negative size counting as 0) at most the largest int
// and Pos + Size - 1 at least the smallest.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Layout {

inline constexpr std::int64_t IntMin = std::numeric_limits<int>::min();
inline constexpr std::int64_t IntMax = std::numeric_limits<int>::max();

inline int ClampedPos(std::int64_t Pos, int Size)
{
    const std::int64_t extent = std::max(Size, 0);
    return static_cast<int>(std::clamp(Pos, std::max(IntMin, IntMin + 1 - extent), IntMax - extent));
}

inline int ClampedSize(int Pos, std::int64_t Size)
{
    return static_cast<int>(std::clamp(Size, IntMin, std::min(IntMax, IntMax - Pos)));
}

}  // namespace Layout
