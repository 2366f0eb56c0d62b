#pragma once
// Number and time texts, written and read without the locale: the decimal separator
// is always ".", the time separator always ":", and there is no digit grouping.

#include "platform/core/NumberReaders.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The fixed-point text of Value with Digits decimals: 17 decimals below 10 and 18
// significant digits otherwise, then cut after the last decimal shown and rounded
// half up on that digit string. Negative Digits or a magnitude of 1e36 and more give
// the exponent form (" 1.0E+0001"); NaN and infinities give "Nan", "+Inf", "-Inf".
// Digits above 216 count as 216.
std::string FloatToFixedText(double Value, int Digits);

// "%d": decimal, "-" for negative values, no grouping.
std::string IntToStr(std::int32_t Value);
std::string IntToStr(std::int64_t Value);

// "%x" in upper case: hexadecimal digits without prefix and without leading zeros.
std::string IntToHexText(std::uint32_t Value);

// "hh:mm" of a date-time value counted in days: the time of day only, the seconds
// dropped. The hour runs 00..23.
std::string TimeToHHMMText(double DateTime);

// TryStrToInt, raising EConvertError "'S' ist kein gültiger Integerwert" on failure.
std::int32_t StrToInt(const std::string& S);
