// The surface control and the frame timer.
#include "platform/ui/DXDraw.h"
#include "platform/core/Errors.h"
#include "platform/ui/DXTimer.h"
#include "platform/ui/ExceptionHandler.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(DXDrawTest, InitialisesOnFirstShowWithSurfaceOfItsSizeAndFollowsResizes)
{
    std::unique_ptr<TDXDraw> draw(new TDXDraw(nullptr));
    int initialised = 0, finalised = 0;
    draw->OnInitialize = [&](TObject* Sender) {
        EXPECT_EQ(Sender, draw.get());
        ++initialised;
    };
    draw->OnFinalize = [&](TObject*) { ++finalised; };
    draw->resize(120, 80);
    // Having a size is not enough: there is no surface to draw on until the first show.
    EXPECT_FALSE(draw->CanDraw());

    draw->show();
    EXPECT_EQ(initialised, 1);
    ASSERT_TRUE(draw->CanDraw());
    EXPECT_EQ(draw->SurfaceWidth(), 120);
    EXPECT_EQ(draw->SurfaceHeight(), 80);

    draw->resize(64, 48);
    // The new surface may come only once events are processed, so this runs the event loop for up
    // to five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return draw->SurfaceWidth() == 64; }, 5000));
    EXPECT_EQ(draw->SurfaceHeight(), 48);
    // The last pixel of a 64 by 48 surface, so the new area is white right into its corner.
    EXPECT_EQ(draw->Surface().Pixel(63, 47), 0xFFFFFFu);

    draw->hide();
    draw->show();
    EXPECT_EQ(initialised, 1);  // once only

    draw->Finalize();
    EXPECT_EQ(finalised, 1);
    EXPECT_FALSE(draw->CanDraw());
    draw.reset();
    // Finalize has already reported, so destruction must not report again.
    EXPECT_EQ(finalised, 1);
}

TEST(DXTimerTest, TicksWhileEnabledAndReportsItself)
{
    TDXTimer timer(nullptr);
    // Keeps the timer still until the handler is in place.
    timer.SetEnabled(false);
    timer.SetInterval(5);
    int ticks = 0;
    timer.OnTimer = [&](TObject* Sender, int) {
        EXPECT_EQ(Sender, &timer);
        ++ticks;
    };
    timer.SetEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 5000));
    timer.SetEnabled(false);
    const int stopped = ticks;
    // Delivers what is still queued, so that a late tick would be counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, stopped);
}

TEST(DXTimerTest, AnErrorInTheHandlerDoesNotStopTheTimer)
{
    TDXTimer timer(nullptr);
    timer.SetInterval(1);
    int ticks = 0;
    timer.OnTimer = [&](TObject*, int) {
        // Counted before the throw, so a second tick proves that the timer outlived the first
        // error.
        ++ticks;
        throw ERangeError();
    };
    // Swallows the errors for this test; the old hook is put back below, since it is shared with
    // the other tests.
    const TExceptionHook old = SetExceptionHook([](const std::string&) {});
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 5000));
    SetExceptionHook(old);
}

}  // namespace
