// A form's file shared by several copies of the program: each save writes only what its
// copy changed, into the file as it is then; alone, a copy writes what the plain store
// writes, byte for byte.
#include "store/Default.h"

#include "controls/Myedit.h"
#include "platform/ui/LabelsAndButtons.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// One copy of the program's window: two real edits, a plain edit and a check box.
struct TCopy {
    // Declared before File, whose initialiser takes Root.get(): members are built in declaration
    // order, so Root must exist first, and File is destroyed before the components it was given.
    std::unique_ptr<TComponent> Root = std::make_unique<TComponent>(nullptr);
    TRealEdit* KFaktor;
    TRealEdit* Reibung;
    TEdit* Name;
    TCheckBox* Gitter;
    TFormStateFile File;

    // Root is passed as the owner, so the raw pointers in TCopy are never deleted here. The name
    // set is the key the control has in the file.
    template <class T>
    T* Make(const std::string& N)
    {
        T* c = new T(Root.get());
        c->SetName(N);
        return c;
    }
    // File gets Root while it is still empty, so the controls must be added before the first
    // Restore or Store. The values set here are what a copy holds when there is no file.
    explicit TCopy(const std::string& Path) : File(Path, Root.get())
    {
        Root->SetName("Form2");
        KFaktor = Make<TRealEdit>("KFaktor");
        // The digits after the point in the file: with 4, a value of 20 is written as 20.0000;
        // Reibung with 3 writes 5 as 5.000.
        KFaktor->SetKomma(4);
        KFaktor->SetWert(10);
        Reibung = Make<TRealEdit>("Reibung");
        Reibung->SetKomma(3);
        Reibung->SetWert(0);
        Name = Make<TEdit>("Name");
        Name->SetText("");
        Gitter = Make<TCheckBox>("Gitter");
    }
};

class FormStateFileTest : public ::testing::Test {
protected:
    void SetUp() override { Myedit::RegisterMyeditClasses(); }
    TempFolder folder;
    // Built from folder, which must therefore be declared above it.
    const std::string path = folder.File("punkte.ini");
};

// The expected bytes are not spelled out: the plain store produces them from the same starting
// file, and the copy's result is compared with them.
TEST_F(FormStateFileTest, AloneItWritesWhatThePlainStoreWrites)
{
    struct Case {
        const char* why;
        const char* before;  // nullptr: no file
    } cases[] = {
        {"no file yet", nullptr},
        {"the values as the window writes them",
         "[Form2]\r\nKFaktor=1.0000\r\nReibung=0.000\r\nName=x\r\nGitter=0\r\n\r\n"},
        {"values to normalise, keys in other case, other keys and sections",
         "[Other]\r\nkeep=me\r\n\r\n[form2]\r\nkfaktor=12.5\r\nREIBUNG=0.250\r\nStale=kept\r\n"},
        {"the key in other case holds the value the window writes", "[Form2]\r\nkfaktor=2.0000\r\n"},
    };
    for (const Case& c : cases) {
        for (const bool change : {false, true}) {
            SCOPED_TRACE(std::string(c.why) + (change ? ", a value changed" : ", nothing changed"));
            // Removes the file first, since a case without one would otherwise find what the
            // previous round wrote.
            const auto start = [&] {
                std::remove(path.c_str());
                if (c.before)
                    folder.Write("punkte.ini", c.before);
            };
            start();
            TCopy plain(path);
            if (c.before) {
                Tiniobj ini(path);
                ini.LoadForm(plain.Root.get());
            }
            if (change)
                plain.Name->SetText("changed");
            Tiniobj ini(path);
            ini.SaveForm(plain.Root.get());
            ini.UpdateFile();
            // Read before start() below puts the initial file back.
            const std::string want = folder.Read("punkte.ini");

            start();
            TCopy copy(path);
            copy.File.Restore();
            if (change)
                copy.Name->SetText("changed");
            // With true, the store reports a write even in the rounds where nothing changed.
            EXPECT_TRUE(copy.File.Store(true));
            EXPECT_EQ(folder.Read("punkte.ini"), want);
        }
    }
}

TEST_F(FormStateFileTest, TwoCopiesKeepEachOthersChangesInEitherOrder)
{
    for (const bool aFirst : {true, false}) {
        SCOPED_TRACE(aFirst ? "A ends first" : "B ends first");
        folder.Write("punkte.ini", "[Form2]\r\nKFaktor=10.0000\r\nReibung=0.000\r\nName=\r\nGitter=0\r\n\r\n");
        // Both copies restore from the same file before either changes a value, so each starts
        // from KFaktor 10 and Reibung 0.
        TCopy a(path), b(path);
        a.File.Restore();
        b.File.Restore();
        a.Reibung->SetWert(5);
        b.KFaktor->SetWert(20);
        b.Gitter->SetChecked(true);
        TCopy& first = aFirst ? a : b;
        TCopy& second = aFirst ? b : a;
        first.File.Store(false);
        second.File.Store(true);
        // When A ends first, its window still holds KFaktor 10 and Gitter unchecked, while the
        // file has 20.0000 and 1 from B. Writing all its values would undo B's changes.
        first.File.Store(true);  // its end, after a change only the other made
        EXPECT_EQ(folder.Read("punkte.ini"),
                  "[Form2]\r\nKFaktor=20.0000\r\nReibung=5.000\r\nName=\r\nGitter=1\r\n\r\n");
    }
}

TEST_F(FormStateFileTest, TheSameValueChangedInBothTakesTheLaterSave)
{
    TCopy a(path), b(path);
    a.File.Restore();  // no file: every value counts as changed
    b.File.Restore();
    a.Name->SetText("from a");
    b.Name->SetText("from b");
    a.File.Store(true);
    b.File.Store(true);
    EXPECT_NE(folder.Read("punkte.ini").find("Name=from b\r\n"), std::string::npos);
    // A changes the value again after B's save, so the order of saves decides, not which copy
    // started last.
    a.Name->SetText("a again");
    a.File.Store(true);
    EXPECT_NE(folder.Read("punkte.ini").find("Name=a again\r\n"), std::string::npos);
}

TEST_F(FormStateFileTest, AStoreWhenChangedWritesOnlyAfterAChange)
{
    TCopy copy(path);
    copy.File.Restore();
    EXPECT_TRUE(copy.File.Store(false)) << "no file yet: the designed values are new to it";
    const std::string written = folder.Read("punkte.ini");
    // A change made to the file from outside is not a change of this copy: the next store must
    // write nothing and leave the added section alone.
    folder.Write("punkte.ini", written + "[Other]\r\nk=v\r\n\r\n");
    EXPECT_FALSE(copy.File.Store(false));
    EXPECT_EQ(folder.Read("punkte.ini"), written + "[Other]\r\nk=v\r\n\r\n");

    copy.Gitter->SetChecked(true);
    EXPECT_TRUE(copy.File.Store(false));
    EXPECT_NE(folder.Read("punkte.ini").find("Gitter=1\r\n"), std::string::npos);
    EXPECT_FALSE(copy.File.Store(false)) << "written once, the change is no longer new";
}

}  // namespace
