#include "platform/core/CharRules.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// Case folding touches the 26 ASCII letters and nothing else, and only they are letters:
// bytes of any 8-bit code page above 127 stay as they are, so names compare and read
// alike in every one of them, whatever the locale.
TEST(CharRulesTest, CaseFoldingIsAsciiOnly)
{
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        const bool upper = b >= 'A' && b <= 'Z';
        const bool lower = b >= 'a' && b <= 'z';
        EXPECT_EQ(CharRules::ToLower(c), upper ? static_cast<char>(b + 32) : c) << b;
        EXPECT_EQ(CharRules::ToUpper(c), lower ? static_cast<char>(b - 32) : c) << b;
        EXPECT_EQ(CharRules::IsLetter(c), upper || lower) << b;
    }
    EXPECT_TRUE(CharRules::SameTextNoCase("Form2.Edit1", "form2.EDIT1"));
    EXPECT_FALSE(CharRules::SameTextNoCase("\xC4", "\xE4"));  // Ä and ä in Latin-1
    EXPECT_FALSE(CharRules::SameTextNoCase("ab", "abc"));
    EXPECT_TRUE(CharRules::StartsWithNoCase("begin 1 2", "BEGIN"));
    EXPECT_TRUE(CharRules::StartsWithNoCase("x", ""));
    EXPECT_FALSE(CharRules::StartsWithNoCase("BEG", "BEGIN"));
}

TEST(CharRulesTest, DigitsAndHexDigits)
{
    constexpr std::string_view Hex("0123456789abcdefABCDEF");
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        const auto at = Hex.find(c);  // the upper-case letters stand 6 places behind their value
        const int hex = at == std::string_view::npos ? -1 : static_cast<int>(at < 16 ? at : at - 6);
        EXPECT_EQ(CharRules::IsDigit(c), b >= '0' && b <= '9') << b;
        EXPECT_EQ(CharRules::HexDigitValue(c), hex) << b;
    }
}

// The three notions of blank, each on the same texts.
TEST(CharRulesTest, TheThreeTrimsDifferOnlyInWhatCountsAsBlank)
{
    struct Case {
        std::string text, spaces, iniBlanks, controlsAndSpaces;
    } cases[] = {
        {"", "", "", ""},
        {"   ", "", "", ""},
        {" a b ", "a b", "a b", "a b"},
        {"\ta\t", "\ta\t", "a", "a"},
        {" \r\n a\r\n", "\r\n a\r\n", "\r\n a\r\n", "a"},
        {std::string("\0x\x1F", 3), std::string("\0x\x1F", 3), std::string("\0x\x1F", 3), "x"},
        {"\xA0z\xA0", "\xA0z\xA0", "\xA0z\xA0", "\xA0z\xA0"},  // no-break space is no blank
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CharRules::TrimSpaces(c.text), c.spaces);
        EXPECT_EQ(CharRules::TrimIniBlanks(c.text), c.iniBlanks);
        EXPECT_EQ(CharRules::TrimControlsAndSpaces(c.text), c.controlsAndSpaces);
    }
}

}  // namespace
