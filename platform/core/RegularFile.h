#pragma once
// Opening a regular file without waiting, and reading it whole. Inline and POSIX only,
// so that the ini file's reader needs none of FileUtils.cpp's Linux calls.

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Opens name with flags (O_RDONLY, O_WRONLY | O_CREAT | O_TRUNC, ...; a new file gets
// 0666 under the umask) when it is a regular file or, with O_CREAT, does not exist yet.
// A folder, a device or a named pipe is refused before it is opened, and the open
// itself never waits for a pipe's writer; the name is checked again on the open file.
// Returns the descriptor (close-on-exec, blocking), or -1 with errno set: the system's
// error, or EISDIR for a folder and EIO for any other thing that is no regular file,
// whose type bits then go to *kind (left 0 otherwise).
inline int OpenRegularFile(const std::string& name, int flags, mode_t* kind = nullptr)
{
    if (kind)
        *kind = 0;
    const auto refuse = [&](mode_t mode) {
        if (kind)
            *kind = mode & S_IFMT;
        errno = S_ISDIR(mode) ? EISDIR : EIO;
        return -1;
    };
    struct stat info {};
    if (stat(name.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        return refuse(info.st_mode);
    // Without O_NONBLOCK the open of a named pipe itself waits.
    const int fd = ::open(name.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
    int err = 0;
    if (fstat(fd, &info) != 0)
        err = errno;
    else if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return refuse(info.st_mode);
    } else if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        err = errno;
    if (err != 0) {
        ::close(fd);
        errno = err;
        return -1;
    }
    return fd;
}

// Appends everything from fd's position to its end to out; 0, or the system's error.
inline int ReadAll(int fd, std::string& out)
{
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return 0;
        out.append(buffer, static_cast<size_t>(n));
    }
}
