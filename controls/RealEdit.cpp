/*
 * Stores no number: a change of unit or decimals, Update and DoExit reread the text with Wert and
 * rewrite it with SetWert, so digits rounded away are lost.
 */
#include "controls/Myedit.h"

#include "platform/core/SysUtils.h"

using namespace Myedit;

TRealEdit::TRealEdit(TComponent* AOwner) : TEdit(AOwner)
{}

double TRealEdit::Wert() const
{
    return RealEditValue(Text(), FEinheit);
}

void TRealEdit::SetWert(double Value)
{
    SetText(RealEditText(Value, FKomma, FEinheit));
}

void TRealEdit::SetKomma(int Value)
{
    FKomma = Value;
    SetWert(Wert());
}

void TRealEdit::SetEinheit(const std::string& Value)
{
    // Read before the unit changes, since Wert finds the number by the unit still in the text.
    const double value = Wert();
    FEinheit = Value;
    SetWert(value);
}

void TRealEdit::Update()
{
    TEdit::Update();
    DoExit();
}

void TRealEdit::DoExit()
{
    SetWert(Wert());
    TEdit::DoExit();
}
