#include "frame/Frame.h"

#include "frame/FrameRules.h"
#include "sim/CellGrid.h"

#include <string>
#include <utility>

void DrawLine(TDirectDrawSurfaceCanvas& Canvas, int x1, int y1, int x2, int y2)
{
    Canvas.MoveTo(x1, y1);
    Canvas.LineTo(x2, y2);
}

namespace {

void DrawGridAndText(TDirectDrawSurface& Surface, bool Gitter, int32_t FrameRate)
{
    // The lines at the device's resolution: each stands at the device pixel nearest its
    // place and is a surface pixel wide, Scale device pixels (one line at Scale 1).
    const int32_t k = Surface.Scale();
    const int32_t W = Surface.DeviceWidth(), H = Surface.DeviceHeight();
    TDirectDrawSurfaceCanvas& canvas = Surface.Canvas();
    canvas.Pen.Color = GridColor;
    if (Gitter) {
        for (int32_t i = 1; i < GridCells; ++i) {
            const int x = GridLine(i, W);
            for (int32_t d = 0; d < k; ++d)
                DrawLine(canvas, x + d, 0, x + d, H);
        }
        for (int32_t i = 1; i < GridCells; ++i) {
            const int y = GridLine(i, H);
            for (int32_t d = 0; d < k; ++d)
                DrawLine(canvas, 0, y + d, W, y + d);
        }
    }
    canvas.Font.Size = FrameTextPoints;
    canvas.Font.Color = FrameTextColor;
    canvas.TextOut(0, 0, FrameTextPrefix + std::to_string(FrameRate));
    canvas.Release();
}

}  // namespace

void DrawFrameBackground(TDirectDrawSurface& Surface, bool Gitter, int32_t FrameRate)
{
    Surface.Fill(FrameGround);
    DrawGridAndText(Surface, Gitter, FrameRate);
}

void DrawFrame(const TSimulation& Sim, TDirectDrawSurface& Surface, const TDXImageList& ImageList,
               const TFrameValues& Values)
{
    DrawFrameBackground(Surface, Values.Gitter, Values.FrameRate);
    // The dots of the whole step in index order: the same pixels as drawing each particle
    // right after its move, since it does not move again in this tick.
    DrawParticles(Sim, Surface, ImageList, Surface.Width(), Surface.Height());
    Surface.Canvas().Release();
}

void TickAndDrawFrame(TSimulation& Sim, TDirectDrawSurface& Surface, const TDXImageList& ImageList,
                      const TFrameValues& Values)
{
    RunTick(Sim, Values.Tick, Surface.Width(), Surface.Height(), Values.StepThreads, Values.Step);
    DrawFrame(Sim, Surface, ImageList, Values);
}

void DrawParticles(const TSimulation& Sim, TDirectDrawSurface& Surface, const TDXImageList& ImageList, int32_t W,
                   int32_t H)
{
    const TPixelRows dest(Surface);
    const int32_t n = Sim.ActiveCount;
    const int32_t k = Surface.Scale();
    if (k == 1) {
        for (int32_t i = 1; i <= n; ++i)
            DrawParticle(dest, ImageList, Sim.Particles[i], W, H);
        return;
    }
    // Each dot's pixel a k x k square at k times its place: the frame of scale 1
    // enlarged, whole pixels without smoothing.
    const TDXImageList scaled = ImageList.Scaled(k);
    for (int32_t i = 1; i <= n; ++i)
        DrawParticle(dest, scaled, Sim.Particles[i], W, H, k);
}

TFrameThread::TFrameThread(std::function<void()> Done) : FDone(std::move(Done)), FThread([this] { Run(); })
{}

TFrameThread::~TFrameThread()
{
    {
        // Under the lock: the thread reads FQuit under it while it waits.
        std::lock_guard<std::mutex> lock(FLock);
        FQuit = true;
    }
    FChanged.notify_all();
    FThread.join();
}

bool TFrameThread::Start(TSimulation& Sim, TDirectDrawSurface& Surface, const TDXImageList& ImageList,
                         const TFrameValues& Values)
{
    if (FBusy)
        return false;
    {
        // Under the lock: the values, the simulation and the surface reach the thread
        // with the flag.
        std::lock_guard<std::mutex> lock(FLock);
        FSim = &Sim;
        FSurface = &Surface;
        FImages = &ImageList;
        FValues = Values;
        FStarted = true;
        FFinished = false;
        FError = nullptr;
    }
    FChanged.notify_all();
    FBusy = true;
    return true;
}

void TFrameThread::Run()
{
    std::unique_lock<std::mutex> lock(FLock);
    for (;;) {
        FChanged.wait(lock, [this] { return FStarted || FQuit; });
        if (!FStarted)
            return;  // quit with no frame out
        TSimulation& sim = *FSim;
        TDirectDrawSurface& surface = *FSurface;
        const TDXImageList& images = *FImages;
        const TFrameValues values = FValues;
        lock.unlock();
        // Outside the lock: the caller may look in (Collect) while the frame is drawn.
        std::exception_ptr error;
        try {
            TickAndDrawFrame(sim, surface, images, values);
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        // Under the lock: the frame's writes reach the collector with the flag.
        FStarted = false;
        FFinished = true;
        FError = error;
        // Still under the lock, so that a Wait cannot return (and its caller free
        // whatever Done tells) before Done is through.
        if (FDone)
            FDone();
        FChanged.notify_all();
    }
}

bool TFrameThread::CollectLocked(std::unique_lock<std::mutex>& Lock)
{
    if (!FFinished)
        return false;
    FFinished = false;
    FBusy = false;
    std::exception_ptr error = std::exchange(FError, nullptr);
    Lock.unlock();
    if (error)
        std::rethrow_exception(error);
    return true;
}

bool TFrameThread::Collect()
{
    if (!FBusy)
        return false;
    std::unique_lock<std::mutex> lock(FLock);
    return CollectLocked(lock);
}

bool TFrameThread::Wait()
{
    if (!FBusy)
        return false;
    std::unique_lock<std::mutex> lock(FLock);
    FChanged.wait(lock, [this] { return FFinished; });
    return CollectLocked(lock);
}
