// Where punkte.ini lives: beside the program in a portable folder, in the user's
// configuration folder when the program's folder is read-only. Each case runs in a child
// process as an ordinary user, since the super-user may write every folder.
#include "store/Default.h"

#include "platform/core/Errors.h"

#include "ChildProcess.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Env {
    const char* name;
    const char* value;  // nullptr: unset
};

void SetEnv(const Env& e)
{
    if (e.value)
        setenv(e.name, e.value, 1);
    else
        unsetenv(e.name);
}

TEST(IniFilePathTest, BesideTheProgramWhenPortableElseInTheUsersConfigFolder)
{
    TempFolder temp;
    temp.Share();
    const std::string prog = temp.File("prog") + "/";
    struct Case {
        const char* name;
        bool folderWritable;
        const char* beside;  // "", "file" or "dangling link"
        const char* xdg;
        const char* home;
        std::string expected;
    } cases[] = {
        {"writable folder, no file", true, "", "/x/cfg", "/h", prog + "punkte.ini"},
        {"read-only folder, its file", false, "file", "/x/cfg", "/h", prog + "punkte.ini"},
        {"read-only folder, a link to a file yet to come", false, "dangling link", "/x/cfg", "/h", prog + "punkte.ini"},
        {"read-only folder, no file", false, "", "/x/cfg", "/h", "/x/cfg/molekuele/punkte.ini"},
        {"no XDG_CONFIG_HOME", false, "", nullptr, "/h", "/h/.config/molekuele/punkte.ini"},
        {"empty XDG_CONFIG_HOME", false, "", "", "/h", "/h/.config/molekuele/punkte.ini"},
        {"relative XDG_CONFIG_HOME is ignored", false, "", "cfg", "/h", "/h/.config/molekuele/punkte.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(prog);
        fs::create_directory(prog);
        const std::string beside = c.beside;
        if (beside == "file")
            temp.Write("prog/punkte.ini", "[Form2]\r\n");
        else if (beside == "dangling link")
            fs::create_symlink(temp.File("elsewhere.ini"), prog + "punkte.ini");
        // Owned by the child's user when writable; the super-user's (or without write
        // permission) when not.
        const ChildUser user = ChildUser::Unprivileged;
        if (c.folderWritable) {
            ASSERT_EQ(chown(prog.c_str(), ChildUid(user), ChildGid(user)), 0);
        } else if (ChildUid(user) == geteuid()) {
            ASSERT_EQ(chmod(prog.c_str(), 0555), 0);
        }
        const std::string result = RunInChild(
            [&] {
                SetEnv({"XDG_CONFIG_HOME", c.xdg});
                SetEnv({"HOME", c.home});
                return IniFilePath(prog, "punkte.ini");
            },
            user);
        chmod(prog.c_str(), 0755);
        EXPECT_EQ(result, c.expected);
    }
}

// The installed case from start to end: the first save creates the configuration folders
// (for the user alone) and the file; the next start finds it there.
TEST(IniFilePathTest, FirstSaveCreatesTheConfigFolder)
{
    TempFolder temp;
    temp.Share();
    const ChildUser user = ChildUser::Unprivileged;
    const std::string prog = temp.File("bin") + "/";
    const std::string home = temp.File("home");
    fs::create_directories(prog);
    fs::create_directories(home);
    ASSERT_EQ(chown(home.c_str(), ChildUid(user), ChildGid(user)), 0);
    if (ChildUid(user) == geteuid())
        chmod(prog.c_str(), 0555);
    const std::string result = RunInChild(
        [&] {
            setenv("XDG_CONFIG_HOME", (home + "/cfg/deeper").c_str(), 1);
            const std::string path = IniFilePath(prog, "punkte.ini");
            ForceFileFolder(path);
            Tiniobj ini(path);
            ini.WriteString("Form2", "Points", "500");
            ini.UpdateFile();
            ForceFileFolder(path);  // an existing folder is fine
            return path + " " + Tiniobj(IniFilePath(prog, "punkte.ini")).ReadString("Form2", "Points", "?");
        },
        user);
    chmod(prog.c_str(), 0755);
    const std::string path = home + "/cfg/deeper/molekuele/punkte.ini";
    EXPECT_EQ(result, path + " 500");
    EXPECT_EQ(temp.Read("home/cfg/deeper/molekuele/punkte.ini"), "[Form2]\r\nPoints=500\r\n\r\n");
    for (const char* folder : {"home/cfg", "home/cfg/deeper", "home/cfg/deeper/molekuele"}) {
        struct stat st {};
        ASSERT_EQ(stat(temp.File(folder).c_str(), &st), 0) << folder;
        EXPECT_EQ(st.st_mode & 0777, 0700u) << folder;
    }
    EXPECT_FALSE(fs::exists(prog + "punkte.ini"));
}

TEST(IniFilePathTest, ForceFileFolderNamesTheFolderItCannotCreate)
{
    TempFolder temp;
    temp.Write("plain", "x");
    try {
        ForceFileFolder(temp.File("plain/sub/punkte.ini"));
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Ordner " + temp.File("plain/sub") + " kann nicht erstellt werden: ", 0),
                  0u)
            << e.what();
    }
}

}  // namespace
