#include "calib/filutil.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(ChangeFileExtTest, ReplacesFromTheLastDotOfTheFileName)
{
    struct Case {
        const char* name;
        const char* result;
    } const cases[] = {
        {"table.dat", "table.bak"},
        {"table", "table.bak"},
        {"a.b.dat", "a.b.bak"},
        {"dir.d/table", "dir.d/table.bak"},
        {"dir.d/table.dat", "dir.d/table.bak"},
        {"/tmp/x.", "/tmp/x.bak"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChangeFileExt(c.name, ".bak"), c.result) << c.name;
}

class FilutilTest : public ::testing::Test {
protected:
    TempFolder dir;
    std::string F(const std::string& name) const { return dir.File(name); }
};

TEST_F(FilutilTest, DeleteCheckedRemovesAFileAndAcceptsAMissingOne)
{
    dir.Write("a.dat", "x");
    EXPECT_TRUE(DeleteChecked(F("a.dat")));
    EXPECT_FALSE(dir.Exists("a.dat"));
    EXPECT_TRUE(DeleteChecked(F("a.dat")));
}

TEST_F(FilutilTest, DeleteCheckedLeavesAReadOnlyFile)
{
    dir.Write("ro.dat", "keep");
    dir.MakeReadOnly("ro.dat");
    EXPECT_FALSE(DeleteChecked(F("ro.dat")));
    EXPECT_EQ(dir.Read("ro.dat"), "keep");
}

TEST_F(FilutilTest, RenameCheckedNeverOverwrites)
{
    dir.Write("old", "old content");
    dir.Write("new", "new content");
    EXPECT_FALSE(RenameChecked(F("old"), F("new")));
    EXPECT_EQ(dir.Read("old"), "old content");
    EXPECT_EQ(dir.Read("new"), "new content");

    EXPECT_FALSE(RenameChecked(F("missing"), F("other")));
    EXPECT_FALSE(dir.Exists("other"));

    EXPECT_TRUE(RenameChecked(F("old"), F("other")));
    EXPECT_FALSE(dir.Exists("old"));
    EXPECT_EQ(dir.Read("other"), "old content");
}

TEST_F(FilutilTest, OneGenerationMovesTheFileToBak)
{
    for (int g : {1, 0, -5}) {
        dir.Write("table.dat", "current");
        dir.Write("table.bak", "older");
        EXPECT_TRUE(BackupFile(F("table.dat"), g)) << g;
        EXPECT_FALSE(dir.Exists("table.dat")) << g;
        EXPECT_EQ(dir.Read("table.bak"), "current") << g;
        EXPECT_FALSE(dir.Exists("table.ba0")) << g;
    }
}

TEST_F(FilutilTest, BackupOfAMissingFileStillDeletesItsBak)
{
    dir.Write("table.bak", "older");
    EXPECT_TRUE(BackupFile(F("table.dat"), 1));
    EXPECT_FALSE(dir.Exists("table.bak"));
}

TEST_F(FilutilTest, BackupFailsWhenTheOldBakCannotBeDeleted)
{
    dir.Write("table.dat", "current");
    dir.Write("table.bak", "older");
    dir.MakeReadOnly("table.bak");
    EXPECT_FALSE(BackupFile(F("table.dat"), 1));
    EXPECT_EQ(dir.Read("table.dat"), "current");
    EXPECT_EQ(dir.Read("table.bak"), "older");
}

TEST_F(FilutilTest, NumberedGenerationsShiftUpAndDropTheOldest)
{
    dir.Write("table.ba0", "run 0");
    dir.Write("table.ba1", "run -1");
    dir.Write("table.dat", "run 1");
    ASSERT_TRUE(BackupFile(F("table.dat"), 3));
    EXPECT_FALSE(dir.Exists("table.dat"));
    EXPECT_EQ(dir.Read("table.ba0"), "run 1");
    EXPECT_EQ(dir.Read("table.ba1"), "run 0");
    EXPECT_EQ(dir.Read("table.ba2"), "run -1");
    EXPECT_FALSE(dir.Exists("table.ba3"));

    // Each further run keeps succeeding; from the fourth generation on the oldest goes.
    for (int run = 2; run <= 5; ++run) {
        dir.Write("table.dat", "run " + std::to_string(run));
        ASSERT_TRUE(BackupFile(F("table.dat"), 3)) << run;
    }
    EXPECT_EQ(dir.Read("table.ba0"), "run 5");
    EXPECT_EQ(dir.Read("table.ba1"), "run 4");
    EXPECT_EQ(dir.Read("table.ba2"), "run 3");
    EXPECT_EQ(dir.Read("table.ba3"), "run 2");
    EXPECT_FALSE(dir.Exists("table.ba4"));
    EXPECT_FALSE(dir.Exists("table.bak"));
}

TEST_F(FilutilTest, MoreThanNineGenerationsCountAsNine)
{
    for (int run = 0; run < 12; ++run) {
        dir.Write("t.dat", "run " + std::to_string(run));
        ASSERT_TRUE(BackupFile(F("t.dat"), 20)) << run;
    }
    EXPECT_EQ(dir.Read("t.ba0"), "run 11");
    EXPECT_EQ(dir.Read("t.ba9"), "run 2");
    EXPECT_FALSE(dir.Exists("t.ba10"));
    EXPECT_FALSE(dir.Exists("t.bak"));
}

TEST_F(FilutilTest, NumberedBackupStopsAtAReadOnlyOldestGeneration)
{
    dir.Write("t.dat", "current");
    dir.Write("t.ba2", "oldest");
    dir.MakeReadOnly("t.ba2");
    EXPECT_FALSE(BackupFile(F("t.dat"), 2));
    EXPECT_EQ(dir.Read("t.dat"), "current");
    EXPECT_EQ(dir.Read("t.ba2"), "oldest");
}

}  // namespace
