#include "platform/core/IniFiles.h"

#include "platform/core/CharRules.h"
#include "platform/core/Errors.h"
#include "platform/core/FileUtils.h"
#include "platform/core/NumberReaders.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define MOLEKUELE_POSIX_FILES 1
#endif

namespace {

std::string Trim(const std::string& s)
{
    return std::string(CharRules::TrimIniBlanks(s));
}

// A line break inside a key or value would split its line in the file and turn the
// rest into a key of its own; it is written as a blank instead.
std::string OneLine(std::string s)
{
    for (char& c : s)
        if (c == '\r' || c == '\n')
            c = ' ';
    return s;
}

std::string SystemMessage(int err)
{
    return std::strerror(err);
}

[[noreturn]] void Fail(const std::string& FileName, const std::string& What, const std::string& Reason)
{
    throw EInOutError("Datei " + FileName + " kann nicht " + What + " werden: " + Reason);
}

#ifdef MOLEKUELE_POSIX_FILES
// Why a thing that is not a regular file cannot serve as the ini file.
std::string NotAFile(mode_t Mode)
{
    if (S_ISDIR(Mode))
        return "ist ein Ordner, keine Datei";
    if (S_ISFIFO(Mode))
        return "ist eine benannte Pipe, keine Datei";
    if (S_ISCHR(Mode) || S_ISBLK(Mode))
        return "ist ein Gerät, keine Datei";
    return "ist keine gewöhnliche Datei";
}

// The name a chain of symbolic links ends at, whether or not that file exists yet:
// writing through a link keeps the link and replaces (or creates) what it points to.
std::string FollowLinks(const std::string& Name)
{
    std::string name = Name;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return name;
        std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 256) + 1, '\0');
        const ssize_t n = readlink(name.c_str(), link.data(), link.size());
        if (n < 0 || static_cast<size_t>(n) >= link.size())
            return name;
        link.resize(static_cast<size_t>(n));
        if (link.empty())
            return name;
        if (link.front() != '/') {
            const size_t slash = name.rfind('/');
            if (slash != std::string::npos)
                link = name.substr(0, slash + 1) + link;
        }
        name = link;
    }
    return name;  // a loop: the system's own error follows at open
}

// Writes all of Content to fd; false with errno set on failure.
bool WriteAll(int fd, const std::string& Content)
{
    size_t done = 0;
    while (done < Content.size()) {
        const ssize_t n = write(fd, Content.data() + done, Content.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// The careful editor's way when the folder takes no new file: the file keeps its
// inode, owner and links; only its content is replaced.
void WriteInPlace(const std::string& FileName, const std::string& Target, const std::string& Content)
{
    const int fd = open(Target.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        Fail(FileName, "geschrieben", SystemMessage(err));
    }
    if (!WriteAll(fd, Content) || fsync(fd) != 0) {
        const int err = errno;
        close(fd);
        Fail(FileName, "geschrieben", SystemMessage(err));
    }
    if (close(fd) != 0) {
        const int err = errno;
        Fail(FileName, "geschrieben", SystemMessage(err));
    }
}
#endif

constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";

}  // namespace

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

TMemIniFile::TMemIniFile(std::string FileName) : FFileName(std::move(FileName))
{
    if (FFileName.empty())
        return;
#ifdef MOLEKUELE_POSIX_FILES
    // The type is checked before the open and again on the open file: a folder, a device
    // or a named pipe is refused, and the open itself never waits for a pipe's writer.
    struct stat st {};
    if (stat(FFileName.c_str(), &st) != 0) {
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR)
            return;  // no file (a dangling link included): nothing to read
        Fail(FFileName, "geöffnet", SystemMessage(err));
    }
    if (!S_ISREG(st.st_mode))
        Fail(FFileName, "geöffnet", NotAFile(st.st_mode));
    const int fd = open(FFileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        Fail(FFileName, "geöffnet", SystemMessage(err));
    }
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = errno;
        close(fd);
        Fail(FFileName, "geöffnet", S_ISREG(st.st_mode) ? SystemMessage(err) : NotAFile(st.st_mode));
    }
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            close(fd);
            Fail(FFileName, "gelesen", SystemMessage(err));
        }
        if (n == 0)
            break;
        content.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
#else
    std::error_code ec;
    if (!std::filesystem::exists(FFileName, ec))
        return;
    std::ifstream in(FFileName, std::ios::binary);
    if (!in)
        Fail(FFileName, "geöffnet", SystemMessage(errno));
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        Fail(FFileName, "gelesen", SystemMessage(errno));
#endif
    Parse(content);
}

void TMemIniFile::Parse(const std::string& Content)
{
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
        const std::string line = Content.substr(pos, end - pos);
        pos = end + 1;
        if (end < Content.size() && Content[end] == '\r' && pos < Content.size() && Content[pos] == '\n')
            ++pos;
        const std::string t = Trim(line);
        if (t.empty() || t[0] == ';')
            continue;
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
            const std::string name = t.substr(1, t.size() - 2);
            current = FindSection(name);
            if (!current)
                current = &AddSection(name);
            continue;
        }
        if (!current)
            continue;  // lines before the first section belong to none
        const size_t eq = line.find('=');
        if (eq == std::string::npos)
            AddEntry(*current, Entry{t, {}, false});
        else
            AddEntry(*current, Entry{Trim(line.substr(0, eq)), line.substr(eq + 1), true});
    }
}

TMemIniFile::Section& TMemIniFile::AddSection(const std::string& Name)
{
    FSections.push_back(Section{Name, {}, {}});
    FSectionIndex.emplace(Name, FSections.size() - 1);
    return FSections.back();
}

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
    if (!e || !TryReadInteger(Trim(e->Value), v))
        return Default;
    return v;
}

bool TMemIniFile::ReadBool(const std::string& Section, const std::string& Ident, bool Default) const
{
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
        out += "\r\n";
    }
    return out;
}

void TMemIniFile::UpdateFile() const
{
    namespace fs = std::filesystem;
    const std::string content = Text();
    const auto fail = [&](const std::string& what, int err) {
        Fail(FFileName, what, SystemMessage(err));
    };

#ifdef MOLEKUELE_POSIX_FILES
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
    std::string tmpl = target + ".XXXXXX";
    const int fd = mkstemp(tmpl.data());
    if (fd < 0) {
        const int err = errno;
        if (exists && (err == EACCES || err == EPERM)) {
            WriteInPlace(FFileName, target, content);
            return;
        }
        fail("erstellt", err);
    }
    // The new file gets the old one's permissions, or the usual ones for a new file.
    fchmod(fd, ModeForReplacement(exists ? &st : nullptr));
    if (!WriteAll(fd, content)) {
        const int err = errno;
        close(fd);
        unlink(tmpl.c_str());
        fail("geschrieben", err);
    }
    if (fsync(fd) != 0 || close(fd) != 0) {
        const int err = errno;
        unlink(tmpl.c_str());
        fail("geschrieben", err);
    }
    if (std::rename(tmpl.c_str(), target.c_str()) != 0) {
        const int err = errno;
        unlink(tmpl.c_str());
        fail("geschrieben", err);
    }
#else
    std::error_code ec;
    fs::path target(FFileName);
    if (fs::is_symlink(target, ec)) {
        const fs::path resolved = fs::canonical(target, ec);
        if (!ec)
            target = resolved;
    }
    const fs::path tmp = target.string() + ".tmp";
    {
        std::ofstream outFile(tmp, std::ios::binary | std::ios::trunc);
        if (!outFile)
            fail("erstellt", errno);
        outFile.write(content.data(), static_cast<std::streamsize>(content.size()));
        outFile.close();
        if (!outFile) {
            fs::remove(tmp, ec);
            fail("geschrieben", errno);
        }
    }
    fs::rename(tmp, target, ec);
    if (ec) {
        fs::remove(tmp, ec);
        fail("geschrieben", ec.value());
    }
#endif
}
