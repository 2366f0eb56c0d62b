#pragma once
// The up-down: a pair of arrow buttons, up above down, with a position that steps
// between Min and Max (wrapping around at the limits when Wrap is on).

#include "platform/ui/Controls.h"

#include <QWidget>

#include <functional>

class QToolButton;

enum class TUDBtnType { btNext, btPrev };

using TUDClickEvent = std::function<void(TObject* Sender, TUDBtnType Button)>;

class TUpDown : public QWidget, public TControl {
public:
    explicit TUpDown(TComponent* AOwner);
    ~TUpDown() override;

    int Min() const { return FMin; }
    void SetMin(int Value) { FMin = Value; }
    int Max() const { return FMax; }
    void SetMax(int Value) { FMax = Value; }
    int Position() const { return FPosition; }
    void SetPosition(int Value);
    int Increment() const { return FIncrement; }
    void SetIncrement(int Value) { FIncrement = Value; }
    bool Wrap() const { return FWrap; }
    void SetWrap(bool Value) { FWrap = Value; }

    // Steps the position as a click on that button does, then fires OnClick.
    void Click(TUDBtnType Button);

    TUDClickEvent OnClick;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void PlaceButtons();

    QToolButton* FUp = nullptr;
    QToolButton* FDown = nullptr;
    int FMin = 0;
    int FMax = 100;
    int FPosition = 0;
    int FIncrement = 1;
    bool FWrap = false;
};
