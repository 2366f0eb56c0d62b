#include "platform/ui/DXSurface.h"
#include "platform/ui/TextCoding.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <utility>

TDirectDrawSurface::TDirectDrawSurface() : FCanvas(*this)
{}

TDirectDrawSurface::TDirectDrawSurface(int Width, int Height, int Scale) : FCanvas(*this)
{
    SetSize(Width, Height, Scale);
}

void TDirectDrawSurface::SetSize(int Width, int Height, int Scale)
{
    Scale = std::max(Scale, 1);
    if (Width <= 0 || Height <= 0) {
        FImage = QImage();
        FScale = Scale;
        return;
    }
    if (FScale == Scale && FImage.width() == Width * Scale && FImage.height() == Height * Scale)
        return;
    FImage = QImage(Width * Scale, Height * Scale, QImage::Format_RGB32);
    FScale = Scale;
    // Text sizes in points mean the same on every screen: 96 dots per inch of surface
    // pixels. A painter on the image works in surface pixels and draws at the device's
    // resolution.
    FImage.setDotsPerMeterX(3780);
    FImage.setDotsPerMeterY(3780);
    FImage.setDevicePixelRatio(Scale);
}

void TDirectDrawSurface::Swap(TDirectDrawSurface& Other)
{
    FImage.swap(Other.FImage);
    std::swap(FScale, Other.FScale);
}

void TDirectDrawSurface::Fill(uint32_t DevColor)
{
    if (FImage.isNull())
        return;
    const uint32_t px = 0xFF000000u | (DevColor & 0xFFFFFF);
    const int pitch = Pitch();
    uint32_t* bits = Bits();
    for (int y = 0; y < DeviceHeight(); ++y)
        std::fill_n(bits + static_cast<ptrdiff_t>(y) * pitch, DeviceWidth(), px);
}

void TDirectDrawSurfaceCanvas::MoveTo(int X, int Y)
{
    FPenX = X;
    FPenY = Y;
}

void TDirectDrawSurfaceCanvas::LineTo(int X, int Y)
{
    // Bresenham from the pen position; the last point is not set, so lines joined end
    // to start set every pixel once.
    const uint32_t dev = DevColorOf(Pen.Color);
    const int w = FSurface.DeviceWidth(), h = FSurface.DeviceHeight();
    int x = FPenX, y = FPenY;
    const int dx = std::abs(X - x), dy = -std::abs(Y - y);
    const int sx = x < X ? 1 : -1, sy = y < Y ? 1 : -1;
    int err = dx + dy;
    while (!(x == X && y == Y)) {
        if (x >= 0 && y >= 0 && x < w && y < h)
            FSurface.SetPixel(x, y, dev);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    FPenX = X;
    FPenY = Y;
}

void TDirectDrawSurfaceCanvas::TextOut(int X, int Y, const std::string& Text)
{
    if (FSurface.IsEmpty())
        return;
    QFont font(ToQString(Font.Name));
    font.setPointSize(Font.Size);
    // Plain pixels without smoothing, so the same text gives the same pixels everywhere.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    const QString text = ToQString(Text);

    // The image's device pixel ratio is the surface's scale: the painter places and
    // measures in surface pixels and renders the glyphs at the device's resolution.
    QPainter p(&FSurface.Image());
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(font);
    const QFontMetrics fm(p.font());
    const uint32_t back = DevColorOf(Brush.Color);
    p.fillRect(QRect(X, Y, fm.horizontalAdvance(text), fm.height()),
               QColor::fromRgb(back >> 16, (back >> 8) & 0xFF, back & 0xFF));
    const uint32_t fore = DevColorOf(Font.Color);
    p.setPen(QColor::fromRgb(fore >> 16, (fore >> 8) & 0xFF, fore & 0xFF));
    p.drawText(X, Y + fm.ascent(), text);
    // The pen, like the lines, in device pixels.
    FPenX = (X + fm.horizontalAdvance(text)) * FSurface.Scale();
    FPenY = Y * FSurface.Scale();
}

void TDirectDrawSurfaceCanvas::Release()
{
    // Every canvas operation finishes its painting before it returns; nothing stays
    // open on the pixels.
}
