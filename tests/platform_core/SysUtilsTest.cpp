/*
 * Checks the number, hexadecimal, time and parsing helpers of SysUtils, mostly as tables of input
 * and expected result. Each case struct feeds a fixture without state of its own, whose one test
 * body compares a single conversion with the table. Parsers give an optional, so a refused text
 * and a wrong value both show up in the same comparison. Plain tests cover what a table row cannot
 * hold, such as the length limit, the text of an exception and the promise of a finite result.
 */
#include "platform/core/SysUtils.h"
#include "platform/core/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct FixedCase {
    double value;
    int digits;
    const char* text;
};

// Adds nothing to the base; it gives the test body and its table a common name, and each row
// becomes a test of its own.
class FloatToFixedTextTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FloatToFixedTextTest, WritesTheFixedText)
{
    const FixedCase& c = GetParam();
    EXPECT_EQ(FloatToFixedText(c.value, c.digits), c.text) << c.value << " with " << c.digits;
}

const double Inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Cases, FloatToFixedTextTest,
                         ::testing::Values(
                             // Cut and round half up on the 17-decimal or 18-digit string.
                             FixedCase{2.675, 2, "2.67"}, FixedCase{0.125, 2, "0.13"}, FixedCase{2.5, 0, "3"},
                             FixedCase{-2.5, 0, "-3"}, FixedCase{0.04, 1, "0.0"}, FixedCase{-0.04, 1, "-0.0"},
                             FixedCase{1234567.89, 1, "1234567.9"}, FixedCase{10, 4, "10.0000"},
                             FixedCase{0, 3, "0.000"}, FixedCase{0, 0, "0"}, FixedCase{2.5, 3, "2.500"},
                             FixedCase{9.96, 1, "10.0"}, FixedCase{-9.96, 1, "-10.0"}, FixedCase{0.5, 0, "1"},
                             FixedCase{0.1, 20, "0.10000000000000001000"},
                             // 18 significant digits from 10 on: the rest are zeros.
                             FixedCase{123456789012345678901.0, 1, "123456789012345684000.0"},
                             FixedCase{1e35, 0, "99999999999999996900000000000000000"},
                             // Exponent form for negative decimals and magnitudes of 1e36 and more.
                             FixedCase{10, -1, " 1.0E+0001"}, FixedCase{-0.00123, -1, "-1.2E-0003"},
                             FixedCase{1e36, 2, " 1.0E+0036"}, FixedCase{-9.96e40, 1, "-1.0E+0041"},
                             FixedCase{0, -1, " 0.0E+0000"}, FixedCase{1.7976931348623157e308, 3, " 1.8E+0308"},
                             // Values that are no number.
                             FixedCase{std::nan(""), 2, "Nan"}, FixedCase{Inf, 2, "+Inf"}, FixedCase{-Inf, 2, "-Inf"}));

TEST(FloatToFixedText, LimitsTheDecimalsTo216)
{
    const std::string text = FloatToFixedText(1.5, 500);
    // The "1." takes two characters and 216 decimals follow, so 500 requested decimals give a text
    // of 218.
    EXPECT_EQ(text.size(), 2u + 216u);
    EXPECT_EQ(text.substr(0, 4), "1.50");
}

TEST(IntTexts, DecimalAndUpperCaseHexadecimal)
{
    EXPECT_EQ(IntToStr(std::int32_t{0}), "0");
    // The literal 2147483648 does not fit an int and the minus is a separate operator, so the
    // smallest value is built from two numbers that do fit.
    EXPECT_EQ(IntToStr(std::int32_t{-2147483647 - 1}), "-2147483648");
    EXPECT_EQ(IntToStr(std::int32_t{1234567}), "1234567");
    EXPECT_EQ(IntToHexText(0), "0");
    EXPECT_EQ(IntToHexText(255), "FF");
    EXPECT_EQ(IntToHexText(65536), "10000");
    // All 32 bits set are read as an unsigned number: eight F digits and no minus sign.
    EXPECT_EQ(IntToHexText(0xFFFFFFFFu), "FFFFFFFF");
}

struct TimeCase {
    // One day is 1.0 and only the fraction shows: 3.25 is a quarter past day three, or 06:00.
    double days;
    const char* text;
};

class TimeToHHMMTextTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeToHHMMTextTest, ShowsTheTimeOfDay)
{
    EXPECT_EQ(TimeToHHMMText(GetParam().days), GetParam().text) << GetParam().days;
}

// The 1440.0 and 59.0 keep the divisions in floating point; 1439 / 1440 in integers would be 0 and
// test midnight instead of 23:59.
INSTANTIATE_TEST_SUITE_P(Cases, TimeToHHMMTextTest,
                         ::testing::Values(TimeCase{0.75, "18:00"}, TimeCase{12.5 / 24, "12:30"},
                                           TimeCase{1.0, "00:00"}, TimeCase{3.25, "06:00"},
                                           // Seconds are dropped, not rounded.
                                           TimeCase{(12 * 60 + 30 + 59.0 / 60) / 1440, "12:30"},
                                           TimeCase{(23 * 60 + 59) / 1440.0, "23:59"},
                                           TimeCase{(59.0 / 60 + 12) / 24, "12:59"}, TimeCase{0, "00:00"}));

struct IntCase {
    const char* text;
    // Empty means that the text must be refused, which differs from reading as 0.
    std::optional<std::int32_t> value;
};

class TryStrToIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(TryStrToIntTest, ReadsOnlyWholeIntegers)
{
    EXPECT_EQ(TryStrToInt(GetParam().text), GetParam().value) << "'" << GetParam().text << "'";
}

// Leading spaces are skipped, but a tab or a trailing space refuses the text. Hexadecimal takes no
// sign and fills 32 bits, so $FFFFFFFF wraps to -1 while $100000000 needs a 33rd bit and is
// refused; leading zeros do not count, so the nine digits of $000000001 give 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, TryStrToIntTest,
    ::testing::Values(IntCase{"  42", 42}, IntCase{"42 ", std::nullopt}, IntCase{"+7", 7}, IntCase{"$ff", 255},
                      IntCase{"0x10", 16}, IntCase{"X1f", 31}, IntCase{"x10", 16}, IntCase{"0X1F", 31},
                      IntCase{"-$10", std::nullopt}, IntCase{"+$10", std::nullopt}, IntCase{"2147483648", std::nullopt},
                      IntCase{"-2147483648", -2147483647 - 1}, IntCase{"2147483647", 2147483647}, IntCase{"007", 7},
                      IntCase{"$FFFFFFFF", -1}, IntCase{"$100000000", std::nullopt}, IntCase{"$000000001", 1},
                      IntCase{"", std::nullopt}, IntCase{"   ", std::nullopt}, IntCase{"-", std::nullopt},
                      IntCase{"$", std::nullopt}, IntCase{"0x", std::nullopt}, IntCase{"1.5", std::nullopt},
                      IntCase{"\t1", std::nullopt}, IntCase{"99999999999999999999", std::nullopt}, IntCase{"0", 0},
                      IntCase{"-0", 0}));

TEST(StrToInt, RaisesTheConversionErrorWithTheText)
{
    EXPECT_EQ(StrToInt("12"), 12);
    try {
        StrToInt("1x");
        // FAIL returns from the test, so a missing exception also skips the check after the catch
        // block.
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'1x' ist kein gültiger Integerwert");
    }
    EXPECT_THROW(StrToInt(""), EConvertError);
}

struct RealCase {
    const char* text;
    std::optional<double> value;
};

class TryStrToFloatTest : public ::testing::TestWithParam<RealCase> {};

TEST_P(TryStrToFloatTest, ReadsOnlyWholeRealNumbers)
{
    // Compares the doubles exactly, without tolerance, so "0.1" must give the very double that the
    // literal 0.1 gives. Zeros of either sign compare equal, so "-." may yield -0.0 or 0.0.
    EXPECT_EQ(TryStrToFloat(GetParam().text), GetParam().value) << "'" << GetParam().text << "'";
}

const double Largest = std::numeric_limits<double>::max();

// A lone point counts as zero, with or without a sign, but a sign alone or an exponent without
// digits is refused. Too large a number is not an error: 1.8e308 lies just above the largest
// double and becomes that double, with the sign kept for -1e400.
INSTANTIATE_TEST_SUITE_P(
    Cases, TryStrToFloatTest,
    ::testing::Values(RealCase{"1.5", 1.5}, RealCase{"1,5", std::nullopt}, RealCase{" -.5", -0.5}, RealCase{"5.", 5.0},
                      RealCase{"2.5e3", 2500.0}, RealCase{"2.5E-3", 0.0025}, RealCase{"1e+2", 100.0},
                      RealCase{"1e", std::nullopt}, RealCase{"1e+", std::nullopt}, RealCase{".", 0.0},
                      RealCase{"-.", 0.0}, RealCase{"-", std::nullopt}, RealCase{"+", std::nullopt},
                      RealCase{"1.5 ", std::nullopt}, RealCase{"0.1", 0.1}, RealCase{"1.2.3", std::nullopt},
                      RealCase{"1e5x", std::nullopt}, RealCase{"0x10", std::nullopt}, RealCase{"inf", std::nullopt},
                      RealCase{"nan", std::nullopt}, RealCase{"+3", 3.0},
                      // Beyond the range of a double: the largest finite one, or zero.
                      RealCase{"1e400", Largest}, RealCase{"-1e400", -Largest}, RealCase{"1.8e308", Largest},
                      RealCase{"1e999999999999999999999", Largest}, RealCase{"1e-400", 0.0},
                      RealCase{"0.000e999999", 0.0}, RealCase{"1.7976931348623157e308", Largest},
                      RealCase{"4.9e-324", 4.9e-324}));

TEST(TryStrToFloat, NeverGivesANonFiniteValue)
{
    // 123456789e300 is about 1.23e308 and still in range, although its exponent stands behind nine
    // digits; the others overflow or underflow.
    for (const char* text : {"1e309", "-1e309", "123456789e300", "1e-330", "9e99999"}) {
        const auto value = TryStrToFloat(text);
        // Must stop the test here, since reading an empty optional in the next line is undefined.
        ASSERT_TRUE(value.has_value()) << text;
        EXPECT_TRUE(std::isfinite(*value)) << text;
    }
}

}  // namespace
