#pragma once
// TDXDraw: the control that owns the back surface and shows it. It initialises itself
// when it is first shown (OnInitialize), keeps the back surface at the control's size,
// and presents the surface on Flip. OnFinalize runs once when it ends.
//
// Two surfaces: frames are drawn on the back surface, Flip swaps it with the front
// surface that the control paints. A frame may be drawn on another thread: LendSurface
// hands the back surface over and TakeBackSurface returns it; in between the control
// neither reads nor resizes it, and a resize meanwhile reaches it when it comes back.
//
// The surfaces have the control's size in its own (logical) pixels and the whole part of
// its screen's device pixel ratio as their scale (TDirectDrawSurface::Scale), so that a
// frame's lines and text are drawn at the screen's resolution; a change of the ratio
// reaches them as a resize does.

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
    // The back surface, which frames are drawn on.
    TDirectDrawSurface& Surface() { return FSurface; }
    // What the control shows: the surface of the last Flip (white after a resize).
    const TDirectDrawSurface& FrontSurface() const { return FFront; }

    // Presents the back surface in the control; the old front becomes the back
    // surface, whose content is then undefined until the next frame fills it.
    void Flip();

    // Hands the back surface to a drawer (on any thread) until TakeBackSurface. Only
    // when CanDraw.
    TDirectDrawSurface& LendSurface();
    // The back surface is the control's again. True when the control kept its size and
    // scale meanwhile, so the frame drawn on it fits and may be flipped; false when a
    // resize (or a screen of another ratio) came between, and the back surface has then
    // taken the new size.
    bool TakeBackSurface();
    bool SurfaceLent() const { return FLent; }

    // Creates the back surface and runs OnInitialize; nothing when already initialised.
    void Initialize();
    // Runs OnFinalize and drops the surfaces; nothing when not initialised. The owner
    // calls it before it frees what OnFinalize uses; a lent surface must be back by
    // the end of OnFinalize.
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
    // Both surfaces at Width x Height and the screen's scale, white; the back one only
    // while it is not lent.
    void SizeSurfaces(int Width, int Height);
    // Device pixels to a surface pixel on the control's screen: the whole part of its
    // device pixel ratio, at least 1.
    int DeviceScale() const;
    static bool Fits(const TDirectDrawSurface& Surface, int Width, int Height, int Scale);

    TDirectDrawSurface FSurface;  // back
    TDirectDrawSurface FFront;
    bool FInitialized = false;
    bool FLent = false;
};
