// The page's section [Form2] on texts. A text is read by the very code that reads the
// desktop's file: it is written to a file of its own for TMemIniFile to read (in the
// page, a file in the module's memory).
#include "web/FormStore.h"

#include "ParameterFacts.h"
#include "controls/MyeditConvert.h"
#include "platform/core/CharRules.h"
#include "platform/core/IniFiles.h"
#include "web/EditRules.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <unistd.h>

namespace {

const char* const Section = "Form2";

// The ini file of a text, read by the same code as a file on the desktop.
TMemIniFile IniOfText(const std::string& Text)
{
    std::string name = (std::filesystem::temp_directory_path() / "punkte-XXXXXX").string();
    const int fd = mkstemp(name.data());
    if (fd < 0)
        throw std::runtime_error("cannot hold the ini text");
    const char* at = Text.data();
    for (size_t left = Text.size(); left > 0;) {
        const ssize_t n = write(fd, at, left);
        if (n <= 0) {
            close(fd);
            std::remove(name.c_str());
            throw std::runtime_error("cannot hold the ini text");
        }
        at += n;
        left -= static_cast<size_t>(n);
    }
    close(fd);
    struct Removed {
        const std::string& Name;
        ~Removed() { std::remove(Name.c_str()); }
    } removed{name};
    return TMemIniFile(name);
}

}  // namespace

TPanelValues DesignedValues()
{
    TPanelValues v;
    v.KFaktor = Myedit::RealEditText(ParameterFacts::KFaktor.Designed, ParameterFacts::KFaktor.Decimals, "");
    v.rfaktor = Myedit::RealEditText(ParameterFacts::rfaktor.Designed, ParameterFacts::rfaktor.Decimals, "");
    v.Reibung = Myedit::RealEditText(ParameterFacts::Reibung.Designed, ParameterFacts::Reibung.Decimals, "");
    v.Points = Myedit::IntEditText(static_cast<int32_t>(ParameterFacts::Points.Designed), "");
    v.Gitter = ParameterFacts::Gitter.Designed != 0;
    v.Unterdruk = ParameterFacts::Unterdruk.Designed != 0;
    return v;
}

TPanelValues LoadForm(const std::string& Text, const TPanelValues& Current)
{
    const TMemIniFile ini = IniOfText(Text);
    TPanelValues v = Current;
    for (std::string* real : {&v.KFaktor, &v.rfaktor, &v.Reibung}) {
        const char* name = real == &v.KFaktor ? "KFaktor" : real == &v.rfaktor ? "rfaktor" : "Reibung";
        *real = EditLeft(name, ini.ReadString(Section, name, *real));
    }
    const std::string points = ini.ReadString(Section, "Points", v.Points);
    v.Points = points == v.Points ? points : EditChanged("Points", points);
    v.Gitter = ini.ReadBool(Section, "Gitter", v.Gitter);
    v.Unterdruk = ini.ReadBool(Section, "Unterdruk", v.Unterdruk);
    return v;
}

std::string SaveForm(const std::string& Text, const TPanelValues& Values)
{
    TMemIniFile ini = IniOfText(Text);
    ini.WriteString(Section, "KFaktor", Values.KFaktor);
    ini.WriteString(Section, "rfaktor", Values.rfaktor);
    ini.WriteString(Section, "Reibung", Values.Reibung);
    ini.WriteString(Section, "Points", Values.Points);
    ini.WriteBool(Section, "Gitter", Values.Gitter);
    ini.WriteBool(Section, "Unterdruk", Values.Unterdruk);
    return ini.Text();
}

std::string IniProblem(const std::string& Text)
{
    try {
        if (!IniOfText(Text).SectionExists(Section))
            return std::string("kein Abschnitt [") + Section + "]";
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

TIniParts IniParts(const std::string& Text)
{
    TIniParts p;
    std::string normal;
    try {
        const TMemIniFile ini = IniOfText(Text);
        if (!ini.SectionExists(Section)) {
            p.Problem = std::string("kein Abschnitt [") + Section + "]";
            return p;
        }
        normal = ini.Text();
    } catch (const std::exception& e) {
        p.Problem = e.what();
        return p;
    }
    // The store's form has CR LF after every line and its sections merged: the section
    // runs from its one header line to the next header line, found by the reader's own
    // rule for headers.
    size_t begin = std::string::npos, end = normal.size();
    size_t pos = normal.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (pos < normal.size()) {
        size_t eol = normal.find("\r\n", pos);
        if (eol == std::string::npos)
            eol = normal.size();
        const std::string_view t = CharRules::TrimIniBlanks(std::string_view(normal).substr(pos, eol - pos));
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
            if (begin != std::string::npos) {
                end = pos;
                break;
            }
            if (CharRules::SameTextNoCase(t.substr(1, t.size() - 2), Section))
                begin = pos;
        }
        pos = eol + 2;
    }
    p.Prefix = normal.substr(0, begin);
    p.Form = normal.substr(begin, end - begin);
    p.Suffix = normal.substr(end);
    return p;
}

namespace {

constexpr std::string TIniTexts::*const TextsOf[] = {&TIniTexts::KFaktor, &TIniTexts::rfaktor, &TIniTexts::Reibung,
                                                     &TIniTexts::Points,  &TIniTexts::Gitter,  &TIniTexts::Unterdruk};
constexpr const char* TextNames[] = {"KFaktor", "rfaktor", "Reibung", "Points", "Gitter", "Unterdruk"};

}  // namespace

TIniTexts FormTexts(const std::string& Form)
{
    const TMemIniFile ini = IniOfText(Form);
    TIniTexts t;
    for (size_t k = 0; k < std::size(TextNames); ++k) {
        std::string& text = t.*TextsOf[k];
        text = ini.ReadString(Section, TextNames[k], NoText);
        if (text == NoText)
            continue;
        // The key's line as the reader finds it: the first whose name is the key's.
        const std::string key = TextNames[k];
        size_t pos = 0;
        while (pos < Form.size()) {
            size_t eol = Form.find("\r\n", pos);
            if (eol == std::string::npos)
                eol = Form.size();
            const std::string_view line = std::string_view(Form).substr(pos, eol - pos);
            const size_t eq = line.find('=');
            if (eq != std::string::npos && CharRules::SameTextNoCase(line.substr(0, eq), key)) {
                // (A new string: GCC 12 wrongly sees an overlap in assigning the pointer.)
                if (line.substr(0, eq) != key)
                    text = std::string(NoText);
                break;
            }
            pos = eol + 2;
        }
    }
    return t;
}

std::string WriteForm(const std::string& Form, const TIniTexts& Texts)
{
    TMemIniFile ini = IniOfText(Form);
    for (size_t k = 0; k < std::size(TextNames); ++k)
        if (Texts.*TextsOf[k] != NoText)
            ini.WriteString(Section, TextNames[k], Texts.*TextsOf[k]);
    return ini.Text();
}
