#include "platform/core/IniFiles.h"

#include "platform/core/Errors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() /
              ("inifile-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "punkte.ini").string();
    }
    void TearDown() override
    {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    void WriteRaw(const std::string& text) const
    {
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string ReadRaw() const
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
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
    EXPECT_EQ(ReadRaw(),
              "[Form2]\r\nkfaktor=12.5000\r\nPoints=-40\r\nGitter=1\r\n\r\n"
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
    EXPECT_EQ(ReadRaw(),
              "[Form2]\r\nKFaktor=2\r\nOld.line7=stale\r\nNew=3\r\n\r\n[Keep]\r\nx=1\r\n\r\n");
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
        {"40", 40},         {"-12", -12},       {"+7", 7},        {"0x1F", 31},
        {"0X1f", 31},       {"$ff", 255},       {"$FFFFFFFF", -1}, {" 12 ", 12},
        {"", -777},         {"abc", -777},      {"12abc", -777},  {"1.5", -777},
        {"yes", -777},      {"0x", -777},       {"$", -777},      {"$-1", -777},
        {"2147483648", -777}, {"-2147483648", INT32_MIN}, {"$100000000", -777}, {"--1", -777},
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
        {"1", false, true}, {"0", true, false}, {"2", false, true}, {"-1", false, true},
        {"yes", false, false}, {"yes", true, true}, {"", true, true}, {"$0", true, false},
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
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(IniFileTest, UnreadableExistingFileRaises)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    WriteRaw("[A]\r\n");
    fs::permissions(path, fs::perms::none, fs::perm_options::replace);
    EXPECT_THROW(TMemIniFile ini(path), EInOutError);
}

}  // namespace
