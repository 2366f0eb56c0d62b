#include "controls/Myedit.h"

#include "controls/Layout.h"

#include <QStyle>

#include <algorithm>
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
    // The right edge stays where it is: the new left edge is worked out in 64 bits
    // (a width at the ends of int would overflow), kept at 1 at least and where the
    // up-down's rectangle still fits int, and the width is then cut to what fits
    // right of that edge. Both are set at once, so no step lays out a rectangle
    // that int cannot hold.
    const std::int64_t right = std::int64_t{FUpDown->Left()} + FUpDown->Width();
    const int left = std::max(1, Layout::ClampedPos(right - Value, 0));
    FUpDown->SetBounds(left, FUpDown->Top(), Layout::ClampedSize(left, Value), FUpDown->Height());
    SetEditRect();
}

void TRealSpinEdit::UpDownClick(TObject*, TUDBtnType Button)
{
    const double value = Wert();
    const double quotient = std::nearbyint(value / Fincrement);  // ties to even
    // Beyond the 64-bit grid (a huge value or a tiny increment) the doubles are far
    // coarser than the step: the value is not snapped and only the step is applied.
    constexpr double GridLimit = 9223372036854775808.0;  // 2^63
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
