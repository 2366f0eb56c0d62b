// The conversions of the Myedit unit (no window: the browser page links this file).
#include "controls/MyeditConvert.h"

#include "platform/core/CharRules.h"
#include "platform/core/SysUtils.h"

namespace Myedit {

namespace {

std::string Trim(const std::string& Text)
{
    return std::string(CharRules::TrimControlsAndSpaces(Text));
}

}  // namespace

std::int32_t TextToInt(const std::string& Text)
{
    return TryStrToInt(Text).value_or(0);
}

double TextToReal(const std::string& Text)
{
    return TryStrToFloat(Text).value_or(0.0);
}

// Goes from the last character to the left and stops at the first that is no hexadecimal digit, so
// "x1F" gives 31, while "1F " gives 0 because the blank already ends the walk.
std::uint32_t HexToCard(const std::string& Text)
{
    std::uint64_t sum = 0;
    std::uint64_t weight = 1;
    for (auto it = Text.rbegin(); it != Text.rend(); ++it) {
        const int digit = CharRules::HexDigitValue(*it);
        if (digit < 0)
            break;
        sum += static_cast<std::uint64_t>(digit) * weight;
        // The ninth digit from the right and those before it keep the weight 2^32, so they add
        // only multiples of 2^32, which the final cast drops: "123456789" gives 0x23456789.
        if (weight < (std::uint64_t{1} << 32))
            weight *= 16;
    }
    return static_cast<std::uint32_t>(sum);
}

std::uint32_t BinToCard(const std::string& Text)
{
    std::uint32_t result = 0;
    int position = 0;
    for (auto it = Text.rbegin(); it != Text.rend(); ++it, ++position) {
        if (*it == '1') {
            // Shifting a 32-bit value by 32 or more is undefined, so digits further left are
            // passed over without effect.
            if (position < 32)
                result |= std::uint32_t{1} << position;
        } else if (*it != '0') {
            break;
        }
    }
    return result;
}

std::string CardToBin(std::uint32_t Value)
{
    std::string text;
    // The test comes after the body so that 0 still gets its one digit. For 6 the digits 0, 1, 1
    // are put in front in turn, giving "110".
    do {
        text.insert(text.begin(), (Value & 1) ? '1' : '0');
        Value >>= 1;
    } while (Value != 0);
    return text;
}

std::string NumberPart(const std::string& Text, const std::string& Unit)
{
    // This text goes back untrimmed, so an integer edit without a unit reads "5 " as 0, while one
    // with a unit reads it as 5.
    if (Unit.empty())
        return Text;
    const std::string trimmed = Trim(Text);
    // A unit that ends in blanks stands at the end of a text without them, so it is
    // looked for as the trimmed text shows it.
    std::size_t unitEnd = Unit.size();
    while (unitEnd > 0 && CharRules::IsControlOrSpace(Unit[unitEnd - 1]))
        --unitEnd;
    // A unit of nothing but blanks is kept whole, because an empty search text would be found at 0
    // in every text.
    const std::string_view unit = unitEnd > 0 ? std::string_view(Unit).substr(0, unitEnd) : std::string_view(Unit);
    const auto at = trimmed.find(unit);
    if (at == std::string::npos || at == 0)
        return trimmed;
    // The second trim removes the gap before the unit: "12 mm" with the unit "mm" is cut to "12 ",
    // which TextToInt would turn into 0.
    return Trim(trimmed.substr(0, at));
}

std::int32_t Clamp(std::int32_t Value, std::int32_t Low, std::int32_t High)
{
    if (Value < Low)
        return Low;
    if (Value > High)
        return High;
    return Value;
}

double RealEditValue(const std::string& Text, const std::string& Einheit)
{
    return TextToReal(NumberPart(Text, Einheit));
}

std::string RealEditText(double Value, int Komma, const std::string& Einheit)
{
    // No blank is put between number and unit, so a gap has to be part of Einheit: 2.5 with two
    // decimals and " mm" shows "2.50 mm".
    return FloatToFixedText(Value, Komma) + Einheit;
}

std::int32_t IntEditValue(const std::string& Text, const std::string& Einheit)
{
    return TextToInt(NumberPart(Text, Einheit));
}

std::string IntEditText(std::int32_t Value, const std::string& Einheit)
{
    return IntToStr(Value) + Einheit;
}

}  // namespace Myedit
