// The page's punkte.ini (web/FormStore.h) against the desktop's store on the real
// parameter window: over a table of stored texts and of values, the page writes the
// bytes the desktop writes and reads what the desktop reads.
#include "web/FormStore.h"
#include "web/EditRules.h"

#include "ProgramWindows.h"
#include "TempFolder.h"

#include "app/Unit2.h"
#include "store/Default.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Stored texts a punkte.ini may hold, each with what it tries.
struct StoredText {
    const char* Name;
    std::string Text;
};
const std::vector<StoredText> StoredTexts = {
    {"nothing stored", ""},
    {"the designed values",
     "[Form2]\r\nKFaktor=10.0000\r\nrfaktor=10.0000\r\nReibung=0.000\r\nPoints=40\r\nGitter=0\r\nUnterdruk=0\r\n\r\n"},
    {"other sections before and after",
     "[Other]\r\nkeep=me\r\n\r\n[Form2]\r\nKFaktor=3.0000\r\nPoints=500\r\n\r\n[Last]\r\nx=1\r\n\r\n"},
    {"other sections, no [Form2]", "[Other]\r\nkeep=me\r\n"},
    {"keys and section in other letter case, unknown keys kept",
     "[form2]\r\nkfaktor=12.5\r\nRFAKTOR=abc\r\nPoints=0\r\nGitter=yes\r\nUnterdruk=2\r\nStale=kept\r\n"},
    {"keys in other letter case holding the designed values",
     "[FORM2]\r\nkfaktor=10.0000\r\nPOINTS=40\r\ngitter=0\r\nUnterdruk=0\r\n"},
    {"blanks around names and values, LF and CR line ends",
     "  [ Form2 ]  \n KFaktor = 3 \nrfaktor=\t7.25e1\r Points= 0050 \nGitter =1\r\n"},
    {"values the edits show in their own form",
     "[Form2]\r\nKFaktor=1e1\r\nrfaktor=-0\r\nReibung=0.0005\r\nPoints=+7\r\nGitter=-1\r\nUnterdruk=0x1\r\n"},
    {"a count beyond the range, an empty value", "[Form2]\r\nPoints=999999\r\nKFaktor=\r\n"},
    {"the section twice, a key twice", "[Form2]\r\nKFaktor=1\r\nKFaktor=2\r\n[X]\r\na=b\r\n[Form2]\r\nPoints=9\r\n"},
    {"a byte-order mark, comments, a line without =",
     "\xEF\xBB\xBF; made by hand\r\n[Form2]\r\n;KFaktor=5\r\nno value here\r\nReibung=1.5\r\n"},
    {"bytes that are no UTF-8, no line end at the end", "[Form2]\r\nKFaktor=\xE4\xFF\r\nPoints=12"},
    {"lines before any section", "KFaktor=99\r\n\r\n[Form2]\r\nrfaktor=2\r\n"},
};

// Values the window can hold: the edits' texts as typed (left or not yet), the boxes.
const std::vector<TPanelValues> ValueSets = {
    {"10.0000", "10.0000", "0.000", "40", false, false},
    {"12.5000", "0.0000", "2.500", "3000", true, true},
    {"-100", "  7.25e1", "abc", "200000", false, true},
    {"1,5\xC3\xA4", "", "0.0005", "1", true, false},
};

class FormStoreTest : public ProgramWindows {
protected:
    // The window shows Values, as typed into its edits (Punkte's handler applied).
    void Show(const TPanelValues& Values) const
    {
        Form2->KFaktor->SetText(Values.KFaktor);
        Form2->rfaktor->SetText(Values.rfaktor);
        Form2->Reibung->SetText(Values.Reibung);
        Form2->Points->SetText(Values.Points);
        Form2->Gitter->SetChecked(Values.Gitter);
        Form2->Unterdruk->SetChecked(Values.Unterdruk);
    }
    TPanelValues Shown() const
    {
        return {Form2->KFaktor->Text(), Form2->rfaktor->Text(),   Form2->Reibung->Text(),
                Form2->Points->Text(),  Form2->Gitter->Checked(), Form2->Unterdruk->Checked()};
    }
    // What the desktop's store writes of the window into a file that held Text.
    std::string DesktopSave(const std::string& Text) const
    {
        const std::string path = folder.File("punkte.ini");
        folder.Write("punkte.ini", Text);
        TFormStateFile(path, Form2).Store(true);
        return folder.Read("punkte.ini");
    }
    // What the window shows after the desktop's store loaded a file that held Text.
    TPanelValues DesktopLoad(const std::string& Text) const
    {
        folder.Write("punkte.ini", Text);
        TFormStateFile(folder.File("punkte.ini"), Form2).Restore();
        return Shown();
    }

    TempFolder folder;
};

// The page's values as the panel gives them: after Punkte's handler, as the desktop's.
TPanelValues Typed(TPanelValues Values)
{
    Values.Points = EditChanged("Points", Values.Points);
    return Values;
}

TIniTexts TextsOf(const TPanelValues& V)
{
    return {V.KFaktor, V.rfaktor, V.Reibung, V.Points, V.Gitter ? "1" : "0", V.Unterdruk ? "1" : "0"};
}

std::string Describe(const TPanelValues& V)
{
    return "{" + V.KFaktor + "|" + V.rfaktor + "|" + V.Reibung + "|" + V.Points + "|" + (V.Gitter ? "1" : "0") + "|" +
           (V.Unterdruk ? "1" : "0") + "}";
}

void ExpectSame(const TPanelValues& Page, const TPanelValues& Desktop, const std::string& Where)
{
    EXPECT_EQ(Describe(Page), Describe(Desktop)) << Where;
}

TEST_F(FormStoreTest, ThePanelsTypedValuesAreTheWindows)
{
    for (const TPanelValues& v : ValueSets) {
        Show(v);
        ExpectSame(Typed(v), Shown(), "typed " + Describe(v));
    }
}

TEST_F(FormStoreTest, SaveFormWritesTheDesktopStoresBytes)
{
    for (const StoredText& s : StoredTexts)
        for (const TPanelValues& v : ValueSets) {
            Show(v);
            EXPECT_EQ(SaveForm(s.Text, Typed(v)), DesktopSave(s.Text)) << s.Name << ", values " << Describe(v);
        }
}

// A save of the page writes the section alone and puts the text before and after it
// back around it: the same bytes as SaveForm of the whole text.
TEST_F(FormStoreTest, TheThreePartsPutTogetherAreWhatSaveFormWrites)
{
    for (const StoredText& s : StoredTexts)
        for (const TPanelValues& v : ValueSets) {
            const TIniParts parts = IniParts(s.Text);
            const std::string where = std::string(s.Name) + ", values " + Describe(v);
            if (!parts.Problem.empty()) {
                // The page stores a text without [Form2] anew, as a section alone.
                EXPECT_FALSE(IniProblem(s.Text).empty()) << where;
                if (s.Text.empty()) {
                    EXPECT_EQ(WriteForm("", TextsOf(Typed(v))), SaveForm("", Typed(v))) << where;
                }
                continue;
            }
            EXPECT_EQ(IniProblem(s.Text), "") << where;
            const std::string saved = parts.Prefix + WriteForm(parts.Form, TextsOf(Typed(v))) + parts.Suffix;
            EXPECT_EQ(saved, SaveForm(s.Text, Typed(v))) << where;
        }
}

TEST_F(FormStoreTest, LoadFormReadsWhatTheDesktopStoreLoads)
{
    // Each starting state of the window, then each stored text loaded into it: a key the
    // text lacks (or cannot give) keeps what the window showed.
    for (const TPanelValues& before : ValueSets)
        for (const StoredText& s : StoredTexts) {
            Show(before);
            const TPanelValues page = LoadForm(s.Text, Typed(before));
            ExpectSame(page, DesktopLoad(s.Text), std::string(s.Name) + ", shown before " + Describe(before));
            // What the page reads of its own section alone is the same.
            const TIniParts parts = IniParts(s.Text);
            if (parts.Problem.empty())
                ExpectSame(LoadForm(parts.Form, Typed(before)), page, std::string(s.Name) + ", the section alone");
        }
}

// One tab alone (web/storage.js): restored from the stored text, the values changed, then
// saved: the section with the values whose text differs from the one read written in
// (FormTexts: a key spelled in other letter case counts as not read), between the parts
// before and after it. The same bytes as the desktop's store after a restore and the
// same change.
TEST_F(FormStoreTest, OneTabsSaveAfterARestoreIsTheDesktopStores)
{
    for (const StoredText& s : StoredTexts)
        for (const TPanelValues& v : ValueSets) {
            const std::string where = std::string(s.Name) + ", values " + Describe(v);
            TIniParts parts = IniParts(s.Text);
            if (!parts.Problem.empty()) {
                if (!s.Text.empty())
                    continue;  // the page reports it and starts anew (page-test.mjs)
                parts = {};
            }
            const TIniTexts none{NoText, NoText, NoText, NoText, NoText, NoText};
            const TIniTexts known = parts.Form.empty() ? none : FormTexts(parts.Form);
            const TIniTexts now = TextsOf(Typed(v));
            TIniTexts changed = none;
            for (std::string TIniTexts::*key : {&TIniTexts::KFaktor, &TIniTexts::rfaktor, &TIniTexts::Reibung,
                                                &TIniTexts::Points, &TIniTexts::Gitter, &TIniTexts::Unterdruk})
                if (now.*key != known.*key)
                    changed.*key = now.*key;
            const std::string page = parts.Prefix + WriteForm(parts.Form, changed) + parts.Suffix;

            Show(ValueSets.front());
            const std::string path = folder.File("punkte.ini");
            folder.Write("punkte.ini", s.Text);
            TFormStateFile file(path, Form2);
            file.Restore();
            Show(v);
            file.Store(true);
            EXPECT_EQ(page, folder.Read("punkte.ini")) << where;
        }
}

}  // namespace
