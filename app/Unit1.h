#pragma once
// The main window: covers the screen, holds the drawing surface, the frame timer and the
// particle pictures, draws a frame at every tick and ends the program on a typed key.

#include "platform/ui/DXDraw.h"
#include "platform/ui/DXImageList.h"
#include "platform/ui/DXTimer.h"
#include "platform/ui/FormStyles.h"
#include "platform/ui/Forms.h"
#include "sim/FastStep.h"
#include "sim/Simulation.h"

#include <cstdint>
#include <functional>
#include <memory>

class QSocketNotifier;
class TFrameThread;

class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* AOwner);
    ~TForm1() override;

    TDXDraw* DXw = nullptr;
    TDXTimer* DXTimer = nullptr;
    TDXImageList ImageList;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormDblClick(TObject* Sender);
    void FormKeyPress(TObject* Sender, char& Key);
    void DXwInitialize(TObject* Sender);
    void DXwFinalize(TObject* Sender);
    // Starts a tick: reads the parameter window, lends the back surface and hands both
    // to the frame thread, which steps and draws; the frame is presented when it is
    // done (a byte on a pipe the event loop watches), and the timer is held until then.
    void DXTimerTimer(TObject* Sender, int LagCount);

    // Waits for the running tick, if any, and ends it as its wake-up would: presents
    // the frame and lets the timer go on. The close path and the surface's end use it.
    void FinishTick();
    // A tick has started and is not yet ended.
    bool TickRunning() const;

    // Called on this thread at the end of every tick: Presented is false when the
    // frame was dropped because the surface changed size or was lost meanwhile.
    // The simulation may be read here; the next tick has not started.
    std::function<void(bool Presented)> OnTickEnd;

    // The cloud this window shows, seeded at creation. While a tick runs it is the frame
    // thread's (TickRunning), between ticks this thread's.
    TSimulation Simulation;

    // The window's own client area, under the surface.
    TWindowCanvas& Canvas() { return FCanvas; }

    bool FirstShow = false;
    // How the fast step goes about each tick (target, groups, threads); the program keeps
    // the defaults.
    TStepSettings StepSettings;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    // Once mapped, with the frame known: makes the frame cover the screen and seeds the
    // cloud for the client area that leaves. Ticks wait for it (FFitToScreen).
    void FitToScreen();
    uint32_t FSeedState = 0;  // the generator's state before the cloud was seeded
    // Collects the tick through Collect (waiting or not) and ends it if it was done.
    void EndTick(bool Wait);

    TWindowCanvas FCanvas{this};
    bool FFitToScreen = false;
    // The main window has closed (the program ends): no tick starts until it shows again.
    bool FClosed = false;
    // A pipe that the frame thread writes a byte to when a frame is done; the window's
    // event loop watches its read end (FFrameDone).
    struct TWakePipe {
        TWakePipe();
        ~TWakePipe();
        int Read = -1, Write = -1;
    } FWake;
    QSocketNotifier* FFrameDone = nullptr;
    std::unique_ptr<TFrameThread> FFrames;  // last: its thread ends before the pipe closes
};

extern TForm1* Form1;
// The main window's colour as it was at creation ($00BBGGRR).
extern uint32_t BackColor;
