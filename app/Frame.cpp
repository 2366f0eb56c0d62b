#include "app/Frame.h"

#include "sim/FastStep.h"
#include "sim/Step.h"

#include <string>

void DrawLine(TDirectDrawSurfaceCanvas& Canvas, int x1, int y1, int x2, int y2)
{
    Canvas.MoveTo(x1, y1);
    Canvas.LineTo(x2, y2);
}

namespace {

// i * Size / 30, with i * Size formed as an integer, rounded a half to the even neighbour.
int GridLine(int32_t i, int32_t Size)
{
    return static_cast<int>(std::nearbyint(static_cast<double>(static_cast<int64_t>(i) * Size) / 30.0));
}

void DrawGridAndText(TDirectDrawSurface& Surface, bool Gitter, int32_t FrameRate)
{
    const int32_t W = Surface.Width(), H = Surface.Height();
    TDirectDrawSurfaceCanvas& canvas = Surface.Canvas();
    canvas.Pen.Color = 0x808080;  // grey
    if (Gitter) {
        for (int32_t i = 1; i <= 29; ++i) {
            const int x = GridLine(i, W);
            DrawLine(canvas, x, 0, x, H);
        }
        for (int32_t i = 1; i <= 29; ++i) {
            const int y = GridLine(i, H);
            DrawLine(canvas, 0, y, W, y);
        }
    }
    canvas.Font.Size = 12;
    canvas.Font.Color = 0x008000;  // green
    canvas.TextOut(0, 0, "FPS: " + std::to_string(FrameRate));
    canvas.Release();
}

}  // namespace

void DrawFrameBackground(TDirectDrawSurface& Surface, bool Gitter, int32_t FrameRate)
{
    Surface.Fill(0xFFFFFF);
    DrawGridAndText(Surface, Gitter, FrameRate);
}

void DrawFrame(TDirectDrawSurface& Surface, const TDXImageList& ImageList, const TFrameValues& Values)
{
    const int32_t W = Surface.Width(), H = Surface.Height();
    Surface.Fill(0xFFFFFF);
    PrepareStep(Values.rfaktor, Values.KFaktor, Values.Reibung, Values.Points, W, H);
    DrawGridAndText(Surface, Values.Gitter, Values.FrameRate);
    // The whole step first, then the dots in index order: the same pixels as drawing
    // each particle right after its move, since it does not move again in this tick.
    AdvanceParticles(Values.StepThreads, Values.Step);
    DrawParticles(Surface, ImageList, W, H);
    Surface.Canvas().Release();
}

void AdvanceAndDrawParticles(TDirectDrawSurface& Surface, const TDXImageList& ImageList,
                             int32_t W, int32_t H)
{
    const TPixelRows dest(Surface);
    const int32_t n = ActiveCount;
    for (int32_t i = 1; i <= n; ++i) {
        AdvanceParticle(i);
        DrawParticle(dest, ImageList, Particles[i], W, H);
    }
}

void DrawParticles(TDirectDrawSurface& Surface, const TDXImageList& ImageList, int32_t W, int32_t H)
{
    const TPixelRows dest(Surface);
    const int32_t n = ActiveCount;
    for (int32_t i = 1; i <= n; ++i)
        DrawParticle(dest, ImageList, Particles[i], W, H);
}
