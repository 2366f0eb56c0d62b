#pragma once
// The number readers of the program, side by side. Each input has its own grammar,
// and the differences are deliberate: files written by earlier versions and values
// users type must keep reading as they always did.
//
// Reader              Serves                              Grammar
// ------------------  ----------------------------------  ------------------------------------
// TryStrToInt         integer and time edits (Myedit::     leading spaces; [+-]decimal in int32,
//                     TextToInt, StrToInt), integer        or "$" "x" "X" "0x" "0X" + <=32-bit
//                     values of form descriptions          hex pattern; nothing after
// TryReadIniInteger   ini values (TMemIniFile::            value already trimmed of blanks and
//                     ReadInteger, ReadBool)               tabs; "0x" "0X" "$" + hex digits of a
//                                                          32-bit pattern, or an optional "+",
//                                                          then an optional "-" and decimal
//                                                          digits in int32; no "x" prefix
// TryStrToFloat       real edits (Myedit::TextToReal),     leading spaces; [+-] digits ["." digits]
//                     real values of form descriptions     [eE[+-]digits]; lone "." is 0;
//                                                          saturates to +-max double, never inf
// NumberValue         calibration table fields             no blanks at all; [+-] digits
//                     (tokenizer tokens, "REF" values,     ["." digits] (one digit at least)
//                     constant curves)                     [eE[+-]digits]; anything else and
//                                                          out of range read as 0
// Myedit::NumberPart  the edits' text before the unit      not a reader of digits: cuts the unit
//                     (controls/MyeditConvert.cpp)         off and trims bytes <= ' ', then
//                                                          hands over to TryStrToInt/-Float
// Myedit::HexToCard,  hex and binary edits                 the trailing run of hex (binary)
// Myedit::BinToCard   (controls/MyeditConvert.cpp)         digits, read from the right; the last
//                                                          8 (32) count; never fails
//
// Why they differ:
// - Ini values are what stored files hold: WriteInteger writes plain decimal, the hex
//   forms are the ones written into such files by hand. The caller trims tabs as well
//   as blanks, as it does for keys, so an aligned file reads the same.
// - TryStrToInt reads what a user types into an edit and what a form description
//   holds, which has always included the "x"/"X" prefix; it skips leading spaces only.
// - Calibration table fields arrive as tokens already split at the delimiters; an
//   unreadable field gives 0 so the rest of the table still loads.
// - The edits never fail: a text that cannot be read shows as 0.

#include <cstdint>
#include <optional>
#include <string_view>

// Strict integer reading: leading blanks (spaces), then either an optional sign and
// decimal digits in -2147483648..2147483647, or one of the prefixes "$", "x", "X",
// "0x", "0X" and hexadecimal digits whose value fits in 32 bits (taken as the 32-bit
// pattern). Nothing may follow the digits.
std::optional<std::int32_t> TryStrToInt(std::string_view S);

// Real-number reading: leading blanks (spaces), an optional sign that something must
// follow, digits with an optional "." and more digits, an optional exponent ("e"/"E",
// optional sign, at least one digit), nothing after. A lone "." reads as 0. A value
// beyond the range of a double reads as the largest finite double of its sign; one
// too small for a double reads as zero. The result is always finite.
std::optional<double> TryStrToFloat(std::string_view S);

// An ini integer value (already trimmed): "0x"/"0X"/"$" and hex digits whose value
// fits in 32 bits, taken as the 32-bit pattern ($FFFFFFFF is -1), or an optional "+"
// followed by what std::from_chars reads as a decimal int32 (an optional "-" and
// digits). Nothing may follow; false leaves Value unchanged.
bool TryReadIniInteger(std::string_view Text, std::int32_t& Value);

// Reads a number written as an optional sign, digits with an optional "." and
// fraction digits (at least one digit in all), and an optional exponent ("E" or
// "e", optional sign, digits); "." is always the decimal separator. The whole text
// must be such a number. The empty text, any other text, and a number outside the
// range of a double read as 0, so the result is always finite.
double NumberValue(std::string_view text);
