#pragma once
// The conversions behind the typed edits (Myedit.h), free of any window: what an edit
// reads of its text and what it shows for a value. The browser page's edits link this
// file too, so both read and show the same texts.

#include <cstdint>
#include <string>

// The conversions behind the edits. None of them raises an error or shows a message.
namespace Myedit {

// A whole decimal integer ("  42", "+7", "-2147483648") or "$", "x", "X", "0x", "0X"
// with a 32-bit hexadecimal pattern; anything else, trailing blanks included, gives 0.
std::int32_t TextToInt(const std::string& Text);
// A whole real number with "." as decimal point; anything else gives 0. A value beyond
// the range of a double gives the largest finite double of its sign, so the result
// is always finite.
double TextToReal(const std::string& Text);
// The value of the hexadecimal digits at the end of the text (the last eight count).
std::uint32_t HexToCard(const std::string& Text);
// The value of the base-2 digits at the end of the text (the last 32 count).
std::uint32_t BinToCard(const std::string& Text);
// Base-2 digits without leading zeros; "0" for 0.
std::string CardToBin(std::uint32_t Value);
// The trimmed text in front of the first occurrence of the unit; the text unchanged
// for an empty unit, the trimmed text when the unit is missing or stands first. A
// unit that ends in blanks is looked for without them, as the trimmed text shows it.
std::string NumberPart(const std::string& Text, const std::string& Unit);
std::int32_t Clamp(std::int32_t Value, std::int32_t Low, std::int32_t High);

// What the real and integer edits read of a text with the unit Einheit after the number
// (Wert, wert), and the text they show for a value: the value with Komma decimals (the
// real edit) or in decimal (the integer edit), then the unit.
double RealEditValue(const std::string& Text, const std::string& Einheit);
std::string RealEditText(double Value, int Komma, const std::string& Einheit);
std::int32_t IntEditValue(const std::string& Text, const std::string& Einheit);
std::string IntEditText(std::int32_t Value, const std::string& Einheit);

}  // namespace Myedit
