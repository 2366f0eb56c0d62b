#pragma once
// Small text tools for the calibration modules: a line tokenizer, a keyword test,
// a number-character test, a character search and the decimal text of an integer.
// Texts are 8-bit; the tokenizer and the tests work on at most 255 characters.

#include "platform/core/NumberReaders.h"  // NumberValue, the reader of table fields

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::size_t MaxShortText = 255;

// Splits one line into tokens at any character of a delimiter set. Delimiters in
// front of a token are skipped and a run of them separates like one; there are no
// quotes or escapes.
class TTokenizer {
public:
    explicit TTokenizer(std::string_view text = {}) { SetLine(text); }

    // Starts a new line; a longer text is taken as its first 255 characters.
    void SetLine(std::string_view text);
    // The next token, or the empty text once the line is used up.
    std::string NextToken(std::string_view delims);

    std::string Line;   // the line being split
    int32_t Len = 0;    // its length when it was set
    int32_t Start = 1;  // 1-based position of the token found last
    int32_t Stop = 0;   // 1-based position just behind that token
};

// 1-based position of the first c in text; 0 when it does not occur.
int32_t CharIndex(char c, std::string_view text);

// True when text begins with keyword, comparing "a".."z" as "A".."Z". An empty
// keyword begins every text.
bool HasKeyword(std::string_view keyword, std::string_view text);

// True when text is not empty and holds only "0".."9", blank, ".", "," and "-".
// Whether those characters form a number is not checked.
bool IsNumberText(std::string_view text);

// Decimal text of v: "-" for a negative value, no leading zeros or blanks.
std::string IntText(int32_t v);
