#pragma once
// TDXImageList: the pictures a frame copies onto a surface. A copy writes pixels
// directly, leaves the picture's transparent colour out and clips at the surface's
// edges; no painter is involved, so a hundred thousand dots stay cheap.

#include "platform/ui/DXSurface.h"

#include <cstdint>
#include <vector>

// Rows Top..Bottom-1 of a surface's device pixels, taken once for a run of picture copies.
struct TPixelRows {
    uint32_t* Bits;  // row 0, column 0
    int Pitch;       // pixels per row
    int Width;
    int Top, Bottom;

    explicit TPixelRows(TDirectDrawSurface& Surface)
        : Bits(Surface.Bits()),
          Pitch(Surface.Pitch()),
          Width(Surface.DeviceWidth()),
          Top(0),
          Bottom(Surface.DeviceHeight())
    {}
};

class TPictureCollectionItem {
public:
    // A picture of Width x Height device colours ($RRGGBB), row by row.
    TPictureCollectionItem(int Width, int Height, std::vector<uint32_t> Pixels, bool Transparent = true,
                           uint32_t TransparentColor = 0xFFFFFF);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    uint32_t Pixel(int X, int Y) const { return FPixels[Y * FWidth + X] & 0xFFFFFF; }

    // The picture enlarged Scale times (a whole number, at least 1): each pixel a
    // Scale x Scale square of its colour, transparent where it was.
    TPictureCollectionItem Scaled(int Scale) const;

    // Copies pattern PatternIndex (the whole picture: patterns are not split here)
    // with its top-left corner at (X, Y).
    void Draw(TDirectDrawSurface& Dest, int X, int Y, int PatternIndex) const
    {
        (void)PatternIndex;
        Draw(TPixelRows(Dest), X, Y);
    }

    // The same copy into the given rows only.
    void Draw(const TPixelRows& Dest, int X, int Y) const
    {
        if (X >= 0 && Y >= Dest.Top && X + FWidth <= Dest.Width && Y + FHeight <= Dest.Bottom)
            DrawInside(Dest, X, Y);
        else
            DrawClipped(Dest, X, Y);
    }

private:
    void DrawInside(const TPixelRows& Dest, int X, int Y) const
    {
        uint32_t* row = Dest.Bits + static_cast<ptrdiff_t>(Y) * Dest.Pitch + X;
        const uint32_t* src = FPixels.data();
        if (FSolidRuns) {
            // Each row's kept pixels stand side by side: copy the run without tests.
            for (int y = 0; y < FHeight; ++y, row += Dest.Pitch, src += FWidth)
                for (int x = FRuns[y].First; x < FRuns[y].Last; ++x)
                    row[x] = src[x];
            return;
        }
        for (int y = 0; y < FHeight; ++y, row += Dest.Pitch, src += FWidth)
            for (int x = 0; x < FWidth; ++x)
                if (src[x] != FSkip)
                    row[x] = src[x];
    }
    void DrawClipped(const TPixelRows& Dest, int X, int Y) const;
    // The kept runs of each row, from the pixels and FSkip.
    void FindRuns();

    int FWidth, FHeight;
    std::vector<uint32_t> FPixels;  // 0xFFRRGGBB
    uint32_t FSkip;                 // a pixel value never met when nothing is transparent
    struct Run {
        int First, Last;  // the kept pixels of a row, First..Last-1
    };
    std::vector<Run> FRuns;
    bool FSolidRuns;  // every row's kept pixels form one run
};

class TDXImageList {
public:
    TDXImageList() = default;
    std::vector<TPictureCollectionItem> Items;

    // Every picture enlarged Scale times (TPictureCollectionItem::Scaled).
    TDXImageList Scaled(int Scale) const;
};

// The eight 5 x 5 dots of the particle cloud, index 0..7: black, blue, green,
// orange-brown, red, violet, yellow, grey; white around the cut corners is transparent.
void LoadParticlePictures(TDXImageList& List);
