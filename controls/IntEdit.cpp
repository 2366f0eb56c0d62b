/*
 * Keeps an integer as text written with FEinheit, and rewrites it from its parsed value on leaving
 * or Update.
 */
#include "controls/Myedit.h"

#include "platform/core/SysUtils.h"

using namespace Myedit;

TIntEdit::TIntEdit(TComponent* AOwner) : TEdit(AOwner)
{}

std::int32_t TIntEdit::wert() const
{
    return IntEditValue(Text(), FEinheit);
}

void TIntEdit::Setwert(std::int32_t Value)
{
    SetText(IntEditText(Value, FEinheit));
}

void TIntEdit::SetEinheit(const std::string& Value)
{
    // Must be read before FEinheit changes, since wert parses the text with the current one.
    const std::int32_t value = wert();
    FEinheit = Value;
    Setwert(value);
}

void TIntEdit::Update()
{
    TEdit::Update();
    DoExit();
}

void TIntEdit::DoExit()
{
    Setwert(wert());
    TEdit::DoExit();
}
