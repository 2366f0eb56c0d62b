#include "controls/Myedit.h"

#include <QStyle>

#include <cmath>
#include <cstdint>
#include <limits>

TRealSpinEdit::TRealSpinEdit(TComponent* AOwner) : TRealEdit(AOwner)
{
    FUpDown = new TUpDown(this);
    FUpDown->SetBounds(0, 0, DefaultSpinWidth, 17);
    FUpDown->SetWrap(true);
    FUpDown->SetMin(-32000);
    FUpDown->SetMax(32000);
    FUpDown->OnClick = [this](TObject* Sender, TUDBtnType Button) { UpDownClick(Sender, Button); };
    Setincrement(1);
    WMSize();
}

void TRealSpinEdit::Setincrement(double Value)
{
    if (!std::isfinite(Value))
        return;
    Fincrement = Value < 1e-20 ? 1 : Value;
}

int TRealSpinEdit::spinwidth() const
{
    return FUpDown->Width();
}

void TRealSpinEdit::Setspinwidth(int Value)
{
    const int left = FUpDown->Left();
    const int width = FUpDown->Width();
    FUpDown->SetWidth(Value);
    const int newLeft = left + width - Value;
    FUpDown->SetLeft(newLeft < 1 ? 1 : newLeft);
    SetEditRect();
}

void TRealSpinEdit::UpDownClick(TObject*, TUDBtnType Button)
{
    const double value = Wert();
    const double quotient = std::nearbyint(value / Fincrement); // ties to even
    // Beyond the 64-bit grid (a huge value or a tiny increment) the doubles are far
    // coarser than the step: the value is not snapped and only the step is applied.
    constexpr double GridLimit = 9223372036854775808.0; // 2^63
    double base = value;
    if (quotient >= -GridLimit && quotient < GridLimit) {
        const auto n = static_cast<std::int64_t>(quotient);
        base = static_cast<double>(n) * Fincrement;
    }
    double next = Button == TUDBtnType::btNext ? base + Fincrement : base - Fincrement;
    if (!std::isfinite(next))
        next = std::copysign(std::numeric_limits<double>::max(), next);
    SetWert(next);
    if (OnSpinClick)
        OnSpinClick(this);
    SetFocus();
}

void TRealSpinEdit::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    TRealEdit::SetBounds(ALeft, ATop, AWidth, AHeight);
    WMSize();
}

void TRealSpinEdit::resizeEvent(QResizeEvent* Event)
{
    TRealEdit::resizeEvent(Event);
    WMSize();
}

void TRealSpinEdit::SetEditRect()
{
    // The text stops two pixels short of the up-down.
    const int clear = Width() - FUpDown->Left() + 2;
    setTextMargins(0, 0, clear > 0 ? clear : 0, 0);
}

void TRealSpinEdit::WMSize()
{
    if (Height() < 5) {
        SetBounds(Left(), Top(), Width(), 5);
        return;
    }
    if (!FUpDown)
        return;
    // Inside the edit's frame, flush with its right edge.
    const int frame = hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) : 0;
    const int spin = FUpDown->Width();
    FUpDown->SetBounds(Width() - spin - frame, frame, spin, std::max(1, Height() - 2 * frame));
    SetEditRect();
}
