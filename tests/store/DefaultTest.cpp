// The form state store: keys and values of every kind of control, both walks, nested
// owners, and what a hand-edited file gives back.
#include "store/Default.h"

#include "controls/Myedit.h"
#include "platform/ui/LabelsAndButtons.h"
#include "platform/ui/ListControls.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A form with one control of every kind, in the order the walks visit them.
struct TStoreForm {
    // The raw pointers below are not deleted here: every control is created with an owner, and the
    // chain of owners ends at Root.
    std::unique_ptr<TComponent> Root = std::make_unique<TComponent>(nullptr);
    TMemo* Memo;
    TListView* View;
    TListBox* Box;
    TRealSpinEditList* SpinList;
    TRealEditList* RealList;
    TEditList* List;
    TEdit* Edit;
    TRealEdit* Real;
    TComboBox* Combo;
    TCustomComboBox* Other;
    TScrollBar* Bar;
    TRadioButton* Radio;
    TCheckBox* Check;
    TCustomControl* Custom;
    TEdit* InsideCustom;
    TLabel* Label;
    TButton* Button;
    TFrame* Frame;
    TEdit* InFrame;
    TCheckBox* AfterFrame;

    // The name has to be set on every control, since the store builds its keys from it, such as
    // Memo1.count.
    template <class T>
    static T* Make(TComponent* Owner, const std::string& Name)
    {
        T* c = new T(Owner);
        c->SetName(Name);
        return c;
    }

    // The order of creation is the order of the keys in SavedForm, so a control moved or added
    // here changes the expected text as well.
    TStoreForm()
    {
        Root->SetName("Form9");
        Memo = Make<TMemo>(Root.get(), "Memo1");
        View = Make<TListView>(Root.get(), "View");
        Box = Make<TListBox>(Root.get(), "Box");
        SpinList = Make<TRealSpinEditList>(Root.get(), "Spins");
        RealList = Make<TRealEditList>(Root.get(), "Reals");
        List = Make<TEditList>(Root.get(), "Texts");
        Edit = Make<TEdit>(Root.get(), "Edit1");
        Real = Make<TRealEdit>(Root.get(), "Real");
        Combo = Make<TComboBox>(Root.get(), "Combo");
        Other = Make<TCustomComboBox>(Root.get(), "Other");
        Bar = Make<TScrollBar>(Root.get(), "Bar");
        Radio = Make<TRadioButton>(Root.get(), "Radio");
        Check = Make<TCheckBox>(Root.get(), "Check");
        Custom = Make<TCustomControl>(Root.get(), "Custom");
        // Owned by Custom and not by Root, to show that the walks stop at a custom control.
        InsideCustom = Make<TEdit>(Custom, "InsideCustom");
        Label = Make<TLabel>(Root.get(), "Label1");
        Button = Make<TButton>(Root.get(), "Button1");
        Frame = Make<TFrame>(Root.get(), "Frame1");
        InFrame = Make<TEdit>(Frame, "InFrame");
        // Created after the frame, so that its key shows whether the walk returns to the form's
        // section once the frame is done.
        AfterFrame = Make<TCheckBox>(Root.get(), "After");

        // The store keeps no count for the edit lists, only a key per item, so the items must
        // exist before a load.
        SpinList->Setcount(1);
        RealList->Setcount(2);
        List->Setcount(2);
        // The list holds alpha at 0 and at 2, which lets a test tell the first match from the
        // last.
        for (TComboBox* c : {Combo})
            for (const char* s : {"alpha", "beta", "alpha"})
                c->ItemsAdd(s);
        for (const char* s : {"one", "two"})
            Other->ItemsAdd(s);
    }

    void Fill()
    {
        Memo->LinesClear();  // a new memo shows its name
        Memo->LinesAdd("first line");
        // An empty line and one with an equals sign: the first must still get its key, and the
        // second must come back whole, split only at the first sign.
        Memo->LinesAdd("");
        Memo->LinesAdd("a=b");
        View->ItemsAdd("plain");
        // ItemsAdd returns the new item's index, here 1, the row that the sub items below are
        // added to.
        View->SetItemChecked(View->ItemsAdd("with subs"), true);
        View->SubItemsAdd(1, "s0");
        View->SubItemsAdd(1, "s1");
        Box->ItemsAdd("x");
        Box->ItemsAdd("y");
        SpinList->Items(0)->SetWert(1.5);
        RealList->Items(0)->SetWert(2);
        RealList->Items(1)->SetWert(-3);
        List->Items(0)->SetText("t0");
        List->Items(1)->SetText("t1");
        Edit->SetText(" text as it stands ");
        // The decimals come before the value: with the one decimal of a new edit, 4.25 would show
        // as 4.3.
        Real->SetKomma(2);
        Real->SetWert(4.25);
        Combo->SetText("free text");
        Other->SetItemIndex(1);
        Bar->SetPosition(-0);
        // The minimum is lowered first, because a new bar's range starts at 0 and would not hold
        // -7.
        Bar->SetMin(-10);
        Bar->SetPosition(-7);
        Radio->SetChecked(true);
        Check->SetChecked(false);
        InsideCustom->SetText("never stored");
        InFrame->SetText("nested");
        AfterFrame->SetChecked(true);
    }
};

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Myedit::RegisterMyeditClasses();
        dir = folder.Path;
        path = (dir / "punkte.ini").string();
    }

    // Both helpers name the same file as path does in SetUp; the three must stay alike, or the
    // tests would read a file the store never wrote.
    void WriteRaw(const std::string& text) const { folder.Write("punkte.ini", text); }
    std::string ReadRaw() const { return folder.Read("punkte.ini"); }

    TempFolder folder;
    fs::path dir;
    std::string path;
};

// Serves both as the expected output of a save and as the input of a load. An item without sub
// items has no subitemcount key, whole numbers get one decimal (2 becomes 2.0), and a combo box is
// stored by its text, not its index. The label, the button and the edit inside the custom control
// have no keys.
const std::string SavedForm =
    "[Form9]\r\n"
    "Memo1.count=3\r\nMemo1.line0=first line\r\nMemo1.line1=\r\nMemo1.line2=a=b\r\n"
    "View.itemcount=2\r\nView.i0=plain\r\nView.checked0=0\r\n"
    "View.i1=with subs\r\nView.checked1=1\r\nView.subitemcount1=2\r\nView.i1.s0=s0\r\nView.i1.s1=s1\r\n"
    "Box.count=2\r\nBox.item0=x\r\nBox.item1=y\r\n"
    "Spins0=1.5\r\n"
    "Reals0=2.0\r\nReals1=-3.0\r\n"
    "Texts0=t0\r\nTexts1=t1\r\n"
    "Edit1= text as it stands \r\n"
    "Real=4.25\r\n"
    "Combo=free text\r\n"
    "Other=two\r\n"
    "Bar=-7\r\n"
    "Radio=1\r\n"
    "Check=0\r\n"
    "After=1\r\n"
    "\r\n"
    "[Frame1]\r\n"
    "InFrame=nested\r\n"
    "\r\n";

TEST_F(StoreTest, SaveWritesEveryKindsKeysInOwnershipOrder)
{
    TStoreForm form;
    form.Fill();
    Tiniobj ini(path);
    ini.SaveForm(form.Root.get());
    ini.UpdateFile();
    // The nested frame's section is opened when its first key is written, after the
    // keys before it; keys after it still go to the form's section.
    const std::string got = ReadRaw();
    // The whole text is compared, so an extra key fails the test just as a missing one does.
    EXPECT_EQ(got, SavedForm);
}

TEST_F(StoreTest, LoadRestoresEveryKind)
{
    WriteRaw(SavedForm);
    // The form is not filled, so the values checked below have to come from the file or from a new
    // control's defaults.
    TStoreForm form;
    Tiniobj ini(path);
    ini.LoadForm(form.Root.get());

    // The counts are asserted, not just expected, because the lines after them index into the
    // lists.
    ASSERT_EQ(form.Memo->LinesCount(), 3);
    EXPECT_EQ(form.Memo->Line(0), "first line");
    EXPECT_EQ(form.Memo->Line(1), "");
    EXPECT_EQ(form.Memo->Line(2), "a=b");
    ASSERT_EQ(form.View->ItemsCount(), 2);
    EXPECT_EQ(form.View->ItemCaption(0), "plain");
    EXPECT_FALSE(form.View->ItemChecked(0));
    EXPECT_EQ(form.View->SubItemsCount(0), 0);
    EXPECT_TRUE(form.View->ItemChecked(1));
    ASSERT_EQ(form.View->SubItemsCount(1), 2);
    EXPECT_EQ(form.View->SubItem(1, 1), "s1");
    ASSERT_EQ(form.Box->ItemsCount(), 2);
    EXPECT_EQ(form.Box->Item(1), "y");
    EXPECT_EQ(form.SpinList->Items(0)->Text(), "1.5");
    EXPECT_EQ(form.RealList->Items(1)->Text(), "-3.0");
    EXPECT_EQ(form.List->Items(0)->Text(), "t0");
    EXPECT_EQ(form.Edit->Text(), " text as it stands ");
    EXPECT_EQ(form.Real->Text(), "4.3");  // the edit's own format: Komma 1 as created
    EXPECT_EQ(form.Combo->Text(), "free text");
    // The file holds the text two; the index is found again by searching the items.
    EXPECT_EQ(form.Other->ItemIndex(), 1);
    EXPECT_EQ(form.Bar->Position(), 0);  // kept within the bar's range 0..100
    EXPECT_TRUE(form.Radio->Checked());
    EXPECT_FALSE(form.Check->Checked());
    EXPECT_EQ(form.InFrame->Text(), "nested");
    EXPECT_TRUE(form.AfterFrame->Checked());
}

TEST_F(StoreTest, SaveThenLoadGivesTheSameValues)
{
    {
        TStoreForm form;
        form.Fill();
        Tiniobj ini(path);
        ini.SaveForm(form.Root.get());
        ini.UpdateFile();
    }
    const std::string first = ReadRaw();
    TStoreForm again;
    // Neither the decimals nor the bar's minimum is stored. Without these two lines the second
    // save would write 4.3 and 0 in place of 4.25 and -7.
    again.Real->SetKomma(2);
    again.Bar->SetMin(-10);
    {
        Tiniobj ini(path);
        ini.LoadForm(again.Root.get());
    }
    // With the old file gone, the second save has to write every key itself. Otherwise keys left
    // from the first save would hide one that it missed.
    fs::remove(path);
    Tiniobj ini(path);
    ini.SaveForm(again.Root.get());
    ini.UpdateFile();
    EXPECT_EQ(ReadRaw(), first);
}

TEST_F(StoreTest, NamesMatchWithoutRegardToCaseAndStaleKeysStay)
{
    // The count of 1 leaves Memo1.line1 unread although the key is there.
    WriteRaw("[Other]\r\nk=v\r\n\r\n[FORM9]\r\nmemo1.COUNT=1\r\nMemo1.line0=kept\r\nMemo1.line1=stale\r\n"
             "CHECK=1\r\nGone=old\r\n\r\n");
    TStoreForm form;
    // Two lines already in the memo show that a load replaces the contents and does not append to
    // them.
    form.Memo->LinesAdd("a");
    form.Memo->LinesAdd("b");
    {
        Tiniobj ini(path);
        ini.LoadForm(form.Root.get());
    }
    ASSERT_EQ(form.Memo->LinesCount(), 1);
    EXPECT_EQ(form.Memo->Line(0), "kept");
    EXPECT_TRUE(form.Check->Checked());

    Tiniobj ini(path);
    ini.SaveForm(form.Root.get());
    ini.UpdateFile();
    const std::string got = ReadRaw();
    // Keys already in the file keep their place and take the control's spelling, while the section
    // header keeps its own. The form's other keys are new and follow Gone, starting with the list
    // view's, so the comparison stops there.
    EXPECT_EQ(got.substr(0, got.find("View.")),
              "[Other]\r\nk=v\r\n\r\n[FORM9]\r\nMemo1.count=1\r\nMemo1.line0=kept\r\nMemo1.line1=stale\r\n"
              "Check=1\r\nGone=old\r\n");
}

TEST_F(StoreTest, MissingOrUnreadableKeysKeepValuesButEmptyLists)
{
    // The first file has the section but no keys; the second has counts that are no number,
    // negative or empty, and values that cannot be read.
    struct Case {
        const char* file;
    } cases[] = {{"[Form9]\r\n"},
                 {"[Form9]\r\nMemo1.count=x\r\nBox.count=-3\r\nView.itemcount=\r\nBar=y\r\nCheck=yes\r\n"
                  "InsideCustom=x\r\n[Custom]\r\nInsideCustom=x\r\n"}};
    for (const Case& c : cases) {
        WriteRaw(c.file);
        TStoreForm form;
        form.Fill();
        // Fill leaves the box unchecked, and then a value of yes read as 0 would look the same as
        // a value left alone.
        form.Check->SetChecked(true);
        Tiniobj ini(path);
        ini.LoadForm(form.Root.get());
        // Memo, list view and list box are emptied even when their count is missing or unusable;
        // the edit lists and single values below keep what they had.
        EXPECT_EQ(form.Memo->LinesCount(), 0) << c.file;
        EXPECT_EQ(form.View->ItemsCount(), 0);
        EXPECT_EQ(form.Box->ItemsCount(), 0);
        EXPECT_EQ(form.List->Items(1)->Text(), "t1");
        EXPECT_EQ(form.Edit->Text(), " text as it stands ");
        EXPECT_EQ(form.Real->Text(), "4.25");
        EXPECT_EQ(form.Combo->Text(), "free text");
        EXPECT_EQ(form.Other->ItemIndex(), 1);
        EXPECT_EQ(form.Bar->Position(), -7);
        EXPECT_TRUE(form.Check->Checked());
        EXPECT_TRUE(form.AfterFrame->Checked());
        EXPECT_EQ(form.InsideCustom->Text(), "never stored");  // a custom control is never walked into
    }
}

TEST_F(StoreTest, ComboBoxesSelectTheLastMatchAndOnlyTheEditableTakesAnyText)
{
    struct Case {
        const char* stored;
        int comboIndex;
        const char* comboText;
        int otherIndex;
    } cases[] = {
        {"alpha", 2, "alpha", -1},  // the last of two equal items stays selected
        {"Alpha", 0, "Alpha", -1},  // letter case counts: no match, the text is taken all the same
        {"two", 0, "two", 1},
    };
    for (const Case& c : cases) {
        WriteRaw(std::string("[Form9]\r\nCombo=") + c.stored + "\r\nOther=" + c.stored + "\r\n");
        TStoreForm form;
        // Starting at 0 here and at -1 for the other box makes a failed match visible as an
        // unchanged index. For the stored text two, the editable box stays at 0 and takes the
        // text, while the other moves to 1.
        form.Combo->SetItemIndex(0);
        form.Other->SetItemIndex(-1);
        Tiniobj ini(path);
        ini.LoadForm(form.Root.get());
        EXPECT_EQ(form.Combo->ItemIndex(), c.comboIndex) << c.stored;
        EXPECT_EQ(form.Combo->Text(), c.comboText) << c.stored;
        EXPECT_EQ(form.Other->ItemIndex(), c.otherIndex) << c.stored;
    }
}

TEST_F(StoreTest, EditListReadsOnlyItsItemsAndKeepsTextsWithoutKey)
{
    // Texts1 is missing and Texts2 lies past the two items, so only the first text may change and
    // the list must not grow.
    WriteRaw("[Form9]\r\nTexts0=new\r\nTexts2=beyond\r\nReals1=abc\r\n");
    TStoreForm form;
    form.Fill();
    Tiniobj ini(path);
    ini.LoadForm(form.Root.get());
    EXPECT_EQ(form.List->count(), 2);
    EXPECT_EQ(form.List->Items(0)->Text(), "new");
    EXPECT_EQ(form.List->Items(1)->Text(), "t1");
    EXPECT_EQ(form.RealList->Items(0)->Text(), "2.0");
    EXPECT_EQ(form.RealList->Items(1)->Text(), "abc");  // list items are not reformatted
}

TEST_F(StoreTest, LoadRaisesChangeEventsOnlyForChangedValues)
{
    WriteRaw("[Form9]\r\nEdit1=same\r\nCheck=1\r\n");
    TStoreForm form;
    // Set before the handlers are attached, so that only the load can raise the counters.
    form.Edit->SetText("same");
    int edits = 0, checks = 0;
    form.Edit->OnChange = [&](TObject*) { ++edits; };
    form.Check->OnClick = [&](TObject*) { ++checks; };
    Tiniobj ini(path);
    ini.LoadForm(form.Root.get());
    // The stored text equals the one already there, so no event comes; the box goes from unchecked
    // to checked and raises exactly one.
    EXPECT_EQ(edits, 0);
    EXPECT_EQ(checks, 1);
}

TEST(ProgramDirTest, IsTheFolderOfTheRunningProgramWithSeparator)
{
    const std::string dir = ProgramDir();
    ASSERT_FALSE(dir.empty());
    // The separator at the end lets a caller append a file name directly.
    EXPECT_EQ(dir.back(), '/');
    // Needs an entry called test_store beside the running program, so the test fails when its
    // binary is started from a folder without one.
    EXPECT_TRUE(fs::exists(fs::path(dir) / "test_store"));
}

}  // namespace
