// ReplaceFile's left-overs, and how a file cut short in an in-place save reads.

#include "platform/core/FileUtils.h"
#include "platform/core/IniFiles.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Only this user's temporaries of the same name that no save holds are left-overs;
// a held one, another name's, another user's or one that merely looks alike stays.
TEST(ReplaceFile, RemovesOnlyItsOwnLeftOversOfTheSameName)
{
    TempFolder folder;
    struct Entry {
        const char* name;
        bool removed;
        bool held = false;       // locked by an open descriptor, as a running save holds it
        bool otherUser = false;  // belongs to another user (only tried as the super-user)
    } entries[] = {
        {"punkte.ini.tmp-Ab3xQ9", true},        {"punkte.ini.tmp-000000", true},
        {"punkte.ini.tmp-Held01", false, true}, {"punkte.ini.tmp-Other1", false, false, true},
        {"punkte.ini.backup", false},           {"punkte.ini.tmp-abc", false},
        {"punkte.ini.tmp-abc-de", false},       {"punkte.ini.tmp-Ab3xQ9.png", false},
        {"other.ini.tmp-Ab3xQ9", false},        {"punkte.ini.tmp-Ab3xQ9~", false},
    };
    folder.Write("punkte.ini", "alt");
    std::set<std::string> expected{"punkte.ini"};
    int held = -1;
    for (const Entry& e : entries) {
        if (e.otherUser && geteuid() != 0)
            continue;
        folder.Write(e.name, "left");
        if (e.held) {
            held = open(folder.File(e.name).c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_EQ(flock(held, LOCK_EX), 0);
        }
        if (e.otherUser) {
            ASSERT_EQ(chown(folder.File(e.name).c_str(), 65534, 65534), 0);
        }
        if (!e.removed)
            expected.insert(e.name);
    }
    EXPECT_EQ(ReplaceFile(folder.File("punkte.ini"), "neu").Error, 0);
    close(held);
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, expected);
    EXPECT_EQ(folder.Read("punkte.ini"), "neu");
}

// What a file of these bytes reads as, in the form the ini file writes it.
std::string ReadsAs(const TempFolder& folder, const std::string& raw)
{
    folder.Write("cut.ini", raw);
    return TMemIniFile(folder.File("cut.ini")).Text();
}

// Whatever part of an in-place save reached the file, it reads as the old content;
// only the file cut to the new length reads as the new. The old content may itself
// carry the marks of a save cut short before.
TEST(InPlaceSave, EveryCutReadsAsTheOldContent)
{
    TempFolder folder;
    const std::string small = "[A]\r\nx=1\r\n\r\n";
    const std::string large = "[A]\r\nx=1\r\ny=" + std::string(300, 'y') + "\r\n\r\n[B]\r\nz=3\r\n\r\n";
    // A file whose in-place save was cut once its copy was complete and half its front
    // written: it reads as `small`.
    const std::string cutBefore = [&] {
        std::string raw = small + TMemIniFile::InPlaceSaveTail(small.size(), large.size(), small);
        raw.replace(0, large.size() / 2, large.substr(0, large.size() / 2));
        return raw;
    }();
    struct Case {
        const char* name;
        std::string raw;    // the file before the save
        std::string fresh;  // what the save writes
    } cases[] = {
        {"growing", small, large},
        {"shrinking", large, small},
        {"same length", small, "[A]\r\nx=2\r\n\r\n"},
        {"from empty", "", small},
        {"over a save cut before", cutBefore, large},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string old(TMemIniFile::SavedContent(c.raw));
        const std::string tail = TMemIniFile::InPlaceSaveTail(c.raw.size(), c.fresh.size(), old);
        ASSERT_GE(c.raw.size() + tail.size(), c.fresh.size());
        const std::string expected = ReadsAs(folder, old);
        // Cut while the copy was being written: the front is untouched.
        for (size_t k = 0; k <= tail.size(); ++k)
            ASSERT_EQ(ReadsAs(folder, c.raw + tail.substr(0, k)), expected) << "copy cut after " << k;
        // Cut while the new content was written over the front: the copy holds the old.
        std::string file = c.raw + tail;
        for (size_t k = 0; k <= c.fresh.size(); ++k) {
            file.replace(0, k, c.fresh.substr(0, k));
            ASSERT_EQ(TMemIniFile::SavedContent(file), old) << "front cut after " << k;
        }
        EXPECT_EQ(TMemIniFile::SavedContent(c.fresh), c.fresh);
    }
    EXPECT_EQ(std::string(TMemIniFile::SavedContent(cutBefore)), small);
}

}  // namespace
