#include "platform/ui/DXDraw.h"

#include "platform/ui/ExceptionHandler.h"

#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

TDXDraw::TDXDraw(TComponent* AOwner) : QWidget(nullptr), TControl(AOwner, this)
{
    // The surface is drawn whole at every frame; Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Keys and double clicks belong to the window the surface lies in.
    setFocusPolicy(Qt::NoFocus);
}

TDXDraw::~TDXDraw()
{
    Finalize();
    DestroyComponents();
}

int TDXDraw::DeviceScale() const
{
    // The whole part of the screen's ratio; Qt scales a fractional rest up without
    // smoothing when the surface is painted.
    return std::max(1, static_cast<int>(devicePixelRatioF()));
}

bool TDXDraw::Fits(const TDirectDrawSurface& Surface, int Width, int Height, int Scale)
{
    return Surface.Width() == Width && Surface.Height() == Height && Surface.Scale() == Scale;
}

void TDXDraw::SizeSurfaces(int Width, int Height)
{
    const int scale = DeviceScale();
    if (!Fits(FFront, Width, Height, scale)) {
        FFront.SetSize(Width, Height, scale);
        FFront.Fill(0xFFFFFF);
    }
    if (!FLent && !Fits(FSurface, Width, Height, scale)) {
        FSurface.SetSize(Width, Height, scale);
        FSurface.Fill(0xFFFFFF);
    }
}

void TDXDraw::Initialize()
{
    if (FInitialized)
        return;
    FSurface.SetSize(width(), height(), DeviceScale());
    FSurface.Fill(0xFFFFFF);
    FFront.SetSize(width(), height(), DeviceScale());
    FFront.Fill(0xFFFFFF);
    FInitialized = true;
    GuardedEvent(OnInitialize, this);
}

void TDXDraw::Finalize()
{
    if (!FInitialized)
        return;
    FInitialized = false;
    GuardedEvent(OnFinalize, this);
    if (FLent) {
        // Freeing a surface that another thread may still draw on would corrupt memory.
        std::fputs("TDXDraw: finalised while its back surface is lent\n", stderr);
        std::abort();
    }
    FSurface.SetSize(0, 0);
    FFront.SetSize(0, 0);
}

void TDXDraw::Flip()
{
    if (!FInitialized || FLent)
        return;
    FSurface.Swap(FFront);
    update();
}

TDirectDrawSurface& TDXDraw::LendSurface()
{
    FLent = true;
    return FSurface;
}

bool TDXDraw::TakeBackSurface()
{
    if (!FLent)
        return false;
    FLent = false;
    const bool fits = Fits(FSurface, width(), height(), DeviceScale());
    if (!fits && FInitialized)
        SizeSurfaces(width(), height());
    return fits;
}

void TDXDraw::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    Initialize();
}

void TDXDraw::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    // The surfaces follow the control's size; the next frame draws the back one anew.
    if (FInitialized)
        SizeSurfaces(Event->size().width(), Event->size().height());
}

void TDXDraw::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (FInitialized && !FFront.IsEmpty()) {
        // The image's device pixel ratio is the surface's scale: on a screen of that ratio
        // each of its pixels is one device pixel.
        p.drawImage(0, 0, FFront.Image());
        return;
    }
    const uint32_t dev = DevColorOf(Color);
    p.fillRect(rect(), QColor::fromRgb(dev >> 16, (dev >> 8) & 0xFF, dev & 0xFF));
}
