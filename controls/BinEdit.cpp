/*
 * Holds its value only as binary text, which DoExit parses and writes back, on Update as well as
 * on leaving.
 */
#include "controls/Myedit.h"

using namespace Myedit;

TBinEdit::TBinEdit(TComponent* AOwner) : TEdit(AOwner)
{}

std::uint32_t TBinEdit::wert() const
{
    return BinToCard(Text());
}

void TBinEdit::Setwert(std::uint32_t Value)
{
    SetText(CardToBin(Value));
}

void TBinEdit::Update()
{
    TEdit::Update();
    DoExit();
}

void TBinEdit::DoExit()
{
    Setwert(wert());
    TEdit::DoExit();
}
