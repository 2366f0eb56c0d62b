#pragma once
// The frame as written, which the tests hold the program's frame to: the background,
// then every active particle advanced by the plain step and drawn right after it moved.
// The program steps the whole cloud first and draws after (TickAndDrawFrame); both must give
// the same particles and pixels.

#include "frame/Frame.h"
#include "sim/Simulation.h"
#include "sim/Step.h"

#include <cstdint>

// Particles 1..ActiveCount, each advanced by the plain step and drawn right after it
// moved. W and H are the surface's size of this tick.
inline void AdvanceAndDrawParticles(TSimulation& Sim, TDirectDrawSurface& Surface, const TDXImageList& ImageList,
                                    int32_t W, int32_t H)
{
    const TPixelRows dest(Surface);
    const int32_t n = Sim.ActiveCount;
    for (int32_t i = 1; i <= n; ++i) {
        AdvanceParticle(Sim, i);
        DrawParticle(dest, ImageList, Sim.Particles[i], W, H);
    }
}

// The whole frame as written on Surface, with the values of a tick and the frame rate
// its text shows.
inline void ReferenceFrame(TSimulation& Sim, TDirectDrawSurface& Surface, const TDXImageList& ImageList,
                           const TFrameValues& Values)
{
    const int32_t W = Surface.Width(), H = Surface.Height();
    DrawFrameBackground(Surface, Values.Gitter, Values.FrameRate);
    PrepareStep(Sim, Values.Tick, W, H);
    AdvanceAndDrawParticles(Sim, Surface, ImageList, W, H);
}
