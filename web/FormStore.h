#pragma once
// The page's punkte.ini: the parameter window's section [Form2] read and written on
// texts, by the same ini code (TMemIniFile) and with the same keys and forms as the
// desktop's store (store/Default.cpp) writes the window's controls: a real edit's text,
// Punkte's, the check boxes as 1 or 0. No emscripten and no Qt here: the page binds
// these (Bindings.cpp), and tests/web/FormStoreTest.cpp holds them to the desktop
// store's bytes.

#include <string>

// What the store keeps of the parameter window, in its order: the edits' texts, then
// the two check boxes ("Gitter", "Unterdruk").
struct TPanelValues {
    std::string KFaktor, rfaktor, Reibung, Points;
    bool Gitter = false;
    bool Unterdruk = false;
};

// The parameter window as designed.
TPanelValues DesignedValues();

// The values after loading Text into a window that shows Current, as the desktop's
// store loads them: a missing key keeps the value shown, a real edit then shows its
// value in its own form, a changed count passes Punkte's handler.
TPanelValues LoadForm(const std::string& Text, const TPanelValues& Current);

// Text with the window's values written into it, other sections and keys kept.
std::string SaveForm(const std::string& Text, const TPanelValues& Values);

// Why Text cannot be the page's punkte.ini, or "".
std::string IniProblem(const std::string& Text);

// ---- The stored text in three parts ------------------------------------------------
// A change of the panel writes only its own section: the stored text is read whole once
// (at the start, on a picked file, when another tab wrote it) and kept as the text
// before [Form2], the section, and the text after it, all in the store's own form. A
// save then reads and writes the few lines of the section alone, and the parts put
// together are exactly what SaveForm writes of the whole text.

struct TIniParts {
    std::string Problem;  // why the text cannot be the page's punkte.ini, or ""
    std::string Prefix, Form, Suffix;
};

// The store's form of Text, cut around its section [Form2].
TIniParts IniParts(const std::string& Text);

// The six stored texts of the panel's keys, as strings: a check box's "1" or "0". A
// line break (NoText), which no value holds, stands for a key not there, or one whose
// name is written in other letter case (a save writes it in the control's spelling).
struct TIniTexts {
    std::string KFaktor, rfaktor, Reibung, Points, Gitter, Unterdruk;
};
inline constexpr const char* NoText = "\n";

// What Form, the section's lines in the store's form, holds under the panel's keys.
TIniTexts FormTexts(const std::string& Form);

// Form, the section's lines (or "" for none yet), with the given texts written in;
// keys given NoText are left as they are.
std::string WriteForm(const std::string& Form, const TIniTexts& Texts);
