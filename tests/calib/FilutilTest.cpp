/*
 * Checks the file helpers that change a name's extension, delete, rename and make backups, by
 * running them on real files in a temporary folder. The tests write small texts, call a helper,
 * then read the texts back, so the content shows which file ended up where. Below two generations
 * a backup is a single .bak file; from two on it is a numbered series in which .ba0 is the newest.
 * The failure cases matter as much as the moves: when a helper returns false, the files must still
 * hold what they held before.
 */
#include "calib/filutil.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The last dot counts only within the file name and only when it isn't the name's first character.
// So "dir.d/table" gets .bak appended, as does ".profile", while in "..x" the last dot is the
// second character and the result is "..bak".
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
        {".profile", ".profile.bak"},
        {"dir.d/.hidden", "dir.d/.hidden.bak"},
        {".profile.dat", ".profile.bak"},
        {"..x", "..bak"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChangeFileExt(c.name, ".bak"), c.result) << c.name;
}

class FilutilTest : public ::testing::Test {
protected:
    TempFolder dir;
    // The helpers take a full path, while the folder's own methods take the bare name.
    std::string F(const std::string& name) const { return dir.File(name); }
};

TEST_F(FilutilTest, DeleteCheckedRemovesAFileAndAcceptsAMissingOne)
{
    dir.Write("a.dat", "x");
    EXPECT_TRUE(DeleteChecked(F("a.dat")));
    EXPECT_FALSE(dir.Exists("a.dat"));
    // The file is gone by now: success means that no file of that name is left, not that one was
    // deleted.
    EXPECT_TRUE(DeleteChecked(F("a.dat")));
}

TEST_F(FilutilTest, DeleteCheckedLeavesAReadOnlyFile)
{
    dir.Write("ro.dat", "keep");
    dir.MakeReadOnly("ro.dat");
    // POSIX lets a file be deleted by the rights on its folder, so refusing a read-only file takes
    // a check of the file itself.
    EXPECT_FALSE(DeleteChecked(F("ro.dat")));
    EXPECT_EQ(dir.Read("ro.dat"), "keep");
}

TEST_F(FilutilTest, RenameCheckedNeverOverwrites)
{
    dir.Write("old", "old content");
    dir.Write("new", "new content");
    // A plain POSIX rename would silently replace the target, and the content of "new" would be
    // lost.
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
    // Zero and negative counts act like one. Both files are written anew per pass because the pass
    // before moved table.dat away.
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
    // Having nothing to back up counts as success, although RenameChecked returns false for a
    // missing source.
    EXPECT_TRUE(BackupFile(F("table.dat"), 1));
    EXPECT_FALSE(dir.Exists("table.bak"));
}

TEST_F(FilutilTest, BackupFailsWhenTheOldBakCannotBeDeleted)
{
    dir.Write("table.dat", "current");
    dir.Write("table.bak", "older");
    dir.MakeReadOnly("table.bak");
    // The old .bak has to go before the file can take its name, so a failed delete must end the
    // backup with both files in place.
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
    // Only two older generations existed, so the shift reaches .ba2 and no further.
    EXPECT_FALSE(dir.Exists("table.ba3"));

    // Each further run keeps succeeding; from the fourth generation on the oldest goes.
    for (int run = 2; run <= 5; ++run) {
        dir.Write("table.dat", "run " + std::to_string(run));
        ASSERT_TRUE(BackupFile(F("table.dat"), 3)) << run;
    }
    // A count of 3 keeps four files, .ba0 to .ba3: after run 5 they hold runs 5, 4, 3 and 2, and
    // run 1 has dropped out.
    EXPECT_EQ(dir.Read("table.ba0"), "run 5");
    EXPECT_EQ(dir.Read("table.ba1"), "run 4");
    EXPECT_EQ(dir.Read("table.ba2"), "run 3");
    EXPECT_EQ(dir.Read("table.ba3"), "run 2");
    EXPECT_FALSE(dir.Exists("table.ba4"));
    EXPECT_FALSE(dir.Exists("table.bak"));
}

// A file that already carries the extension of one of its own generations is backed
// up under its whole name with that extension, so that no generation replaces or
// deletes it; a name whose only dot comes first has no extension to replace.
TEST_F(FilutilTest, NoGenerationReplacesTheFileItProtects)
{
    struct Case {
        const char* name;
        int generations;
        std::vector<const char*> backups;  // newest first, after two runs
    } const cases[] = {
        {"table.bak", 1, {"table.bak.bak"}},      {"x.ba3", 3, {"x.ba3.ba0", "x.ba3.ba1"}},
        {"x.ba0", 2, {"x.ba0.ba0", "x.ba0.ba1"}}, {"x.ba9", 20, {"x.ba9.ba0", "x.ba9.ba1"}},
        {".profile", 1, {".profile.bak"}},        {".profile", 3, {".profile.ba0", ".profile.ba1"}},
    };
    for (const Case& c : cases) {
        // A new folder per case, since x.ba0 is a neighbour in some cases and the protected file
        // in another.
        TempFolder folder;
        // Files beside it that look like its generations stay untouched.
        for (const char* other : {"table.dat", "x.ba0", "x.ba1", "x.bak", ".bak", ".ba0"})
            if (std::string(other) != c.name)
                folder.Write(other, other);
        // The second run shows that the first backup shifts to .ba1, or is replaced when there is
        // one generation.
        for (const char* run : {"run 1", "run 2"}) {
            folder.Write(c.name, run);
            EXPECT_TRUE(BackupFile(folder.File(c.name), c.generations)) << c.name;
            EXPECT_FALSE(folder.Exists(c.name)) << c.name;
        }
        ASSERT_TRUE(folder.Exists(c.backups[0])) << c.name << " " << c.backups[0];
        EXPECT_EQ(folder.Read(c.backups[0]), "run 2") << c.name;
        if (c.backups.size() > 1) {
            EXPECT_EQ(folder.Read(c.backups[1]), "run 1") << c.name;
        }
        for (const char* other : {"table.dat", "x.ba0", "x.ba1", "x.bak", ".bak", ".ba0"}) {
            // The case's own file was moved away by the backup, so it is left out here.
            if (std::string(other) != c.name) {
                EXPECT_EQ(folder.Read(other), other) << c.name << " touched " << other;
            }
        }
    }
}

TEST_F(FilutilTest, TwoDotFilesKeepTheirOwnBackups)
{
    dir.Write(".profile", "profile");
    dir.Write(".hidden", "hidden");
    // If the leading dot began an extension, both files would share the name ".bak" and the second
    // backup would destroy the first.
    ASSERT_TRUE(BackupFile(F(".profile"), 1));
    ASSERT_TRUE(BackupFile(F(".hidden"), 1));
    EXPECT_EQ(dir.Read(".profile.bak"), "profile");
    EXPECT_EQ(dir.Read(".hidden.bak"), "hidden");
}

TEST_F(FilutilTest, MoreThanNineGenerationsCountAsNine)
{
    for (int run = 0; run < 12; ++run) {
        dir.Write("t.dat", "run " + std::to_string(run));
        ASSERT_TRUE(BackupFile(F("t.dat"), 20)) << run;
    }
    EXPECT_EQ(dir.Read("t.ba0"), "run 11");
    // Twelve runs, 0 to 11, fill the ten places .ba0 to .ba9, so runs 0 and 1 are gone and run 2
    // is the oldest.
    EXPECT_EQ(dir.Read("t.ba9"), "run 2");
    EXPECT_FALSE(dir.Exists("t.ba10"));
    EXPECT_FALSE(dir.Exists("t.bak"));
}

TEST_F(FilutilTest, NumberedBackupStopsAtAReadOnlyOldestGeneration)
{
    dir.Write("t.dat", "current");
    dir.Write("t.ba2", "oldest");
    dir.MakeReadOnly("t.ba2");
    // With a count of 2 the oldest place is .ba2; as it can't be cleared, t.dat must stay where it
    // is.
    EXPECT_FALSE(BackupFile(F("t.dat"), 2));
    EXPECT_EQ(dir.Read("t.dat"), "current");
    EXPECT_EQ(dir.Read("t.ba2"), "oldest");
}

}  // namespace
