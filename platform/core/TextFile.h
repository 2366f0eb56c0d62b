#pragma once
// A buffered 8-bit text file, read line by line or written.
//
// Reading: a line ends at a carriage return, which may be followed by a line feed; a
// line feed alone is an ordinary character of the line. A Ctrl-Z ends the content
// wherever it stands. Only the first MaxLineLength bytes of a line are returned; the
// rest of it is skipped. Eof() is true when nothing remains, so a line read while
// Eof() turns true afterwards is the file's last line.
//
// Only regular files open: a folder, a device or a named pipe is refused, so that no
// open waits for a writer and no read runs for ever.
// Opening reports a refusal through its result. Once the file is open, a failing
// read, write, rewind or close raises EInOutError.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

class TTextFile {
public:
    static constexpr std::size_t MaxLineLength = 255;

    TTextFile() = default;
    ~TTextFile();  // closes quietly; call Close() to see a failing close
    TTextFile(const TTextFile&) = delete;
    TTextFile& operator=(const TTextFile&) = delete;

    // Open an existing file for reading from its start.
    bool OpenRead(const std::string& name);
    // Create the file empty (replacing any content) for writing.
    bool OpenWrite(const std::string& name);
    // Open an existing file for writing behind its end.
    bool OpenAppend(const std::string& name);

    bool IsOpen() const { return FHandle != nullptr; }
    const std::string& FileName() const { return FName; }

    // The next line, cut to MaxLineLength bytes; empty at the end of the content.
    std::string ReadLine();
    // True when no character remains in front of the end or a Ctrl-Z.
    bool Eof();
    // Back to the start of the file, for reading it again.
    void Rewind();

    void Write(std::string_view text);
    // The text followed by carriage return and line feed.
    void WriteLine(std::string_view text);

    // Closes an open file; does nothing when none is open.
    void Close();

private:
    bool Open(const std::string& name, int flags, const char* mode, bool writing);
    int Peek();
    [[noreturn]] void Fail(const char* what);

    std::FILE* FHandle = nullptr;
    std::string FName;
    bool FWriting = false;
};

// The lines of a whole file for showing or editing: a line ends at CR LF, CR or LF;
// an ending at the very end adds no empty line. Raises EInOutError when the file
// cannot be read or is no regular file.
std::vector<std::string> ReadTextLines(const std::string& name);

// Writes the lines to the file, each ended by carriage return and line feed,
// replacing the file or creating it. Raises EInOutError when the file cannot be
// created or written.
void WriteTextLines(const std::string& name, const std::vector<std::string>& lines);
