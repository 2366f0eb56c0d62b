#pragma once
// A double in the C hex-float form that glibc's printf("%a") writes, the form of the
// dumps (sim/Dump.h): "0x1.8p+1", "-0x1p-3", "0x0p+0", subnormals as
// "0x0.0000000000001p-1022". Formatted here rather than by printf, as WebAssembly's C
// library writes subnormals normalised ("0x1p-1074") and printf follows the locale.

#include <bit>
#include <cstdint>
#include <string>

inline std::string HexFloat(double v)
{
    const uint64_t bits = std::bit_cast<uint64_t>(v);
    const bool negative = bits >> 63;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    std::string text = negative ? "-" : "";
    if (biased == 0x7FF)
        return text + (fraction ? "nan" : "inf");
    if (biased == 0 && fraction == 0)
        return text + "0x0p+0";
    text += biased == 0 ? "0x0" : "0x1";
    if (fraction) {
        text += '.';
        int digits = 13;
        while ((fraction & 0xF) == 0) {
            fraction >>= 4;
            --digits;
        }
        for (int k = digits - 1; k >= 0; --k)
            text += "0123456789abcdef"[(fraction >> (4 * k)) & 0xF];
    }
    const int exponent = biased == 0 ? -1022 : biased - 1023;
    text += 'p';
    text += exponent < 0 ? '-' : '+';
    text += std::to_string(exponent < 0 ? -exponent : exponent);
    return text;
}
