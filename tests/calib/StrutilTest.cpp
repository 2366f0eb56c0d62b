/*
 * Checks the text helpers beneath the table reader: the tokenizer that cuts a line into fields,
 * and the functions that search, classify and convert text. Most tests run a table of cases
 * through one function and print the failing text. The tokenizer keeps its line and position
 * between calls, so its tests depend on the order of NextToken and SetLine.
 */
#include "calib/strutil.h"
#include "calib/files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every token up to the first empty one, then one call more to see the line stays used up.
std::vector<std::string> Tokens(const std::string& line, std::string_view delims)
{
    TTokenizer tokenizer(line);
    std::vector<std::string> tokens;
    // An empty token means the line is used up; it cannot stand for an empty field, since runs of
    // delimiters are skipped.
    for (std::string token = tokenizer.NextToken(delims); !token.empty(); token = tokenizer.NextToken(delims))
        tokens.push_back(token);
    EXPECT_EQ(tokenizer.NextToken(delims), "");
    return tokens;
}

struct TokenCase {
    std::string line;
    std::string delims;
    std::vector<std::string> tokens;
};

TEST(TokenizerTest, SplitsAtAnyDelimiterAndSkipsRuns)
{
    // With no delimiters at all the whole line is one token, blanks included.
    const TokenCase cases[] = {
        {"0, 0", " ,", {"0", "0"}},
        {",,1;;2", ",;", {"1", "2"}},
        {"", " ,", {}},
        {" ,, ,", " ,", {}},
        {"12 345", " ", {"12", "345"}},
        {"a", " ", {"a"}},
        {"  lead", " ", {"lead"}},
        {"trail  ", " ", {"trail"}},
        {"x\ty\nz", "\t\n", {"x", "y", "z"}},
        {"no delimiters here", "", {"no delimiters here"}},
    };
    for (const TokenCase& c : cases)
        EXPECT_EQ(Tokens(c.line, c.delims), c.tokens) << "line '" << c.line << "'";
}

TEST(TokenizerTest, FieldDelimsHoldElevenCharactersIncludingNul)
{
    EXPECT_EQ(FieldDelims.size(), 11u);
    // The explicit length 15 keeps the NUL from ending the text, and the split literal keeps "\0"
    // and "2" from merging into one octal escape.
    const std::string line("1\0"
                           "2\a3\b4\v5\f6\r7;8",
                           15);
    EXPECT_EQ(Tokens(line, FieldDelims), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
}

TEST(TokenizerTest, SetLineStartsAgainAndKeepsTheFirst255Characters)
{
    TTokenizer tokenizer("a b");
    EXPECT_EQ(tokenizer.NextToken(" "), "a");
    tokenizer.SetLine("c");
    // Start 1 and Stop 0 are the state before the first token.
    EXPECT_EQ(tokenizer.Start, 1);
    EXPECT_EQ(tokenizer.Stop, 0);
    EXPECT_EQ(tokenizer.NextToken(" "), "c");

    tokenizer.SetLine(std::string(300, 'x'));
    EXPECT_EQ(tokenizer.Len, 255);
    EXPECT_EQ(tokenizer.NextToken(" "), std::string(255, 'x'));
}

TEST(TokenizerTest, PositionsMarkTheTokenAndItsDelimiter)
{
    TTokenizer tokenizer(" ab,c");
    EXPECT_EQ(tokenizer.NextToken(" ,"), "ab");
    // Positions count from 1: "ab" starts at 2 and its comma is at 4. The last token has no
    // delimiter, so Stop is one past the end, 6 for a line of 5.
    EXPECT_EQ(tokenizer.Start, 2);
    EXPECT_EQ(tokenizer.Stop, 4);
    EXPECT_EQ(tokenizer.NextToken(" ,"), "c");
    EXPECT_EQ(tokenizer.Start, 5);
    EXPECT_EQ(tokenizer.Stop, 6);
}

TEST(TextTestsTest, CharIndexIsOneBasedAndZeroWhenMissing)
{
    EXPECT_EQ(CharIndex(',', "a,b,c"), 2);
    EXPECT_EQ(CharIndex('x', ""), 0);
    EXPECT_EQ(CharIndex('c', "abc"), 3);
    // The view carries its length, so a NUL can be found like any other character.
    EXPECT_EQ(CharIndex('\0', std::string_view("a\0", 2)), 2);
}

TEST(TextTestsTest, HasKeywordComparesTheStartIgnoringCase)
{
    // The keyword has to open the text but need not end there, so "ENDE" matches END while " END"
    // does not.
    struct Case {
        const char* keyword;
        const char* text;
        bool result;
    } const cases[] = {
        {"BEGIN", "begin", true},     {"BEGIN", "Begin of data", true},
        {"BEGIN", "BEGINNING", true}, {"END", "ENDE", true},
        {"END", "EN", false},         {"END", "end of table", true},
        {"END", " END", false},       {"PENUP", "PenUpX", true},
        {"PENUP", "up", false},       {"REF", "ref 3", true},
        {"A", "\xE4", false},         {"", "anything", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HasKeyword(c.keyword, c.text), c.result) << c.keyword << " / " << c.text;
}

TEST(TextTestsTest, IsNumberTextAcceptsOnlyNumberCharacters)
{
    // Looks at characters, not at form: "1.2.3" and " - " pass although NumberValue makes 0 of
    // such texts, and "1e3" fails although NumberValue reads it.
    struct Case {
        const char* text;
        bool result;
    } const cases[] = {
        {"", false},   {"1.5", true},   {"-2", true},  {"1e3", false},  {"abc", false},  {"1,5", true},
        {" - ", true}, {"1.2.3", true}, {"+1", false}, {"1 000", true}, {"2.5x", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNumberText(c.text), c.result) << "'" << c.text << "'";
}

TEST(TextTestsTest, IntTextWritesPlainDecimal)
{
    EXPECT_EQ(IntText(-12), "-12");
    EXPECT_EQ(IntText(0), "0");
    EXPECT_EQ(IntText(7), "7");
    // The smallest value has no positive counterpart in 32 bits, so negating it before writing
    // would overflow.
    EXPECT_EQ(IntText(INT32_MIN), "-2147483648");
}

TEST(TextTestsTest, NumberValueReadsWellFormedNumbersAndGivesZeroOtherwise)
{
    // The whole text must be one number; a leading blank, a trailing letter or an overflow such as
    // 1e999 gives 0. The caller therefore cannot tell a bad text from a real 0.
    struct Case {
        const char* text;
        double value;
    } const cases[] = {
        {"1.5", 1.5}, {"+2", 2},    {"-2.25", -2.25}, {"1e3", 1000}, {"1E-2", 0.01}, {"-1.5e+2", -150},
        {"5.", 5},    {".5", 0.5},  {"0", 0},         {"", 0},       {"1,5", 0},     {"1 000", 0},
        {" 1", 0},    {"1.2.3", 0}, {"-", 0},         {".", 0},      {"1e", 0},      {"e5", 0},
        {"inf", 0},   {"nan", 0},   {"0x10", 0},      {"1e999", 0},  {"--1", 0},     {"1.5x", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberValue(c.text), c.value) << "'" << c.text << "'";
}

}  // namespace
