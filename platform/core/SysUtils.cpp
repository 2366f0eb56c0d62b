/*
 * Formats numbers and times of day as text and offers a throwing integer reader. FloatToFixedText
 * does its rounding on decimal digit strings: it gets about 18 digits from std::to_chars, cuts
 * them at the wanted place and lets IncrementDigits carry. Negative digit counts and very large
 * values go to ExponentText instead, which rounds the same way to two digits. None of the
 * functions keeps state between calls.
 */
#include "platform/core/SysUtils.h"

#include "platform/core/CharRules.h"
#include "platform/core/Errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr int MaxFixedDigits = 216;

// Adds one to the last digit of a string of decimal digits, carrying leftwards;
// returns true when the carry ran out of the front ("99" became "00").
bool IncrementDigits(std::string& digits)
{
    // Works from the back and stops at the first digit that is not 9: "129" becomes "130". After a
    // true result the caller must supply the lost leading 1.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

// The 18 significant digits of a finite, non-negative x and its decimal exponent:
// x is about d0.d1d2...d17 times ten to the exponent.
void SignificantDigits(double x, std::string& digits, int& exponent)
{
    char buf[64];
    // Precision 17 counts the digits behind the point, which with the one before it makes 18.
    // 1234.5 gives the digits "12345" followed by zeros, and the exponent 3.
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 17);
    std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    const auto e = text.find('e');
    digits.clear();
    for (char c : text.substr(0, e))
        if (CharRules::IsDigit(c))
            digits.push_back(c);
    // The exponent text carries a sign, as in "+03"; atoi accepts the plus. The copy into a string
    // gives it the terminating zero it needs.
    exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
}

std::string ExponentText(double x)
{
    std::string digits;
    int exponent = 0;
    SignificantDigits(std::fabs(x), digits, exponent);
    std::string kept = digits.substr(0, 2);
    // The third digit decides the rounding. For 9.96 the kept "99" overflows to "00", so it
    // becomes "10" with the exponent raised by one, and the text is " 1.0E+0001".
    if (digits[2] >= '5' && IncrementDigits(kept)) {
        kept = "10";
        ++exponent;
    }
    if (x == 0)
        exponent = 0;
    std::string out;
    out += x < 0 ? '-' : ' ';
    out += kept[0];
    out += '.';
    out += kept[1];
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    std::string e = std::to_string(std::abs(exponent));
    // Pads the exponent to at least four digits; the min keeps the unsigned subtraction from
    // wrapping if it were longer.
    out += std::string(4 - std::min<std::size_t>(4, e.size()), '0') + e;
    return out;
}

}  // namespace

std::string FloatToFixedText(double Value, int Digits)
{
    // NaN has to be caught first, because comparisons with it are false and it would otherwise
    // reach the digit code, which expects a finite number.
    if (std::isnan(Value))
        return "Nan";
    if (std::isinf(Value))
        return Value > 0 ? "+Inf" : "-Inf";
    const double magnitude = std::fabs(Value);
    if (Digits < 0 || magnitude >= 1e36)
        return ExponentText(Value);
    Digits = std::min(Digits, MaxFixedDigits);

    std::string intPart;
    std::string fracPart;
    // Below 10, 17 fixed decimals already give 18 digits with the point in place. From 10 on, the
    // 18 significant digits are split by the exponent, which is at least 1 here.
    if (magnitude < 10) {
        char buf[64];
        auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, 17);
        std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
        const auto point = text.find('.');
        intPart = std::string(text.substr(0, point));
        fracPart = std::string(text.substr(point + 1));
    } else {
        std::string digits;
        int exponent = 0;
        SignificantDigits(magnitude, digits, exponent);
        const std::size_t intLen = static_cast<std::size_t>(exponent) + 1;
        if (intLen >= digits.size()) {
            // The number has more integer places than digits known, so zeros fill the rest: 1e20
            // needs 21 places and gets three.
            intPart = digits + std::string(intLen - digits.size(), '0');
        } else {
            intPart = digits.substr(0, intLen);
            fracPart = digits.substr(intLen);
        }
    }

    const std::size_t keep = static_cast<std::size_t>(Digits);
    // One digit more than shown must exist, because the rounding test reads fracPart[keep].
    if (fracPart.size() < keep + 1)
        fracPart.resize(keep + 1, '0');
    const bool roundUp = fracPart[keep] >= '5';
    // Integer and fraction digits are joined so that a carry can cross the point. 12.375 with two
    // digits gives "1237", the next digit 5 rounds it up to "1238", and the result is "12.38".
    // 99.75 with none overflows to "00" and gets its 1 in front: "100".
    std::string all = intPart + fracPart.substr(0, keep);
    if (roundUp && IncrementDigits(all))
        all.insert(all.begin(), '1');
    std::string shownInt = all.substr(0, all.size() - keep);
    const auto firstNonZero = shownInt.find_first_not_of('0');
    shownInt = firstNonZero == std::string::npos ? "0" : shownInt.substr(firstNonZero);

    std::string out;
    if (Value < 0)
        out += '-';
    out += shownInt;
    if (keep > 0) {
        out += '.';
        out += all.substr(all.size() - keep);
    }
    return out;
}

std::string IntToStr(std::int32_t Value)
{
    return IntToStr(static_cast<std::int64_t>(Value));
}

std::string IntToStr(std::int64_t Value)
{
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, Value);
    return std::string(buf, res.ptr);
}

std::string IntToHexText(std::uint32_t Value)
{
    char buf[16];
    // to_chars writes lower-case letters without prefix or padding, so 255 first gives "ff" and 0
    // gives "0".
    auto res = std::to_chars(buf, buf + sizeof buf, Value, 16);
    std::string out(buf, res.ptr);
    for (char& c : out)
        c = CharRules::ToUpper(c);
    return out;
}

std::string TimeToHHMMText(double DateTime)
{
    constexpr long long MSecsPerDay = 24LL * 60 * 60 * 1000;
    long long ms = 0;
    if (std::isfinite(DateTime)) {
        // The whole days are dropped and the sign is ignored: 0.75 gives 18:00, and -1.25 gives
        // 06:00. A value that is not finite stays at 00:00.
        const double timeOfDay = std::fabs(DateTime - std::trunc(DateTime));
        // Rounding to milliseconds first absorbs small binary errors, which could otherwise show a
        // full minute as the one before. The minutes are then cut, not rounded: 12:34:59 shows
        // 12:34.
        ms = std::llround(timeOfDay * static_cast<double>(MSecsPerDay));
        if (ms >= MSecsPerDay)
            ms = 0;  // rounded up into the next day
    }
    const long long hours = ms / 3600000;
    const long long minutes = ms / 60000 % 60;
    std::string out;
    out += static_cast<char>('0' + hours / 10);
    out += static_cast<char>('0' + hours % 10);
    out += ':';
    out += static_cast<char>('0' + minutes / 10);
    out += static_cast<char>('0' + minutes % 10);
    return out;
}

// Accepts exactly what TryStrToInt accepts, so "$10" gives 16, while "12 " with a blank behind it
// throws.
std::int32_t StrToInt(const std::string& S)
{
    if (auto v = TryStrToInt(S))
        return *v;
    throw EConvertError("'" + S + "' ist kein gültiger Integerwert");
}
