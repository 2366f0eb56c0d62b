/*
 * Stores no number beside the text: wert parses the hexadecimal digits, and DoExit writes the
 * result back before TEdit::DoExit runs.
 */
#include "controls/Myedit.h"

#include "platform/core/SysUtils.h"

using namespace Myedit;

THexEdit::THexEdit(TComponent* AOwner) : TEdit(AOwner)
{}

std::uint32_t THexEdit::wert() const
{
    return HexToCard(Text());
}

void THexEdit::Setwert(std::uint32_t Value)
{
    SetText(IntToHexText(Value));
}

void THexEdit::Update()
{
    TEdit::Update();
    DoExit();
}

void THexEdit::DoExit()
{
    Setwert(wert());
    TEdit::DoExit();
}
