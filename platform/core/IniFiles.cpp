#include "platform/core/IniFiles.h"

#include "platform/core/Errors.h"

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

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameText(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t k = 0; k < a.size(); ++k)
        if (Lower(a[k]) != Lower(b[k]))
            return false;
    return true;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string Trim(const std::string& s)
{
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b]))
        ++b;
    while (e > b && IsBlank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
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

}  // namespace

TMemIniFile::TMemIniFile(std::string FileName) : FFileName(std::move(FileName))
{
    std::error_code ec;
    if (FFileName.empty() || !std::filesystem::exists(FFileName, ec))
        return;
    std::ifstream in(FFileName, std::ios::binary);
    if (!in)
        throw EInOutError("Datei " + FFileName + " kann nicht geöffnet werden: " + SystemMessage(errno));
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw EInOutError("Datei " + FFileName + " kann nicht gelesen werden: " + SystemMessage(errno));
    Parse(content);
}

void TMemIniFile::Parse(const std::string& Content)
{
    Section* current = nullptr;
    size_t pos = 0;
    while (pos < Content.size()) {
        size_t end = Content.find('\n', pos);
        if (end == std::string::npos)
            end = Content.size();
        std::string line = Content.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string t = Trim(line);
        if (t.empty() || t[0] == ';')
            continue;
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
            const std::string name = t.substr(1, t.size() - 2);
            current = FindSection(name);
            if (!current) {
                FSections.push_back(Section{name, {}});
                current = &FSections.back();
            }
            continue;
        }
        if (!current)
            continue;  // lines before the first section belong to none
        const size_t eq = line.find('=');
        if (eq == std::string::npos)
            current->Entries.push_back(Entry{t, {}, false});
        else
            current->Entries.push_back(Entry{Trim(line.substr(0, eq)), line.substr(eq + 1), true});
    }
}

const TMemIniFile::Section* TMemIniFile::FindSection(const std::string& Name) const
{
    for (const Section& s : FSections)
        if (SameText(s.Name, Name))
            return &s;
    return nullptr;
}

TMemIniFile::Section* TMemIniFile::FindSection(const std::string& Name)
{
    return const_cast<Section*>(static_cast<const TMemIniFile*>(this)->FindSection(Name));
}

const TMemIniFile::Entry* TMemIniFile::FindEntry(const Section& S, const std::string& Key)
{
    for (const Entry& e : S.Entries)
        if (e.HasValue && SameText(e.Key, Key))
            return &e;
    return nullptr;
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
    const char* first = Text.data();
    const char* last = Text.data() + Text.size();
    int base = 10;
    if (Text.size() >= 2 && Text[0] == '0' && (Text[1] == 'x' || Text[1] == 'X')) {
        first += 2;
        base = 16;
    } else if (!Text.empty() && Text[0] == '$') {
        first += 1;
        base = 16;
    }
    if (first == last)
        return false;
    if (base == 16) {
        // Up to eight hex digits, taken as the 32-bit pattern: $FFFFFFFF is -1.
        if (*first == '-' || *first == '+')
            return false;
        uint32_t u = 0;
        const auto [p, ec] = std::from_chars(first, last, u, 16);
        if (ec != std::errc() || p != last)
            return false;
        Value = static_cast<int32_t>(u);
        return true;
    }
    if (*first == '+')
        ++first;
    if (first == last || *first == '+')
        return false;
    int32_t v = 0;
    const auto [p, ec] = std::from_chars(first, last, v, 10);
    if (ec != std::errc() || p != last)
        return false;
    Value = v;
    return true;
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
    if (!s) {
        FSections.push_back(TMemIniFile::Section{OneLine(Section), {}});
        s = &FSections.back();
    }
    for (Entry& e : s->Entries)
        if (e.HasValue && SameText(e.Key, key)) {
            e.Key = key;
            e.Value = value;
            return;
        }
    s->Entries.push_back(Entry{key, value, true});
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
    std::string out;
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
    std::error_code ec;
    fs::path target(FFileName);
    // Writing through a link keeps the link and replaces what it points to.
    if (fs::is_symlink(target, ec)) {
        const fs::path resolved = fs::canonical(target, ec);
        if (!ec)
            target = resolved;
    }
    const std::string content = Text();
    const auto fail = [&](const std::string& what, int err) {
        throw EInOutError("Datei " + FFileName + " kann nicht " + what + " werden: " + SystemMessage(err));
    };

#ifdef MOLEKUELE_POSIX_FILES
    std::string tmpl = target.string() + ".XXXXXX";
    const int fd = mkstemp(tmpl.data());
    if (fd < 0)
        fail("erstellt", errno);
    // The new file gets the old one's permissions, or the usual ones for a new file.
    struct stat st {};
    mode_t mode;
    if (stat(target.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    fchmod(fd, mode);
    size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            close(fd);
            unlink(tmpl.c_str());
            fail("geschrieben", err);
        }
        done += static_cast<size_t>(n);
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
