#include "platform/core/IniFiles.h"

#include "platform/core/Errors.h"

#include "ChildProcess.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Share();  // some cases run their child as an unprivileged user
        dir = folder.Path;
        path = (dir / "punkte.ini").string();
    }
    void TearDown() override
    {
        // A case may have taken the owner's rights away; the folder must go all the same.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    }
    void WriteRaw(const std::string& text) const { folder.Write("punkte.ini", text); }
    std::string ReadRaw() const { return folder.Read("punkte.ini"); }
    TempFolder folder;
    fs::path dir;
    std::string path;
};

TEST_F(IniFileTest, WritesSectionsAndKeysInFirstWrittenOrderWithCrLf)
{
    TMemIniFile ini(path);
    ini.WriteString("Form2", "KFaktor", "10.0000");
    ini.WriteString("Other", "a", "x");
    ini.WriteInteger("Form2", "Points", -40);
    ini.WriteBool("Form2", "Gitter", true);
    ini.WriteString("Form2", "kfaktor", "12.5000");  // same key, other case: replaced in place
    ini.UpdateFile();
    EXPECT_EQ(ReadRaw(), "[Form2]\r\nkfaktor=12.5000\r\nPoints=-40\r\nGitter=1\r\n\r\n"
                         "[Other]\r\na=x\r\n\r\n");
}

TEST_F(IniFileTest, EmptyIniWritesEmptyFile)
{
    TMemIniFile(path).UpdateFile();
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(ReadRaw(), "");
}

TEST_F(IniFileTest, ReadsFileAndFindsNamesWithoutRegardToCase)
{
    WriteRaw("stray=before any section\n; comment\n\n[FORM2]\r\nPOINTS=500\r\nText=a=b \r\n"
             "empty=\n[other]\nk=v");
    TMemIniFile ini(path);
    EXPECT_EQ(ini.ReadString("form2", "points", "d"), "500");
    EXPECT_EQ(ini.ReadString("Form2", "text", "d"), "a=b ");  // value kept byte for byte
    EXPECT_EQ(ini.ReadString("Form2", "empty", "d"), "");
    EXPECT_EQ(ini.ReadString("Form2", "missing", "d"), "d");
    EXPECT_EQ(ini.ReadString("Other", "K", "d"), "v");
    EXPECT_EQ(ini.ReadString("Form2", "stray", "d"), "d");
    EXPECT_EQ(ini.ReadString("Form2", "; comment", "d"), "d");
    EXPECT_TRUE(ini.SectionExists("form2"));
    EXPECT_TRUE(ini.ValueExists("OTHER", "k"));
    EXPECT_FALSE(ini.ValueExists("Other", "x"));
}

TEST_F(IniFileTest, RewriteKeepsUnaskedKeysAndDropsCommentsAndStrayLines)
{
    WriteRaw("; comment\r\nstray\r\n[Form2]\r\nKFaktor=1\r\nOld.line7=stale\r\n\r\n[Keep]\r\nx=1\r\n");
    TMemIniFile ini(path);
    ini.WriteString("FORM2", "KFaktor", "2");
    ini.WriteString("Form2", "New", "3");
    ini.UpdateFile();
    EXPECT_EQ(ReadRaw(), "[Form2]\r\nKFaktor=2\r\nOld.line7=stale\r\nNew=3\r\n\r\n[Keep]\r\nx=1\r\n\r\n");
}

TEST_F(IniFileTest, ValueWithLineBreakStaysOnOneLine)
{
    TMemIniFile ini(path);
    ini.WriteString("S", "k", "a\r\n[Evil]\nx=1");
    ini.UpdateFile();
    EXPECT_EQ(ReadRaw(), "[S]\r\nk=a  [Evil] x=1\r\n\r\n");
}

TEST(IniReadInteger, DecimalAndHexFormsOthersGiveDefault)
{
    struct Case {
        const char* text;
        int32_t expected;  // -777 is the default
    } cases[] = {
        {"40", 40},           {"-12", -12},         {"+7", 7},
        {"0x1F", 31},         {"0X1f", 31},         {"$ff", 255},
        {"$FFFFFFFF", -1},    {" 12 ", 12},         {"", -777},
        {"abc", -777},        {"12abc", -777},      {"1.5", -777},
        {"yes", -777},        {"0x", -777},         {"$", -777},
        {"$-1", -777},        {"2147483648", -777}, {"-2147483648", INT32_MIN},
        {"$100000000", -777}, {"--1", -777},
    };
    for (const Case& c : cases) {
        TMemIniFile ini("");
        ini.WriteString("S", "k", c.text);
        EXPECT_EQ(ini.ReadInteger("s", "K", -777), c.expected) << "value '" << c.text << "'";
    }
    TMemIniFile ini("");
    EXPECT_EQ(ini.ReadInteger("S", "missing", 5), 5);
}

TEST(IniReadBool, NonZeroIsTrueUnreadableKeepsDefault)
{
    struct Case {
        const char* text;
        bool def;
        bool expected;
    } cases[] = {
        {"1", false, true},    {"0", true, false},  {"2", false, true}, {"-1", false, true},
        {"yes", false, false}, {"yes", true, true}, {"", true, true},   {"$0", true, false},
    };
    for (const Case& c : cases) {
        TMemIniFile ini("");
        ini.WriteString("S", "k", c.text);
        EXPECT_EQ(ini.ReadBool("S", "k", c.def), c.expected) << "value '" << c.text << "'";
    }
}

// A write that breaks off half-way (here: the file size limit) must leave the old
// file as it was and no temporary file behind.
TEST_F(IniFileTest, FailedWriteLeavesOldFileAndNoTemporaryFile)
{
    WriteRaw("[Form2]\r\nPoints=500\r\n\r\n");
    TMemIniFile ini(path);
    ini.WriteString("Form2", "Points", std::string(4096, '1'));
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(ini.UpdateFile(), EInOutError);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(ReadRaw(), "[Form2]\r\nPoints=500\r\n\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(IniFileTest, WriteIntoMissingFolderRaises)
{
    TMemIniFile ini((dir / "no-such-folder" / "punkte.ini").string());
    ini.WriteString("A", "x", "1");
    EXPECT_THROW(ini.UpdateFile(), EInOutError);
}

TEST_F(IniFileTest, ReplaceKeepsPermissionsAndLeavesNoTemporaryFile)
{
    WriteRaw("[A]\r\nx=1\r\n\r\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                    fs::perm_options::replace);
    TMemIniFile ini(path);
    ini.WriteString("A", "x", "2");
    ini.UpdateFile();
    EXPECT_EQ(ReadRaw(), "[A]\r\nx=2\r\n\r\n");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// Read by an ordinary user: the super-user reads every file.
TEST_F(IniFileTest, UnreadableExistingFileRaises)
{
    WriteRaw("[A]\r\n");
    fs::permissions(path, fs::perms::none, fs::perm_options::replace);
    EXPECT_EQ(RunInChild(
                  [&] {
                      TMemIniFile ini(path);
                      return std::string("read");
                  },
                  ChildUser::Unprivileged),
              "exception: Datei " + path + " kann nicht geöffnet werden: " + std::strerror(EACCES));
}

// Line ends of every kind are read (the file is written back with CR LF), a byte-order
// mark at the start hides no section and stays, and nothing but the changed value moves.
TEST_F(IniFileTest, ReadsEveryLineEndAndAByteOrderMark)
{
    struct Case {
        const char* name;
        std::string raw;
        std::string rewritten;  // after Points := 501 in Form2
    } cases[] = {
        {"CR alone", "[Form2]\rKFaktor=12.5\rPoints=500\r\r[Other]\rkeep=me\r",
         "[Form2]\r\nKFaktor=12.5\r\nPoints=501\r\n\r\n[Other]\r\nkeep=me\r\n\r\n"},
        {"LF", "[Form2]\nKFaktor=12.5\nPoints=500\n\n[Other]\nkeep=me",
         "[Form2]\r\nKFaktor=12.5\r\nPoints=501\r\n\r\n[Other]\r\nkeep=me\r\n\r\n"},
        {"CR LF", "[Form2]\r\nKFaktor=12.5\r\nPoints=500\r\n\r\n[Other]\r\nkeep=me\r\n\r\n",
         "[Form2]\r\nKFaktor=12.5\r\nPoints=501\r\n\r\n[Other]\r\nkeep=me\r\n\r\n"},
        {"mixed", "[Form2]\r\nKFaktor=12.5\rPoints=500\n[Other]\r\rkeep=me\n\r",
         "[Form2]\r\nKFaktor=12.5\r\nPoints=501\r\n\r\n[Other]\r\nkeep=me\r\n\r\n"},
        {"byte-order mark", "\xEF\xBB\xBF[Form2]\r\nKFaktor=12.5\r\nPoints=500\r\n[Other]\r\nkeep=me\r\n",
         "\xEF\xBB\xBF[Form2]\r\nKFaktor=12.5\r\nPoints=501\r\n\r\n[Other]\r\nkeep=me\r\n\r\n"},
        {"byte-order mark, CR alone", "\xEF\xBB\xBF[Form2]\rKFaktor=12.5\rPoints=500\r[Other]\rkeep=me",
         "\xEF\xBB\xBF[Form2]\r\nKFaktor=12.5\r\nPoints=501\r\n\r\n[Other]\r\nkeep=me\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteRaw(c.raw);
        TMemIniFile ini(path);
        EXPECT_EQ(ini.ReadString("Form2", "KFaktor", "d"), "12.5");
        EXPECT_EQ(ini.ReadInteger("Form2", "Points", -1), 500);
        EXPECT_EQ(ini.ReadString("Other", "keep", "d"), "me");
        ini.WriteInteger("Form2", "Points", 501);
        ini.UpdateFile();
        EXPECT_EQ(ReadRaw(), c.rewritten);
    }
}

// A big file reads back whole, in its order, with every name found in any letter case;
// the index must agree with the lists it stands beside (first of equal keys, merged
// sections, keys written later). Big enough to show the index at work, small enough that
// a look-up by scanning still ends within seconds.
TEST_F(IniFileTest, BigFileKeepsOrderAndFindsEveryName)
{
    constexpr int Count = 20000;
    std::string raw;
    for (int i = 0; i < Count; ++i)
        raw += "[Sec" + std::to_string(i) + "]\r\nKey=" + std::to_string(i) + "\r\n\r\n";
    raw += "[Many]\r\n";
    for (int i = 0; i < Count; ++i)
        raw += "k" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
    raw += "\r\n";
    WriteRaw(raw);
    TMemIniFile ini(path);
    int wrong = 0;
    for (int i = 0; i < Count; ++i) {
        const std::string n = std::to_string(i);
        wrong += ini.ReadInteger(std::string("SEC").append(n), "kEY", -1) != i;
        wrong += ini.ReadInteger("many", std::string("K").append(n), -1) != i;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(ini.Text(), raw);

    ini.WriteString("sec5", "KEY", "new");  // in place, in the new letter case
    ini.WriteString("Sec5", "extra", "x");  // appended to its section
    ini.WriteString("Late", "a", "1");      // a new section at the end
    EXPECT_EQ(ini.ReadString("Sec5", "key", "d"), "new");
    EXPECT_EQ(ini.ReadString("LATE", "A", "d"), "1");
    const std::string text = ini.Text();
    EXPECT_NE(text.find("[Sec5]\r\nKEY=new\r\nextra=x\r\n\r\n[Sec6]"), std::string::npos);
    const std::string last = "[Late]\r\na=1\r\n\r\n";
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

TEST_F(IniFileTest, RepeatedNamesFindTheFirstAndMergeSections)
{
    WriteRaw("[A]\r\nk=1\r\nK=2\r\n[B]\r\nx=0\r\n[a]\r\nj=3\r\n");
    TMemIniFile ini(path);
    EXPECT_EQ(ini.ReadString("A", "k", "d"), "1");
    EXPECT_EQ(ini.ReadString("A", "j", "d"), "3");
    ini.WriteString("a", "K", "9");
    EXPECT_EQ(ini.Text(), "[A]\r\nK=9\r\nK=2\r\nj=3\r\n\r\n[B]\r\nx=0\r\n\r\n");
}

// What a user may or may not write, checked as an ordinary user (the super-user ignores
// file modes, so the child process drops to one) and, for the no-write-bit rule, as the
// super-user too.
TEST_F(IniFileTest, WritesOnlyWhatTheUserMayWrite)
{
    const std::string old = "[Form2]\r\nPoints=500\r\n\r\n";
    const std::string fresh = "[Form2]\r\nPoints=501\r\n\r\n";
    struct Case {
        const char* name;
        bool file;  // punkte.ini exists before the save
        mode_t fileMode;
        bool fileOwnedByUser;
        mode_t folderMode;  // the folder belongs to the user
        ChildUser user;
        const char* outcome;  // "ok", or the start of the error after the file name
        bool sameInode;       // written in place rather than replaced
    } cases[] = {
        {"writable file, writable folder", true, 0640, true, 0755, ChildUser::Unprivileged, "ok", false},
        {"no file, writable folder", false, 0, true, 0755, ChildUser::Unprivileged, "ok", false},
        {"read-only file", true, 0444, true, 0755, ChildUser::Unprivileged, " kann nicht geschrieben werden: ", false},
        {"file with no write bit, super-user", true, 0444, true, 0755, ChildUser::Same,
         " kann nicht geschrieben werden: ", false},
        {"someone else's file", true, 0644, false, 0755, ChildUser::Unprivileged,
         " kann nicht geschrieben werden: ", false},
        {"writable file, read-only folder", true, 0640, true, 0555, ChildUser::Unprivileged, "ok", true},
        {"no file, read-only folder", false, 0, true, 0555, ChildUser::Unprivileged,
         " kann nicht erstellt werden: ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const uid_t uid = ChildUid(c.user);
        const gid_t gid = ChildGid(c.user);
        if (!c.fileOwnedByUser && geteuid() != 0)
            continue;  // needs a file of another user
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove(path);
        ASSERT_EQ(chown(dir.c_str(), uid, gid), 0);
        ino_t inode = 0;
        if (c.file) {
            WriteRaw(old);
            ASSERT_EQ(chmod(path.c_str(), c.fileMode), 0);
            ASSERT_EQ(chown(path.c_str(), c.fileOwnedByUser ? uid : 0, c.fileOwnedByUser ? gid : 0), 0);
            struct stat st {};
            stat(path.c_str(), &st);
            inode = st.st_ino;
        }
        ASSERT_EQ(chmod(dir.c_str(), c.folderMode), 0);
        const std::string result = RunInChild(
            [&] {
                TMemIniFile ini(path);
                ini.WriteInteger("Form2", "Points", 501);
                ini.UpdateFile();
                return std::string("ok");
            },
            c.user);
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        if (std::string(c.outcome) == "ok") {
            EXPECT_EQ(result, "ok");
            EXPECT_EQ(ReadRaw(), fresh);
            if (c.file) {
                struct stat st {};
                stat(path.c_str(), &st);
                EXPECT_EQ(st.st_mode & 07777, c.fileMode);
                EXPECT_EQ(st.st_ino == inode, c.sameInode);
            }
        } else {
            const std::string start = "exception: Datei " + path + c.outcome;
            EXPECT_EQ(result.substr(0, start.size()), start) << result;
            EXPECT_EQ(fs::exists(path) ? ReadRaw() : "", c.file ? old : "");
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), fs::exists(path) ? 1 : 0)
            << "a temporary file was left";
    }
}

// A link named punkte.ini stays a link; what it points to gets the content, even when
// that file does not exist yet.
TEST_F(IniFileTest, WritesThroughSymbolicLinks)
{
    struct Case {
        const char* name;
        std::string linkTo;  // relative to the test folder unless absolute
        bool targetExists;
        const char* target;  // the file that must hold the content, in the test folder
    } cases[] = {
        {"absolute link", "", true, "real.ini"},
        {"relative link", "real.ini", true, "real.ini"},
        {"link to a link", "second", true, "real.ini"},
        {"link to a missing file", "real.ini", false, "real.ini"},
        {"link into a subfolder", "sub/real.ini", true, "sub/real.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir / "sub");
        const fs::path target = dir / c.target;
        if (c.targetExists)
            std::ofstream(target, std::ios::binary) << "[A]\r\nx=1\r\n";
        if (std::string(c.name) == "link to a link")
            fs::create_symlink("real.ini", dir / "second");
        fs::create_symlink(c.linkTo.empty() ? target : fs::path(c.linkTo), path);
        TMemIniFile ini(path);
        ini.WriteString("B", "y", "2");
        ini.UpdateFile();
        EXPECT_TRUE(fs::is_symlink(path));
        std::ifstream in(target, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
                  c.targetExists ? "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n\r\n" : "[B]\r\ny=2\r\n\r\n");
    }
}

// A folder, a named pipe or a device under the file's name is refused with a message
// naming the file, both when reading and when writing, and nothing waits on it. The
// children run as an ordinary user: a faulty write through the link to /dev/null must
// not be able to replace the system's device.
TEST_F(IniFileTest, RefusesWhatIsNoRegularFileWithoutWaiting)
{
    struct Case {
        const char* name;
        const char* reason;
    } cases[] = {
        {"folder", "ist ein Ordner, keine Datei"},
        {"named pipe", "ist eine benannte Pipe, keine Datei"},
        {"device /dev/null", "ist ein Gerät, keine Datei"},
    };
    const auto make = [&](const std::string& kind) {
        fs::remove_all(path);
        if (kind == "folder")
            fs::create_directory(path);
        else if (kind == "named pipe")
            ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
        else
            fs::create_symlink(kind.substr(std::string("device ").size()), path);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make(c.name);
        EXPECT_EQ(RunInChild(
                      [&] {
                          TMemIniFile ini(path);
                          return std::string("read");
                      },
                      ChildUser::Unprivileged),
                  "exception: Datei " + path + " kann nicht geöffnet werden: " + c.reason);

        fs::remove_all(path);
        TMemIniFile ini(path);
        ini.WriteString("A", "x", "1");
        make(c.name);
        EXPECT_EQ(RunInChild(
                      [&] {
                          ini.UpdateFile();
                          return std::string("written");
                      },
                      ChildUser::Unprivileged),
                  "exception: Datei " + path + " kann nicht geschrieben werden: " + c.reason);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
            << "a temporary file was left";
    }
}

}  // namespace
