// The number rules of the edits and the ini file over many inputs, one line each: built
// natively and for WebAssembly (with the page's library stand-ins), the two outputs must
// be the same bytes (tests/web/run.sh compares them).

#include "platform/core/IniFiles.h"
#include "platform/core/NumberReaders.h"
#include "platform/core/SysUtils.h"
#include "sim/HexFloat.h"
#include "tools/OptionNumbers.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// Advances the caller's state by a fixed step and mixes a copy of it into the result. The unsigned
// arithmetic wraps by definition, so a given seed yields the same sequence natively and in
// WebAssembly.
uint64_t Next(uint64_t& s)
{
    // splitmix64
    uint64_t z = (s += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// Runs one text through five readers and prints their answers side by side, with "-" where a
// reader refuses it. Reals go out through HexFloat, so a difference in the last bits is not
// rounded away.
void Read(const std::string& text)
{
    const auto real = TryStrToFloat(text);
    const auto whole = TryStrToInt(text);
    // The start value never reaches the output on a refusal: the line below prints ini only when
    // iniOk is true.
    int32_t ini = -7;
    const bool iniOk = TMemIniFile::TryReadInteger(text, ini);
    // The runner's option readers.
    const auto option = ReadOptionReal(text);
    // The full int32_t range leaves the type as the only limit: "-2147483648" is taken,
    // "2147483648" refused.
    const auto optionWhole = ReadOptionNumber<int32_t>(text, INT32_MIN, INT32_MAX);
    // The temporary strings behind the c_str() pointers live until the end of this whole
    // expression, so printf can still read them.
    std::printf("[%s] %s %s %s %s %s\n", text.c_str(), real ? HexFloat(*real).c_str() : "-",
                whole ? std::to_string(*whole).c_str() : "-", iniOk ? std::to_string(ini).c_str() : "-",
                option ? HexFloat(*option).c_str() : "-", optionWhole ? std::to_string(*optionWhole).c_str() : "-");
}

}  // namespace

int main()
{
    // Several entries sit on either side of a limit. 2.4703282292062327e-324 lies just below half
    // the smallest double and rounds to 0, while the text ending in 328 rounds up to that double.
    for (const char* text : {"",
                             ".",
                             "-",
                             "+",
                             "0",
                             "-0",
                             "10",
                             "-100",
                             "  7.25e1",
                             "1e",
                             "1e+",
                             "abc",
                             "1.5x",
                             "0.0005",
                             "1e308",
                             "1e309",
                             "-1e400",
                             "1e-320",
                             "1e-400",
                             "2.4703282292062327e-324",
                             "2.4703282292062328e-324",
                             "1.7976931348623157e308",
                             "1.7976931348623159e308",
                             "$10",
                             "0x7fffffff",
                             "0x80000000",
                             "$FFFFFFFF",
                             "2147483647",
                             "2147483648",
                             "-2147483648",
                             "-2147483649",
                             "+5",
                             "+-5",
                             " 12",
                             "12 ",
                             "x1F",
                             "0X1f",
                             "00000000000000000000000000000001.5",
                             "123456789012345678901234567890",
                             "0x10",
                             "0b11",
                             " 5",
                             "5 ",
                             "inf",
                             "nan",
                             "-inf",
                             "1e-400",
                             "-0.0",
                             "1.",
                             ".5",
                             "1e5x"})
        Read(text);

    // A fixed seed, since both builds must go through the same inputs.
    uint64_t s = 2026;
    std::string text;
    for (int k = 0; k < 100000; ++k) {
        // A decimal text: sign, up to 25 digits with a point somewhere, an exponent.
        text.clear();
        const uint64_t r = Next(s);
        if (r & 1)
            text += '-';
        const int digits = 1 + static_cast<int>((r >> 1) % 25);
        // May land past the last digit, which leaves the text without a point. With 3 digits it is
        // 0..4: 0 gives ".123", while 3 and 4 give "123".
        const int point = static_cast<int>((r >> 8) % (digits + 2));
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                text += '.';
            text += static_cast<char>('0' + Next(s) % 10);
        }
        // About a third of the texts get an exponent from -330 to 329, enough to pass both ends of
        // a double's range.
        if ((r >> 16) % 3 == 0)
            text += "e" + std::to_string(static_cast<int>((r >> 20) % 660) - 330);
        Read(text);

        // A double of any size: its fixed forms as the real edits show them.
        double v = std::bit_cast<double>(Next(s));
        // Random bits can form an infinity or a NaN. Only the fixed forms are skipped then; the
        // decimal text above has already been printed.
        if (!std::isfinite(v))
            continue;
        // Random bit patterns are mostly huge or tiny, so about half are replaced by a value below
        // 2^62. The shift by 11 leaves 53 bits, which a double holds exactly, and ldexp scales
        // them by 2^-70 to 2^9.
        if ((r >> 40) & 1)
            v = std::ldexp(static_cast<double>(Next(s) >> 11), static_cast<int>((r >> 41) % 80) - 70);
        std::printf("%s", HexFloat(v).c_str());
        for (const int decimals : {0, 1, 3, 4, 17, 20})
            std::printf(" %s", FloatToFixedText(v, decimals).c_str());
        std::printf(" %s\n", FloatToFixedText(v, -1).c_str());
    }
    return 0;
}
