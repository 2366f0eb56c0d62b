/*
 * Splits lines into tokens and tests or writes short texts. SetLine resets the positions, and each
 * NextToken resumes from the Stop that the call before it left.
 */
#include "calib/strutil.h"

#include "platform/core/CharRules.h"

#include <charconv>

void TTokenizer::SetLine(std::string_view text)
{
    Line.assign(text.substr(0, MaxShortText));
    Len = static_cast<int32_t>(Line.size());
    Start = 1;
    Stop = 0;
}

std::string TTokenizer::NextToken(std::string_view delims)
{
    if (Stop >= Len)
        return {};
    // Stop marks the delimiter that ended the last token, or lies behind the line. For "1, 2"
    // split at blank and comma, Stop goes from 0 to 2 to 5.
    Start = Stop + 1;
    while (CharIndex(Line[Start - 1], delims) != 0) {
        ++Start;
        if (Start > Len) {
            Stop = Start;
            return {};
        }
    }
    Stop = Start;
    do
        ++Stop;
    while (Stop <= Len && CharIndex(Line[Stop - 1], delims) == 0);
    return Line.substr(Start - 1, Stop - Start);
}

int32_t CharIndex(char c, std::string_view text)
{
    const std::size_t pos = text.find(c);
    return pos == std::string_view::npos ? 0 : static_cast<int32_t>(pos + 1);
}

bool HasKeyword(std::string_view keyword, std::string_view text)
{
    return CharRules::StartsWithNoCase(text, keyword);
}

bool IsNumberText(std::string_view text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (!CharRules::IsDigit(c) && c != ' ' && c != '.' && c != ',' && c != '-')
            return false;
    return true;
}

std::string IntText(int32_t v)
{
    // The longest result, "-2147483648", has 11 characters, so the conversion always fits.
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}
