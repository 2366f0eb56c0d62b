/*
 * Reads and writes 8-bit files through C streams, in two ways. TTextFile holds one stream: its
 * three open calls go through Open, and ReadLine and Eof rest on the one-byte look-ahead of Peek.
 * WriteTextLines uses a TTextFile, while ReadTextLines has a loop of its own with other line
 * endings, no length limit and no Ctrl-Z rule. Error texts come from errno, so it is preset before
 * calls and saved before anything can change it.
 */
#include "platform/core/TextFile.h"

#include "platform/core/Errors.h"
#include "platform/core/FileUtils.h"
#include "platform/core/RegularFile.h"

#include <cerrno>
#include <cstring>

namespace {

constexpr int CR = 13;
constexpr int LF = 10;
constexpr int CtrlZ = 26;

std::string ErrorText(int err)
{
    return err != 0 ? std::string(std::strerror(err)) : std::string("unbekannter Fehler");
}

// Opens a regular file only (OpenRegularFile): a folder (EISDIR), a device or a named
// pipe (EIO) is refused before anything is read or written, as opening a pipe would wait
// for a writer and a device such as /dev/zero never ends. Null with errno set on refusal.
std::FILE* OpenRegularStream(const std::string& name, int flags, const char* mode)
{
    const int fd = OpenRegularFile(name, flags);
    if (fd < 0)
        return nullptr;
    // Once fdopen succeeds, the stream owns the descriptor; only on failure must it be closed
    // here, keeping the errno of fdopen.
    std::FILE* handle = fdopen(fd, mode);
    if (!handle) {
        const int err = errno;
        ::close(fd);
        errno = err;
    }
    return handle;
}

}  // namespace

TTextFile::~TTextFile()
{
    if (FHandle)
        std::fclose(FHandle);
}

bool TTextFile::Open(const std::string& name, int flags, const char* mode, bool writing)
{
    // The earlier file is closed first, so a refused open leaves no file open.
    Close();
    if (name.empty())
        return false;
    // Tested before opening, because O_TRUNC would already have emptied the file.
    if (writing && FileIsReadOnly(name))
        return false;
    std::FILE* handle = OpenRegularStream(name, flags, mode);
    if (!handle)
        return false;
    FHandle = handle;
    FName = name;
    FWriting = writing;
    return true;
}

bool TTextFile::OpenRead(const std::string& name)
{
    return Open(name, O_RDONLY, "rb", false);
}

bool TTextFile::OpenWrite(const std::string& name)
{
    return Open(name, O_WRONLY | O_CREAT | O_TRUNC, "wb", true);
}

bool TTextFile::OpenAppend(const std::string& name)
{
    // The flags contain O_CREAT, so this test is what refuses a missing file.
    if (!FileExists(name))
        return false;
    return Open(name, O_WRONLY | O_CREAT | O_APPEND, "ab", true);
}

void TTextFile::Fail(const char* what)
{
    const int err = errno;
    throw EInOutError(std::string("E/A-Fehler beim ") + what + " von \"" + FName + "\": " + ErrorText(err));
}

int TTextFile::Peek()
{
    if (!FHandle)
        throw EInOutError("E/A-Fehler: Datei nicht geöffnet");
    errno = 0;
    const int c = std::getc(FHandle);
    if (c == EOF) {
        if (std::ferror(FHandle))
            Fail("Lesen");
        return EOF;
    }
    // One byte of push-back is all the C library guarantees, so callers must consume it with getc
    // before looking further.
    std::ungetc(c, FHandle);
    return c;
}

bool TTextFile::Eof()
{
    const int c = Peek();
    return c == EOF || c == CtrlZ;
}

std::string TTextFile::ReadLine()
{
    std::string line;
    for (;;) {
        const int c = Peek();
        if (c == EOF || c == CtrlZ)
            return line;  // the Ctrl-Z stays, so Eof() keeps holding
        std::getc(FHandle);
        if (c == CR) {
            if (Peek() == LF)
                std::getc(FHandle);
            return line;
        }
        // Bytes past the limit are still consumed: a 300-byte line returns 255 bytes, and the next
        // call starts on the following line.
        if (line.size() < MaxLineLength)
            line.push_back(static_cast<char>(c));
    }
}

void TTextFile::Rewind()
{
    if (!FHandle)
        throw EInOutError("E/A-Fehler: Datei nicht geöffnet");
    errno = 0;
    if (std::fseek(FHandle, 0, SEEK_SET) != 0)
        Fail("Zurücksetzen");
    // A leftover error mark would make Peek report a later end of file as a read failure.
    std::clearerr(FHandle);
}

void TTextFile::Write(std::string_view text)
{
    if (!FHandle || !FWriting)
        throw EInOutError("E/A-Fehler: Datei nicht zum Schreiben geöffnet");
    errno = 0;
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), FHandle) != text.size())
        Fail("Schreiben");
}

void TTextFile::WriteLine(std::string_view text)
{
    Write(text);
    Write("\r\n");
}

void TTextFile::Close()
{
    if (!FHandle)
        return;
    std::FILE* handle = FHandle;
    // Cleared before fclose, as the stream is gone even if that fails; otherwise the destructor
    // would close it twice.
    FHandle = nullptr;
    errno = 0;
    if (std::fclose(handle) != 0)
        Fail("Schließen");
}

void WriteTextLines(const std::string& name, const std::vector<std::string>& lines)
{
    TTextFile file;
    errno = 0;
    if (!file.OpenWrite(name)) {
        // Stays 0 when a refusal sets no errno, as for an empty name.
        const int err = errno;
        throw EInOutError("Datei \"" + name + "\" kann nicht erstellt werden: " +
                          (err != 0 ? ErrorText(err) : std::string("Zugriff verweigert")));
    }
    for (const std::string& line : lines)
        file.WriteLine(line);
    // Buffered bytes may reach the file only now; leaving this to the destructor would hide a
    // failed write.
    file.Close();
}

std::vector<std::string> ReadTextLines(const std::string& name)
{
    std::vector<std::string> lines;
    // Supplies the error text for an empty name, where no open call sets errno.
    errno = ENOENT;
    std::FILE* handle = name.empty() ? nullptr : OpenRegularStream(name, O_RDONLY, "rb");
    if (!handle)
        throw EInOutError("Datei \"" + name + "\" kann nicht geöffnet werden: " + ErrorText(errno));
    std::string line;
    bool open = false;  // a line has begun that no ending closed yet
    for (int c = std::getc(handle); c != EOF; c = std::getc(handle)) {
        if (c == CR || c == LF) {
            if (c == CR) {
                // CR LF counts as one ending, so "a\r\n\nb" gives "a", "" and "b".
                const int next = std::getc(handle);
                if (next != LF && next != EOF)
                    std::ungetc(next, handle);
            }
            lines.push_back(std::move(line));
            line.clear();
            open = false;
        } else {
            line.push_back(static_cast<char>(c));
            open = true;
        }
    }
    const bool failed = std::ferror(handle) != 0;
    const int err = errno;
    std::fclose(handle);
    if (failed)
        throw EInOutError("E/A-Fehler beim Lesen von \"" + name + "\": " + ErrorText(err));
    if (open)
        lines.push_back(std::move(line));
    return lines;
}
