// Picture copies: straight pixel writes that leave the transparent colour out and clip
// at the edges of the surface or of the given rows.
#include "platform/ui/DXImageList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr uint32_t White = 0xFFFFFF, Back = 0x123456;

// What a copy must give: every kept picture pixel that lands inside rows top..bottom-1.
uint32_t Expected(const TPictureCollectionItem& p, int X, int Y, int x, int y, int top, int bottom)
{
    const int px = x - X, py = y - Y;
    if (y < top || y >= bottom || px < 0 || py < 0 || px >= p.Width() || py >= p.Height())
        return Back;
    const uint32_t c = p.Pixel(px, py);
    return c == White ? Back : c;
}

TEST(PictureCopyTest, KeepsOnlyOpaquePixelsAndClipsAtEveryEdge)
{
    // A dot with cut corners (one run a row) and a ring (a hole inside a row).
    const TPictureCollectionItem dot(3, 3,
                                     {White, 0x0000FF, White, 0x00FF00, 0x00FF00, 0x00FF00, White, 0xFF0000, White});
    const TPictureCollectionItem ring(
        3, 3, {0x111111, 0x222222, 0x333333, 0x444444, White, 0x555555, 0x666666, 0x777777, 0x888888});
    const struct {
        int X, Y, top, bottom;
    } cases[] = {
        {3, 2, 0, 8},   // inside
        {-1, 2, 0, 8},  // over the left edge
        {-3, 2, 0, 8},  // wholly left
        {8, 2, 0, 8},   // over the right edge
        {3, -2, 0, 8},  // over the top
        {3, 7, 0, 8},   // over the bottom
        {3, 2, 3, 4},   // only row 3 of the surface
        {-2, 6, 5, 8},  // corner and rows
    };
    for (const TPictureCollectionItem* p : {&dot, &ring})
        for (const auto& c : cases) {
            TDirectDrawSurface s(10, 8);
            s.Fill(Back);
            TPixelRows rows(s);
            rows.Top = c.top;
            rows.Bottom = c.bottom;
            p->Draw(rows, c.X, c.Y);
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 10; ++x)
                    ASSERT_EQ(s.Pixel(x, y), Expected(*p, c.X, c.Y, x, y, c.top, c.bottom))
                        << (p == &dot ? "dot" : "ring") << " at " << c.X << "," << c.Y << " rows " << c.top << ".."
                        << c.bottom << ", pixel " << x << "," << y;
        }
}

TEST(PictureCopyTest, WithoutTransparencyEveryPixelIsCopied)
{
    const TPictureCollectionItem opaque(2, 1, {White, 0x010203}, false);
    TDirectDrawSurface s(4, 2);
    s.Fill(Back);
    opaque.Draw(s, 1, 1, 0);
    EXPECT_EQ(s.Pixel(1, 1), White);
    EXPECT_EQ(s.Pixel(2, 1), 0x010203u);
    EXPECT_EQ(s.Pixel(0, 1), Back);
    EXPECT_EQ(s.Pixel(1, 0), Back);
}

}  // namespace
