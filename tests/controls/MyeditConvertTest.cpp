/*
 * Checks the conversions between text and numbers, the cutting off of a unit and the limiting to a
 * range, mostly with one table of inputs and results per function. No case expects an exception:
 * unreadable text gives 0, while the hexadecimal and binary readers take the valid digits at the
 * end of the text. Failure messages put the text in quotes so that blanks at its ends can be seen.
 */
#include "controls/Myedit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Myedit;

namespace {

struct IntCase {
    const char* text;
    std::int32_t value;
};

class TextToIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(TextToIntTest, ReadsWholeIntegersAndZeroOtherwise)
{
    EXPECT_EQ(TextToInt(GetParam().text), GetParam().value) << "'" << GetParam().text << "'";
}

// Blanks may lead but not follow, and a sign may not stand before "$". Decimal values outside 32
// bits give 0, whereas "$FFFFFFFF" is taken as a bit pattern and gives -1. The smallest value is
// written as -2147483647 - 1 because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(Cases, TextToIntTest,
                         ::testing::Values(IntCase{"  42", 42}, IntCase{"42 ", 0}, IntCase{"+7", 7},
                                           IntCase{"$ff", 255}, IntCase{"0x10", 16}, IntCase{"-$10", 0},
                                           IntCase{"2147483648", 0}, IntCase{"-2147483648", -2147483647 - 1},
                                           IntCase{"007", 7}, IntCase{"$FFFFFFFF", -1}, IntCase{"", 0}, IntCase{"-", 0},
                                           IntCase{"$", 0}, IntCase{"1 2", 0}));

struct RealCase {
    const char* text;
    double value;
};

class TextToRealTest : public ::testing::TestWithParam<RealCase> {};

TEST_P(TextToRealTest, ReadsWholeRealNumbersAndZeroOtherwise)
{
    EXPECT_EQ(TextToReal(GetParam().text), GetParam().value) << "'" << GetParam().text << "'";
}

// The whole text must be a number, so "3.5 mm" and "1e" give 0, but digits may be missing on one
// side of the point. Too large a number is limited to the largest double with its sign, and too
// small a one becomes 0. The expected values are exact in binary, so EXPECT_EQ can compare them.
INSTANTIATE_TEST_SUITE_P(Cases, TextToRealTest,
                         ::testing::Values(RealCase{"1.5", 1.5}, RealCase{"1,5", 0}, RealCase{" -.5", -0.5},
                                           RealCase{"5.", 5}, RealCase{"2.5e3", 2500}, RealCase{"1e", 0},
                                           RealCase{"", 0}, RealCase{".", 0}, RealCase{"-.", 0}, RealCase{"1.", 1},
                                           RealCase{"-", 0}, RealCase{"3.5 mm", 0},
                                           RealCase{"1e999", std::numeric_limits<double>::max()},
                                           RealCase{"-1e999", -std::numeric_limits<double>::max()},
                                           RealCase{"1e-999", 0}));

struct CardCase {
    std::string text;
    std::uint32_t value;
};

class HexToCardTest : public ::testing::TestWithParam<CardCase> {};

TEST_P(HexToCardTest, ReadsTheDigitsAtTheEnd)
{
    EXPECT_EQ(HexToCard(GetParam().text), GetParam().value) << "'" << GetParam().text << "'";
}

// Reading runs back from the end to the first character that is no hex digit, and takes eight
// digits at most: "123456789" loses its 1, "12 34" gives 0x34, and "FFh" gives 0 because it ends
// in no digit.
INSTANTIATE_TEST_SUITE_P(Cases, HexToCardTest,
                         ::testing::Values(CardCase{"ff", 255}, CardCase{"123456789", 0x23456789}, CardCase{"FF ", 0},
                                           CardCase{"12 34", 0x34}, CardCase{"$FF", 0xFF}, CardCase{"0x1f", 0x1F},
                                           CardCase{"FFh", 0}, CardCase{"", 0}, CardCase{"FFFFFFFF", 0xFFFFFFFF},
                                           CardCase{"1FFFFFFFF", 0xFFFFFFFF}, CardCase{"aBc", 0xABC},
                                           CardCase{"G1", 1}));

// A class of its own, since a suite's rows go to the tests of that class; the row type is shared
// with the hexadecimal table.
class BinToCardTest : public ::testing::TestWithParam<CardCase> {};

TEST_P(BinToCardTest, ReadsTheDigitsAtTheEnd)
{
    EXPECT_EQ(BinToCard(GetParam().text), GetParam().value) << "'" << GetParam().text << "'";
}

// At most the last 32 digits count. A 1 with 17 zeros is 131072, but with 32 zeros the 1 is the
// 33rd digit and drops out, leaving 0. "102" gives 0 because its last character is no binary
// digit.
INSTANTIATE_TEST_SUITE_P(Cases, BinToCardTest,
                         ::testing::Values(CardCase{"101", 5}, CardCase{"x101", 5},
                                           CardCase{"1"
                                                    "00000000"
                                                    "000000000",
                                                    131072},
                                           CardCase{"102", 0}, CardCase{std::string(32, '1'), 4294967295u},
                                           CardCase{"1"
                                                    "0000000000000000"
                                                    "0000000000000000",
                                                    0},
                                           CardCase{std::string(40, '1'), 4294967295u}, CardCase{"", 0},
                                           CardCase{"12", 0}, CardCase{"0101", 5}));

TEST(CardToBin, WritesDigitsWithoutLeadingZeros)
{
    // Zero still gives one digit and not an empty text.
    EXPECT_EQ(CardToBin(0), "0");
    EXPECT_EQ(CardToBin(5), "101");
    EXPECT_EQ(CardToBin(4294967295u), std::string(32, '1'));
    EXPECT_EQ(CardToBin(131072), "1"
                                 "00000000"
                                 "000000000");
}

struct PartCase {
    const char* text;
    const char* unit;
    const char* part;
};

class NumberPartTest : public ::testing::TestWithParam<PartCase> {};

TEST_P(NumberPartTest, CutsTheUnitOffTheTrimmedText)
{
    EXPECT_EQ(NumberPart(GetParam().text, GetParam().unit), GetParam().part)
        << "'" << GetParam().text << "' / '" << GetParam().unit << "'";
}

// The cut is made at the first place where the unit occurs, so "1 h 2 h" gives "1", but a unit at
// the very start is left in. A leading blank in the unit counts: "3mm" does not contain " mm" and
// stays whole. A trailing one need not be in the text, so "3 mm" with " mm " gives "3".
INSTANTIATE_TEST_SUITE_P(Cases, NumberPartTest,
                         ::testing::Values(PartCase{"10.0000 mm", " mm", "10.0000"}, PartCase{"12", " mm", "12"},
                                           PartCase{" 12 ", "", " 12 "}, PartCase{"mm 12", "mm", "mm 12"},
                                           PartCase{"  3.5 mm", " mm", "3.5"}, PartCase{"3mm", " mm", "3mm"},
                                           PartCase{"3 mm ", "mm ", "3"}, PartCase{"3 mm", " mm ", "3"},
                                           PartCase{"3", "  ", "3"}, PartCase{"1 2", " ", "1"},
                                           PartCase{"\t5 kg\n", "kg", "5"}, PartCase{"1 h 2 h", " h", "1"}));

TEST(Clamp, LimitsToTheRange)
{
    // Both limits belong to the range, so 0 and 24 come back unchanged.
    EXPECT_EQ(Clamp(30, 0, 24), 24);
    EXPECT_EQ(Clamp(-3, 0, 24), 0);
    EXPECT_EQ(Clamp(12, 0, 24), 12);
    EXPECT_EQ(Clamp(0, 0, 24), 0);
    EXPECT_EQ(Clamp(24, 0, 24), 24);
}

}  // namespace
