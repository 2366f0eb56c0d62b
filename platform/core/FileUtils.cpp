#include "platform/core/FileUtils.h"

#include "platform/core/Errors.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void Fail(const std::string& what, int err)
{
    throw EInOutError("E/A-Fehler beim " + what + ": " + std::strerror(err));
}

constexpr std::string_view TempInfix = ".tmp-";
constexpr size_t TempLetters = 6;

bool IsLetterOrDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A temporary file's name for the target name `base`, as ReplaceFile makes them.
bool IsTemporaryOf(std::string_view entry, std::string_view base)
{
    if (entry.size() != base.size() + TempInfix.size() + TempLetters || entry.substr(0, base.size()) != base ||
        entry.substr(base.size(), TempInfix.size()) != TempInfix)
        return false;
    for (char c : entry.substr(base.size() + TempInfix.size()))
        if (!IsLetterOrDigit(c))
            return false;
    return true;
}

// Removes the temporary files for `base` in the folder that belong to this user and that
// no save holds locked: those of a save that was killed. Does what the folder allows.
void RemoveStaleTemporaries(const std::string& dir, const std::string& base)
{
    DIR* folder = opendir(dir.c_str());
    if (!folder)
        return;
    const int dirFd = dirfd(folder);
    while (const dirent* entry = readdir(folder)) {
        if (!IsTemporaryOf(entry->d_name, base))
            continue;
        const int fd = openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info {};
        if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() && info.st_nlink == 1 &&
            flock(fd, LOCK_EX | LOCK_NB) == 0)
            unlinkat(dirFd, entry->d_name, 0);
        close(fd);
    }
    closedir(folder);
}

// Gives the open unnamed file fd a free temporary name for target; "" with errno set
// when it cannot.
std::string NameUnnamedFile(int fd, const std::string& target)
{
    static constexpr char Letters[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::random_device seed;
    std::mt19937 random(seed());
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = target + std::string(TempInfix);
        for (size_t k = 0; k < TempLetters; ++k)
            name += Letters[random() % (sizeof Letters - 1)];
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return name;
        // Without /proc the file is linked through its descriptor, where that is allowed.
        if (errno == ENOENT && linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0)
            return name;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

}  // namespace

bool FileExists(const std::string& name)
{
    struct stat info {};
    return !name.empty() && stat(name.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool FileIsReadOnly(const std::string& name)
{
    struct stat info {};
    if (name.empty() || stat(name.c_str(), &info) != 0 || S_ISDIR(info.st_mode))
        return false;
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool FileCanBeChanged(const std::string& name)
{
    if (!FileExists(name) || FileIsReadOnly(name))
        return false;
    std::FILE* handle = std::fopen(name.c_str(), "r+b");
    if (!handle)
        return false;
    if (std::fclose(handle) != 0)
        Fail("Schließen von \"" + name + "\"", errno);
    return true;
}

void EraseFile(const std::string& name)
{
    if (std::remove(name.c_str()) != 0)
        Fail("Löschen von \"" + name + "\"", errno);
}

void RenameFile(const std::string& oldName, const std::string& newName)
{
    // renameat2 refuses an existing target itself, so nothing is replaced even when
    // the target appears between a caller's check and this call.
    if (renameat2(AT_FDCWD, oldName.c_str(), AT_FDCWD, newName.c_str(), RENAME_NOREPLACE) == 0)
        return;
    int err = errno;
    if (err == EINVAL || err == ENOSYS) {
        // A file system without that flag: check, then rename.
        struct stat info {};
        if (lstat(newName.c_str(), &info) == 0)
            err = EEXIST;
        else if (std::rename(oldName.c_str(), newName.c_str()) == 0)
            return;
        else
            err = errno;
    }
    Fail("Umbenennen von \"" + oldName + "\" in \"" + newName + "\"", err);
}

std::string GetCurrentDir()
{
    std::string dir(4096, '\0');
    while (getcwd(dir.data(), dir.size()) == nullptr) {
        if (errno != ERANGE)
            Fail("Lesen des aktuellen Verzeichnisses", errno);
        dir.resize(dir.size() * 2);
    }
    dir.resize(std::strlen(dir.c_str()));
    return dir;
}

mode_t ModeForReplacement(const struct stat* existing)
{
    if (existing)
        return existing->st_mode & 07777;
    // umask can only be read by setting it: set it back at once.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

std::string FollowLinks(const std::string& name)
{
    std::string current = name;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        std::string link(static_cast<size_t>(info.st_size > 0 ? info.st_size : 256) + 1, '\0');
        const ssize_t n = readlink(current.c_str(), link.data(), link.size());
        if (n <= 0 || static_cast<size_t>(n) >= link.size())
            return current;
        link.resize(static_cast<size_t>(n));
        if (link.front() != '/') {
            const size_t slash = current.rfind('/');
            if (slash != std::string::npos)
                link = current.substr(0, slash + 1) + link;
        }
        current = link;
    }
    return current;  // a loop: the system's own error follows at the open
}

int WriteAll(int fd, std::string_view data)
{
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += static_cast<size_t>(n);
    }
    return 0;
}

void RemoveStaleReplacements(const std::string& name)
{
    const std::string target = FollowLinks(name);
    const size_t slash = target.rfind('/');
    RemoveStaleTemporaries(slash == std::string::npos ? "."
                           : slash == 0               ? "/"
                                                      : target.substr(0, slash),
                           slash == std::string::npos ? target : target.substr(slash + 1));
}

TReplaceResult ReplaceFile(const std::string& name, const std::function<int(int fd)>& write)
{
    const std::string target = FollowLinks(name);
    const size_t slash = target.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    struct stat info {};
    const mode_t mode = ModeForReplacement(stat(target.c_str(), &info) == 0 ? &info : nullptr);
    RemoveStaleReplacements(target);

    std::string temporary;  // the new file's name while it has one
    int fd = open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode & 0777);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // No unnamed files here: a named one, locked at once so that no other save takes
        // it for a left-over; should one have done so before the lock, a new one is made.
        for (int attempt = 0; attempt < 10; ++attempt) {
            temporary = target + std::string(TempInfix) + std::string(TempLetters, 'X');
            fd = mkostemp(temporary.data(), O_CLOEXEC);
            if (fd < 0 || flock(fd, LOCK_EX) != 0)
                break;
            struct stat opened {
            }, named{};
            if (fstat(fd, &opened) == 0 && stat(temporary.c_str(), &named) == 0 && opened.st_ino == named.st_ino &&
                opened.st_dev == named.st_dev)
                break;
            close(fd);
            fd = -1;
            errno = EEXIST;  // should every attempt end so
        }
        if (fd < 0)
            temporary.clear();
    }
    if (fd < 0)
        return {errno, false};
    int err = flock(fd, LOCK_EX) != 0 ? errno : 0;
    fchmod(fd, mode);  // best effort, as some file systems keep no permission bits
    if (err == 0)
        err = write(fd);
    if (err == 0 && fsync(fd) != 0)
        err = errno;
    if (err == 0 && temporary.empty()) {
        temporary = NameUnnamedFile(fd, target);
        if (temporary.empty())
            err = errno;
    }
    // Renamed while still open and locked: no other save may take it for a left-over.
    if (err == 0 && std::rename(temporary.c_str(), target.c_str()) != 0)
        err = errno;
    if (err != 0 && !temporary.empty())
        unlink(temporary.c_str());
    close(fd);  // the content is on the disk already
    return {err, true};
}

TReplaceResult ReplaceFile(const std::string& name, std::string_view content)
{
    return ReplaceFile(name, [&](int fd) { return WriteAll(fd, content); });
}
