/*
 * Answers y for x, x for y and the slope from one point table. LoadTable fills the arrays through
 * its base, then checks the order of X and reads the header; SetConstant stores a single point
 * instead. YOfX, XOfY and SlopeAt share FindSegment, which needs two points, so each handles
 * smaller tables first.
 */
#include "calib/kalibr.h"

#include "calib/strutil.h"
#include "platform/core/CharRules.h"

#include <string_view>

TLinCurve::TLinCurve()
{
    FirstY = 0;
    RefValue = 0;
    HasHeader = false;
    Monotonic = false;
    Status = StatusOk;
}

bool TLinCurve::LoadTable(const std::string& name)
{
    HasHeader = false;
    Monotonic = true;
    RefValue = 0;
    if (!TTableFile::LoadTable(name))
        return false;
    FirstY = PointCount > 0 ? YData[0] : 0.0;

    // A NaN compares as not greater throughout.
    for (int32_t i = 1; i < PointCount; ++i) {
        if (!(XData[i] > XData[i - 1])) {
            Status = StatusNotRising;
            Monotonic = false;
            return false;
        }
    }
    if (PointCount < 2) {
        Monotonic = false;
    } else {
        // The first step fixes the direction and each later step must share its sign: Y of 5, 3, 1
        // keeps Monotonic, 5, 3, 3 clears it.
        const double d = YData[1] - YData[0];
        for (int32_t i = 2; i < PointCount; ++i)
            if (!((YData[i] - YData[i - 1]) * d > 0))
                Monotonic = false;
    }

    if (HeaderCount > 0) {
        const std::string first = HeaderLine(0);
        if (HasKeyword("REF", first))
            RefValue = NumberValue(CharRules::TrimSpaces(std::string_view(first).substr(3)));
        HasHeader = true;
    }
    return true;
}

// The neighbouring indices lo, hi = lo + 1 whose segment holds value, for a rising v
// of PointCount >= 2 entries: V[lo] <= value < V[hi], the first segment below V[0],
// the last one at or above the last entry.
TLinCurve::TSegment TLinCurve::FindSegment(const double* v, double value) const
{
    int32_t lo = 0;
    int32_t hi = PointCount - 1;
    // Only inner entries are compared, so values outside the table end in an outer segment. For
    // entries 0, 10, 20, 30 the value 12 narrows 0..3 to 1..3 and then to 1..2.
    while (hi - lo > 1) {
        const int32_t mid = lo + (hi - lo) / 2;
        if (value < v[mid])
            hi = mid;
        else
            lo = mid;
    }
    return {lo, hi};
}

double TLinCurve::YOfX(double x)
{
    if (PointCount == 0)
        return 0;
    if (PointCount == 1)
        return FirstY;
    const auto [lo, hi] = FindSegment(XData, x);
    const double dx = XData[hi] - XData[lo];
    // A table refused for equal X values keeps its points, so dx can be 0. Between (10, 0) and
    // (20, 5), x = 12 gives t = 0.2 and y = 1.
    const double t = dx == 0 ? 0.0 : (x - XData[lo]) / dx;
    return (1 - t) * YData[lo] + t * YData[hi];
}

double TLinCurve::XOfY(double y)
{
    if (PointCount == 0)
        return 0;
    if (PointCount == 1)
        return XData[0];
    const auto [lo, hi] = FindSegment(YData, y);
    const double dy = YData[hi] - YData[lo];
    const double t = dy == 0 ? 0.0 : (y - YData[lo]) / dy;
    return (1 - t) * XData[lo] + t * XData[hi];
}

double TLinCurve::SlopeAt(double x)
{
    if (PointCount < 2)
        return 0;
    const auto [lo, hi] = FindSegment(XData, x);
    const double dx = XData[hi] - XData[lo];
    return dx == 0 ? 0.0 : (YData[hi] - YData[lo]) / dx;
}

void TLinCurve::SetConstant(double v)
{
    if (!Allocate(1, 0))
        return;
    YData[0] = v;
    XData[0] = 0;
    // With one point YOfX answers from FirstY, not from YData, so both must be set.
    FirstY = v;
}

bool TLinCurve::LoadOrConstant(const std::string& s)
{
    // The file is tried first, so a file named "12" wins over the constant 12.
    if (LoadTable(s))
        return true;
    const std::string_view text = std::string_view(s).substr(0, MaxShortText);
    if (!IsNumberText(text))
        return false;
    SetConstant(NumberValue(CharRules::TrimSpaces(text)));
    return true;
}
