// The main window's ticks on the frame thread: every presented frame and the particles
// after it are those of the plain frame run tick by tick on the window's thread.
#include "ProgramWindows.h"
#include "ReferenceFrame.h"

#include "app/Parameters.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "frame/Frame.h"

#include "controls/Myedit.h"
#include "platform/ui/LabelsAndButtons.h"
#include "sim/FastStep.h"
#include "sim/Particles.h"
#include "sim/Simulation.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// What the parameter window holds for one tick.
struct TypedValues {
    const char* rfaktor;
    const char* KFaktor;
    const char* Reibung;
    const char* Points;
    bool Gitter;
};

class WindowTicksTest : public ProgramWindows {
protected:
    static constexpr int32_t MostPoints = 3000;

    void SetUp() override
    {
        ProgramWindows::SetUp();
        Form1->StepSettings.ParticlesPerThread = 1;  // several bands even for a few thousand particles
    }

    static void Enter(const TypedValues& v)
    {
        Form2->rfaktor->SetText(v.rfaktor);
        Form2->KFaktor->SetText(v.KFaktor);
        Form2->Reibung->SetText(v.Reibung);
        Form2->Points->SetText(v.Points);
        Form2->Gitter->SetChecked(v.Gitter);
    }

    // What the parameter window holds now, as a tick reads it.
    static TFrameValues Held() { return TickValues(*Form2); }

    static std::vector<TParticle> Cloud()
    {
        const std::vector<TParticle>& p = Form1->Simulation.Particles;
        return {p.begin(), p.begin() + MostPoints + 1};
    }

    // The tick as the plain frame draws it, from the particles `start` with the values
    // v on a W x H surface, in a simulation of its own; returns the picture and leaves
    // the moved particles in `start`.
    QImage PlainTick(std::vector<TParticle>& start, TFrameValues v, int32_t FrameRate, int W, int H)
    {
        std::copy(start.begin(), start.end(), plain.Particles.begin());
        TDirectDrawSurface s(W, H);
        v.FrameRate = FrameRate;
        ReferenceFrame(plain, s, Form1->ImageList, v);
        start.assign(plain.Particles.begin(), plain.Particles.begin() + MostPoints + 1);
        return s.Image().copy();
    }

    // Compares the window's last tick with the plain one from `start`; `start` becomes
    // the state after it.
    void ExpectPlainTick(std::vector<TParticle>& start, const TFrameValues& v, const std::string& what)
    {
        const std::vector<TParticle> window = Cloud();
        const TDirectDrawSurface& shown = Form1->DXw->FrontSurface();
        const QImage image = PlainTick(start, v, Form1->DXTimer->FrameRate(), shown.Width(), shown.Height());
        EXPECT_EQ(0, std::memcmp(window.data(), start.data(), sizeof(TParticle) * window.size())) << what;
        EXPECT_TRUE(image == shown.Image()) << what;
        start = window;
    }

    // The simulation the plain ticks run in, beside the window's.
    TSimulation plain;
};

const TypedValues Designed{"10", "10", "0", "3000", true};

// The window runs on its own timer; each tick gets the values of its row, typed in
// while the tick before it was still running, so a change that reached a tick early
// would show. Every presented frame and the particles after it must be the plain
// frame's.
TEST_F(WindowTicksTest, PresentedFramesEqualThePlainFrameTickByTick)
{
    const TypedValues rows[] = {
        Designed,
        {"10", "10", "0", "3000", false},
        {"25", "4.5", "12", "2500", true},
        {"0", "0", "0", "2500", true},    // no pull, no push
        {"10", "30", "999", "1", false},  // one particle, strong damping
        {"10", "10", "0", "3000", true},
        {"-5", "10", "-20", "3000", false},  // pushed outwards, speeding up
        {"10", "10", "0", "3000", true},
    };
    constexpr int Ticks = static_cast<int>(std::size(rows));
    Enter(rows[0]);
    Form1->DXTimer->SetInterval(1);
    Form1->Show();
    std::vector<TParticle> start = Cloud();

    int started = 0, ended = 0, presented = 0;
    bool changedDuringTick = true;
    std::vector<TFrameValues> held;
    const TDXTimerEvent tick = Form1->DXTimer->OnTimer;
    Form1->DXTimer->OnTimer = [&](TObject* Sender, int Lag) {
        if (started >= Ticks)
            return;
        held.push_back(Held());
        tick(Sender, Lag);
        ++started;
        // The next row goes in while this tick runs.
        changedDuringTick = changedDuringTick && Form1->TickRunning();
        if (started < Ticks)
            Enter(rows[started]);
    };
    Form1->OnTickEnd = [&](bool Presented) {
        EXPECT_TRUE(Presented);
        ExpectPlainTick(start, held.at(ended), "tick " + std::to_string(ended + 1));
        ++ended;
        presented += Presented;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended == Ticks; }, 120000));
    Form1->FinishTick();
    EXPECT_EQ(started, Ticks);
    EXPECT_EQ(presented, Ticks);
    EXPECT_TRUE(changedDuringTick);
    Form1->OnTickEnd = nullptr;
    Form1->DXTimer->OnTimer = tick;
}

// A resize while a tick is out: the window shows white at the new size at once, the
// tick's frame (drawn for the old size) is dropped, its step stands, and the next
// tick draws at the new size.
TEST_F(WindowTicksTest, ResizeDuringATickDropsItsFrameAndTheNextFits)
{
    Enter(Designed);
    Form1->DXTimer->SetEnabled(false);  // ticks only when called here
    Form1->Show();
    ASSERT_TRUE(Form1->DXw->CanDraw());
    const int W = Form1->DXw->SurfaceWidth(), H = Form1->DXw->SurfaceHeight();
    std::vector<TParticle> start = Cloud();
    std::vector<bool> ends;
    Form1->OnTickEnd = [&](bool Presented) { ends.push_back(Presented); };

    Form1->DXTimerTimer(Form1->DXTimer, 0);
    ASSERT_TRUE(Form1->TickRunning());
    Form1->DXw->resize(W - 40, H - 30);
    const TDirectDrawSurface& shown = Form1->DXw->FrontSurface();
    EXPECT_EQ(shown.Width(), W - 40);
    EXPECT_EQ(shown.Height(), H - 30);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{W / 3, H / 3}, std::pair{W - 41, H - 31}})
        EXPECT_EQ(shown.Pixel(x, y), 0xFFFFFFu);
    Form1->FinishTick();
    EXPECT_EQ(ends, std::vector<bool>{false});
    EXPECT_EQ(Form1->DXw->SurfaceWidth(), W - 40);
    EXPECT_EQ(shown.Pixel(W / 3, H / 3), 0xFFFFFFu);
    // The dropped tick stepped at the old size.
    const std::vector<TParticle> dropped = Cloud();
    (void)PlainTick(start, Held(), Form1->DXTimer->FrameRate(), W, H);
    EXPECT_EQ(0, std::memcmp(dropped.data(), start.data(), sizeof(TParticle) * dropped.size()));
    start = dropped;

    Form1->DXTimerTimer(Form1->DXTimer, 0);
    Form1->FinishTick();
    EXPECT_EQ(ends, (std::vector<bool>{false, true}));
    ExpectPlainTick(start, Held(), "after the resize");
    Form1->OnTickEnd = nullptr;
}

// Closing the main window ends the program: the running tick is finished first and no
// tick starts after it, so the parameters are stored with the simulation at rest.
TEST_F(WindowTicksTest, CloseWaitsForTheRunningTickAndStartsNoOther)
{
    Enter(Designed);
    Form1->DXTimer->SetEnabled(false);
    Form1->Show();
    std::vector<TParticle> start = Cloud();
    int ends = 0;
    Form1->OnTickEnd = [&](bool) { ++ends; };
    Form1->DXTimerTimer(Form1->DXTimer, 0);
    ASSERT_TRUE(Form1->TickRunning());
    Form1->Close();
    EXPECT_FALSE(Form1->TickRunning());
    EXPECT_EQ(ends, 1);
    ExpectPlainTick(start, Held(), "the tick the close waited for");

    Form1->DXTimerTimer(Form1->DXTimer, 0);
    EXPECT_FALSE(Form1->TickRunning());
    // Shown again (as a test may), it ticks again.
    Form1->Show();
    Form1->DXTimerTimer(Form1->DXTimer, 0);
    EXPECT_TRUE(Form1->TickRunning());
    Form1->FinishTick();
    EXPECT_EQ(ends, 2);
    Form1->OnTickEnd = nullptr;
}

// The surface ends while a tick is out: its end waits for the tick before it drops the
// surfaces; ticks then do nothing until it is initialised again.
TEST_F(WindowTicksTest, SurfaceEndWaitsForTheTickAndTicksResumeAfterItsReturn)
{
    Enter(Designed);
    Form1->Show();
    Form1->DXTimer->SetEnabled(false);
    std::vector<bool> ends;
    Form1->OnTickEnd = [&](bool Presented) { ends.push_back(Presented); };
    Form1->DXTimerTimer(Form1->DXTimer, 0);
    ASSERT_TRUE(Form1->TickRunning());
    Form1->DXw->Finalize();
    EXPECT_FALSE(Form1->TickRunning());
    EXPECT_EQ(ends, std::vector<bool>{false});
    EXPECT_FALSE(Form1->DXTimer->Enabled());

    const std::vector<TParticle> still = Cloud();
    Form1->DXTimerTimer(Form1->DXTimer, 0);
    EXPECT_FALSE(Form1->TickRunning());
    EXPECT_EQ(0, std::memcmp(still.data(), Form1->Simulation.Particles.data(), sizeof(TParticle) * still.size()));

    Form1->DXw->Initialize();
    EXPECT_TRUE(Form1->DXTimer->Enabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ends.size() >= 2; }, 20000));
    Form1->FinishTick();
    EXPECT_TRUE(ends.back());
    Form1->OnTickEnd = nullptr;
}

}  // namespace
