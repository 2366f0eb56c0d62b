#pragma once
// The character rules the text readers share. Everything here is ASCII only: bytes
// above 127 are neither letters, digits nor blanks, and case folding leaves them as
// they are, so 8-bit texts of any code page compare and trim the same way.
//
// Three notions of "blank" stand side by side on purpose; each serves inputs whose
// files or users rely on it:
//   IsSpace          ' ' only        in front of TryStrToInt's and TryStrToFloat's
//                                    numbers, around calibration table values
//   IsIniBlank       ' ' and '\t'    around ini keys, section lines and integer values
//   IsControlOrSpace every byte <= ' ' (controls, line breaks, blank)
//                                    around what a user typed into an edit

#include <string_view>

namespace CharRules {

constexpr char ToLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char ToUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// "A".."Z" and "a".."z".
constexpr bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// 0..15 for "0".."9", "a".."f", "A".."F"; -1 for any other byte.
constexpr int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

constexpr bool IsSpace(char c)
{
    return c == ' ';
}

constexpr bool IsIniBlank(char c)
{
    return c == ' ' || c == '\t';
}

constexpr bool IsControlOrSpace(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

// Equal up to the case of "A".."Z".
constexpr bool SameTextNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (ToLower(a[k]) != ToLower(b[k]))
            return false;
    return true;
}

// True when text begins with prefix, up to the case of "A".."Z".
constexpr bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && SameTextNoCase(text.substr(0, prefix.size()), prefix);
}

// text without the leading and trailing bytes for which IsBlank holds.
template <typename Pred>
constexpr std::string_view TrimIf(std::string_view text, Pred IsBlank)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlank(text[first]))
        ++first;
    while (last > first && IsBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

constexpr std::string_view TrimSpaces(std::string_view text)
{
    return TrimIf(text, IsSpace);
}

constexpr std::string_view TrimIniBlanks(std::string_view text)
{
    return TrimIf(text, IsIniBlank);
}

constexpr std::string_view TrimControlsAndSpaces(std::string_view text)
{
    return TrimIf(text, IsControlOrSpace);
}

}  // namespace CharRules
