/*
 * Checks TLinCurve: point tables read from files, interpolation in both directions, the slope, and
 * the fallback that turns a text into a constant curve. Most tests pass lines to the fixture's
 * Load, which writes them to a temporary file and loads that into the fixture's curve, then ask
 * YOfX, XOfY and SlopeAt. A test that loads several tables reuses the same curve, so it also shows
 * that a load replaces what the one before left. Results are compared with exact equality, so new
 * cases need values that doubles hold exactly.
 */
#include "calib/kalibr.h"

#include "ChildProcess.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Ends lines with CR LF because the reader splits at CR; with a bare LF the whole text would be
// one line and no BEGIN line would precede the points.
std::string Table(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

class LinCurveTest : public ::testing::Test {
protected:
    TempFolder dir;
    TLinCurve curve;

    // Rewrites the same file on repeated calls and passes on LoadTable's result unchecked, so
    // tests of failing tables can use it too.
    bool Load(const std::vector<std::string>& lines, const std::string& name = "c.dat")
    {
        dir.Write(name, Table(lines));
        return curve.LoadTable(dir.File(name));
    }
};

TEST_F(LinCurveTest, ANewCurveIsEmpty)
{
    EXPECT_EQ(curve.PointCount, 0);
    EXPECT_EQ(curve.Status, 0);
    EXPECT_FALSE(curve.HasHeader);
    EXPECT_FALSE(curve.Monotonic);
    // Lookups on an empty curve answer 0 instead of failing, so callers need no check of
    // PointCount first.
    EXPECT_EQ(curve.YOfX(3), 0);
    EXPECT_EQ(curve.XOfY(3), 0);
    EXPECT_EQ(curve.SlopeAt(3), 0);
}

struct Lookup {
    double in, out;
};

TEST_F(LinCurveTest, TwoPointsInterpolateAndExtendBothWays)
{
    // The slope is (100 - 0) / (10 - 0) = 10, and it also holds outside the points: x = -5 gives
    // -50 and x = 20 gives 200.
    ASSERT_TRUE(Load({"BEGIN", "0 0", "10 100", "END"}));
    for (const Lookup& c : {Lookup{5, 50}, {-5, -50}, {20, 200}, {0, 0}, {10, 100}})
        EXPECT_EQ(curve.YOfX(c.in), c.out) << "YOfX " << c.in;
    for (const Lookup& c : {Lookup{50, 5}, {-50, -5}, {200, 20}})
        EXPECT_EQ(curve.XOfY(c.in), c.out) << "XOfY " << c.in;
    for (double x : {3.0, -100.0, 100.0})
        EXPECT_EQ(curve.SlopeAt(x), 10) << "SlopeAt " << x;
}

TEST_F(LinCurveTest, InnerPointsBelongToTheSegmentOnTheirRight)
{
    // The segments have slopes 10 and 5. At x = 1, where they meet, SlopeAt gives 5, the right
    // one; x = 2 has no segment to its right and keeps the last slope. Beyond the ends the outer
    // segments go on: x = 3 gives 15 + 5 = 20.
    ASSERT_TRUE(Load({"BEGIN", "0 0", "1 10", "2 15", "END"}));
    for (const Lookup& c : {Lookup{1.5, 12.5}, {1, 10}, {0.5, 5}, {3, 20}, {-1, -10}, {2, 15}})
        EXPECT_EQ(curve.YOfX(c.in), c.out) << "YOfX " << c.in;
    for (const Lookup& c : {Lookup{1, 5}, {0.5, 10}, {2, 5}, {-7, 10}, {9, 5}})
        EXPECT_EQ(curve.SlopeAt(c.in), c.out) << "SlopeAt " << c.in;
    // The inverse uses the same segments: y = 12.5 lies in the second, so x = 1 + (12.5 - 10) / 5
    // = 1.5.
    for (const Lookup& c : {Lookup{12.5, 1.5}, {10, 1}, {5, 0.5}, {20, 3}})
        EXPECT_EQ(curve.XOfY(c.in), c.out) << "XOfY " << c.in;
}

TEST_F(LinCurveTest, LookupsFindTheRightSegmentInALongTable)
{
    std::vector<std::string> lines{"BEGIN"};
    for (int i = 0; i <= 1000; ++i)
        lines.push_back(std::to_string(i) + " " + std::to_string(i * i));
    lines.push_back("END");
    ASSERT_TRUE(Load(lines));
    // Picks segments at both ends and in the middle, where a search that is off by one would show.
    // For i = 2 the points are (2, 4) and (3, 9), so x = 2.5 gives 6.5 with slope 5.
    for (int i : {0, 1, 2, 499, 500, 998, 999}) {
        const double x = i + 0.5;
        EXPECT_EQ(curve.YOfX(x), (i * i + (i + 1) * (i + 1)) / 2.0) << x;
        EXPECT_EQ(curve.SlopeAt(x), 2 * i + 1) << x;
        EXPECT_EQ(curve.XOfY(i * i), i) << i;
    }
}

TEST_F(LinCurveTest, ASinglePointIsConstantBothWays)
{
    // One point makes no segment, so its own X and Y are the answers, the slope is 0 and the curve
    // does not count as monotonic.
    ASSERT_TRUE(Load({"BEGIN", "3 7", "END"}));
    for (double v : {-100.0, 0.0, 3.0, 1e9}) {
        EXPECT_EQ(curve.YOfX(v), 7);
        EXPECT_EQ(curve.XOfY(v), 3);
        EXPECT_EQ(curve.SlopeAt(v), 0);
    }
    EXPECT_FALSE(curve.Monotonic);
}

TEST_F(LinCurveTest, ATableWithoutPointsGivesZero)
{
    // An empty block is a successful load, unlike a file without BEGIN.
    ASSERT_TRUE(Load({"BEGIN", "END"}));
    EXPECT_EQ(curve.FirstY, 0);
    EXPECT_EQ(curve.YOfX(5), 0);
    EXPECT_EQ(curve.XOfY(5), 0);
    EXPECT_EQ(curve.SlopeAt(5), 0);
}

TEST_F(LinCurveTest, XThatDoesNotRiseFailsWithStatus4AndKeepsThePoints)
{
    const std::vector<std::string> tables[] = {
        {"BEGIN", "0 0", "1 1", "1 2", "END"},
        {"BEGIN", "2 0", "1 1", "END"},
    };
    for (const auto& lines : tables) {
        EXPECT_FALSE(Load(lines));
        EXPECT_EQ(curve.Status, 4);
        EXPECT_FALSE(curve.Monotonic);
        // The two lines taken off are BEGIN and END; the points stay readable although the load
        // returned false.
        EXPECT_EQ(curve.PointCount, static_cast<int32_t>(lines.size()) - 2);
    }
}

TEST_F(LinCurveTest, MonotonicMeansYChangesStrictlyOneWay)
{
    // A flat step after a rise breaks monotonicity, but two points with equal Y still count as
    // monotonic. Fewer than two points do not.
    struct Case {
        std::vector<std::string> points;
        bool monotonic;
    } const cases[] = {
        {{"0 0", "1 1", "2 2"}, true},
        {{"0 3", "1 2", "2 1"}, true},
        {{"0 0", "1 1", "2 1"}, false},
        {{"0 0", "1 2", "2 1"}, false},
        {{"0 5", "1 5"}, true},
        {{"0 5"}, false},
        {{}, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines{"BEGIN"};
        lines.insert(lines.end(), c.points.begin(), c.points.end());
        lines.push_back("END");
        ASSERT_TRUE(Load(lines));
        EXPECT_EQ(curve.Monotonic, c.monotonic) << testing::PrintToString(c.points);
    }
}

TEST_F(LinCurveTest, AFirstHeaderLineWithREFGivesTheReferenceValue)
{
    // REF counts in the first header line alone and needs no blank before the number. A value that
    // cannot be read, such as "1,5", gives 0 while HasHeader stays true.
    struct Case {
        std::vector<std::string> header;
        double refValue;
        bool hasHeader;
    } const cases[] = {
        {{"REF 20.5"}, 20.5, true},   {{"ref 3"}, 3, true},    {{"REF-4"}, -4, true},
        {{"REF   1e2  "}, 100, true}, {{"Sensor A"}, 0, true}, {{"Sensor A", "REF 1"}, 0, true},
        {{"REF 1,5"}, 0, true},       {{"REF"}, 0, true},      {{}, 0, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = c.header;
        lines.insert(lines.end(), {"BEGIN", "0 0", "1 1", "END"});
        // A stale value, so that a load that leaves RefValue alone is noticed.
        curve.RefValue = 99;
        ASSERT_TRUE(Load(lines));
        EXPECT_EQ(curve.RefValue, c.refValue) << testing::PrintToString(c.header);
        EXPECT_EQ(curve.HasHeader, c.hasHeader) << testing::PrintToString(c.header);
    }
}

TEST_F(LinCurveTest, AFailedLoadClearsTheHeaderFacts)
{
    ASSERT_TRUE(Load({"REF 5", "BEGIN", "0 0", "1 1", "END"}));
    EXPECT_FALSE(curve.LoadTable(dir.File("missing")));
    EXPECT_EQ(curve.RefValue, 0);
    EXPECT_FALSE(curve.HasHeader);
}

TEST_F(LinCurveTest, SetConstantGivesOnePoint)
{
    ASSERT_TRUE(Load({"REF 5", "BEGIN", "0 0", "1 1", "END"}));
    // Replaces the points and header lines but not RefValue and HasHeader, so afterwards HasHeader
    // can be true with HeaderCount 0.
    curve.SetConstant(2.5);
    EXPECT_EQ(curve.Status, 0);
    EXPECT_EQ(curve.PointCount, 1);
    EXPECT_EQ(curve.HeaderCount, 0);
    EXPECT_EQ(curve.YOfX(-3), 2.5);
    EXPECT_EQ(curve.YOfX(1e6), 2.5);
    EXPECT_EQ(curve.XOfY(7), 0);
    EXPECT_EQ(curve.SlopeAt(7), 0);
    EXPECT_EQ(curve.RefValue, 5);  // untouched
    EXPECT_TRUE(curve.HasHeader);
}

TEST_F(LinCurveTest, LoadOrConstantTriesTheFileFirstThenTheNumber)
{
    // The texts are also tried as file names relative to the working directory, so a file called
    // "2.5" there would change the result. "1,5" passes as number text but has no readable value
    // and becomes the constant 0; "1e3" is refused because of its letter.
    struct Case {
        std::string text;
        bool result;
        double y;
    } const cases[] = {
        {"2.5", true, 2.5}, {"-3", true, -3}, {" 4 ", true, 4},  {"1,5", true, 0}, {"1 000", true, 0},
        {"1.2.3", true, 0}, {"-", true, 0},   {"abc", false, 0}, {"", false, 0},   {"1e3", false, 0},
    };
    for (const Case& c : cases) {
        TLinCurve fresh;
        EXPECT_EQ(fresh.LoadOrConstant(c.text), c.result) << "'" << c.text << "'";
        if (c.result) {
            EXPECT_EQ(fresh.PointCount, 1) << c.text;
            EXPECT_EQ(fresh.YOfX(123), c.y) << c.text;
            EXPECT_EQ(fresh.XOfY(123), 0) << c.text;
            EXPECT_TRUE(std::isfinite(fresh.YOfX(0))) << c.text;
        }
    }
}

// A name that is no regular file (a named pipe, a device that never ends, a folder)
// is refused at open with the status of a file that would not open, by the table
// load and by LoadOrConstant alike. Each runs in a child process, so that a hang
// fails the test instead of stopping it.
TEST_F(LinCurveTest, NamesThatAreNoFileAreRefusedWithoutHanging)
{
    // Opening a pipe for reading normally blocks until a writer comes, and none does here.
    ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(dir.File("pipe2.dat").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.File("folder.dat"));
    // "pipe2" and "folder" do not exist as such; they lead to pipe2.dat and folder.dat through the
    // added extension.
    const std::string names[] = {dir.File("pipe"), dir.File("pipe2"), "/dev/zero", dir.File("folder")};
    for (const std::string& name : names) {
        // The checks run inside the child, whose objects the parent cannot see, and come back as
        // exit code 0 or 1.
        const TChildOutcome table = RunCaseInChild([&] {
            TTableFile file;
            return !file.LoadTable(name) && file.Status == StatusReadFailed && file.OpenMode == 0 ? 0 : 1;
        });
        EXPECT_TRUE(table.Finished) << "LoadTable hangs on " << name;
        EXPECT_EQ(table.ExitCode, 0) << name;
        const TChildOutcome curve = RunCaseInChild([&] {
            TLinCurve c;
            return !c.LoadOrConstant(name) && c.Status == StatusReadFailed ? 0 : 1;
        });
        EXPECT_TRUE(curve.Finished) << "LoadOrConstant hangs on " << name;
        EXPECT_EQ(curve.ExitCode, 0) << name;
    }
}

TEST_F(LinCurveTest, AFileWithANumericNameWinsOverTheConstant)
{
    // The constant would give one point and 2.5; the file gives two points and 1 + 0.5 * 2 = 2.
    dir.Write("2.5", Table({"BEGIN", "0 1", "1 3", "END"}));
    ASSERT_TRUE(curve.LoadOrConstant(dir.File("2.5")));
    EXPECT_EQ(curve.PointCount, 2);
    EXPECT_EQ(curve.YOfX(0.5), 2);
}

// LoadOrConstant reaches an override of LoadTable through the virtual call.
class RecordingCurve : public TLinCurve {
public:
    bool LoadTable(const std::string& name) override
    {
        names.push_back(name);
        return TLinCurve::LoadTable(name);
    }
    std::vector<std::string> names;
};

TEST_F(LinCurveTest, LoadOrConstantCallsTheOverriddenLoadTable)
{
    RecordingCurve recording;
    EXPECT_TRUE(recording.LoadOrConstant("7"));
    // Exactly one call, with the text unchanged; adding ".dat" happens further down, in opening
    // the file.
    EXPECT_EQ(recording.names, std::vector<std::string>{"7"});
}

}  // namespace
