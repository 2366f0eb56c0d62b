// The number texts of the edits: the conversions behind the real, integer, hex, binary
// and time edits and the number reading and formatting they use.
//
// Checked, for any text: reading never fails other than by its documented fallback;
// a read integer is written back to the same value; a real reads as a finite value;
// the real edit's canonical text (the value read, formatted with Komma decimals, the
// unit behind it) reads back as the value it shows and is its own canonical text; a
// value written with a unit reads back;
// hexadecimal and binary texts read back the value they were written from.

#include "controls/Myedit.h"
#include "fuzz/scratch.h"
#include "platform/core/SysUtils.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// A unit as the edits carry them: letters, blanks and signs that cannot be part of a
// number ("e" and "E" can, in the exponent).
bool IsPlainUnit(const std::string& unit)
{
    for (std::size_t i = 0; i < unit.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(unit[i]);
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '%' || c == '/' || c >= 0x80;
        if (c == 'e' || c == 'E' || !(letter || c == ' '))
            return false;
    }
    return true;
}

std::string RealCanonical(const std::string& text, const std::string& unit, int komma)
{
    return FloatToFixedText(Myedit::TextToReal(Myedit::NumberPart(text, unit)), komma) + unit;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    // First byte: the decimals (0..20) and how long the unit is (0..7 bytes from the end).
    const int komma = data[0] % 21;
    const std::size_t unitLength = std::min<std::size_t>((data[0] / 21) % 8, size - 1);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1 - unitLength);
    const std::string unit(reinterpret_cast<const char*>(data + size - unitLength), unitLength);

    // Integers.
    if (const auto v = TryStrToInt(text)) {
        FUZZ_CHECK(Myedit::TextToInt(IntToStr(*v)) == *v, "int '%s'", text.c_str());
        FUZZ_CHECK(Myedit::TextToInt(text) == *v, "TextToInt '%s'", text.c_str());
    } else {
        FUZZ_CHECK(Myedit::TextToInt(text) == 0, "TextToInt '%s' without a number", text.c_str());
    }
    const std::int32_t i = Myedit::TextToInt(Myedit::NumberPart(text, unit));
    FUZZ_CHECK(Myedit::TextToInt(Myedit::NumberPart(IntToStr(i) + unit, unit)) == i || !IsPlainUnit(unit),
               "int edit '%s' unit '%s'", text.c_str(), unit.c_str());

    // Reals.
    const double r = Myedit::TextToReal(text);
    FUZZ_CHECK(std::isfinite(r), "TextToReal '%s'", text.c_str());
    if (IsPlainUnit(unit)) {
        const std::string shown = RealCanonical(text, unit, komma);
        const double value = Myedit::TextToReal(Myedit::NumberPart(shown, unit));
        const double scale = std::pow(10.0, -komma);
        const double original = Myedit::TextToReal(Myedit::NumberPart(text, unit));
        // Fixed-point texts round to Komma decimals; from 1e36 on the text is in the
        // exponent form, which shows only the leading digits.
        FUZZ_CHECK(std::fabs(original) >= 1e36 ||
                       std::fabs(value - original) <= 0.5000001 * scale + std::fabs(original) * 1e-15,
                   "real edit '%s' unit '%s' shows '%s'", text.c_str(), unit.c_str(), shown.c_str());
        // A negative value that rounds to zero shows "-0.0", which reads as zero and
        // then shows "0.0": the same value, so only the value is compared there.
        const std::string again = RealCanonical(shown, unit, komma);
        FUZZ_CHECK(again == shown || (value == 0 && Myedit::TextToReal(Myedit::NumberPart(again, unit)) == 0),
                   "real edit '%s' unit '%s': '%s' is not canonical", text.c_str(), unit.c_str(), shown.c_str());
    }
    if (IsPlainUnit(unit) && std::fabs(r) < 1e36) {
        // The value of the text, written as the edit writes it, reads back.
        const std::string shown = FloatToFixedText(r, komma) + unit;
        const double back = Myedit::TextToReal(Myedit::NumberPart(shown, unit));
        FUZZ_CHECK(std::fabs(back - r) <= 0.5000001 * std::pow(10.0, -komma) + std::fabs(r) * 1e-15,
                   "%s with unit '%s' shows '%s', reads back %.17g", text.c_str(), unit.c_str(), shown.c_str(), back);
    }
    for (int digits : {-1, 0, 1, 4, 17, 30, 216, 300})
        FUZZ_CHECK(std::isfinite(Myedit::TextToReal(FloatToFixedText(r, digits))), "digits %d of '%s'", digits,
                   text.c_str());

    // Hexadecimal and binary.
    const std::uint32_t h = Myedit::HexToCard(text);
    FUZZ_CHECK(Myedit::HexToCard(IntToHexText(h)) == h, "hex '%s'", text.c_str());
    const std::uint32_t b = Myedit::BinToCard(text);
    FUZZ_CHECK(Myedit::BinToCard(Myedit::CardToBin(b)) == b, "binary '%s'", text.c_str());

    // Time of day: the hh:mm text of any value.
    double d = 0;
    if (text.size() >= sizeof d) {
        std::memcpy(&d, text.data(), sizeof d);
        const std::string hhmm = TimeToHHMMText(d);
        FUZZ_CHECK(hhmm.size() == 5 && hhmm[2] == ':' && hhmm < "24:00" && hhmm.substr(3) < "60", "time '%s'",
                   hhmm.c_str());
    }
    return 0;
}
