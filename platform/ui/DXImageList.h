#pragma once
// TDXImageList: the pictures a frame copies onto a surface. A copy writes pixels
// directly, leaves the picture's transparent colour out and clips at the surface's
// edges; no painter is involved, so a hundred thousand dots stay cheap.

#include "platform/ui/DXSurface.h"

#include <cstdint>
#include <vector>

class TPictureCollectionItem {
public:
    // A picture of Width x Height device colours ($RRGGBB), row by row.
    TPictureCollectionItem(int Width, int Height, std::vector<uint32_t> Pixels,
                           bool Transparent = true, uint32_t TransparentColor = 0xFFFFFF);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    uint32_t Pixel(int X, int Y) const { return FPixels[Y * FWidth + X] & 0xFFFFFF; }

    // Copies pattern PatternIndex (the whole picture: patterns are not split here)
    // with its top-left corner at (X, Y).
    void Draw(TDirectDrawSurface& Dest, int X, int Y, int PatternIndex) const
    {
        (void)PatternIndex;
        if (X >= 0 && Y >= 0 && X + FWidth <= Dest.Width() && Y + FHeight <= Dest.Height())
            DrawInside(Dest, X, Y);
        else
            DrawClipped(Dest, X, Y);
    }

private:
    void DrawInside(TDirectDrawSurface& Dest, int X, int Y) const
    {
        const int pitch = Dest.Pitch();
        uint32_t* row = Dest.Bits() + static_cast<ptrdiff_t>(Y) * pitch + X;
        const uint32_t* src = FPixels.data();
        for (int y = 0; y < FHeight; ++y, row += pitch, src += FWidth)
            for (int x = 0; x < FWidth; ++x)
                if (src[x] != FSkip)
                    row[x] = src[x];
    }
    void DrawClipped(TDirectDrawSurface& Dest, int X, int Y) const;

    int FWidth, FHeight;
    std::vector<uint32_t> FPixels;  // 0xFFRRGGBB
    uint32_t FSkip;                 // a pixel value never met when nothing is transparent
};

class TDXImageList {
public:
    TDXImageList() = default;
    std::vector<TPictureCollectionItem> Items;
};

// The eight 5 x 5 dots of the particle cloud, index 0..7: black, blue, green,
// orange-brown, red, violet, yellow, grey; white around the cut corners is transparent.
void LoadParticlePictures(TDXImageList& List);
