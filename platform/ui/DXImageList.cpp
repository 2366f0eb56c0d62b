#include "platform/ui/DXImageList.h"

#include <algorithm>

TPictureCollectionItem::TPictureCollectionItem(int Width, int Height, std::vector<uint32_t> Pixels,
                                               bool Transparent, uint32_t TransparentColor)
    : FWidth(Width), FHeight(Height), FPixels(std::move(Pixels)),
      FSkip(Transparent ? 0xFF000000u | (TransparentColor & 0xFFFFFF) : 0u)
{
    FPixels.resize(static_cast<size_t>(Width) * Height, 0xFFFFFF);
    for (uint32_t& p : FPixels)
        p = 0xFF000000u | (p & 0xFFFFFF);
    FSolidRuns = true;
    for (int y = 0; y < FHeight; ++y) {
        const uint32_t* row = FPixels.data() + static_cast<size_t>(y) * FWidth;
        int first = 0, last = FWidth;
        while (first < last && row[first] == FSkip)
            ++first;
        while (last > first && row[last - 1] == FSkip)
            --last;
        FRuns.push_back({first, last});
        FSolidRuns = FSolidRuns && std::find(row + first, row + last, FSkip) == row + last;
    }
}

void TPictureCollectionItem::DrawClipped(const TPixelRows& Dest, int X, int Y) const
{
    const int x0 = std::max(0, -X), y0 = std::max(0, Dest.Top - Y);
    const int x1 = std::min(FWidth, Dest.Width - X), y1 = std::min(FHeight, Dest.Bottom - Y);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint32_t s = FPixels[y * FWidth + x];
            if (s != FSkip)
                Dest.Bits[static_cast<ptrdiff_t>(Y + y) * Dest.Pitch + X + x] = s;
        }
}

void LoadParticlePictures(TDXImageList& List)
{
    struct Tones {
        uint32_t E, M, K;  // edge, mid-edge, core
    };
    static constexpr Tones tones[8] = {
        {0x5F5F5F, 0x0F0F0F, 0x000000},  // black
        {0x5861FF, 0x000CDB, 0x0209C0},  // blue
        {0x30F932, 0x058407, 0x046706},  // green
        {0xF9A530, 0x844F05, 0x673E04},  // orange-brown
        {0xF93030, 0x840505, 0x670404},  // red
        {0xB958FF, 0x7F00DB, 0x7402C0},  // violet
        {0xFFF900, 0xFFE000, 0xFFD900},  // yellow
        {0xB6B6B6, 0x808080, 0x757575},  // grey
    };
    constexpr uint32_t W = 0xFFFFFF;
    List.Items.clear();
    for (const Tones& t : tones) {
        const uint32_t E = t.E, M = t.M, K = t.K;
        List.Items.emplace_back(5, 5, std::vector<uint32_t>{
            W, E, M, E, W,
            E, K, K, K, E,
            M, K, K, K, M,
            E, K, K, K, E,
            W, E, M, E, W,
        });
    }
}
