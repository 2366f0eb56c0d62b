/*
 * Exercises TTextFile, the whole-file helpers ReadTextLines and WriteTextLines, and the basic file
 * functions, on files in a temporary folder. TTextFile reports a refused open through its result
 * but raises EInOutError when used wrongly afterwards, while the helpers raise in both situations.
 * The two ways of reading differ on purpose in these tables: TTextFile ends a line only at a
 * carriage return and cuts it at 255 bytes, while ReadTextLines also splits at a lone line feed
 * and keeps long lines whole.
 */
#include "platform/core/TextFile.h"
#include "platform/core/Errors.h"
#include "platform/core/FileUtils.h"

#include "ChildProcess.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

struct ReadLine {
    std::string text;
    // What Eof said right after this line was read, so the tables check the end of the file along
    // with the text.
    bool last;
    // Lets EXPECT_EQ compare whole vectors of lines.
    bool operator==(const ReadLine&) const = default;
};

// Found by the test library through the namespace of ReadLine, so a failed comparison prints the
// lines in readable form.
std::ostream& operator<<(std::ostream& out, const ReadLine& line)
{
    return out << "'" << line.text << "'" << (line.last ? " last" : "");
}

// Every line of the file with whether it was the last one.
std::vector<ReadLine> ReadAll(const std::string& name)
{
    TTextFile file;
    // An ASSERT would not compile here, because it returns without a value and this function
    // returns the lines.
    EXPECT_TRUE(file.OpenRead(name));
    std::vector<ReadLine> lines;
    // Eof is asked before the first read, so an empty file or one that starts with Ctrl-Z gives no
    // lines at all. In the loop it is asked after each read: for "a\r\nb\r\n" it turns true after
    // "b", and the final line end adds no empty line.
    for (bool last = file.Eof(); !last;) {
        std::string text = file.ReadLine();
        last = file.Eof();
        lines.push_back({text, last});
    }
    file.Close();
    return lines;
}

// In the case with Ctrl-Z at the start the literal is split, because the "a" after \x1A is a
// hexadecimal digit and would be taken into the escape.
TEST(TextFileTest, LinesEndAtCarriageReturnWithOrWithoutLineFeed)
{
    TempFolder dir;
    struct Case {
        const char* what;
        std::string content;
        std::vector<ReadLine> lines;
    } const cases[] = {
        {"CR LF", "a\r\nb\r\n", {{"a", false}, {"b", true}}},
        {"CR", "a\rb\r", {{"a", false}, {"b", true}}},
        {"mixed", "a\rb\r\nc", {{"a", false}, {"b", false}, {"c", true}}},
        {"LF alone is no line end", "a\nb\n", {{"a\nb\n", true}}},
        {"LF CR", "a\n\rb", {{"a\n", false}, {"b", true}}},
        {"CR CR gives an empty line", "a\r\rb", {{"a", false}, {"", false}, {"b", true}}},
        {"empty last line", "a\r\n\r\n", {{"a", false}, {"", true}}},
        {"Ctrl-Z ends the content", "a\r\nb\x1A\r\nc\r\n", {{"a", false}, {"b", true}}},
        {"Ctrl-Z at the start",
         "\x1A"
         "a\r\n",
         {}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases) {
        dir.Write("f.txt", c.content);
        EXPECT_EQ(ReadAll(dir.File("f.txt")), c.lines) << c.what;
    }
}

TEST(TextFileTest, ALineIsCutToItsFirst255Bytes)
{
    TempFolder dir;
    dir.Write("long.txt", std::string(300, 'a') + "\r\nnext\r\n");
    const auto lines = ReadAll(dir.File("long.txt"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, std::string(255, 'a'));
    // The 45 bytes beyond the limit are dropped; they must not come back as a line of their own.
    EXPECT_EQ(lines[1].text, "next");
}

TEST(TextFileTest, RewindReadsFromTheStartAgain)
{
    TempFolder dir;
    dir.Write("f.txt", "one\r\ntwo\r\n");
    TTextFile file;
    ASSERT_TRUE(file.OpenRead(dir.File("f.txt")));
    EXPECT_EQ(file.ReadLine(), "one");
    EXPECT_EQ(file.ReadLine(), "two");
    EXPECT_TRUE(file.Eof());
    // Reading past the end gives an empty text and no error, so only Eof tells it from an empty
    // line.
    EXPECT_EQ(file.ReadLine(), "");
    file.Rewind();
    EXPECT_FALSE(file.Eof());
    EXPECT_EQ(file.ReadLine(), "one");
}

TEST(TextFileTest, OpeningReportsRefusalThroughItsResult)
{
    TempFolder dir;
    dir.Write("ro.txt", "keep");
    dir.MakeReadOnly("ro.txt");
    TTextFile file;
    EXPECT_FALSE(file.OpenRead(dir.File("missing")));
    EXPECT_FALSE(file.OpenRead(dir.Path));  // a folder
    EXPECT_FALSE(file.OpenRead(""));
    EXPECT_FALSE(file.OpenWrite(dir.File("no/folder.txt")));
    EXPECT_FALSE(file.OpenWrite(dir.File("ro.txt")));
    EXPECT_FALSE(file.OpenAppend(dir.File("ro.txt")));
    // Appending needs an existing file; it does not create one.
    EXPECT_FALSE(file.OpenAppend(dir.File("missing")));
    // The same object went through every refused open, and none of them may leave it open.
    EXPECT_FALSE(file.IsOpen());
    // The refused OpenWrite must not have emptied the file.
    EXPECT_EQ(dir.Read("ro.txt"), "keep");
}

// Only regular files open. A named pipe would hold the open until a writer comes, and
// a device such as /dev/zero never ends; both are refused at open, for every mode and
// for ReadTextLines. Each case runs in a child process, so that a hang fails the test.
TEST(TextFileTest, NamedPipesDevicesAndFoldersAreRefusedAtOnce)
{
    TempFolder dir;
    ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0600), 0);
    using TOpen = std::function<bool(const std::string&)>;
    // Each entry returns true when the name was not refused, which the child process below turns
    // into exit code 1.
    const std::pair<const char*, TOpen> opens[] = {
        {"OpenRead", [](const std::string& n) { return TTextFile().OpenRead(n); }},
        {"OpenWrite", [](const std::string& n) { return TTextFile().OpenWrite(n); }},
        {"OpenAppend", [](const std::string& n) { return TTextFile().OpenAppend(n); }},
        {"ReadTextLines",
         [](const std::string& n) {
             // ReadTextLines has no result to report a refusal, so the exception's text decides:
             // only the message that the file cannot be opened counts, and a later read error does
             // not. The literal is split after \xB6 because the following "ff" would be read as
             // more hexadecimal digits.
             try {
                 ReadTextLines(n);
             } catch (const EInOutError& e) {
                 return std::string(e.what()).find("kann nicht ge\xC3\xB6"
                                                   "ffnet werden") == std::string::npos;
             }
             return true;
         }},
    };
    for (const std::string& name : {dir.File("pipe"), std::string("/dev/zero"), dir.Path}) {
        for (const auto& [what, open] : opens) {
            const TChildOutcome outcome = RunCaseInChild([&] { return open(name) ? 1 : 0; });
            EXPECT_TRUE(outcome.Finished) << what << " hangs on " << name;
            EXPECT_EQ(outcome.ExitCode, 0) << what << " does not refuse " << name;
        }
    }
}

TEST(TextFileTest, UseWithoutAnOpenFileRaisesEInOutError)
{
    TTextFile file;
    EXPECT_THROW(file.ReadLine(), EInOutError);
    EXPECT_THROW(file.Eof(), EInOutError);
    EXPECT_THROW(file.Rewind(), EInOutError);
    EXPECT_THROW(file.WriteLine("x"), EInOutError);
    // Close is the exception to the rule: without an open file it does nothing that raises.
    EXPECT_NO_THROW(file.Close());
}

TEST(TextFileTest, WritingToAFileOpenForReadingRaisesEInOutError)
{
    TempFolder dir;
    dir.Write("f.txt", "x");
    TTextFile file;
    ASSERT_TRUE(file.OpenRead(dir.File("f.txt")));
    EXPECT_THROW(file.Write("y"), EInOutError);
    file.Close();
    EXPECT_EQ(dir.Read("f.txt"), "x");
}

TEST(TextFileTest, AFullDeviceRaisesEInOutErrorOnWriteOrClose)
{
    TTextFile file;
    if (!file.OpenWrite("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    EXPECT_THROW(
        {
            file.WriteLine(std::string(100000, 'x'));
            file.Close();
        },
        EInOutError);
}

TEST(TextFileTest, WriteTextLinesEndsEveryLineWithCRLF)
{
    TempFolder dir;
    // At 26 bytes this is longer than the 20 written next, so old bytes would show at the end if
    // the file were not cut.
    dir.Write("f.txt", "old content that is longer");
    WriteTextLines(dir.File("f.txt"), {"BEGIN", "", "0, 0", "END"});
    EXPECT_EQ(dir.Read("f.txt"), "BEGIN\r\n\r\n0, 0\r\nEND\r\n");
    // An empty list still creates the file, with no line end in it.
    WriteTextLines(dir.File("empty.txt"), {});
    EXPECT_EQ(dir.Read("empty.txt"), "");
}

TEST(TextFileTest, WriteTextLinesRaisesWhenTheFileCannotBeCreated)
{
    TempFolder dir;
    dir.Write("ro.txt", "keep");
    dir.MakeReadOnly("ro.txt");
    for (const std::string& name : {std::string(), dir.File("no/folder.txt"), dir.File("ro.txt"), dir.Path})
        EXPECT_THROW(WriteTextLines(name, {"x"}), EInOutError) << "'" << name << "'";
    EXPECT_EQ(dir.Read("ro.txt"), "keep");
}

// A line end closes a line and does not open another: "a\n\n" gives "a" and one empty line, and
// "\r\n" alone gives a single empty line.
TEST(TextFileTest, ReadTextLinesSplitsAtEveryKindOfLineEnd)
{
    TempFolder dir;
    struct Case {
        std::string content;
        std::vector<std::string> lines;
    } const cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\n", {"a", ""}},
        {"", {}},
        {"\r\n", {""}},
        {std::string(300, 'x'), {std::string(300, 'x')}},
    };
    for (const Case& c : cases) {
        dir.Write("f.txt", c.content);
        EXPECT_EQ(ReadTextLines(dir.File("f.txt")), c.lines) << testing::PrintToString(c.content);
    }
    EXPECT_THROW(ReadTextLines(dir.File("missing")), EInOutError);
    EXPECT_THROW(ReadTextLines(dir.Path), EInOutError);
}

TEST(FileUtilsTest, FileExistsOnlyForFiles)
{
    TempFolder dir;
    dir.Write("f", "");
    EXPECT_TRUE(FileExists(dir.File("f")));
    EXPECT_FALSE(FileExists(dir.File("g")));
    EXPECT_FALSE(FileExists(dir.Path));
    EXPECT_FALSE(FileExists(""));
}

TEST(FileUtilsTest, ReadOnlyFilesCannotBeChanged)
{
    TempFolder dir;
    dir.Write("rw", "");
    dir.Write("ro", "");
    dir.MakeReadOnly("ro");
    EXPECT_TRUE(FileCanBeChanged(dir.File("rw")));
    EXPECT_FALSE(FileIsReadOnly(dir.File("rw")));
    EXPECT_FALSE(FileCanBeChanged(dir.File("ro")));
    EXPECT_TRUE(FileIsReadOnly(dir.File("ro")));
    // A missing file counts as not changeable.
    EXPECT_FALSE(FileCanBeChanged(dir.File("missing")));
}

TEST(FileUtilsTest, RenameNeverReplacesAndFailuresRaise)
{
    TempFolder dir;
    dir.Write("a", "A");
    dir.Write("b", "B");
    EXPECT_THROW(RenameFile(dir.File("a"), dir.File("b")), EInOutError);
    EXPECT_EQ(dir.Read("b"), "B");
    EXPECT_THROW(RenameFile(dir.File("missing"), dir.File("c")), EInOutError);
    // Works only if the refused rename above left "a" in place.
    RenameFile(dir.File("a"), dir.File("c"));
    EXPECT_EQ(dir.Read("c"), "A");
    EXPECT_FALSE(dir.Exists("a"));

    EXPECT_THROW(EraseFile(dir.File("missing")), EInOutError);
    EraseFile(dir.File("c"));
    EXPECT_FALSE(dir.Exists("c"));
}

TEST(FileUtilsTest, GetCurrentDirIsAbsolute)
{
    const std::string dir = GetCurrentDir();
    // Stops before dir[0] and back() are used on an empty text.
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir[0], '/');
    // Only the root may end in a slash, so a caller can add "/" and a name to any other result.
    EXPECT_TRUE(dir == "/" || dir.back() != '/');
}

}  // namespace
