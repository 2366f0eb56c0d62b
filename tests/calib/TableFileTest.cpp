/*
 * Checks the table file reader and the layers below it: the memory block that holds its arrays and
 * the text file object that opens, appends and backs up. LoadTable makes two passes, one to count
 * lines and size the arrays and, after a rewind, one to fill them; the replaced fseek lets a test
 * step in between. Tests write a file into a temporary folder, load it and compare the point
 * arrays, Status and OpenMode. Which data survives a failure depends on whether the arrays had
 * been sized by then.
 */
#include "calib/files.h"
#include "platform/core/Errors.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <functional>
#include <string>
#include <vector>

// Stands in for the C library's fseek in this test program, which the table file's
// rewind between its two passes uses. A test may set an action that runs before the
// next rewind, as another program changing the file between the passes would, or make
// that rewind fail.
namespace {
std::function<int()> BeforeRewind;
}

// A definition in the program itself is found before the one in the shared C library, so calls
// from the table code land here too.
extern "C" int fseek(FILE* Stream, long Offset, int Whence)
{
    if (BeforeRewind) {
        // The hook is taken out and cleared before it runs, so it acts once, and an fseek made by
        // the action itself goes straight to the real function. A moved-from std::function has no
        // defined content, hence the explicit reset.
        const std::function<int()> action = std::move(BeforeRewind);
        BeforeRewind = nullptr;
        // A nonzero result is handed on the way fseek reports failure: errno is set and -1
        // returned, with the stream left alone.
        if (const int err = action()) {
            errno = err;
            return -1;
        }
    }
    using TFseek = int (*)(FILE*, long, int);
    // RTLD_NEXT finds the definition behind this one; calling fseek by name would recurse without
    // end. The static keeps the lookup to one time.
    static const auto real = reinterpret_cast<TFseek>(dlsym(RTLD_NEXT, "fseek"));
    return real(Stream, Offset, Whence);
}

namespace {

// The lines joined with an ending after each.
std::string Lines(const std::vector<std::string>& lines, const std::string& ending = "\r\n")
{
    std::string text;
    for (const std::string& line : lines)
        text += line + ending;
    return text;
}

// One row of the table's three parallel arrays. The defaulted comparison is exact and lets whole
// vectors be compared.
struct Point {
    double x, y;
    bool penUp;
    bool operator==(const Point&) const = default;
};

// Lets a failed comparison print readable points.
std::ostream& operator<<(std::ostream& out, const Point& p)
{
    return out << "(" << p.x << ", " << p.y << (p.penUp ? ", penup)" : ")");
}

std::vector<Point> Points(const TTableFile& table)
{
    std::vector<Point> points;
    for (int32_t i = 0; i < table.PointCount; ++i)
        points.push_back({table.XData[i], table.YData[i], table.PenUpData[i]});
    return points;
}

class TableFileTest : public ::testing::Test {
protected:
    TempFolder dir;
    TTableFile table;

    // Loads into the fixture's table, which keeps its state between calls; several tests depend on
    // that.
    bool Load(const std::string& content, const std::string& name = "t.dat")
    {
        dir.Write(name, content);
        return table.LoadTable(dir.File(name));
    }
};

// Status 0 goes with a load that worked and 2 with one that found no usable point block.
struct FormatCase {
    const char* what;
    std::string content;
    bool loads;
    uint8_t status;
    std::vector<Point> points;
};

TEST_F(TableFileTest, ReadsThePointBlockOfEachLayout)
{
    // CR ends a line, while LF merely separates fields, so "1\n2" is one point. Without an END
    // line the last line takes its place and is lost as a point. Ctrl-Z cuts the content, so in "3
    // 3\x1A" the line "3 3" becomes the last one and is dropped, leaving two points. An empty line
    // is skipped, but a line of blanks is a point (0, 0). In "1,5 x" the comma separates, which
    // gives (1, 5).
    const FormatCase cases[] = {
        {"template", Lines({"BEGIN", "0, 0", "END"}), true, 0, {{0, 0, false}}},
        {"CR only", Lines({"BEGIN", "1 2", "3 4", "END"}, "\r"), true, 0, {{1, 2, false}, {3, 4, false}}},
        {"LF only is one line", Lines({"BEGIN", "1 2", "END"}, "\n"), false, 2, {}},
        {"no ending after END", "BEGIN\r\n1 2\r\nEND", true, 0, {{1, 2, false}}},
        {"no END: the last line is no point", Lines({"BEGIN", "1 1", "2 2"}), true, 0, {{1, 1, false}}},
        {"no END, no final ending", "BEGIN\r\n1 1\r\n2 2", true, 0, {{1, 1, false}}},
        {"begin directly followed by end", Lines({"BEGIN", "END"}), true, 0, {}},
        {"empty lines skipped",
         Lines({"BEGIN", "", "", "1 1", "", "2 2", "", "END"}),
         true,
         0,
         {{1, 1, false}, {2, 2, false}}},
        {"empty last line ends the block", Lines({"BEGIN", "1 1", ""}), true, 0, {{1, 1, false}}},
        {"any case", Lines({"begin of data", "1 1", "End"}), true, 0, {{1, 1, false}}},
        {"ENDE ends too", Lines({"BEGIN", "1 1", "ENDE", "2 2", "END"}), true, 0, {{1, 1, false}}},
        {"rest of begin line ignored", Lines({"BEGINNING 7 7", "1 1", "END"}), true, 0, {{1, 1, false}}},
        {"behind END ignored", Lines({"BEGIN", "1 1", "END", "2 2", "BEGIN", "3 3"}), true, 0, {{1, 1, false}}},
        {"Ctrl-Z ends the content",
         "BEGIN\r\n1 1\r\n2 2\r\nEND\r\n\x1A"
         "3 3\r\n",
         true,
         0,
         {{1, 1, false}, {2, 2, false}}},
        {"Ctrl-Z inside the block",
         "BEGIN\r\n1 1\r\n2 2\r\n3 3\x1A\r\n4 4\r\nEND\r\n",
         true,
         0,
         {{1, 1, false}, {2, 2, false}}},
        {"no BEGIN", Lines({"1 1", "2 2", "END"}), false, 2, {}},
        {"BEGIN is the last line", "header\r\nBEGIN\r\n", false, 2, {}},
        {"BEGIN without ending is the last line", "BEGIN", false, 2, {}},
        {"empty file", "", false, 2, {}},
        {"pen-up marks",
         Lines({"BEGIN", "1.5;2.5;penup", "1 2 PENUPX", "1 2 up", "3", "4 5 PenUp 9", "END"}),
         true,
         0,
         {{1.5, 2.5, true}, {1, 2, true}, {1, 2, false}, {3, 0, false}, {4, 5, true}}},
        {"any delimiters",
         Lines({"BEGIN", std::string(" \t1,\x0b;2\f\a\b", 10) + std::string("\0penup", 6), "END"}),
         true,
         0,
         {{1, 2, true}}},
        {"line feed inside a line", "BEGIN\r\n1\n2\r\nEND\r\n", true, 0, {{1, 2, false}}},
        {"malformed fields read 0",
         Lines({"BEGIN", "abc 2", "1,5 x", "   ", "END"}),
         true,
         0,
         {{0, 2, false}, {1, 5, false}, {0, 0, false}}},
        {"exponents and signs", Lines({"BEGIN", "-1e2 +2.5E-1", "END"}), true, 0, {{-100, 0.25, false}}},
    };
    for (const FormatCase& c : cases) {
        // A new table per case, because a load that finds no BEGIN keeps the old points and would
        // spoil the empty lists expected there.
        TTableFile fresh;
        dir.Write("case.dat", c.content);
        EXPECT_EQ(fresh.LoadTable(dir.File("case.dat")), c.loads) << c.what;
        EXPECT_EQ(fresh.Status, c.status) << c.what;
        EXPECT_EQ(Points(fresh), c.points) << c.what;
        // The file is closed again whether the load worked or not.
        EXPECT_EQ(fresh.OpenMode, 0) << c.what;
    }
}

TEST_F(TableFileTest, OnlyTheFirst255CharactersOfALineCount)
{
    // Y would be 9, but it stands behind character 255.
    const std::string line = std::string(254, ' ') + "5 9";
    // The 254 blanks put "5" at position 255, the last one kept. The missing second field reads as
    // 0.
    ASSERT_TRUE(Load(Lines({"BEGIN", line, "END"})));
    EXPECT_EQ(Points(table), (std::vector<Point>{{5, 0, false}}));
}

TEST_F(TableFileTest, ANameWithoutExtensionFindsTheDatFile)
{
    dir.Write("curve.dat", Lines({"BEGIN", "7 8", "END"}));
    // "curve" itself does not exist, so the name with ".dat" is tried next.
    ASSERT_TRUE(table.LoadTable(dir.File("curve")));
    EXPECT_EQ(Points(table), (std::vector<Point>{{7, 8, false}}));

    EXPECT_FALSE(table.LoadTable(dir.File("missing")));
    EXPECT_EQ(table.Status, 2);
}

TEST_F(TableFileTest, HeaderLinesAreStoredUpTo255EachCutTo80)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 300; ++i)
        lines.push_back("header " + std::to_string(i));
    lines[0] = std::string(100, 'h');
    lines.insert(lines.end(), {"BEGIN", "1 1", "END"});
    // Header lines past the limit are dropped without failing the load, and BEGIN is still found
    // behind all 300.
    ASSERT_TRUE(Load(Lines(lines)));
    EXPECT_EQ(table.HeaderCount, 255);
    EXPECT_EQ(table.HeaderLine(0), std::string(80, 'h'));
    EXPECT_EQ(table.HeaderLine(1), "header 1");
    EXPECT_EQ(table.HeaderLine(254), "header 254");
    EXPECT_EQ(Points(table), (std::vector<Point>{{1, 1, false}}));
}

TEST_F(TableFileTest, EmptyHeaderLinesAreKept)
{
    ASSERT_TRUE(Load(Lines({"", "second", "", "BEGIN", "END"})));
    // Empty lines count in the header, in contrast to the point block, where they are skipped.
    ASSERT_EQ(table.HeaderCount, 3);
    EXPECT_EQ(table.HeaderLine(0), "");
    EXPECT_EQ(table.HeaderLine(1), "second");
    EXPECT_EQ(table.HeaderLine(2), "");
}

TEST_F(TableFileTest, MoreThanMaxPointsAreCutWithStatus5)
{
    std::string content = "BEGIN\r\n";
    for (int i = 0; i < 9000; ++i)
        content += std::to_string(i) + " " + std::to_string(2 * i) + "\r\n";
    content += "END\r\n";
    ASSERT_TRUE(Load(content));
    // The load returns true although points were lost, so a caller has to look at Status to notice
    // the cut.
    EXPECT_EQ(table.Status, 5);
    ASSERT_EQ(table.PointCount, MaxPoints);
    // X equals the index here, so this shows that the first points are kept, and XMax that the
    // dropped ones do not count.
    EXPECT_EQ(table.XData[MaxPoints - 1], MaxPoints - 1);
    EXPECT_EQ(table.YData[MaxPoints - 1], 2 * (MaxPoints - 1));
    EXPECT_EQ(table.XMax, MaxPoints - 1);
}

TEST_F(TableFileTest, ExtentCoversEveryPoint)
{
    // The points are unsorted and the extremes lie on different rows, so taking the first and last
    // point would fail.
    ASSERT_TRUE(Load(Lines({"BEGIN", "3 1", "1 5", "2 -2", "END"})));
    EXPECT_EQ(table.XMin, 1);
    EXPECT_EQ(table.XMax, 3);
    EXPECT_EQ(table.YMin, -2);
    EXPECT_EQ(table.YMax, 5);
}

TEST_F(TableFileTest, AFailedLoadBeforeSizingKeepsThePreviousTable)
{
    ASSERT_TRUE(Load(Lines({"head", "BEGIN", "1 2", "3 4", "END"})));
    // The first pass finds no BEGIN and stops before the arrays are touched. Status reports the
    // failure while points, header and extent still belong to the earlier file.
    EXPECT_FALSE(Load(Lines({"no begin here", "5 6"}), "other.dat"));
    EXPECT_EQ(table.Status, 2);
    EXPECT_EQ(table.HeaderCount, 1);
    EXPECT_EQ(Points(table), (std::vector<Point>{{1, 2, false}, {3, 4, false}}));
    EXPECT_EQ(table.XMax, 3);
}

// A load that fails after the arrays were sized for the file (the file was cut short
// between the two passes, or rewinding it failed) reports status 2 like any other
// failed load, not the 0 that sizing the arrays set.
TEST_F(TableFileTest, ALoadThatFailsAfterSizingLeavesStatus2)
{
    struct Case {
        const char* what;
        std::function<int(const std::string& name)> betweenPasses;  // an errno fails the rewind
        bool raises;
    } const cases[] = {
        {"cut short",
         [this](const std::string& name) {
             dir.Write(name, "head\r\n");
             return 0;
         },
         false},
        {"rewind fails", [](const std::string&) { return EIO; }, true},
    };
    for (const Case& c : cases) {
        dir.Write("t.dat", Lines({"head", "BEGIN", "1 2", "3 4", "END"}));
        // Holds references to this iteration's case and must not outlive it.
        BeforeRewind = [&] { return c.betweenPasses("t.dat"); };
        // Clears the 2 left by the case before, which would otherwise hide a load that sets
        // nothing.
        table.Status = 0;
        // A failed rewind reaches the caller as an exception, a shortened file as a false result;
        // both must leave the same state.
        if (c.raises)
            EXPECT_THROW(table.LoadTable(dir.File("t.dat")), EInOutError) << c.what;
        else
            EXPECT_FALSE(table.LoadTable(dir.File("t.dat"))) << c.what;
        // The hook empties itself when it runs, so an empty one proves that the load reached the
        // rewind.
        EXPECT_FALSE(BeforeRewind) << c.what << ": the load never rewound";
        EXPECT_EQ(table.Status, 2) << c.what;
        // The count comes from the first pass over the full file, so after such a failure
        // PointCount says nothing about valid points.
        EXPECT_EQ(table.PointCount, 2) << c.what << ": the arrays were sized";
        EXPECT_EQ(table.OpenMode, 0) << c.what;
        // If the load never rewound, the hook would still be set and fire in a later test with
        // dead references.
        BeforeRewind = nullptr;
    }
}

TEST_F(TableFileTest, AReloadOfTheSameSizeKeepsTheBlocks)
{
    ASSERT_TRUE(Load(Lines({"BEGIN", "1 2", "3 4", "END"})));
    // Comparing addresses shows that blocks of unchanged size are reused rather than allocated
    // anew.
    const void* x = table.XBlock.Data;
    const void* header = table.HeaderBlock.Data;
    ASSERT_TRUE(Load(Lines({"BEGIN", "5 6", "7 8", "END"}), "u.dat"));
    EXPECT_EQ(table.XBlock.Data, x);
    EXPECT_EQ(table.HeaderBlock.Data, header);
    EXPECT_EQ(Points(table), (std::vector<Point>{{5, 6, false}, {7, 8, false}}));

    ASSERT_TRUE(Load(Lines({"BEGIN", "1 1", "2 2", "3 3", "END"}), "v.dat"));
    // The arrays have room for one element more than needed: 3 points give 4 doubles of 8 bytes
    // and 4 pen-up bytes. Likewise no header lines still give one slot of 81 bytes.
    EXPECT_EQ(table.XBlock.Size, 4 * 8);
    EXPECT_EQ(table.PenUpBlock.Size, 4);
    EXPECT_EQ(table.HeaderBlock.Size, 81);
}

TEST_F(TableFileTest, AllocateSizesAndClearsTheArrays)
{
    ASSERT_TRUE(Load(Lines({"h1", "h2", "BEGIN", "1 2 penup", "3 4", "END"})));
    // The sizes match the loaded table, so the blocks stay and their old content has to be cleared
    // explicitly, pen-up marks included.
    ASSERT_TRUE(table.Allocate(2, 2));
    EXPECT_EQ(table.Status, 0);
    EXPECT_EQ(table.HeaderLine(0), "");
    EXPECT_EQ(table.HeaderLine(1), "");
    EXPECT_EQ(Points(table), (std::vector<Point>{{0, 0, false}, {0, 0, false}}));
    EXPECT_EQ(table.XMax, 0);

    EXPECT_TRUE(table.Allocate(0, 0));
    EXPECT_EQ(table.PointCount, 0);
    // The spare element keeps the pointer valid even for zero points.
    EXPECT_NE(table.XData, nullptr);

    // A size over either limit is refused, and the arrays from before are released, not kept.
    EXPECT_FALSE(table.Allocate(MaxPoints + 1, 0));
    EXPECT_FALSE(table.Allocate(0, MaxHeaderLines + 1));
    EXPECT_EQ(table.PointCount, 0);
    EXPECT_EQ(table.XData, nullptr);
}

TEST(MemBlockTest, AnUnchangedSizeKeepsTheContent)
{
    TMemBlock block;
    EXPECT_EQ(block.Data, nullptr);
    ASSERT_TRUE(block.Alloc(16));
    // A marker byte, to show that an equal size neither moves nor clears the block; whoever needs
    // zeros must write them.
    static_cast<char*>(block.Data)[3] = 'x';
    void* data = block.Data;
    ASSERT_TRUE(block.Alloc(16));
    EXPECT_EQ(block.Data, data);
    EXPECT_EQ(static_cast<char*>(block.Data)[3], 'x');

    // Size 0 releases the memory and counts as success, whereas a negative size fails.
    ASSERT_TRUE(block.Alloc(0));
    EXPECT_EQ(block.Data, nullptr);
    EXPECT_EQ(block.Size, 0);

    EXPECT_FALSE(block.Alloc(-1));
    EXPECT_EQ(block.Size, 0);
}

class TextFileObjTest : public ::testing::Test {
protected:
    TempFolder dir;
    TTextFileObj file;
};

TEST_F(TextFileObjTest, OpenReadOfAMissingFileKeepsTheStatus)
{
    // OpenRead reports a missing file by its result alone; the status 2 seen after LoadTable is
    // not set here.
    file.Status = 4;
    EXPECT_FALSE(file.OpenRead(dir.File("missing")));
    EXPECT_EQ(file.Status, 4);
    EXPECT_EQ(file.OpenMode, 0);
}

TEST_F(TextFileObjTest, OpenWriteMovesTheOldContentToBak)
{
    dir.Write("t.dat", "old");
    ASSERT_TRUE(file.OpenWrite(dir.File("t.dat")));
    // OpenMode is 0 when closed, 1 when appending and 2 when writing a new file.
    EXPECT_EQ(file.OpenMode, 2);
    file.File.WriteLine("new");
    file.Close();
    EXPECT_EQ(file.OpenMode, 0);
    EXPECT_EQ(dir.Read("t.dat"), "new\r\n");
    // The backup takes the name with its extension replaced, not added to.
    EXPECT_EQ(dir.Read("t.bak"), "old");
}

TEST_F(TextFileObjTest, WritingIntoAMissingFolderGivesStatus3)
{
    EXPECT_FALSE(file.OpenWrite(dir.File("no/such/folder.dat")));
    EXPECT_EQ(file.Status, 3);
    EXPECT_EQ(file.OpenMode, 0);
    EXPECT_FALSE(file.OpenAppend(dir.File("no/such/folder.dat")));
    EXPECT_EQ(file.Status, 3);
}

TEST_F(TextFileObjTest, OpenAppendWritesBehindTheEndOrCreatesTheFile)
{
    dir.Write("a.txt", "one\r\n");
    ASSERT_TRUE(file.OpenAppend(dir.File("a.txt")));
    EXPECT_EQ(file.OpenMode, 1);
    file.File.WriteLine("two");
    ASSERT_TRUE(file.OpenAppend(dir.File("b.txt")));  // closes a.txt first
    // b.txt did not exist, so it was created, and the mode is that of writing, not of appending.
    EXPECT_EQ(file.OpenMode, 2);
    file.File.WriteLine("new");
    file.Close();
    EXPECT_EQ(dir.Read("a.txt"), "one\r\ntwo\r\n");
    EXPECT_EQ(dir.Read("b.txt"), "new\r\n");
}

// A table that counts how LoadTable reaches the overridable operations.
class CountingTable : public TTableFile {
public:
    // Counts the call and passes it on, so the load behaves as in the base class.
    bool OpenRead(const std::string& name) override
    {
        ++opens;
        return TTableFile::OpenRead(name);
    }
    void Close() override
    {
        ++closes;
        TTableFile::Close();
    }
    int opens = 0;
    int closes = 0;
};

TEST_F(TextFileObjTest, LoadTableOpensAndClosesThroughTheOverrides)
{
    dir.Write("c.dat", Lines({"BEGIN", "1 1", "END"}));
    CountingTable table;
    ASSERT_TRUE(table.LoadTable(dir.File("c")));
    EXPECT_EQ(table.opens, 2);  // "c", then "c.dat"
    // A lower bound, since the load may close more than once; that the file ends up closed is
    // checked by OpenMode.
    EXPECT_GE(table.closes, 1);
    EXPECT_EQ(table.OpenMode, 0);
}

}  // namespace
