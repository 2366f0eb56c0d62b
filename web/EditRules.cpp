// The page's edits: a real edit shows its value with its decimals, the integer edit
// Punkte its value in decimal, kept within its range; the decimals and the range are the
// form's (ParameterFacts.h), the conversions the desktop edits' own.
#include "web/EditRules.h"

#include "ParameterFacts.h"
#include "controls/MyeditConvert.h"

#include <cstdint>
#include <stdexcept>

namespace {

const TParameterFact& FactOf(const std::string& Name)
{
    for (const TParameterFact& f : ParameterFacts::All)
        if (Name == f.Key && f.Kind != TParameterKind::Check)
            return f;
    throw std::invalid_argument("no edit " + Name);
}

bool IsIntEdit(const TParameterFact& Fact)
{
    return Fact.Kind == TParameterKind::Int;
}

}  // namespace

double EditValue(const std::string& Name, const std::string& Text)
{
    const TParameterFact& f = FactOf(Name);
    return IsIntEdit(f) ? Myedit::IntEditValue(Text, "") : Myedit::RealEditValue(Text, "");
}

std::string EditChanged(const std::string& Name, const std::string& Text)
{
    const TParameterFact& f = FactOf(Name);
    if (!IsIntEdit(f))
        return Text;
    const int32_t n = Myedit::IntEditValue(Text, "");
    if (n < f.Min)
        return Myedit::IntEditText(static_cast<int32_t>(f.Min), "");
    if (n > f.Max)
        return Myedit::IntEditText(static_cast<int32_t>(f.Max), "");
    return Text;
}

std::string EditLeft(const std::string& Name, const std::string& Text)
{
    const TParameterFact& f = FactOf(Name);
    return IsIntEdit(f) ? Myedit::IntEditText(Myedit::IntEditValue(Text, ""), "")
                        : Myedit::RealEditText(Myedit::RealEditValue(Text, ""), f.Decimals, "");
}
