#pragma once
// What a form's description may say about its window beyond TForm: the border style,
// staying on top of other windows, and the window's own canvas.

#include <QImage>
#include <QWidget>

#include <cstdint>

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum class TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };

// Sets the window's frame. A dialog frame has a fixed size and only the close box.
void SetFormBorderStyle(QWidget* Form, TFormBorderStyle Style);
TFormBorderStyle FormBorderStyle(const QWidget* Form);
// Keeps the window above all others (with a window manager that honours it).
void SetFormStyle(QWidget* Form, TFormStyle Style);

// The client width a window needs for its whole title in the frame Qt draws itself on
// Wayland where the compositor draws none (Weston, GNOME); 0 where Qt draws no frame (on
// other platforms, or where the compositor decorates the window). That frame centres the
// title between the window's icon and three buttons it draws whatever the window's flags
// ask for, and cuts what does not fit.
int OwnFrameTitleWidth(const QWidget* Window);
// Widens Window to OwnFrameTitleWidth when it is narrower, keeping its height (and its
// fixed size fixed); only under such a frame, so elsewhere it keeps its designed size.
// The frame is known once the window is mapped: the windows call it then.
void FitTitleToOwnFrame(QWidget* Window);

// Keeps a window of fixed size in its normal state: when a frame maximises or minimises
// it anyway (Qt's own frame on Wayland draws those buttons whatever the window's flags
// ask for), it is put back as it was, shown and raised, once the change is done; but a
// window minimised while the window it belongs to is minimised stays so. Dialog frames
// and message boxes keep to this.
void KeepNormalState(QWidget* Window);

// The drawing canvas of a window's own client area, under its child controls. What is
// drawn stays in the window's background until drawn over; the window shows it by
// calling Paint from its paint event.
class TWindowCanvas {
public:
    struct TColorSetting {
        uint32_t Color = 0xFFFFFF;  // $00BBGGRR
    };
    TColorSetting Brush;
    TColorSetting Pen{0x000000};

    explicit TWindowCanvas(QWidget* Window) : FWindow(Window) {}

    // A rectangle from (X1, Y1) to (X2, Y2), the right and bottom edge left out,
    // filled with the brush colour and outlined with the pen colour.
    void Rectangle(int X1, int Y1, int X2, int Y2);
    // The pixel colour at (X, Y) ($00BBGGRR); the brush default where nothing was drawn.
    uint32_t Pixel(int X, int Y) const;

    void Paint(QWidget* Target) const;

private:
    QWidget* FWindow;
    QImage FImage;
};
