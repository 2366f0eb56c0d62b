/*
 * Two auto-repeating child buttons lead to Click, which steps the position, stops or wraps it at
 * the limits and then fires OnClick. SetPosition clamps without firing anything. A resize lays the
 * buttons out again.
 */
#include "platform/ui/ComCtrls.h"

#include "platform/ui/ExceptionHandler.h"

#include <QToolButton>

#include <algorithm>

TUpDown::TUpDown(TComponent* AOwner) : QWidget(nullptr), TControl(AOwner, this)
{
    setCursor(Qt::ArrowCursor);
    FUp = new QToolButton(this);
    FDown = new QToolButton(this);
    for (QToolButton* button : {FUp, FDown}) {
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    FUp->setArrowType(Qt::UpArrow);
    FDown->setArrowType(Qt::DownArrow);
    connect(FUp, &QToolButton::clicked, this, [this] { Guarded([this] { Click(TUDBtnType::btNext); }); });
    connect(FDown, &QToolButton::clicked, this, [this] { Guarded([this] { Click(TUDBtnType::btPrev); }); });
    setGeometry(0, 0, 15, 22);
    PlaceButtons();
}

TUpDown::~TUpDown()
{
    DestroyComponents();
}

void TUpDown::SetPosition(int Value)
{
    // std::clamp is undefined when its lower bound exceeds the upper, so the limits are ordered
    // first: limits 10 and 0 turn 12 into 10.
    FPosition = std::clamp(Value, std::min(FMin, FMax), std::max(FMin, FMax));
}

void TUpDown::Click(TUDBtnType Button)
{
    // 64 bits, so that neither the negation nor the sum overflows near the int limits.
    const long long step = Button == TUDBtnType::btNext ? FIncrement : -static_cast<long long>(FIncrement);
    const long long next = static_cast<long long>(FPosition) + step;
    // With limits 0 and 100, 98 plus 5 gives 100, or 0 when wrapping; the excess is not carried
    // over.
    if (next > FMax)
        FPosition = FWrap ? FMin : FMax;
    else if (next < FMin)
        FPosition = FWrap ? FMax : FMin;
    else
        FPosition = static_cast<int>(next);
    if (OnClick)
        OnClick(this, Button);
}

void TUpDown::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    PlaceButtons();
}

void TUpDown::PlaceButtons()
{
    const int upHeight = height() / 2;
    FUp->setGeometry(0, 0, width(), upHeight);
    FDown->setGeometry(0, upHeight, width(), height() - upHeight);
}
