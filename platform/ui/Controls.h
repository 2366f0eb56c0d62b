#pragma once
// Controls: components that are Qt widgets. TControl is the component side of a
// widget; a concrete control derives from a Qt widget class first and from TControl
// (or one of its descendants) second, and hands its widget to TControl.

#include "platform/ui/Classes.h"
#include "platform/ui/TextCoding.h"

#include <QWidget>

class TControl : public TComponent {
public:
    // Self is the widget of the control being built. When the owner is a control
    // too, it becomes the Qt parent; SetParent moves the control elsewhere.
    TControl(TComponent* AOwner, QWidget* Self);

    QWidget* Widget() const { return FWidget; }

    int Left() const { return FWidget->x(); }
    int Top() const { return FWidget->y(); }
    int Width() const { return FWidget->width(); }
    int Height() const { return FWidget->height(); }
    void SetLeft(int Value) { SetBounds(Value, Top(), Width(), Height()); }
    void SetTop(int Value) { SetBounds(Left(), Value, Width(), Height()); }
    void SetWidth(int Value) { SetBounds(Left(), Top(), Value, Height()); }
    void SetHeight(int Value) { SetBounds(Left(), Top(), Width(), Value); }
    // Every change of position or size comes through here.
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);

    int ClientWidth() const { return FWidget->contentsRect().width(); }
    int ClientHeight() const { return FWidget->contentsRect().height(); }

    // The control whose widget holds this one (nullptr for none or a foreign widget).
    TControl* Parent() const;
    void SetParent(TControl* AParent);

    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool Value);
    bool Enabled() const { return FWidget->isEnabled(); }
    void SetEnabled(bool Value) { FWidget->setEnabled(Value); }

    int TabOrder() const { return FTabOrder; }
    // Orders this control among its siblings for the Tab key.
    void SetTabOrder(int Value);

    int Tag() const { return FTag; }
    void SetTag(int Value) { FTag = Value; }

    // Repaints the control at once when it is on screen.
    virtual void Update();

    bool Focused() const { return FWidget->hasFocus(); }
    void SetFocus() { FWidget->setFocus(Qt::OtherFocusReason); }

protected:
    // The coding of the text or caption last set from code, in which the control's
    // shown text is read back (TextCoding.h).
    TShownText FShownText;

private:
    QWidget* FWidget;
    bool FVisible = true;
    int FTabOrder = -1;
    int FTag = 0;
};

// A windowed control that draws itself; it may hold other controls.
class TCustomControl : public QWidget, public TControl {
public:
    explicit TCustomControl(TComponent* AOwner);
    ~TCustomControl() override;
};
