#pragma once
// How the headless runner reads the numbers of its options, shared with the browser
// page's scripting options (web/Bindings.cpp), so that both take and refuse the same
// texts: the whole text in std::from_chars's form (decimal digits, "-" as the only sign,
// no blank, no base prefix), within the option's range; a real one also finite and
// within a double's range ("1e-400" is refused, not read as 0).

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

template <typename T>
std::optional<T> ReadOptionNumber(std::string_view text, T low, T high)
{
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

inline std::optional<double> ReadOptionReal(std::string_view text)
{
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}
