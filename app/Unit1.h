#pragma once
// The main window: covers the screen, holds the drawing surface, the frame timer and the
// particle pictures, draws a frame at every tick and ends the program on a typed key.

#include "platform/ui/DXDraw.h"
#include "platform/ui/DXImageList.h"
#include "platform/ui/DXTimer.h"
#include "platform/ui/FormStyles.h"
#include "platform/ui/Forms.h"

#include <cstdint>

class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* AOwner);
    ~TForm1() override;

    TDXDraw* DXw = nullptr;
    TDXTimer* DXTimer = nullptr;
    TDXImageList ImageList;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormDblClick(TObject* Sender);
    void FormKeyPress(TObject* Sender, char& Key);
    void DXwInitialize(TObject* Sender);
    void DXwFinalize(TObject* Sender);
    void DXTimerTimer(TObject* Sender, int LagCount);

    // The window's own client area, under the surface.
    TWindowCanvas& Canvas() { return FCanvas; }

    bool FirstShow = false;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    TWindowCanvas FCanvas{this};
    bool FFitToScreen = false;
};

extern TForm1* Form1;
// The main window's colour as it was at creation ($00BBGGRR).
extern uint32_t BackColor;
