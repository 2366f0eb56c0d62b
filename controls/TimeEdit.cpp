#include "controls/Myedit.h"

#include "platform/core/Errors.h"
#include "platform/core/SysUtils.h"

#include <cmath>

using namespace Myedit;

TTimeEdit::TTimeEdit(TComponent* AOwner) : TEdit(AOwner)
{}

double TTimeEdit::wert() const
{
    const std::string s = NumberPart(Text(), FEinheit);
    auto separator = s.find(':');
    if (separator == std::string::npos)
        separator = s.find('.');
    if (separator == std::string::npos)
        return Clamp(StrToInt(s), 0, 24) / 24.0;
    // The minutes are taken from at most p + 3 characters after the separator at the
    // 1-based position p; with hours of one or two digits that is the whole rest.
    const std::size_t p = separator + 1;
    const double hours = Clamp(StrToInt(s.substr(0, separator)), 0, 24);
    const double minutes = Clamp(StrToInt(s.substr(p, p + 3)), 0, 59);
    return (minutes / 60 + hours) / 24;
}

void TTimeEdit::Setwert(double Value)
{
    SetText(TimeToHHMMText(Value) + FEinheit);
}

double TTimeEdit::hWert() const
{
    const double days = wert();
    return (days - std::trunc(days)) * 24;
}

void TTimeEdit::SethWert(double Value)
{
    Setwert(Value / 24);
}

void TTimeEdit::SetEinheit(const std::string& Value)
{
    // A text that does not read as a time (an empty edit, say) keeps its text: the
    // unit is taken over without the conversion error, so a form description may set
    // the unit of an edit that shows no time yet.
    double value = 0;
    try {
        value = wert();
    } catch (const EConvertError&) {
        FEinheit = Value;
        return;
    }
    FEinheit = Value;
    Setwert(value);
}

void TTimeEdit::Update()
{
    TEdit::Update();
    DoExit();
}

void TTimeEdit::DoExit()
{
    Setwert(wert());
    TEdit::DoExit();
}
