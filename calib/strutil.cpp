#include "calib/strutil.h"

#include <charconv>
#include <cmath>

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

namespace {

char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

bool HasKeyword(std::string_view keyword, std::string_view text)
{
    if (text.size() < keyword.size())
        return false;
    for (std::size_t i = 0; i < keyword.size(); ++i)
        if (Upper(text[i]) != Upper(keyword[i]))
            return false;
    return true;
}

bool IsNumberText(std::string_view text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (!IsDigit(c) && c != ' ' && c != '.' && c != ',' && c != '-')
            return false;
    return true;
}

std::string IntText(int32_t v)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

double NumberValue(std::string_view text)
{
    // Check the form first: the library reader also takes "inf", "nan" and hex forms.
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t mantissa = i;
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
    const char* first = text.data() + mantissa;
    const char* last = text.data() + n;
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value))
        return 0.0;
    return mantissa > 0 && text[0] == '-' ? -value : value;
}
