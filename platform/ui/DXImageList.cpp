/*
 * Prepares pictures for fast copying. The constructor brings the pixels into one form and FindRuns
 * notes where each row's kept pixels begin and end, which lets a copy that lies wholly inside the
 * target skip the transparency test. DrawClipped handles the copies that cross an edge, and Scaled
 * builds enlarged pictures with the same transparency.
 */
#include "platform/ui/DXImageList.h"

#include "platform/ui/ParticlePictures.h"

#include <algorithm>
#include <utility>

TPictureCollectionItem::TPictureCollectionItem(int Width, int Height, std::vector<uint32_t> Pixels, bool Transparent,
                                               uint32_t TransparentColor)
    : FWidth(Width),
      FHeight(Height),
      FPixels(std::move(Pixels)),
      FSkip(Transparent ? 0xFF000000u | (TransparentColor & 0xFFFFFF) : 0u)
{
    // Missing pixels become white and surplus ones are dropped, so later indexing by width and
    // height stays in range.
    FPixels.resize(static_cast<size_t>(Width) * Height, 0xFFFFFF);
    // With the top byte always FF, a pixel can equal a transparent FSkip but never the 0 that
    // stands for no transparency.
    for (uint32_t& p : FPixels)
        p = 0xFF000000u | (p & 0xFFFFFF);
    FindRuns();
}

void TPictureCollectionItem::FindRuns()
{
    FRuns.clear();
    FSolidRuns = true;
    for (int y = 0; y < FHeight; ++y) {
        const uint32_t* row = FPixels.data() + static_cast<size_t>(y) * FWidth;
        int first = 0, last = FWidth;
        // Of five pixels with the first two and the last transparent, the run is {2, 4}; a wholly
        // transparent row gives the empty run {5, 5}.
        while (first < last && row[first] == FSkip)
            ++first;
        while (last > first && row[last - 1] == FSkip)
            --last;
        FRuns.push_back({first, last});
        // One gap inside any row's run clears the flag for the whole picture, and DrawInside then
        // tests every pixel.
        FSolidRuns = FSolidRuns && std::find(row + first, row + last, FSkip) == row + last;
    }
}

void TPictureCollectionItem::DrawClipped(const TPixelRows& Dest, int X, int Y) const
{
    // A picture 5 wide at X = -2 starts at its column 2, which lands on column 0. Without overlap
    // the ranges are empty and nothing is written.
    const int x0 = std::max(0, -X), y0 = std::max(0, Dest.Top - Y);
    const int x1 = std::min(FWidth, Dest.Width - X), y1 = std::min(FHeight, Dest.Bottom - Y);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint32_t s = FPixels[y * FWidth + x];
            if (s != FSkip)
                Dest.Bits[static_cast<ptrdiff_t>(Y + y) * Dest.Pitch + X + x] = s;
        }
}

TPictureCollectionItem TPictureCollectionItem::Scaled(int Scale) const
{
    Scale = std::max(Scale, 1);
    const int w = FWidth * Scale, h = FHeight * Scale;
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[static_cast<size_t>(y) * w + x] = FPixels[(y / Scale) * FWidth + x / Scale];
    // The constructor takes white as transparent by default, so its runs may be wrong here and are
    // found again once FSkip is replaced.
    TPictureCollectionItem scaled(w, h, std::move(pixels));
    // The same transparency as the original, even for a picture without any.
    scaled.FSkip = FSkip;
    scaled.FindRuns();
    return scaled;
}

TDXImageList TDXImageList::Scaled(int Scale) const
{
    TDXImageList scaled;
    scaled.Items.reserve(Items.size());
    for (const TPictureCollectionItem& item : Items)
        scaled.Items.push_back(item.Scaled(Scale));
    return scaled;
}

void LoadParticlePictures(TDXImageList& List)
{
    List.Items.clear();
    for (int32_t k = 0; k < ParticlePictureCount; ++k) {
        const auto picture = ParticlePicture(k);
        List.Items.emplace_back(ParticlePictureSize, ParticlePictureSize,
                                std::vector<uint32_t>(picture.begin(), picture.end()));
    }
}
