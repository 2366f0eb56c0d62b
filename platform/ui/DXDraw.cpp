#include "platform/ui/DXDraw.h"

#include "platform/ui/ExceptionHandler.h"

#include <QPainter>
#include <QResizeEvent>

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

void TDXDraw::Initialize()
{
    if (FInitialized)
        return;
    FSurface.SetSize(width(), height());
    FSurface.Fill(0xFFFFFF);
    FInitialized = true;
    GuardedEvent(OnInitialize, this);
}

void TDXDraw::Finalize()
{
    if (!FInitialized)
        return;
    FInitialized = false;
    GuardedEvent(OnFinalize, this);
    FSurface.SetSize(0, 0);
}

void TDXDraw::Flip()
{
    if (FInitialized)
        update();
}

void TDXDraw::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    Initialize();
}

void TDXDraw::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    // The back surface follows the control's size; the next frame draws it anew.
    if (FInitialized && (Event->size().width() != FSurface.Width() || Event->size().height() != FSurface.Height())) {
        FSurface.SetSize(Event->size().width(), Event->size().height());
        FSurface.Fill(0xFFFFFF);
    }
}

void TDXDraw::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (FInitialized && !FSurface.IsEmpty()) {
        p.drawImage(0, 0, FSurface.Image());
        return;
    }
    const uint32_t dev = DevColorOf(Color);
    p.fillRect(rect(), QColor::fromRgb(dev >> 16, (dev >> 8) & 0xFF, dev & 0xFF));
}
