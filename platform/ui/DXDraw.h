#pragma once
// TDXDraw: the control that owns the back surface and shows it. It initialises itself
// when it is first shown (OnInitialize), keeps the back surface at the control's size,
// and presents the surface on Flip. OnFinalize runs once when it ends.

#include "platform/ui/Controls.h"
#include "platform/ui/DXSurface.h"

#include <QWidget>

#include <cstdint>

class TDXDraw : public QWidget, public TControl {
    Q_OBJECT
public:
    explicit TDXDraw(TComponent* AOwner);
    ~TDXDraw() override;

    // Initialised, with a back surface of at least one pixel.
    bool CanDraw() const { return FInitialized && !FSurface.IsEmpty(); }
    bool Initialized() const { return FInitialized; }
    int SurfaceWidth() const { return FSurface.Width(); }
    int SurfaceHeight() const { return FSurface.Height(); }
    TDirectDrawSurface& Surface() { return FSurface; }

    // Presents the back surface in the control.
    void Flip();

    // Creates the back surface and runs OnInitialize; nothing when already initialised.
    void Initialize();
    // Runs OnFinalize and drops the back surface; nothing when not initialised. The
    // owner calls it before it frees what OnFinalize uses.
    void Finalize();

    // The colour shown where no surface has been drawn yet ($00BBGGRR).
    uint32_t Color = 0xF0F0F0;

    TNotifyEvent OnInitialize;
    TNotifyEvent OnFinalize;

protected:
    void showEvent(QShowEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;

private:
    TDirectDrawSurface FSurface;
    bool FInitialized = false;
};
