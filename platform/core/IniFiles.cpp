/*
 * Turns ini text into ordered sections and entries, answers look-ups from that memory and builds
 * the text again. The constructor reads the file, SavedContent picks the bytes that count, and
 * Parse fills FSections through AddSection and AddEntry. FSectionIndex and each section's Keys
 * hold positions in those vectors, so removing or reordering elements would leave the indexes
 * pointing at the wrong ones. InPlaceSaveTail and SavedContent are a pair: one lays down the marks
 * that the other searches for, so their wording and order must stay in step.
 */
#include "platform/core/IniFiles.h"

#include "platform/core/CharRules.h"
#include "platform/core/Errors.h"
#include "platform/core/NumberReaders.h"
#include "platform/core/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

// The file is read here with POSIX calls alone; UpdateFile, which writes it, is in
// IniFileSave.cpp.

namespace {

std::string Trim(const std::string& s)
{
    return std::string(CharRules::TrimIniBlanks(s));
}

// A line break inside a key or value would split its line in the file and turn the
// rest into a key of its own; it is written as a blank instead.
std::string OneLine(std::string s)
{
    // Characters are replaced one for one, so a CR LF pair becomes two blanks and the length stays
    // the same.
    for (char& c : s)
        if (c == '\r' || c == '\n')
            c = ' ';
    return s;
}

std::string SystemMessage(int err)
{
    return std::strerror(err);
}

constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";

// The marks of an in-place save (InPlaceSaveTail): comment lines.
constexpr std::string_view SaveBegunMark = "\r\n;~ molekuele: Speichern begonnen, der alte Inhalt folgt ~\r\n";
// Two decimal numbers stand between these three pieces, first the length of the copy, then its
// offset in the file, as in "alter Inhalt, 100 Bytes ab 500 ~".
constexpr std::string_view CopyMarkStart = "\r\n;~ molekuele: alter Inhalt, ";
constexpr std::string_view CopyMarkMiddle = " Bytes ab ";
constexpr std::string_view CopyMarkEnd = " ~\r\n";

// A whole decimal number, nothing else.
bool ReadSize(std::string_view text, size_t& value)
{
    if (text.empty())
        return false;
    // from_chars stops at the first character it can't use, so the end pointer must be compared
    // too: "12x" would otherwise pass as 12. A number too large for size_t is reported through ec.
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

}  // namespace

// What is a German past participle that completes the sentence, such as "gelesen" or "geöffnet".
void TMemIniFile::Fail(const std::string& FileName, const std::string& What, const std::string& Reason)
{
    throw EInOutError("Datei " + FileName + " kann nicht " + What + " werden: " + Reason);
}

std::string TMemIniFile::NotAFile(unsigned Mode)
{
    if (S_ISDIR(Mode))
        return "ist ein Ordner, keine Datei";
    if (S_ISFIFO(Mode))
        return "ist eine benannte Pipe, keine Datei";
    if (S_ISCHR(Mode) || S_ISBLK(Mode))
        return "ist ein Gerät, keine Datei";
    return "ist keine gewöhnliche Datei";
}

std::string TMemIniFile::InPlaceSaveTail(size_t FileSize, size_t NewSize, std::string_view Old)
{
    std::string tail(SaveBegunMark);
    // The copy must start behind the begun mark and also behind the last byte the new content will
    // cover, or writing the front would destroy it. The mark is 61 bytes long: with FileSize 100
    // and NewSize 500 the copy starts at 500 after 339 line feeds; with NewSize 120 it starts at
    // 161 without padding.
    const size_t copyAt = std::max(FileSize + tail.size(), NewSize);
    tail.append(copyAt - FileSize - tail.size(), '\n');
    tail.append(Old);
    tail.append(CopyMarkStart).append(std::to_string(Old.size())).append(CopyMarkMiddle);
    tail.append(std::to_string(copyAt)).append(CopyMarkEnd);
    return tail;
}

// The old content when Raw ends with a complete copy and the mark that says where it
// stands (the front may be half new then); false otherwise.
static bool CopyAtEnd(std::string_view Raw, std::string_view& Copy)
{
    // The search runs from the back because the copied content may hold such a mark itself; the
    // one that counts is the last.
    const size_t mark = Raw.rfind(CopyMarkStart);
    if (mark == std::string_view::npos || !Raw.ends_with(CopyMarkEnd))
        return false;
    const size_t from = mark + CopyMarkStart.size();
    const std::string_view numbers = Raw.substr(from, Raw.size() - CopyMarkEnd.size() - from);
    const size_t middle = numbers.find(CopyMarkMiddle);
    size_t length = 0, at = 0;
    // The numbers must agree with where the mark really stands: a copy of 100 bytes at 500 needs
    // its mark at 600. Testing at > mark first keeps the unsigned subtraction from wrapping round.
    if (middle == std::string_view::npos || !ReadSize(numbers.substr(0, middle), length) ||
        !ReadSize(numbers.substr(middle + CopyMarkMiddle.size()), at) || at > mark || mark - at != length)
        return false;
    Copy = Raw.substr(at, length);
    return true;
}

// The result is a view into Raw, not a copy, so the bytes behind Raw must outlive it. Each further
// round works on a strictly shorter Raw, so the loop ends.
std::string_view TMemIniFile::SavedContent(std::string_view Raw)
{
    std::string_view copy;
    for (;;) {
        if (CopyAtEnd(Raw, copy))
            return copy;
        // Cut short while the copy was written: the front is still the old content.
        const size_t begun = Raw.rfind(SaveBegunMark);
        // What stands before the mark may itself end in the complete copy of an earlier
        // interrupted save, so the shortened text goes through the same tests again instead of
        // being returned at once.
        if (begun != std::string_view::npos) {
            Raw = Raw.substr(0, begun);
            continue;
        }
        // Cut short in the middle of the first mark, behind a file that itself ends in the
        // copy of a save cut short before. (Behind any other file the part of the mark is
        // an empty line or a comment, which reading skips.)
        for (size_t k = std::min(Raw.size(), SaveBegunMark.size() - 1); k > 0; --k)
            if (Raw.ends_with(SaveBegunMark.substr(0, k)) && CopyAtEnd(Raw.substr(0, Raw.size() - k), copy))
                return copy;
        return Raw;
    }
}

// Must fold case the same way as NameEqual: the map finds a name only if equal names have equal
// hashes. "Key" and "KEY" therefore have to give the same value here.
size_t TMemIniFile::NameHash::operator()(const std::string& s) const
{
    // FNV-1a over the lower-case bytes.
    uint64_t h = 14695981039346656037ull;
    for (char c : s) {
        h ^= static_cast<unsigned char>(CharRules::ToLower(c));
        h *= 1099511628211ull;
    }
    return static_cast<size_t>(h);
}

bool TMemIniFile::NameEqual::operator()(const std::string& a, const std::string& b) const
{
    return CharRules::SameTextNoCase(a, b);
}

// An empty name or a missing file leaves an object without sections, which can be filled by
// writing. Every other failure throws, so no half-read object comes into being.
TMemIniFile::TMemIniFile(std::string FileName) : FFileName(std::move(FileName))
{
    if (FFileName.empty())
        return;
    mode_t kind = 0;
    const int fd = OpenRegularFile(FFileName, O_RDONLY, &kind);
    if (fd < 0) {
        // errno is saved before anything else runs, since later library calls may overwrite it. A
        // non-zero kind means that the thing exists but was refused for its type, which gives a
        // clearer message than the error number.
        const int err = errno;
        if (kind != 0)
            Fail(FFileName, "geöffnet", NotAFile(kind));
        if (err == ENOENT || err == ENOTDIR)
            return;  // no file (a dangling link included): nothing to read
        Fail(FFileName, "geöffnet", SystemMessage(err));
    }
    std::string content;
    const int err = ReadAll(fd, content);
    // Closed before the error is looked at, because Fail throws and would leave the descriptor
    // open. ReadAll returns its error as a value, so close can't disturb it.
    close(fd);
    if (err != 0)
        Fail(FFileName, "gelesen", SystemMessage(err));
    Parse(SavedContent(content));
}

void TMemIniFile::Parse(std::string_view Content)
{
    // Points into FSections, whose elements may move when AddSection appends; it is set afresh on
    // that very step, so it never outlives a move.
    Section* current = nullptr;
    size_t pos = 0;
    if (Content.compare(0, 3, ByteOrderMark) == 0) {
        FByteOrderMark = true;
        pos = 3;
    }
    while (pos < Content.size()) {
        // A line ends at CR LF, LF or CR alone.
        size_t end = Content.find_first_of("\r\n", pos);
        if (end == std::string::npos)
            end = Content.size();
        const std::string line(Content.substr(pos, end - pos));
        // On a last line without a line end this goes one past the size, which simply ends the
        // loop.
        pos = end + 1;
        if (end < Content.size() && Content[end] == '\r' && pos < Content.size() && Content[pos] == '\n')
            ++pos;
        const std::string t = Trim(line);
        if (t.empty() || t[0] == ';')
            continue;
        // Tested before the search for "=", so "[a=b]" is a section header. The name between the
        // brackets is not trimmed: "[ A ]" opens a section called " A ".
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
            const std::string name = t.substr(1, t.size() - 2);
            current = FindSection(name);
            if (!current)
                current = &AddSection(name);
            continue;
        }
        if (!current)
            continue;  // lines before the first section belong to none
        // The split works on the untrimmed line, so that the value keeps its blanks: "a = b "
        // gives the key "a" and the value " b ".
        const size_t eq = line.find('=');
        if (eq == std::string::npos)
            AddEntry(*current, Entry{t, {}, false});
        else
            AddEntry(*current, Entry{Trim(line.substr(0, eq)), line.substr(eq + 1), true});
    }
}

// The caller must have found no section of that name: emplace keeps an existing index entry, so a
// second section of the same name could not be found. The reference holds until the next section
// is added.
TMemIniFile::Section& TMemIniFile::AddSection(const std::string& Name)
{
    FSections.push_back(Section{Name, {}, {}});
    FSectionIndex.emplace(Name, FSections.size() - 1);
    return FSections.back();
}

// The position is taken before the push, when the size is still the index of the new entry, and
// the key is copied into the index before E is moved away.
void TMemIniFile::AddEntry(Section& S, Entry E)
{
    if (E.HasValue)
        S.Keys.emplace(E.Key, S.Entries.size());  // the first of equal keys is the one found
    S.Entries.push_back(std::move(E));
}

const TMemIniFile::Section* TMemIniFile::FindSection(const std::string& Name) const
{
    const auto it = FSectionIndex.find(Name);
    return it == FSectionIndex.end() ? nullptr : &FSections[it->second];
}

TMemIniFile::Section* TMemIniFile::FindSection(const std::string& Name)
{
    return const_cast<Section*>(static_cast<const TMemIniFile*>(this)->FindSection(Name));
}

const TMemIniFile::Entry* TMemIniFile::FindEntry(const Section& S, const std::string& Key)
{
    const auto it = S.Keys.find(Key);
    return it == S.Keys.end() ? nullptr : &S.Entries[it->second];
}

std::string TMemIniFile::ReadString(const std::string& Section, const std::string& Ident,
                                    const std::string& Default) const
{
    const auto* s = FindSection(Section);
    const Entry* e = s ? FindEntry(*s, Ident) : nullptr;
    return e ? e->Value : Default;
}

bool TMemIniFile::TryReadInteger(const std::string& Text, int32_t& Value)
{
    return TryReadIniInteger(Text, Value);
}

int32_t TMemIniFile::ReadInteger(const std::string& Section, const std::string& Ident, int32_t Default) const
{
    const auto* s = FindSection(Section);
    const Entry* e = s ? FindEntry(*s, Ident) : nullptr;
    int32_t v = 0;
    // Values are stored with their blanks, so they are trimmed here before the strict reader sees
    // them; " 0x10 " gives 16.
    if (!e || !TryReadInteger(Trim(e->Value), v))
        return Default;
    return v;
}

bool TMemIniFile::ReadBool(const std::string& Section, const std::string& Ident, bool Default) const
{
    // Text that is not a number, "true" for example, gives Default, while "2" counts as true.
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

void TMemIniFile::WriteString(const std::string& Section, const std::string& Ident, const std::string& Value)
{
    const std::string key = OneLine(Ident);
    const std::string value = OneLine(Value);
    auto* s = FindSection(Section);
    if (!s)
        s = &AddSection(OneLine(Section));
    const auto it = s->Keys.find(key);
    if (it != s->Keys.end()) {
        Entry& e = s->Entries[it->second];
        // The key takes the caller's spelling. The index needs no update, because the old and new
        // spellings differ at most in letter case and hash alike.
        e.Key = key;
        e.Value = value;
        return;
    }
    AddEntry(*s, Entry{key, value, true});
}

void TMemIniFile::WriteInteger(const std::string& Section, const std::string& Ident, int32_t Value)
{
    WriteString(Section, Ident, std::to_string(Value));
}

void TMemIniFile::WriteBool(const std::string& Section, const std::string& Ident, bool Value)
{
    WriteString(Section, Ident, Value ? "1" : "0");
}

bool TMemIniFile::SectionExists(const std::string& Section) const
{
    return FindSection(Section) != nullptr;
}

bool TMemIniFile::ValueExists(const std::string& Section, const std::string& Ident) const
{
    const auto* s = FindSection(Section);
    return s && FindEntry(*s, Ident);
}

std::vector<std::string> TMemIniFile::ReadSections() const
{
    std::vector<std::string> names;
    for (const Section& s : FSections)
        names.push_back(s.Name);
    return names;
}

// Comparing addresses with the entry FindEntry gives drops repeated keys: only the entry that
// ReadString would use is listed.
std::vector<std::string> TMemIniFile::ReadSection(const std::string& Section) const
{
    std::vector<std::string> keys;
    if (const auto* s = FindSection(Section))
        for (const Entry& e : s->Entries)
            if (e.HasValue && FindEntry(*s, e.Key) == &e)
                keys.push_back(e.Key);
    return keys;
}

std::string TMemIniFile::Text() const
{
    std::string out = FByteOrderMark ? ByteOrderMark : "";
    for (const Section& s : FSections) {
        out += "[" + s.Name + "]\r\n";
        for (const Entry& e : s.Entries) {
            out += e.Key;
            if (e.HasValue)
                out += "=" + e.Value;
            out += "\r\n";
        }
        // Parse skips empty lines, so these separators don't pile up when a file is loaded and
        // written repeatedly.
        out += "\r\n";
    }
    return out;
}
