/*
 * Converts text to integers and doubles with four readers that share digit tests but no common
 * grammar. The integer readers report failure to the caller, TryStrToFloat also does so but clamps
 * values beyond a double's range, and NumberValue answers 0 for whatever it can't read. Each
 * checks that the whole text was used, so trailing characters make it unreadable. Where
 * std::from_chars does the conversion, the code around it handles the signs and forms on which it
 * differs from the wanted grammar.
 */
#include "platform/core/NumberReaders.h"

#include "platform/core/CharRules.h"
#include "platform/core/SysUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

using CharRules::HexDigitValue;
using CharRules::IsDigit;

std::optional<std::int32_t> TryStrToInt(std::string_view S)
{
    std::size_t i = 0;
    while (i < S.size() && CharRules::IsSpace(S[i]))
        ++i;
    if (i == S.size())
        return std::nullopt;

    // Stays npos for decimal text, otherwise it is the index of the first hex digit. A sign is
    // looked for only on the decimal path, so "-$10" fails.
    std::size_t hexStart = std::string_view::npos;
    if (S[i] == '$' || S[i] == 'x' || S[i] == 'X')
        hexStart = i + 1;
    else if (S[i] == '0' && i + 1 < S.size() && (S[i + 1] == 'x' || S[i + 1] == 'X'))
        hexStart = i + 2;

    if (hexStart != std::string_view::npos) {
        if (hexStart == S.size())
            return std::nullopt;
        std::uint64_t value = 0;
        for (std::size_t j = hexStart; j < S.size(); ++j) {
            const int d = HexDigitValue(S[j]);
            if (d < 0)
                return std::nullopt;
            value = value * 16 + static_cast<std::uint64_t>(d);
            // Checked after each digit, so the 64-bit value can't overflow however long the text
            // is. Leading zeros do no harm: "$00000000F" is 15.
            if (value > 0xFFFFFFFFu)
                return std::nullopt;
        }
        // Takes the 32 bits as they are, so "$FFFFFFFF" becomes -1 and "$80000000" the smallest
        // int32.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }

    bool negative = false;
    if (S[i] == '+' || S[i] == '-') {
        negative = S[i] == '-';
        ++i;
    }
    if (i == S.size())
        return std::nullopt;
    std::int64_t value = 0;
    for (; i < S.size(); ++i) {
        if (!IsDigit(S[i]))
            return std::nullopt;
        value = value * 10 + (S[i] - '0');
        // The bound is one above the largest int32, because the sign is applied only after the
        // loop. "-2147483648" passes here and is negated to the smallest value; "2147483648"
        // passes too and is refused by the test against max below.
        if (value > 2147483648LL)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// The text is cut into integer digits, fraction digits and exponent first. The size of the number
// is then estimated from these parts, so that extreme values are settled before the library
// converts the rest.
std::optional<double> TryStrToFloat(std::string_view S)
{
    std::size_t i = 0;
    while (i < S.size() && CharRules::IsSpace(S[i]))
        ++i;
    bool negative = false;
    if (i < S.size() && (S[i] == '+' || S[i] == '-')) {
        negative = S[i] == '-';
        ++i;
        if (i == S.size())
            return std::nullopt;
    }
    const std::size_t intStart = i;
    while (i < S.size() && IsDigit(S[i]))
        ++i;
    std::string_view intDigits = S.substr(intStart, i - intStart);
    std::string_view fracDigits;
    if (i < S.size() && S[i] == '.') {
        const std::size_t fracStart = ++i;
        while (i < S.size() && IsDigit(S[i]))
            ++i;
        fracDigits = S.substr(fracStart, i - fracStart);
    }
    // The exponent saturates far beyond any double, so huge exponents stay huge.
    constexpr std::int64_t ExponentCap = 1'000'000'000;
    std::int64_t exponent = 0;
    if (i < S.size() && (S[i] == 'e' || S[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < S.size() && (S[i] == '+' || S[i] == '-')) {
            expNegative = S[i] == '-';
            ++i;
        }
        if (i == S.size() || !IsDigit(S[i]))
            return std::nullopt;
        for (; i < S.size() && IsDigit(S[i]); ++i)
            exponent = std::min(ExponentCap, exponent * 10 + (S[i] - '0'));
        if (expNegative)
            exponent = -exponent;
    }
    if (i != S.size())
        return std::nullopt;

    // Keeps the sign of a zero: "-0" gives -0.0.
    const double zero = negative ? -0.0 : 0.0;
    // The decimal magnitude: the value lies in [10^(m-1), 10^m).
    const auto intLead = intDigits.find_first_not_of('0');
    std::int64_t magnitude;
    if (intLead != std::string_view::npos) {
        // Leading zeros don't count. "250e3" has three digits and exponent 3, so m is 6 and the
        // value lies between 10^5 and 10^6.
        magnitude = static_cast<std::int64_t>(intDigits.size() - intLead) + exponent;
    } else {
        const auto fracLead = fracDigits.find_first_not_of('0');
        if (fracLead == std::string_view::npos)
            return zero;  // every digit is zero (or there are none)
        // Each zero after the point lowers the size by one: "0.0025" has two of them, so m is -2
        // and the value lies between 10^-3 and 10^-2.
        magnitude = exponent - static_cast<std::int64_t>(fracLead);
    }
    const double largest = std::numeric_limits<double>::max();
    // A double ends near 1.8e308 at the top and 5e-324 at the bottom, so beyond 400 either way the
    // result is certain. Cases nearer the limits are left to from_chars.
    if (magnitude > 400)
        return negative ? -largest : largest;
    if (magnitude < -400)
        return zero;

    // Rebuilt with a digit on both sides of the point and without the sign: ".5" becomes "0.50e0"
    // and "5." becomes "05.0e0".
    std::string text;
    text.reserve(intDigits.size() + fracDigits.size() + 16);
    text += '0';
    text += intDigits;
    text += '.';
    text += fracDigits;
    text += '0';
    text += 'e';
    text += IntToStr(exponent);
    double value = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars leaves value untouched when out of range and doesn't say in which direction, so
    // magnitude decides: "1e309" gives the largest double, "1e-399" gives zero.
    if (res.ec == std::errc::result_out_of_range)
        value = magnitude > 0 ? largest : 0.0;
    else if (res.ec != std::errc() || res.ptr != text.data() + text.size())
        return std::nullopt;
    return negative ? -value : value;
}

bool TryReadIniInteger(std::string_view Text, std::int32_t& Value)
{
    const char* first = Text.data();
    const char* last = Text.data() + Text.size();
    int base = 10;
    if (Text.size() >= 2 && Text[0] == '0' && (Text[1] == 'x' || Text[1] == 'X')) {
        first += 2;
        base = 16;
    } else if (!Text.empty() && Text[0] == '$') {
        first += 1;
        base = 16;
    }
    // A prefix without digits, "0x" or "$", ends here, as does the empty text.
    if (first == last)
        return false;
    if (base == 16) {
        // Up to eight hex digits, taken as the 32-bit pattern: $FFFFFFFF is -1.
        if (*first == '-' || *first == '+')
            return false;
        uint32_t u = 0;
        // The library reads no prefix itself in base 16, so "$0x10" stops at the "x" and fails.
        // More than 32 bits come back as an error in ec.
        const auto [p, ec] = std::from_chars(first, last, u, 16);
        if (ec != std::errc() || p != last)
            return false;
        Value = static_cast<int32_t>(u);
        return true;
    }
    // from_chars accepts a leading minus but no plus, so one plus is skipped by hand. A second one
    // is refused; "+-5" reads as -5.
    if (*first == '+')
        ++first;
    if (first == last || *first == '+')
        return false;
    // Read into a local first, because "12a" stores 12 before the end test fails, and Value must
    // stay unchanged then.
    int32_t v = 0;
    const auto [p, ec] = std::from_chars(first, last, v, 10);
    if (ec != std::errc() || p != last)
        return false;
    Value = v;
    return true;
}

double NumberValue(std::string_view text)
{
    // Check the form first: the library reader also takes "inf", "nan" and hex forms.
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t mantissa = i;
    // Counts digits on both sides of the point together, so "5." and ".5" are numbers while "."
    // alone is not.
    std::size_t digits = 0;
    while (i < n && IsDigit(text[i]))
        ++i, ++digits;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && IsDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return 0.0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (i >= n || !IsDigit(text[i]))
            return 0.0;
        while (i < n && IsDigit(text[i]))
            ++i;
    }
    if (i != n)
        return 0.0;

    double value = 0.0;
    // Conversion starts behind the sign, since from_chars refuses a plus; the minus is put back at
    // the end. "-1.5E2" is read as 150 and returned as -150.
    const char* first = text.data() + mantissa;
    const char* last = text.data() + n;
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    // Unlike TryStrToFloat, a number out of range is not clamped: "1e999" gives 0.
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value))
        return 0.0;
    return mantissa > 0 && text[0] == '-' ? -value : value;
}
