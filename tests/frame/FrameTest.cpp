// The frame's pixels on an offscreen surface.
#include "frame/Frame.h"

#include "ReferenceFrame.h"

#include "platform/ui/DXDraw.h"
#include "sim/Particles.h"
#include "sim/Simulation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr uint32_t White = 0xFFFFFF, Grey = 0x808080, Green = 0x008000;

// Rows of a 5 x 5 dot: W transparent, E edge, M mid-edge, K core.
constexpr const char* Shape[5] = {"WEMEW", "EKKKE", "MKKKM", "EKKKE", "WEMEW"};

struct DotTones {
    uint32_t E, M, K;
} const Tones[8] = {
    {0x5F5F5F, 0x0F0F0F, 0x000000}, {0x5861FF, 0x000CDB, 0x0209C0}, {0x30F932, 0x058407, 0x046706},
    {0xF9A530, 0x844F05, 0x673E04}, {0xF93030, 0x840505, 0x670404}, {0xB958FF, 0x7F00DB, 0x7402C0},
    {0xFFF900, 0xFFE000, 0xFFD900}, {0xB6B6B6, 0x808080, 0x757575},
};

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override { LoadParticlePictures(images); }

    // A particle at rest, so that a frame with no pull and no push leaves it in place.
    void Place(int32_t i, double x, double y, int32_t sprite)
    {
        sim.Particles[i] = TParticle{x, y, 0.0, 0.0, sprite, 0, 0, -1, 0};
    }
    static TFrameValues Still(int32_t points, bool gitter = false)
    {
        TFrameValues v;
        v.Tick.rfaktor = 0;
        v.Tick.KFaktor = 0;
        v.Tick.Reibung = 0;
        v.Tick.Points = points;
        v.Gitter = gitter;
        return v;
    }
    // The columns of row y that have colour c.
    static std::vector<int> ColumnsOf(const TDirectDrawSurface& s, int y, uint32_t c)
    {
        std::vector<int> xs;
        for (int x = 0; x < s.Width(); ++x)
            if (s.Pixel(x, y) == c)
                xs.push_back(x);
        return xs;
    }
    static std::vector<int> RowsOf(const TDirectDrawSurface& s, int x, uint32_t c)
    {
        std::vector<int> ys;
        for (int y = 0; y < s.Height(); ++y)
            if (s.Pixel(x, y) == c)
                ys.push_back(y);
        return ys;
    }
    // Expects the dot of picture sprite with its top-left corner at (x, y), on white.
    static void ExpectDotAt(const TDirectDrawSurface& s, int x, int y, int sprite)
    {
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c) {
                const char k = Shape[r][c];
                const uint32_t want = k == 'W'   ? White
                                      : k == 'E' ? Tones[sprite].E
                                      : k == 'M' ? Tones[sprite].M
                                                 : Tones[sprite].K;
                EXPECT_EQ(s.Pixel(x + c, y + r), want) << "sprite " << sprite << " row " << r << " col " << c;
            }
        for (int c = -1; c <= 5; ++c) {
            EXPECT_EQ(s.Pixel(x + c, y - 1), White);
            EXPECT_EQ(s.Pixel(x + c, y + 5), White);
        }
    }

    TDXImageList images;
    TSimulation sim;
};

TEST_F(FrameTest, GridLinesRoundHalfToEven)
{
    struct Case {
        int w, h;
        std::vector<int> firstColumns;  // first lines, then the ninth as a check of the rounding
        int ninth;
    } cases[] = {
        {1025, 310, {34, 68, 102}, 308},  // 102.5 -> 102, 307.5 -> 308
        {1020, 300, {34, 68, 102}, 306},
    };
    for (const Case& c : cases) {
        TDirectDrawSurface s(c.w, c.h);
        TickAndDrawFrame(sim, s, images, Still(0, true));
        const int row = c.h - 3;  // below the text
        const std::vector<int> xs = ColumnsOf(s, row, Grey);
        ASSERT_EQ(xs.size(), 29u) << c.w;
        for (size_t k = 0; k < c.firstColumns.size(); ++k)
            EXPECT_EQ(xs[k], c.firstColumns[k]) << c.w;
        EXPECT_EQ(xs[8], c.ninth) << c.w;
        const std::vector<int> ys = RowsOf(s, c.w - 2, Grey);
        ASSERT_EQ(ys.size(), 29u);
        EXPECT_EQ(ys[0], static_cast<int>(std::nearbyint(c.h / 30.0)));
        // The vertical lines run down to the bottom row.
        EXPECT_EQ(RowsOf(s, c.ninth, Grey).size(), static_cast<size_t>(c.h));
    }
    // W = 1020: every line at a multiple of 34, the last at 986.
    TDirectDrawSurface s(1020, 300);
    TickAndDrawFrame(sim, s, images, Still(0, true));
    const std::vector<int> xs = ColumnsOf(s, 297, Grey);
    ASSERT_EQ(xs.size(), 29u);
    for (int k = 0; k < 29; ++k)
        EXPECT_EQ(xs[k], 34 * (k + 1));
}

TEST_F(FrameTest, NoGridWhenGitterUnticked)
{
    TDirectDrawSurface s(300, 300);
    TickAndDrawFrame(sim, s, images, Still(0, false));
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            ASSERT_NE(s.Pixel(x, y), Grey) << x << "," << y;
}

TEST_F(FrameTest, WithoutPointsOnlyBackgroundLinesAndText)
{
    for (const int32_t points : {0, -5}) {
        TDirectDrawSurface s(400, 300);
        Place(1, 100, 100, 1);
        TickAndDrawFrame(sim, s, images, Still(points, true));
        std::set<uint32_t> colours;
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x)
                colours.insert(s.Pixel(x, y));
        EXPECT_EQ(colours, (std::set<uint32_t>{White, Grey, Green})) << points;
    }
}

TEST_F(FrameTest, FrameRateTextStandsTopLeftInGreen)
{
    TDirectDrawSurface a(300, 100), b(300, 100);
    TFrameValues v = Still(0);
    v.FrameRate = 17;
    TickAndDrawFrame(sim, a, images, v);
    v.FrameRate = 1;
    TickAndDrawFrame(sim, b, images, v);
    int greens = 0, differing = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 300; ++x) {
            if (a.Pixel(x, y) == Green) {
                ++greens;
                EXPECT_LT(x, 120);
                EXPECT_LT(y, 30);
            }
            differing += a.Pixel(x, y) != b.Pixel(x, y);
        }
    EXPECT_GT(greens, 20);
    EXPECT_GT(differing, 0);  // the digits follow the rate
}

TEST_F(FrameTest, DotsStandAtRoundedPositions)
{
    struct Case {
        double x, y;
        int px, py;
    } cases[] = {{2.5, 50.0, 2, 50}, {3.5, 60.5, 4, 60}, {10.49, 71.51, 10, 72}, {20.0, 80.0, 20, 80}};
    for (const Case& c : cases) {
        TDirectDrawSurface s(200, 120);
        Place(1, c.x, c.y, 2);
        TickAndDrawFrame(sim, s, images, Still(1));
        ExpectDotAt(s, c.px, c.py, 2);
    }
}

TEST_F(FrameTest, EachPictureHasItsTones)
{
    TDirectDrawSurface s(200, 100);
    for (int sprite = 0; sprite < 8; ++sprite)
        Place(sprite + 1, 10.0 + 20 * sprite, 50.0, sprite);
    TickAndDrawFrame(sim, s, images, Still(8));
    for (int sprite = 0; sprite < 8; ++sprite)
        ExpectDotAt(s, 10 + 20 * sprite, 50, sprite);
}

TEST_F(FrameTest, ParticleOnRightOrBottomEdgeIsNotDrawn)
{
    struct Case {
        double x, y;
    } cases[] = {{200.0, 50.0}, {100.0, 120.0}, {200.0, 120.0}};
    for (const Case& c : cases) {
        TDirectDrawSurface s(200, 120);
        Place(1, c.x, c.y, 4);
        TickAndDrawFrame(sim, s, images, Still(1));
        EXPECT_EQ(sim.Particles[1].X, c.x);  // stepped in place
        for (int y = 20; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x)
                ASSERT_EQ(s.Pixel(x, y), White) << c.x << "," << c.y;
    }
}

TEST_F(FrameTest, DotsAreClippedAtTheEdges)
{
    TDirectDrawSurface s(200, 120);
    Place(1, 199.4, 117.0, 4);  // drawn at 199: only its first column shows
    Place(2, 100.0, 118.0, 4);  // two rows show
    TickAndDrawFrame(sim, s, images, Still(2));
    EXPECT_EQ(s.Pixel(199, 117), White);  // transparent corner
    EXPECT_EQ(s.Pixel(199, 118), Tones[4].E);
    EXPECT_EQ(s.Pixel(199, 119), Tones[4].M);
    EXPECT_EQ(s.Pixel(100, 119), Tones[4].E);
    EXPECT_EQ(s.Pixel(102, 118), Tones[4].M);
    EXPECT_EQ(s.Pixel(102, 119), Tones[4].K);
}

TEST_F(FrameTest, HigherIndexCoversLowerAndTransparentCornersShowWhatLiesBelow)
{
    TDirectDrawSurface s(200, 120);
    Place(1, 50.0, 50.0, 1);
    Place(2, 51.0, 50.0, 4);
    TickAndDrawFrame(sim, s, images, Still(2));
    EXPECT_EQ(s.Pixel(52, 51), Tones[4].K);  // the later dot lies on top
    EXPECT_EQ(s.Pixel(51, 50), Tones[1].E);  // its transparent corner shows the first dot
    EXPECT_EQ(s.Pixel(50, 51), Tones[1].E);
}

// The frame steps the whole cloud with the fast step and then draws it; that must give
// the pixels and particles of the frame as written, which draws each particle right
// after its plain move. A few ticks, so that skips, pushes and dots all change.
TEST_F(FrameTest, FastFrameEqualsThePlainFrame)
{
    const int32_t n = 2000;
    for (const int32_t threads : {1, 2, 3}) {
        TSimulation fast, plain;
        SeedParticles(fast, 640, 480, 480);
        SeedParticles(plain, 640, 480, 480);
        TFrameValues v;
        v.Tick.Points = n;
        v.Gitter = true;
        v.StepThreads = threads;
        v.Step.ParticlesPerThread = 1;
        TDirectDrawSurface a(640, 480), b(640, 480);
        for (int tick = 1; tick <= 5; ++tick) {
            TickAndDrawFrame(fast, a, images, v);
            ReferenceFrame(plain, b, images, v);
            ASSERT_EQ(0, std::memcmp(fast.Particles.data(), plain.Particles.data(), sizeof(TParticle) * (n + 1)))
                << "threads " << threads << ", tick " << tick;
            ASSERT_TRUE(a.Image() == b.Image()) << "threads " << threads << ", tick " << tick;
        }
        int dots = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                dots += a.Pixel(x, y) != White && a.Pixel(x, y) != Grey && a.Pixel(x, y) != Green;
        EXPECT_GT(dots, n);
    }
}

// The frame on a surface of k x k device pixels to a surface pixel (a screen of device
// pixel ratio k): the same tick, each pixel of the dots a k x k square of the colour it has
// at scale 1, the grid's lines at the device pixel nearest their place, a surface pixel
// wide, and the text drawn at the device's resolution.
TEST_F(FrameTest, AtScaleKTheDotsAreTheScaleOneDotsEnlargedAndLinesAndTextAreAtDevicePixels)
{
    constexpr uint32_t Unused = 0x123456;  // a colour of no picture, line or text
    struct Case {
        int32_t k, w, h;
        bool gitter;
    } cases[] = {{2, 1025, 310, true}, {2, 400, 300, false}, {3, 1021, 200, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("scale " + std::to_string(c.k) + ", " + std::to_string(c.w) + "x" + std::to_string(c.h));
        TSimulation one, scaled;
        SeedParticles(one, c.w, c.h, c.h);
        SeedParticles(scaled, c.w, c.h, c.h);
        TFrameValues v;
        v.Tick.Points = 3000;
        v.Gitter = c.gitter;
        v.FrameRate = 18;
        TDirectDrawSurface a1(c.w, c.h), ak(c.w, c.h, c.k);
        ASSERT_EQ(ak.Width(), c.w);
        ASSERT_EQ(ak.DeviceWidth(), c.w * c.k);
        ASSERT_EQ(ak.DeviceHeight(), c.h * c.k);
        for (int tick = 0; tick < 2; ++tick) {
            TickAndDrawFrame(one, a1, images, v);
            TickAndDrawFrame(scaled, ak, images, v);
        }
        // The tick runs on the surface's size in surface pixels: the same cloud.
        ASSERT_EQ(0, std::memcmp(one.Particles.data(), scaled.Particles.data(), sizeof(TParticle) * 3001));

        // The dots alone, on a colour none of them has, and the layers under them.
        TDirectDrawSurface d1(c.w, c.h), dk(c.w, c.h, c.k), b1(c.w, c.h), bk(c.w, c.h, c.k);
        d1.Fill(Unused);
        dk.Fill(Unused);
        DrawParticles(one, d1, images, c.w, c.h);
        DrawParticles(scaled, dk, images, c.w, c.h);
        DrawFrameBackground(b1, v.Gitter, v.FrameRate);
        DrawFrameBackground(bk, v.Gitter, v.FrameRate);

        int dotPixels = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const uint32_t dot = d1.Pixel(x, y);
                dotPixels += dot != Unused;
                // At scale 1 the frame is the dots over the background.
                ASSERT_EQ(a1.Pixel(x, y), dot != Unused ? dot : b1.Pixel(x, y)) << x << "," << y;
                for (int dy = 0; dy < c.k; ++dy)
                    for (int dx = 0; dx < c.k; ++dx) {
                        const int X = x * c.k + dx, Y = y * c.k + dy;
                        ASSERT_EQ(dk.Pixel(X, Y), dot) << x << "," << y;
                        ASSERT_EQ(ak.Pixel(X, Y), dot != Unused ? dot : bk.Pixel(X, Y)) << X << "," << Y;
                    }
            }
        EXPECT_GT(dotPixels, 3000);

        // The grid: in a row below the text, grey exactly in the k columns from each
        // line's device place, some of which are not the doubled places of scale 1.
        if (c.gitter) {
            const int row = (c.h - 3) * c.k;
            std::vector<int> want;
            int finer = 0;
            for (int32_t i = 1; i < GridCells; ++i) {
                const int x = GridLine(i, c.w * c.k);
                finer += x != c.k * GridLine(i, c.w);
                for (int d = 0; d < c.k; ++d)
                    want.push_back(x + d);
            }
            std::vector<int> grey;
            for (int X = 0; X < bk.DeviceWidth(); ++X)
                if (bk.Pixel(X, row) == Grey)
                    grey.push_back(X);
            EXPECT_EQ(grey, want);
            EXPECT_GT(finer, 0);
            // The horizontal lines too, seen down a column right of the text.
            std::vector<int> wantRows, greyRows;
            for (int32_t i = 1; i < GridCells; ++i)
                for (int d = 0; d < c.k; ++d)
                    wantRows.push_back(GridLine(i, c.h * c.k) + d);
            const int column = bk.DeviceWidth() - 1;
            for (int Y = 0; Y < bk.DeviceHeight(); ++Y)
                if (bk.Pixel(column, Y) == Grey)
                    greyRows.push_back(Y);
            EXPECT_EQ(greyRows, wantRows);
        }

        // The text: green ink in the top-left corner, at the device's resolution: k x k
        // blocks of it that are not one colour, and about k * k times the ink of scale 1.
        int green1 = 0, greenK = 0, mixed = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 120; ++x) {
                green1 += b1.Pixel(x, y) == Green;
                bool uniform = true;
                for (int dy = 0; dy < c.k; ++dy)
                    for (int dx = 0; dx < c.k; ++dx) {
                        const uint32_t p = bk.Pixel(x * c.k + dx, y * c.k + dy);
                        greenK += p == Green;
                        uniform = uniform && p == bk.Pixel(x * c.k, y * c.k);
                    }
                mixed += !uniform;
            }
        EXPECT_GT(green1, 20);
        EXPECT_GT(mixed, 10);
        EXPECT_GT(greenK, green1 * c.k * c.k / 2);
        EXPECT_LT(greenK, green1 * c.k * c.k * 2);
        // No ink outside the corner.
        for (int Y = 0; Y < bk.DeviceHeight(); ++Y)
            for (int X = 0; X < bk.DeviceWidth(); ++X) {
                if (bk.Pixel(X, Y) == Green) {
                    ASSERT_TRUE(X < 120 * c.k && Y < 30 * c.k) << X << "," << Y;
                }
            }
    }
}

// A picture enlarged k times: each pixel a k x k square, its transparent pixels still
// transparent (what lies below shows through), drawn clipped at the edges.
TEST(PictureScaled, EachPixelBecomesASquareAndTransparencyStays)
{
    TDXImageList images;
    LoadParticlePictures(images);
    for (const int k : {1, 2, 3}) {
        const TPictureCollectionItem& p = images.Items[4];
        const TPictureCollectionItem big = p.Scaled(k);
        ASSERT_EQ(big.Width(), p.Width() * k);
        ASSERT_EQ(big.Height(), p.Height() * k);
        TDirectDrawSurface s(20, 20, k);
        s.Fill(0x123456);
        big.Draw(s, -k, 2 * k, 0);  // one column of the picture left of the edge
        for (int Y = 0; Y < s.DeviceHeight(); ++Y)
            for (int X = 0; X < s.DeviceWidth(); ++X) {
                const int x = X / k + 1, y = Y / k - 2;  // the picture's pixel there
                const bool in = x >= 0 && x < p.Width() && y >= 0 && y < p.Height();
                const uint32_t want = in && p.Pixel(x, y) != 0xFFFFFF ? p.Pixel(x, y) : 0x123456;
                ASSERT_EQ(s.Pixel(X, Y), want) << "k " << k << " at " << X << "," << Y;
            }
    }
}

// The frame as the window shows it: the control's surface takes the whole part of the
// screen's device pixel ratio as its scale (2 under QT_SCALE_FACTOR=2, the ctest
// FrameOnAScreenOfScale2; MOLEKUELE_EXPECTED_SCALE names it), and what the control paints
// is the surface's device pixels one to one.
TEST_F(FrameTest, OnScreenTheSurfaceHasTheScreensScaleAndIsShownPixelForPixel)
{
    const char* expected = std::getenv("MOLEKUELE_EXPECTED_SCALE");
    const int k = expected ? std::atoi(expected) : 1;
    TDXDraw draw(nullptr);
    draw.resize(300, 200);
    draw.show();
    ASSERT_TRUE(draw.CanDraw());
    ASSERT_EQ(draw.Surface().Scale(), k);
    ASSERT_EQ(draw.SurfaceWidth(), 300);
    ASSERT_EQ(draw.Surface().DeviceWidth(), 300 * k);
    SeedParticles(sim, 300, 200, 200);
    TFrameValues v;
    v.Tick.Points = 400;
    v.Gitter = true;
    v.FrameRate = 20;
    TickAndDrawFrame(sim, draw.Surface(), images, v);
    draw.Flip();
    const TDirectDrawSurface& front = draw.FrontSurface();
    const QImage shown = draw.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.width(), front.DeviceWidth());
    ASSERT_EQ(shown.height(), front.DeviceHeight());
    for (int Y = 0; Y < shown.height(); ++Y)
        for (int X = 0; X < shown.width(); ++X)
            ASSERT_EQ(shown.pixel(X, Y) & 0xFFFFFF, front.Pixel(X, Y)) << X << "," << Y;
}

TEST(SurfaceCanvas, LineLeavesOutItsEndPointAndClips)
{
    TDirectDrawSurface s(20, 10);
    s.Fill(0xFFFFFF);
    TDirectDrawSurfaceCanvas& c = s.Canvas();
    c.Pen.Color = 0x0000FF;  // red in the platform's colour order
    DrawLine(c, 2, 3, 6, 3);
    DrawLine(c, 5, -4, 5, 10);
    c.Release();
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(s.Pixel(x, 3), (x >= 2 && x <= 5) ? 0xFF0000u : 0xFFFFFFu) << x;
    for (int y = 0; y < 10; ++y)
        EXPECT_EQ(s.Pixel(5, y), 0xFF0000u) << y;
    EXPECT_EQ(c.PenX(), 5);
    EXPECT_EQ(c.PenY(), 10);
}

}  // namespace

namespace {

TEST(RoundHalfEvenTest, RoundsAsTheFpuDoes)
{
    const double cases[] = {0.0,
                            0.5,
                            1.5,
                            2.5,
                            3.5,
                            -0.5,
                            -1.5,
                            -2.5,
                            0.49999999999999994,
                            2.5000000000000004,
                            1023.5,
                            -7.5,
                            4503599627370495.5,
                            4503599627370497.0,
                            -4503599627370495.5,
                            9007199254740993.0,
                            1e300,
                            -1e300};
    for (const double x : cases)
        EXPECT_EQ(RoundHalfEven(x), std::nearbyint(x)) << x;
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::nan(""))));
}

}  // namespace
