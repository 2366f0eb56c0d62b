#pragma once
// One frame of a particle cloud, drawn onto a surface: the main window's frame thread
// calls DrawFrame for its back surface, the headless runner draws onto an offscreen one.

#include "frame/FrameRules.h"
#include "platform/ui/DXImageList.h"
#include "platform/ui/DXSurface.h"
#include "sim/FastStep.h"
#include "sim/Particles.h"
#include "sim/Simulation.h"
#include "sim/Tick.h"

#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

// What a frame reads of the parameter window, taken at the tick, and how it runs.
struct TFrameValues {
    TTickValues Tick;  // what the step reads
    bool Gitter = false;
    int32_t FrameRate = 0;  // the timer's measured ticks per second
    int32_t StepThreads = DefaultStepThreads();
    TStepSettings Step;  // how the fast step goes about it
};

// Moves the canvas's pen to (x1, y1) and draws to (x2, y2).
void DrawLine(TDirectDrawSurfaceCanvas& Canvas, int x1, int y1, int x2, int y2);

// The frame of the simulation on Surface, after its tick: white fill, grid lines when
// Gitter is ticked, the "FPS: " text, then every active particle drawn in index order;
// the canvas is released before the dots and again at the end. Presenting the surface is
// the caller's part. On a surface of Scale above 1 the lines and the text are drawn at
// the device's resolution, and the dots enlarged Scale times from the surface pixels they
// take at Scale 1.
void DrawFrame(const TSimulation& Sim, TDirectDrawSurface& Surface, const TDXImageList& ImageList,
               const TFrameValues& Values);

// The frame's tick on Surface's size (RunTick with the values), then DrawFrame.
void TickAndDrawFrame(TSimulation& Sim, TDirectDrawSurface& Surface, const TDXImageList& ImageList,
                      const TFrameValues& Values);

// TickAndDrawFrame on a thread of its own, one frame at a time. Start hands the thread a
// simulation, a surface and the values; from then until the frame is collected (Collect
// or Wait) the surface and the simulation are the thread's, and the caller touches
// neither.
class TFrameThread {
public:
    // Done runs on the frame's thread after each frame, once Collect can see it
    // finished, under the thread's lock: it only tells (wakes the caller), and never
    // calls this object.
    explicit TFrameThread(std::function<void()> Done = {});
    // Waits for a running frame, then ends the thread.
    ~TFrameThread();
    TFrameThread(const TFrameThread&) = delete;
    TFrameThread& operator=(const TFrameThread&) = delete;

    // Starts TickAndDrawFrame (Sim, Surface, ImageList, Values); false while a frame is
    // still out.
    bool Start(TSimulation& Sim, TDirectDrawSurface& Surface, const TDXImageList& ImageList,
               const TFrameValues& Values);
    // A frame was started and is not yet collected.
    bool Busy() const { return FBusy; }
    // Collects the frame if it is finished: true then, and the surface and the
    // simulation are the caller's again. An error the frame raised is thrown here.
    bool Collect();
    // Waits for the frame, if one is out, and collects it; true if there was one.
    bool Wait();

private:
    void Run();
    bool CollectLocked(std::unique_lock<std::mutex>& Lock);

    std::function<void()> FDone;
    // The caller's thread alone reads and writes FBusy: a frame is out.
    bool FBusy = false;

    // Everything below is shared with the frame's thread and read or written only
    // under FLock: the mutex orders the hand-over of the surface and the simulation
    // both ways (the starter's writes before the frame, the frame's after).
    std::mutex FLock;
    std::condition_variable FChanged;
    TSimulation* FSim = nullptr;
    TDirectDrawSurface* FSurface = nullptr;
    const TDXImageList* FImages = nullptr;
    TFrameValues FValues;
    bool FStarted = false;   // a frame waits for the thread or is being drawn
    bool FFinished = false;  // the frame is drawn, not yet collected
    bool FQuit = false;
    std::exception_ptr FError;

    std::thread FThread;  // last: starts after every field above is set
};

// The layers under the particles: white fill, grid lines and the frame-rate text.
void DrawFrameBackground(TDirectDrawSurface& Surface, bool Gitter, int32_t FrameRate);

// The simulation's particles 1..ActiveCount drawn where they stand, without moving them.
// After a whole step this gives the same pixels as drawing each particle right after its
// move (the frame as written, tests/support/ReferenceFrame.h), since a particle's move
// changes no other particle. W and H are the surface's size of this tick, in surface
// pixels; on a surface of Scale above 1 each dot's pixel is a Scale x Scale square.
void DrawParticles(const TSimulation& Sim, TDirectDrawSurface& Surface, const TDXImageList& ImageList, int32_t W,
                   int32_t H);

// A particle's dot with its top-left corner at the rounded position (a half to the
// even neighbour), unless it stands on or beyond the right or bottom edge. W and H are in
// surface pixels; at a Scale above 1, Dest holds Scale x Scale device pixels to each and
// ImageList's pictures are enlarged as many times (TDXImageList::Scaled).
inline void DrawParticle(const TPixelRows& Dest, const TDXImageList& ImageList, const TParticle& P, int32_t W,
                         int32_t H, int32_t Scale = 1)
{
    if (!(W > P.X && H > P.Y) || static_cast<size_t>(P.Sprite) >= ImageList.Items.size())
        return;
    const double rx = RoundHalfEven(P.X), ry = RoundHalfEven(P.Y);
    if (!(rx > -8.0 && ry > -8.0))  // wholly outside the left or top edge (or NaN)
        return;
    ImageList.Items[static_cast<size_t>(P.Sprite)].Draw(Dest, static_cast<int>(rx) * Scale,
                                                        static_cast<int>(ry) * Scale);
}
