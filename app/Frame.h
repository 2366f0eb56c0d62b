#pragma once
// One frame of the particle cloud, drawn onto a surface: the main window's timer
// handler calls DrawFrame for its back surface, the headless runner for an offscreen one.

#include "platform/ui/DXImageList.h"
#include "platform/ui/DXSurface.h"
#include "sim/FastStep.h"
#include "sim/Particles.h"

#include <cmath>
#include <cstdint>

// What a frame reads of the parameter window, taken at the tick.
struct TFrameValues {
    double rfaktor = 10.0;
    double KFaktor = 10.0;
    double Reibung = 0.0;
    int32_t Points = 40;
    bool Gitter = false;
    int32_t FrameRate = 0;  // the timer's measured ticks per second
    int32_t StepThreads = DefaultStepThreads();
    TStepSettings Step;  // how the fast step goes about it
};

// Moves the canvas's pen to (x1, y1) and draws to (x2, y2).
void DrawLine(TDirectDrawSurfaceCanvas& Canvas, int x1, int y1, int x2, int y2);

// The frame on Surface: white fill, PrepareStep with the values, grid lines when Gitter
// is ticked, the "FPS: " text, then the fast step and every active particle drawn in
// index order; the canvas is released before the dots and again at the end. Presenting
// the surface is the caller's part.
void DrawFrame(TDirectDrawSurface& Surface, const TDXImageList& ImageList, const TFrameValues& Values);

// The layers under the particles: white fill, grid lines and the frame-rate text.
void DrawFrameBackground(TDirectDrawSurface& Surface, bool Gitter, int32_t FrameRate);

// Particles 1..ActiveCount, each advanced by the plain step and drawn right after it
// moved: the frame as written, which the tests hold the fast frame to.
// W and H are the surface's size of this tick.
void AdvanceAndDrawParticles(TDirectDrawSurface& Surface, const TDXImageList& ImageList,
                             int32_t W, int32_t H);

// Particles 1..ActiveCount drawn where they stand, without moving them. After a whole
// step this gives the same pixels as AdvanceAndDrawParticles did during it, since a
// particle's move changes no other particle.
void DrawParticles(TDirectDrawSurface& Surface, const TDXImageList& ImageList, int32_t W, int32_t H);

// x rounded to a whole number, a half to the even neighbour, as the FPU's round-to-
// nearest mode does. Below 2^52 adding and taking away 2^52 rounds just so, without
// the library call of std::nearbyint; larger values are whole already.
inline double RoundHalfEven(double x)
{
    constexpr double Shift = 4503599627370496.0;  // 2^52
    if (!(std::fabs(x) < Shift))
        return x;
    return x >= 0.0 ? (x + Shift) - Shift : (x - Shift) + Shift;
}

// A particle's dot with its top-left corner at the rounded position (a half to the
// even neighbour), unless it stands on or beyond the right or bottom edge.
inline void DrawParticle(const TPixelRows& Dest, const TDXImageList& ImageList, const TParticle& P,
                         int32_t W, int32_t H)
{
    if (!(W > P.X && H > P.Y) || static_cast<size_t>(P.Sprite) >= ImageList.Items.size())
        return;
    const double rx = RoundHalfEven(P.X), ry = RoundHalfEven(P.Y);
    if (!(rx > -8.0 && ry > -8.0))  // wholly outside the left or top edge (or NaN)
        return;
    ImageList.Items[static_cast<size_t>(P.Sprite)].Draw(Dest, static_cast<int>(rx), static_cast<int>(ry));
}
