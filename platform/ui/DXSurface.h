#pragma once
// TDirectDrawSurface: a 32-bit pixel buffer that a frame is drawn onto, with a fill,
// a canvas for lines and text, and direct access to its pixels for picture copies.
// It needs no window, so the headless runner draws exactly what the window shows.
//
// A surface of Width x Height surface pixels holds Scale x Scale device pixels for each
// (Scale a whole number, 1 but on screens of more device pixels than logical ones): the
// frame's size, its simulation and its dots are in surface pixels, while its pixel buffer,
// its lines and the glyphs of its text are at the device's resolution. At Scale 1 the two
// are the same.
//
// Colours given to the canvas are in the platform's order $00BBGGRR; device colours
// (Fill, pixels) are $RRGGBB as the 32-bit pixel holds them.

#include <QImage>

#include <cstdint>
#include <string>

class TDirectDrawSurface;

// Drawing on a surface with a pen and a font. Lines and text go straight onto the
// surface's pixels; Release ends the text painter so that pixel writes may follow.
class TDirectDrawSurfaceCanvas {
public:
    struct TPenSettings {
        uint32_t Color = 0x000000;
    };
    struct TFontSettings {
        int Size = 8;  // in points, at 96 dots per inch
        uint32_t Color = 0x000000;
        std::string Name = "DejaVu Sans";
    };
    struct TBrushSettings {
        uint32_t Color = 0xFFFFFF;  // the text's background
    };

    TPenSettings Pen;
    TFontSettings Font;
    TBrushSettings Brush;

    // The pen position moves to device pixel (X, Y) without drawing.
    void MoveTo(int X, int Y);
    // A line of one device pixel from the pen position to (X, Y), the end point itself
    // left out; the pen then stands at (X, Y). Parts outside the surface are clipped.
    void LineTo(int X, int Y);
    // Text with its cell's top-left corner at surface pixel (X, Y), on the brush colour,
    // its glyphs drawn at the device's resolution.
    void TextOut(int X, int Y, const std::string& Text);
    // Finishes all canvas work; the surface's pixels are then free for direct writes.
    void Release();

    int PenX() const { return FPenX; }
    int PenY() const { return FPenY; }

private:
    friend class TDirectDrawSurface;
    explicit TDirectDrawSurfaceCanvas(TDirectDrawSurface& Surface) : FSurface(Surface) {}
    TDirectDrawSurface& FSurface;
    int FPenX = 0, FPenY = 0;
};

class TDirectDrawSurface {
public:
    TDirectDrawSurface();
    TDirectDrawSurface(int Width, int Height, int Scale = 1);
    TDirectDrawSurface(const TDirectDrawSurface&) = delete;
    TDirectDrawSurface& operator=(const TDirectDrawSurface&) = delete;

    // Resizes the buffer to Width x Height surface pixels of Scale x Scale device pixels
    // (a Scale below 1 counts as 1); the content is then undefined until the next Fill.
    void SetSize(int Width, int Height, int Scale = 1);
    // The size in surface pixels.
    int Width() const { return FImage.width() / FScale; }
    int Height() const { return FImage.height() / FScale; }
    // Device pixels to a surface pixel, along each side.
    int Scale() const { return FScale; }
    // The size in device pixels: that of the pixel buffer.
    int DeviceWidth() const { return FImage.width(); }
    int DeviceHeight() const { return FImage.height(); }
    bool IsEmpty() const { return FImage.isNull(); }

    // Every pixel becomes DevColor ($RRGGBB).
    void Fill(uint32_t DevColor);

    // Exchanges the pixels, sizes and scales of two surfaces.
    void Swap(TDirectDrawSurface& Other);

    TDirectDrawSurfaceCanvas& Canvas() { return FCanvas; }

    // Row-major device pixels, Pitch() pixels per row, each 0xFFRRGGBB.
    uint32_t* Bits() { return reinterpret_cast<uint32_t*>(FImage.bits()); }
    const uint32_t* Bits() const { return reinterpret_cast<const uint32_t*>(FImage.constBits()); }
    int Pitch() const { return static_cast<int>(FImage.bytesPerLine() / 4); }
    // The device colour at device pixel (X, Y), $RRGGBB.
    uint32_t Pixel(int X, int Y) const { return Bits()[Y * Pitch() + X] & 0xFFFFFF; }
    void SetPixel(int X, int Y, uint32_t DevColor) { Bits()[Y * Pitch() + X] = 0xFF000000u | DevColor; }

    const QImage& Image() const { return FImage; }
    QImage& Image() { return FImage; }

private:
    QImage FImage;  // its device pixel ratio is FScale
    int FScale = 1;
    TDirectDrawSurfaceCanvas FCanvas;
};

// The device colour ($RRGGBB) of a platform colour ($00BBGGRR).
inline uint32_t DevColorOf(uint32_t Color)
{
    return ((Color & 0xFF) << 16) | (Color & 0xFF00) | ((Color >> 16) & 0xFF);
}
