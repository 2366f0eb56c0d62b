// The ini file: load, read every key, save, load again.
//
// Checked: every section header and every "key=value" line of the input is found
// with the value of its first occurrence (a reading by the rules of the file: lines
// end in CR LF, LF or CR alone, a UTF-8 byte-order mark at the start is skipped,
// blanks around a line and around the key do not count, ";" starts a comment, lines
// before the first section belong to none, a section named twice is one section);
// after the save and a new load the same sections and keys hold the same values and
// the text is the same.

#include "fuzz/scratch.h"
#include "platform/core/Errors.h"
#include "platform/core/IniFiles.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string Trim(std::string_view s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b]))
        ++b;
    while (e > b && IsBlank(s[e - 1]))
        --e;
    return std::string(s.substr(b, e - b));
}

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerText(std::string s)
{
    for (char& c : s)
        c = Lower(c);
    return s;
}

struct Expected {
    std::string Section, Key, Value;
};

// Every (section, key) with the value its first occurrence gives it, in input order.
std::vector<Expected> ReadByTheRules(std::string_view text, std::vector<std::string>& sections)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::vector<Expected> out;
    std::unordered_set<std::string> seen;  // lower-case "section\0key"
    std::string current;
    bool inSection = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        std::size_t next;
        if (end == std::string_view::npos) {
            end = text.size();
            next = end;
        } else if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') {
            next = end + 2;
        } else {
            next = end + 1;
        }
        std::string_view line = text.substr(pos, end - pos);
        pos = next;
        const std::string t = Trim(line);
        if (t.empty() || t[0] == ';')
            continue;
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
            current = t.substr(1, t.size() - 2);
            inSection = true;
            sections.push_back(current);
            continue;
        }
        if (!inSection)
            continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            continue;
        Expected e{current, Trim(line.substr(0, eq)), std::string(line.substr(eq + 1))};
        if (!seen.insert(LowerText(e.Section) + '\0' + LowerText(e.Key)).second)
            continue;
        out.push_back(std::move(e));
    }
    return out;
}

void CheckHolds(const TMemIniFile& ini, const std::vector<std::string>& sections, const std::vector<Expected>& keys,
                const char* when)
{
    for (const std::string& s : sections)
        FUZZ_CHECK(ini.SectionExists(s), "%s: section [%s] lost", when, s.c_str());
    for (const Expected& e : keys) {
        FUZZ_CHECK(ini.ValueExists(e.Section, e.Key), "%s: key %s in [%s] lost", when, e.Key.c_str(),
                   e.Section.c_str());
        const std::string v = ini.ReadString(e.Section, e.Key,
                                             "\x01"
                                             "default");
        FUZZ_CHECK(v == e.Value, "%s: [%s] %s reads '%s', not '%s'", when, e.Section.c_str(), e.Key.c_str(), v.c_str(),
                   e.Value.c_str());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = ScratchPath("ini");
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    WriteScratch(path, input);

    std::vector<std::string> sections;
    // The marks of an in-place save cut short are the saving code's own (its tests check
    // them); the rules apply to the content they stand for.
    const std::vector<Expected> keys = ReadByTheRules(TMemIniFile::SavedContent(input), sections);

    std::string first;
    {
        TMemIniFile ini(path);
        CheckHolds(ini, sections, keys, "after loading");
        first = ini.Text();
        try {
            ini.UpdateFile();
        } catch (const EInOutError& e) {
            FUZZ_CHECK(false, "save failed: %s", e.what());
        }
    }
    TMemIniFile again(path);
    CheckHolds(again, sections, keys, "after saving and loading again");
    FUZZ_CHECK(again.Text() == first, "the text changed on the way through the file");
    std::remove(path.c_str());
    return 0;
}
