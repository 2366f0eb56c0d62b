#pragma once
// A linearisation curve: a calibration table whose X values increase strictly,
// read by piecewise-linear interpolation in both directions, or a constant.

#include "calib/files.h"

#include <string>

class TLinCurve : public TTableFile {
public:
    TLinCurve();

    // Loads the table; false also when its X values do not increase strictly
    // (Status 4, the points stay as read). A first header line "REF <value>" sets
    // RefValue.
    bool LoadTable(const std::string& name) override;
    // y at x; the first and last segments extend in straight lines.
    virtual double YOfX(double x);
    // x at y, searching Y as rising; the inverse of YOfX for a rising table.
    virtual double XOfY(double y);
    // dy/dx of the segment that holds x; 0 with fewer than two points.
    virtual double SlopeAt(double x);

    // One point (0, v): YOfX is v everywhere, XOfY 0, SlopeAt 0.
    void SetConstant(double v);
    // The text as a table file name, else, when it holds only number characters, as
    // a constant. A number text that is not a well-formed number gives the constant 0.
    bool LoadOrConstant(const std::string& s);

    double RefValue = 0;
    double FirstY = 0;
    bool HasHeader = false;
    bool Monotonic = false;

private:
    struct TSegment {
        int32_t lo, hi;
    };
    TSegment FindSegment(const double* v, double value) const;
};
