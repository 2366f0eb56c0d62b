// The frame timer held by a tick that runs on after its handler, and the surface
// control's two surfaces.
#include "platform/ui/DXDraw.h"
#include "platform/ui/DXTimer.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A held timer starts no tick however long it waits; released, the next tick comes no
// sooner than Interval after the held one started, whether the hold was short or long.
TEST(DXTimerHoldTest, NoTickWhileHeldAndIntervalBetweenStarts)
{
    for (const int holdMs : {0, 300}) {
        TDXTimer timer(nullptr);
        timer.SetInterval(120);
        QElapsedTimer clock;
        clock.start();
        std::vector<qint64> starts;
        timer.OnTimer = [&](TObject*, int) {
            starts.push_back(clock.elapsed());
            timer.Hold();
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return !starts.empty(); }, 5000));
        QTest::qWait(holdMs);
        EXPECT_EQ(starts.size(), 1u) << holdMs;
        EXPECT_TRUE(timer.Held());
        timer.Release();
        EXPECT_FALSE(timer.Held());
        ASSERT_TRUE(QTest::qWaitFor([&] { return starts.size() >= 2; }, 5000)) << holdMs;
        EXPECT_GE(starts[1] - starts[0], 120) << holdMs;
        timer.SetEnabled(false);
    }
}

// Disabled while held, the timer stays quiet when released; enabled again, it ticks.
TEST(DXTimerHoldTest, ReleaseOfADisabledTimerStartsNothing)
{
    TDXTimer timer(nullptr);
    timer.SetInterval(1);
    int ticks = 0;
    timer.OnTimer = [&](TObject*, int) {
        ++ticks;
        timer.Hold();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks == 1; }, 5000));
    timer.SetEnabled(false);
    timer.Release();
    QTest::qWait(30);
    EXPECT_EQ(ticks, 1);
    timer.SetEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks == 2; }, 5000));
}

// Flip shows the back surface and hands the old front back; a lent back surface is
// neither resized nor flipped, and comes back at the control's size after a resize.
TEST(DXDrawSurfacesTest, FlipSwapsAndALentSurfaceWaitsForItsReturn)
{
    std::unique_ptr<TDXDraw> draw(new TDXDraw(nullptr));
    draw->resize(40, 30);
    draw->show();
    ASSERT_TRUE(draw->CanDraw());
    draw->Surface().Fill(0x112233);
    draw->Flip();
    EXPECT_EQ(draw->FrontSurface().Pixel(5, 5), 0x112233u);

    TDirectDrawSurface& lent = draw->LendSurface();
    lent.Fill(0x445566);
    draw->Flip();  // not while lent
    EXPECT_EQ(draw->FrontSurface().Pixel(5, 5), 0x112233u);
    EXPECT_TRUE(draw->TakeBackSurface());
    draw->Flip();
    EXPECT_EQ(draw->FrontSurface().Pixel(5, 5), 0x445566u);

    TDirectDrawSurface& again = draw->LendSurface();
    draw->resize(24, 16);
    EXPECT_EQ(again.Width(), 40);  // untouched while lent
    EXPECT_EQ(draw->FrontSurface().Width(), 24);
    EXPECT_EQ(draw->FrontSurface().Pixel(23, 15), 0xFFFFFFu);
    EXPECT_FALSE(draw->TakeBackSurface());
    EXPECT_EQ(draw->SurfaceWidth(), 24);
    EXPECT_EQ(draw->SurfaceHeight(), 16);
    EXPECT_EQ(draw->Surface().Pixel(23, 15), 0xFFFFFFu);
}

}  // namespace
