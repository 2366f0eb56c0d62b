// TMemIniFile::UpdateFile: the ini file's save policy on Linux. The mechanics of a
// whole-file replacement are ReplaceFile's (FileUtils.cpp); here stand the refusals and
// the in-place write for a folder that takes no new file.

#include "platform/core/IniFiles.h"

#include "platform/core/FileUtils.h"
#include "platform/core/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes all of data at offset; 0, or the system's error.
int WriteAllAt(int fd, std::string_view data, off_t offset)
{
    if (lseek(fd, offset, SEEK_SET) < 0)
        return errno;
    return WriteAll(fd, data);
}

int SyncError(int fd)
{
    return fsync(fd) != 0 ? errno : 0;
}

class TDescriptor {
public:
    explicit TDescriptor(int fd) : Fd(fd) {}
    ~TDescriptor()
    {
        if (Fd >= 0)
            close(Fd);
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    const int Fd;
};

// The file keeps its inode, owner and links; only its content is replaced, in an order
// that never loses the old content (see UpdateFile in IniFiles.h). 0, or the system's
// error.
int WriteInPlace(const std::string& Target, const std::string& Content)
{
    const TDescriptor file(OpenRegularFile(Target, O_RDWR));
    if (file.Fd < 0)
        return errno;
    std::string raw;
    if (const int err = ReadAll(file.Fd, raw))
        return err;
    const std::string_view old = TMemIniFile::SavedContent(raw);
    const off_t size = static_cast<off_t>(raw.size());
    const std::string tail = TMemIniFile::InPlaceSaveTail(raw.size(), Content.size(), old);

    // The room first: once it is taken, no write below can meet a full disk.
    if (fallocate(file.Fd, FALLOC_FL_KEEP_SIZE, size, static_cast<off_t>(tail.size())) != 0 && errno != EOPNOTSUPP &&
        errno != ENOSYS)
        return errno;
    // The copy of the old content behind it, on the disk before the front changes. A
    // failure here takes the file back to its old length: nothing changed.
    int err = WriteAllAt(file.Fd, tail, size);
    if (err == 0)
        err = SyncError(file.Fd);
    if (err != 0) {
        if (ftruncate(file.Fd, size) == 0)
            fsync(file.Fd);
        return err;
    }
    // The new content at the front. Should that fail, the old content goes back; where
    // even that fails, the copy at the end still holds it for the next start.
    err = WriteAllAt(file.Fd, Content, 0);
    if (err == 0)
        err = SyncError(file.Fd);
    if (err != 0) {
        if (WriteAllAt(file.Fd, old, 0) == 0 && ftruncate(file.Fd, static_cast<off_t>(old.size())) == 0)
            fsync(file.Fd);
        return err;
    }
    // Cut to the new content last.
    if (ftruncate(file.Fd, static_cast<off_t>(Content.size())) != 0)
        return errno;
    return SyncError(file.Fd);
}

}  // namespace

void TMemIniFile::UpdateFile() const
{
    const std::string content = Text();
    const auto fail = [&](const std::string& what, int err) { Fail(FFileName, what, std::strerror(err)); };
    const std::string target = FollowLinks(FFileName);
    struct stat st {};
    const bool exists = stat(target.c_str(), &st) == 0;
    if (exists) {
        if (!S_ISREG(st.st_mode))
            Fail(FFileName, "geschrieben", NotAFile(st.st_mode));
        // A rename would replace a write-protected file all the same; refuse it first.
        if (FileIsReadOnly(target))
            fail("geschrieben", EACCES);
        if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            fail("geschrieben", errno);
    }
    const TReplaceResult result = ReplaceFile(target, content);
    if (result.Error == 0)
        return;
    if (!result.Created && exists && (result.Error == EACCES || result.Error == EPERM)) {
        if (const int err = WriteInPlace(target, content))
            fail("geschrieben", err);
        return;
    }
    fail(result.Created ? "geschrieben" : "erstellt", result.Error);
}
