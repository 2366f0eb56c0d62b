// Saves that meet a full file system or a kill: both ways UpdateFile writes (a new file
// renamed over the old one, and in place where the folder takes no new file) must keep
// every byte of the old content, or give the new content whole.

#include "platform/core/Errors.h"
#include "platform/core/IniFiles.h"

#include "ChildProcess.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

enum class SaveWay { Replace, InPlace };

const char* Named(SaveWay way)
{
    return way == SaveWay::Replace ? "replace" : "in place";
}

// Writes a value tagged `tag` under every key of an ini of `sections` sections of 100
// keys each; equal tags give equal texts, and a longer tag a longer one.
void Fill(TMemIniFile& ini, int sections, const std::string& tag)
{
    for (int s = 0; s < sections; ++s)
        for (int k = 0; k < 100; ++k)
            ini.WriteString("Abschnitt" + std::to_string(s), "Schluessel" + std::to_string(k),
                            tag + "-" + std::to_string(s) + "-" + std::to_string(k));
}

std::string IniText(int sections, const std::string& tag)
{
    TMemIniFile ini("");
    Fill(ini, sections, tag);
    return ini.Text();
}

std::set<std::string> Names(const fs::path& dir)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

class IniSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Share();
        dir = fs::path(folder.Path) / "ini";
        fs::create_directory(dir);
        path = (dir / "punkte.ini").string();
    }
    void TearDown() override
    {
        if (mounted)
            umount2(dir.c_str(), MNT_DETACH);
        chmod(dir.c_str(), 0755);
    }

    // Empties the folder.
    void Clear()
    {
        chmod(dir.c_str(), 0755);
        for (const auto& entry : fs::directory_iterator(dir))
            fs::remove_all(entry.path());
    }

    // punkte.ini with `content` ("": as it stands), owned by the unprivileged child's
    // user, in a folder that user may write (Replace) or not (InPlace); other files in
    // the folder stay.
    void Prepare(SaveWay way, const std::string& content, const std::string& filler = "")
    {
        const uid_t uid = ChildUid(ChildUser::Unprivileged);
        const gid_t gid = ChildGid(ChildUser::Unprivileged);
        chmod(dir.c_str(), 0755);
        if (!content.empty()) {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << content;
        }
        ASSERT_EQ(chown(path.c_str(), uid, gid), 0);
        ASSERT_EQ(chmod(path.c_str(), 0644), 0);
        if (!filler.empty()) {
            // Fills the file system: the filler grows until no byte more fits.
            const int fd = open((dir / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            ASSERT_GE(fd, 0);
            while (write(fd, filler.data(), filler.size()) > 0) {}
            for (size_t n = filler.size() / 2; n > 0; n /= 2)
                while (write(fd, filler.data(), n) > 0) {}
            close(fd);
        }
        ASSERT_EQ(chown(dir.c_str(), uid, gid), 0);
        ASSERT_EQ(chmod(dir.c_str(), way == SaveWay::Replace ? 0755 : 0555), 0);
    }

    // A small tmpfs on the folder, when this process may mount one.
    bool MountSmallFileSystem()
    {
        if (geteuid() != 0 || mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=256k,mode=0755") != 0)
            return false;
        mounted = true;
        return true;
    }

    TempFolder folder;
    fs::path dir;
    std::string path;
    bool mounted = false;
};

// A save that finds no room (a file system filled to the last byte, or a file size
// limit) reports it and leaves every byte of the old file and no other file behind.
TEST_F(IniSaveTest, FullFileSystemLeavesEveryByteOfTheOldFile)
{
    const std::string old = IniText(3, "alt");
    struct Case {
        SaveWay way;
        bool tmpfs;  // else a file size limit just above the old file's size
    } cases[] = {
        {SaveWay::Replace, false},
        {SaveWay::InPlace, false},
        {SaveWay::Replace, true},
        {SaveWay::InPlace, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Named(c.way)) + (c.tmpfs ? ", full tmpfs" : ", file size limit"));
        if (c.tmpfs && !mounted && !MountSmallFileSystem()) {
            std::printf("(no tmpfs mounted: only the file size limit is tried)\n");
            continue;
        }
        Clear();
        Prepare(c.way, old, c.tmpfs ? std::string(4096, 'x') : "");
        const std::set<std::string> before = Names(dir);
        const std::string result = RunInChild(
            [&] {
                TMemIniFile ini(path);
                Fill(ini, 3, "neu-und-laenger");
                if (!c.tmpfs) {
                    std::signal(SIGXFSZ, SIG_IGN);
                    rlimit limit{};
                    getrlimit(RLIMIT_FSIZE, &limit);
                    limit.rlim_cur = old.size() + 16;
                    setrlimit(RLIMIT_FSIZE, &limit);
                }
                ini.UpdateFile();
                return std::string("written");
            },
            ChildUser::Unprivileged);
        const std::string expected =
            "exception: Datei " + path + " kann nicht geschrieben werden: " + std::strerror(c.tmpfs ? ENOSPC : EFBIG);
        EXPECT_EQ(result, expected);
        chmod(dir.c_str(), 0755);
        EXPECT_TRUE(folder.Read("ini/punkte.ini") == old) << "the old file changed";
        EXPECT_EQ(Names(dir), before);
    }
}

// A save killed at any moment leaves the old content or the new one whole: on disk
// byte for byte when a new file replaces the old, and as the next start reads it when
// the file is written in place. The save after the kills leaves no temporary file.
TEST_F(IniSaveTest, KilledSaveLeavesOldOrNewContentWhole)
{
    constexpr int Sections = 60;  // about 130 kB
    const std::string old = IniText(Sections, "alt");
    const std::string fresh = IniText(Sections, "neu-und-laenger");
    // Starts a child that loads the file, writes the new values and signals just before
    // it saves; returns its id and the descriptor the signal arrives on.
    const auto start = [&](int& ready) {
        int fds[2];
        if (pipe(fds) != 0)
            return pid_t(-1);
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            if (!BecomeChildUser(ChildUser::Unprivileged))
                _exit(2);
            try {
                TMemIniFile ini(path);
                Fill(ini, Sections, "neu-und-laenger");
                if (write(fds[1], "s", 1) != 1)
                    _exit(3);
                ini.UpdateFile();
            } catch (...) {
                _exit(1);
            }
            _exit(0);
        }
        close(fds[1]);
        ready = fds[0];
        return pid;
    };
    const auto waitReady = [](int ready) {
        char c = 0;
        const bool ok = read(ready, &c, 1) == 1;
        close(ready);
        return ok;
    };
    for (SaveWay way : {SaveWay::Replace, SaveWay::InPlace}) {
        SCOPED_TRACE(Named(way));
        // How long a whole save takes here sets the moments of the kills; it is no
        // measure of anything the test asserts.
        Clear();
        Prepare(way, old);
        int ready = -1;
        pid_t pid = start(ready);
        ASSERT_GT(pid, 0);
        ASSERT_TRUE(waitReady(ready));
        const auto begun = std::chrono::steady_clock::now();
        int status = 0;
        waitpid(pid, &status, 0);
        const auto whole = std::chrono::steady_clock::now() - begun;
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        int sawOld = 0, sawNew = 0;
        constexpr int Moments = 16;
        for (int k = 0; k < Moments; ++k) {
            SCOPED_TRACE("killed after " + std::to_string(k) + "/8 of a save");
            // Every fourth kill falls on the file the kill before left.
            Prepare(way, k % 4 == 3 ? "" : old);
            pid = start(ready);
            ASSERT_GT(pid, 0);
            ASSERT_TRUE(waitReady(ready));
            std::this_thread::sleep_for(whole * k / 8);
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            chmod(dir.c_str(), 0755);
            const std::string raw = folder.Read("ini/punkte.ini");
            const std::string read = TMemIniFile(path).Text();
            if (way == SaveWay::Replace) {
                EXPECT_TRUE(raw == old || raw == fresh) << "the file holds neither content whole";
            }
            EXPECT_TRUE(read == old || read == fresh) << "the file reads as neither content";
            sawOld += read == old;
            sawNew += read == fresh;
        }
        std::printf("%s: a save takes %.0f ms; %d kills left the old content, %d the new\n", Named(way),
                    std::chrono::duration<double, std::milli>(whole).count(), sawOld, sawNew);
        // One more save, not killed: the new content, and nothing else in the folder.
        Prepare(way, "");
        EXPECT_EQ(RunInChild(
                      [&] {
                          TMemIniFile ini(path);
                          Fill(ini, Sections, "neu-und-laenger");
                          ini.UpdateFile();
                          return std::string("written");
                      },
                      ChildUser::Unprivileged),
                  "written");
        chmod(dir.c_str(), 0755);
        EXPECT_TRUE(folder.Read("ini/punkte.ini") == fresh);
        EXPECT_EQ(Names(dir), std::set<std::string>{"punkte.ini"});
    }
}

}  // namespace
