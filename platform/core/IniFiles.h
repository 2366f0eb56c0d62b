#pragma once
// TMemIniFile: an ini file held wholly in memory. Creating it reads the file when it
// exists; reads and writes touch memory only; UpdateFile writes everything back.
//
// The text it writes: "[Section]" lines, "key=value" lines, CR LF line ends, one empty
// line after every section, sections and keys in the order they were first written.
// Sections and keys are found without regard to (ASCII) letter case. Values are kept
// byte for byte, unquoted.
//
// The text it reads: lines may end in CR LF, LF or CR alone; a UTF-8 byte-order mark at
// the start is skipped and written back. Empty lines and lines that begin with ";" are
// skipped, "[Name]" opens a section (a name seen before continues that section), lines
// before the first section are dropped. Every look-up goes through a hash index beside
// the ordered lists, so a file with many sections or keys loads in linear time.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TMemIniFile {
public:
    // Reads FileName (through symbolic links) when it exists; a file that exists but
    // cannot be read, and anything that is not a regular file (a folder, a device, a
    // named pipe), raises EInOutError naming the file. Nothing here waits on a pipe. A
    // file whose in-place save was cut short reads as its content before that save.
    explicit TMemIniFile(std::string FileName);
    virtual ~TMemIniFile() = default;

    const std::string& FileName() const { return FFileName; }

    // The text after the key's "=" (possibly empty), or Default when the key is missing.
    std::string ReadString(const std::string& Section, const std::string& Ident, const std::string& Default) const;
    // A decimal integer, or hexadecimal after "0x", "0X" or "$"; anything else, a value
    // outside 32 bits and a missing key give Default.
    int32_t ReadInteger(const std::string& Section, const std::string& Ident, int32_t Default) const;
    // ReadInteger with 1 or 0 as default; any non-zero number is true.
    bool ReadBool(const std::string& Section, const std::string& Ident, bool Default) const;

    // An existing key keeps its place and gets the new value; a new key goes to the end
    // of its section, a new section to the end of the file.
    void WriteString(const std::string& Section, const std::string& Ident, const std::string& Value);
    void WriteInteger(const std::string& Section, const std::string& Ident, int32_t Value);
    void WriteBool(const std::string& Section, const std::string& Ident, bool Value);

    bool SectionExists(const std::string& Section) const;
    bool ValueExists(const std::string& Section, const std::string& Ident) const;
    // The sections' names, and the keys with a value in one section, in file order.
    std::vector<std::string> ReadSections() const;
    std::vector<std::string> ReadSection(const std::string& Section) const;

    // The whole content in the file's format.
    std::string Text() const;
    // Replaces the file with Text(); raises EInOutError naming the file on failure.
    // - A symbolic link is followed: what it points to is replaced, the link stays.
    // - A file that is not writable (no write bit at all counts as write-protected, for
    //   the super-user too, as FileIsReadOnly says) and anything that is not a regular
    //   file are refused before a byte is written.
    // - The new content goes to a new file beside the old one (ReplaceFile) and takes its
    //   name only when complete, so a failed write leaves the old file as it was.
    // - When the folder allows no new file but the file itself is writable, the file is
    //   written in place instead: the room for a copy of its old content and for the new
    //   one is taken first (a full disk changes nothing), the copy goes behind the old
    //   content (InPlaceSaveTail) and to the disk, then the new content to the front, and
    //   only then is the file cut to the new length. A save cut short in between leaves
    //   the file longer, and reading it gives the old content (SavedContent).
    void UpdateFile() const;

    // What a file's bytes stand for: Raw itself, or, when an in-place save was cut short,
    // the content before that save.
    static std::string_view SavedContent(std::string_view Raw);
    // What an in-place save writes behind a file of FileSize bytes before it writes
    // NewSize bytes of new content at the front: a mark that the save has begun, blank
    // lines, the old content Old starting at or after NewSize, and a mark that says where
    // it stands. Both marks are comment lines, which other readers skip.
    static std::string InPlaceSaveTail(size_t FileSize, size_t NewSize, std::string_view Old);

    // Strict reading of an ini integer value as ReadInteger does it; false when the
    // text is not one.
    static bool TryReadInteger(const std::string& Text, int32_t& Value);

private:
    struct Entry {
        std::string Key;
        std::string Value;
        bool HasValue = true;  // false for a line without "=", kept as it stood
    };
    // Names compared and hashed without regard to ASCII letter case.
    struct NameHash {
        size_t operator()(const std::string& s) const;
    };
    struct NameEqual {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    using NameIndex = std::unordered_map<std::string, size_t, NameHash, NameEqual>;

    struct Section {
        std::string Name;
        std::vector<Entry> Entries;
        NameIndex Keys;  // the first entry with a value under each key
    };

    // The file-name part of an error: "Datei <name> kann nicht <What> werden: <Reason>".
    [[noreturn]] static void Fail(const std::string& FileName, const std::string& What, const std::string& Reason);
    // Why a thing of that type (stat's mode bits) cannot serve as the ini file.
    static std::string NotAFile(unsigned Mode);

    void Parse(std::string_view Content);
    Section& AddSection(const std::string& Name);
    static void AddEntry(Section& S, Entry E);
    const Section* FindSection(const std::string& Name) const;
    Section* FindSection(const std::string& Name);
    static const Entry* FindEntry(const Section& S, const std::string& Key);

    std::string FFileName;
    std::vector<Section> FSections;
    NameIndex FSectionIndex;
    bool FByteOrderMark = false;
};
