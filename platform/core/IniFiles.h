#pragma once
// TMemIniFile: an ini file held wholly in memory. Creating it reads the file when it
// exists; reads and writes touch memory only; UpdateFile writes everything back.
//
// The text it writes: "[Section]" lines, "key=value" lines, CR LF line ends, one empty
// line after every section, sections and keys in the order they were first written.
// Sections and keys are found without regard to (ASCII) letter case. Values are kept
// byte for byte, unquoted.

#include <cstdint>
#include <string>
#include <vector>

class TMemIniFile {
public:
    // Reads FileName when it exists; a file that exists but cannot be read raises
    // EInOutError.
    explicit TMemIniFile(std::string FileName);
    virtual ~TMemIniFile() = default;

    const std::string& FileName() const { return FFileName; }

    // The text after the key's "=" (possibly empty), or Default when the key is missing.
    std::string ReadString(const std::string& Section, const std::string& Ident,
                           const std::string& Default) const;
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

    // The whole content in the file's format.
    std::string Text() const;
    // Replaces the file with Text(). The new content goes to a temporary file beside it
    // first and is renamed over the old one only when complete, so a failed write leaves
    // the old file as it was. Raises EInOutError on failure.
    void UpdateFile() const;

    // Strict reading of an ini integer value as ReadInteger does it; false when the
    // text is not one.
    static bool TryReadInteger(const std::string& Text, int32_t& Value);

private:
    struct Entry {
        std::string Key;
        std::string Value;
        bool HasValue = true;  // false for a line without "=", kept as it stood
    };
    struct Section {
        std::string Name;
        std::vector<Entry> Entries;
    };

    void Parse(const std::string& Content);
    const Section* FindSection(const std::string& Name) const;
    Section* FindSection(const std::string& Name);
    static const Entry* FindEntry(const Section& S, const std::string& Key);

    std::string FFileName;
    std::vector<Section> FSections;
};
