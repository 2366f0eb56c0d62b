// The calibration table reader and the tokenizer under it.
//
// Checked: loading any file ends (true or false) without undefined behaviour; a loaded
// table has as many points as it says, its values are finite and lie within its
// bounds, and the curve can be read at and between its points. The tokenizer's tokens
// are the pieces of the line between delimiters, in order, and NumberValue is finite.

#include "calib/kalibr.h"
#include "calib/strutil.h"
#include "fuzz/scratch.h"
#include "platform/core/Errors.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

void CheckTokens(std::string_view line, std::string_view delims)
{
    TTokenizer t(line);
    const std::string_view kept = line.substr(0, MaxShortText);
    FUZZ_CHECK(t.Len == static_cast<int32_t>(kept.size()), "length %d", t.Len);
    std::size_t pos = 0;
    for (int guard = 0;; ++guard) {
        FUZZ_CHECK(guard <= t.Len + 1, "the tokenizer does not come to an end");
        const std::string token = t.NextToken(delims);
        // The reference: skip delimiters, take up to the next one.
        while (pos < kept.size() && delims.find(kept[pos]) != std::string_view::npos)
            ++pos;
        std::size_t end = pos;
        while (end < kept.size() && delims.find(kept[end]) == std::string_view::npos)
            ++end;
        FUZZ_CHECK(token == kept.substr(pos, end - pos), "token '%s' at %zu", token.c_str(), pos);
        if (token.empty())
            break;
        FUZZ_CHECK(t.Start >= 1 && t.Stop <= t.Len + 1 && t.Start < t.Stop, "Start %d Stop %d", t.Start, t.Stop);
        pos = end;
        FUZZ_CHECK(std::isfinite(NumberValue(token)), "NumberValue of '%s'", token.c_str());
        (void)IsNumberText(token);
        (void)HasKeyword(token, kept);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = ScratchPath("table") + ".dat";
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    // The tokenizer on every line, with the table's delimiters and with the input's
    // first bytes as a delimiter set of their own.
    const std::string_view ownDelims = input.substr(0, std::min<std::size_t>(3, input.size()));
    std::size_t pos = 0;
    while (pos <= input.size()) {
        std::size_t end = input.find('\n', pos);
        if (end == std::string_view::npos)
            end = input.size();
        const std::string_view line = input.substr(pos, end - pos);
        CheckTokens(line, FieldDelims);
        CheckTokens(line, ownDelims);
        pos = end + 1;
    }

    WriteScratch(path, input);
    TLinCurve curve;
    bool loaded = false;
    try {
        loaded = curve.LoadTable(path);
    } catch (const EInOutError&) {
        // A file the platform cannot read: the caller's error, as documented.
    }
    if (loaded || curve.Status == StatusNotRising) {
        FUZZ_CHECK(curve.PointCount >= 0 && curve.PointCount <= MaxPoints, "PointCount %d", curve.PointCount);
        FUZZ_CHECK(curve.HeaderCount >= 0 && curve.HeaderCount <= MaxHeaderLines, "HeaderCount %d", curve.HeaderCount);
        for (int32_t i = 0; i < curve.HeaderCount; ++i)
            FUZZ_CHECK(curve.HeaderLine(i).size() <= static_cast<std::size_t>(MaxHeaderLength), "header %d", i);
        for (int32_t i = 0; i < curve.PointCount; ++i) {
            const double x = curve.XData[i], y = curve.YData[i];
            FUZZ_CHECK(std::isfinite(x) && std::isfinite(y), "point %d", i);
            FUZZ_CHECK(x >= curve.XMin && x <= curve.XMax && y >= curve.YMin && y <= curve.YMax, "point %d", i);
        }
        if (loaded) {
            for (int32_t i = 0; i < curve.PointCount; ++i) {
                (void)curve.YOfX(curve.XData[i]);
                (void)curve.XOfY(curve.YData[i]);
                (void)curve.SlopeAt(curve.XData[i]);
                if (i > 0) {
                    (void)curve.YOfX(curve.XData[i - 1] / 2 + curve.XData[i] / 2);
                    (void)curve.XOfY(curve.YData[i - 1] / 2 + curve.YData[i] / 2);
                }
            }
            (void)curve.YOfX(curve.XMax * 2 + 1);
            (void)curve.XOfY(curve.YMin * 2 - 1);
        }
    }
    // A number text in place of a file name stands for a constant.
    const std::string text(input.substr(0, std::min<std::size_t>(input.size(), 64)));
    if (IsNumberText(text)) {
        TLinCurve constant;
        if (constant.LoadOrConstant(text))
            FUZZ_CHECK(std::isfinite(constant.YOfX(1)), "constant of '%s'", text.c_str());
    }
    std::remove(path.c_str());
    return 0;
}
