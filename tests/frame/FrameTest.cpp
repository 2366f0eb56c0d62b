// The frame's pixels on an offscreen surface.
#include "frame/Frame.h"

#include "ReferenceFrame.h"

#include "sim/Particles.h"
#include "sim/Simulation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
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
