#include "platform/ui/DXDraw.h"

#include "platform/ui/ExceptionHandler.h"

#include <QPainter>
#include <QResizeEvent>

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

void TDXDraw::SizeSurfaces(int Width, int Height)
{
    if (FFront.Width() != Width || FFront.Height() != Height) {
        FFront.SetSize(Width, Height);
        FFront.Fill(0xFFFFFF);
    }
    if (!FLent && (FSurface.Width() != Width || FSurface.Height() != Height)) {
        FSurface.SetSize(Width, Height);
        FSurface.Fill(0xFFFFFF);
    }
}

void TDXDraw::Initialize()
{
    if (FInitialized)
        return;
    FSurface.SetSize(width(), height());
    FSurface.Fill(0xFFFFFF);
    FFront.SetSize(width(), height());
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
    FSurface.Image().swap(FFront.Image());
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
    const bool fits = FSurface.Width() == width() && FSurface.Height() == height();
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
        p.drawImage(0, 0, FFront.Image());
        return;
    }
    const uint32_t dev = DevColorOf(Color);
    p.fillRect(rect(), QColor::fromRgb(dev >> 16, (dev >> 8) & 0xFF, dev & 0xFF));
}
