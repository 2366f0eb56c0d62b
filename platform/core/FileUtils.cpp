#include "platform/core/FileUtils.h"

#include "platform/core/Errors.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void Fail(const std::string& what, int err)
{
    throw EInOutError("E/A-Fehler beim " + what + ": " + std::strerror(err));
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
