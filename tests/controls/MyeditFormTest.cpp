/*
 * Registers the edit classes, builds a form from a textual description and drives the resulting
 * controls through setters, focus changes and spin clicks. MyeditForm prepares this for the form
 * tests: it registers the classes, adds three named handlers and then reads Description, which
 * refers to classes and handlers by name. The handlers append their sender to vectors, so a test
 * can compare which objects reported and in what order. Find turns a component name from the
 * description into a typed pointer.
 */
#include "FocusFixture.h"

#include "controls/Myedit.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/FormReader.h"

#include <gtest/gtest.h>

#include <QStyle>

#include <algorithm>

namespace {

// The order matters, because the test compares it with the order in which RegisteredClassNames
// returns these names. Other registered classes are filtered out there but duplicates are not, so
// a second registration that added a name again would make the lists differ.
const std::vector<std::string> MyeditClasses = {"TRealEdit", "TIntEdit",      "THexEdit",
                                                "TBinEdit",  "TTimeEdit",     "TRealSpinEdit",
                                                "TEditList", "TRealEditList", "TRealSpinEditList"};

TEST(MyeditRegistration, RegistersTheClassesInOrder)
{
    Myedit::RegisterMyeditClasses();
    Myedit::RegisterMyeditClasses();  // a second call changes nothing
    std::vector<std::string> registered;
    for (const std::string& name : RegisteredClassNames())
        if (std::find(MyeditClasses.begin(), MyeditClasses.end(), name) != MyeditClasses.end())
            registered.push_back(name);
    EXPECT_EQ(registered, MyeditClasses);
    EXPECT_EQ(ParentClassName("TRealSpinEdit"), "TRealEdit");
    EXPECT_EQ(ParentClassName("TRealSpinEditList"), "TRealEditList");
}

// Every control class of the unit, with its properties in loading order and some in
// an order that shows they apply one after the other.
const char* const Description = R"(object Werte: TForm
  Caption = 'Werte'
  ClientWidth = 600
  ClientHeight = 500
  object Laenge: TRealEdit
    Left = 8
    Top = 8
    Text = 'Laenge'
    Komma = 3
    Wert = 12.3456
    Einheit = ' mm'
    OnExit = WertExit
  end
  object Ordnung: TRealEdit
    Top = 40
    Wert = 1.26
    Komma = 1
    Komma = 2
  end
  object Anzahl: TIntEdit
    Top = 72
    wert = 42
    Einheit = ' Stk'
    OnChange = WertChange
  end
  object Maske: THexEdit
    Top = 104
    wert = 48879
  end
  object Bits: TBinEdit
    Top = 136
    wert = 10
  end
  object Zeit: TTimeEdit
    Top = 168
    wert = 0.25
    Einheit = ' Uhr'
    hWert = 12.5
  end
  object Schritt: TRealSpinEdit
    Top = 200
    Width = 100
    Komma = 2
    Wert = 0.3
    increment = 0.25
    spinwidth = 20
    OnSpinClick = Spin
  end
  object Texte: TEditList
    Left = 200
    count = 3
    itemheight = 20
    itemStep = 25
    Onchange = WertChange
    OnExit = WertExit
  end
  object Reihe: TRealEditList
    Left = 330
    count = 4
    komma = 3
  end
  object Drehen: TRealSpinEditList
    Left = 460
    Top = 200
    count = 2
    komma = 2
    OnSpinClick = Spin
  end
end
)";

class MyeditForm : public FocusFixture {
protected:
    void SetUp() override
    {
        FocusFixture::SetUp();
        Myedit::RegisterMyeditClasses();
        // The handlers go in before the read, because the description assigns them by these names.
        form->AddHandler("WertExit", [this](TObject* s) { exits.push_back(s); });
        form->AddHandler("WertChange", [this](TObject* s) { changes.push_back(s); });
        form->AddHandler("Spin", [this](TObject* s) { spins.push_back(s); });
        ReadFormDescription(form.get(), Description);
        // Loading sets values one after the other, which can fire WertChange, so the tests start
        // from an empty list. exits and spins are not cleared: the exact comparisons in
        // DrivesTheLoadedControls need loading to leave them empty.
        changes.clear();
    }
    template <class T>
    T* Find(const char* name)
    {
        // EXPECT_NE records a missing component but does not end the test, so null can still reach
        // the caller.
        auto* c = form->FindComponentAs<T>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    std::vector<TObject*> exits, changes, spins;
};

TEST_F(MyeditForm, LoadsEveryClassWithItsPropertiesAppliedInOrder)
{
    EXPECT_EQ(form->Caption(), "Werte");
    EXPECT_EQ(Find<TRealEdit>("Laenge")->Text(), "12.346 mm");
    EXPECT_EQ(Find<TRealEdit>("Laenge")->Left(), 8);
    // The value lives in the text: 1.26 became 1.3 with one decimal, and Komma 2 then reformats
    // 1.3, so the lost digit does not come back.
    EXPECT_EQ(Find<TRealEdit>("Ordnung")->Text(), "1.30") << "Komma 1 first cut the value to 1.3";
    EXPECT_EQ(Find<TIntEdit>("Anzahl")->Text(), "42 Stk");
    EXPECT_EQ(Find<THexEdit>("Maske")->Text(), "BEEF");
    EXPECT_EQ(Find<TBinEdit>("Bits")->Text(), "1010");
    // 0.25 of a day is 06:00 at first; hWert is loaded last and replaces it with 12.5 hours while
    // the unit stays.
    EXPECT_EQ(Find<TTimeEdit>("Zeit")->Text(), "12:30 Uhr");
    auto* spin = Find<TRealSpinEdit>("Schritt");
    EXPECT_EQ(spin->Text(), "0.30");
    EXPECT_EQ(spin->increment(), 0.25);
    EXPECT_EQ(spin->spinwidth(), 20);
    EXPECT_EQ(spin->UpDown()->Left() + spin->UpDown()->Width(),
              spin->Width() - spin->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, spin));

    auto* texts = Find<TEditList>("Texte");
    EXPECT_EQ(texts->count(), 3);
    EXPECT_EQ(texts->itemStep(), 25);
    // Two steps of 25 lead to the top of the third item, then come its height of 20 and one more
    // pixel, 71 in total.
    EXPECT_EQ(texts->Height(), 2 * 25 + 20 + 1);
    EXPECT_EQ(texts->Items(2)->Name(), "Texte_2");
    EXPECT_EQ(texts->Items(2)->Text(), "") << "loaded items do not take their names as text";
    auto* row = Find<TRealEditList>("Reihe");
    EXPECT_EQ(row->count(), 4);
    EXPECT_EQ(row->Items(3)->Text(), "0.000");
    auto* turn = Find<TRealSpinEditList>("Drehen");
    EXPECT_EQ(turn->Items(1)->Text(), "0.00");
    EXPECT_EQ(turn->Items(1)->Name(), "Drehen_1");

    // Nine objects plus the one neighbour of the fixture, all owned by the form.
    EXPECT_EQ(form->ComponentCount(), 11);
}

TEST_F(MyeditForm, DrivesTheLoadedControls)
{
    auto* laenge = Find<TRealEdit>("Laenge");
    Enter(laenge);
    laenge->SetText("7 mm");
    Leave();
    EXPECT_EQ(laenge->Text(), "7.000 mm");
    EXPECT_EQ(exits, std::vector<TObject*>{laenge});

    auto* anzahl = Find<TIntEdit>("Anzahl");
    anzahl->Setwert(7);
    EXPECT_EQ(changes, std::vector<TObject*>{anzahl});

    auto* spin = Find<TRealSpinEdit>("Schritt");
    // 0.30 / 0.25 is 1.2, which snaps to one step, 0.25; adding the increment gives 0.50.
    spin->UpDownClick(spin->UpDown(), TUDBtnType::btNext);
    EXPECT_EQ(spin->Text(), "0.50");
    auto* turn = Find<TRealSpinEditList>("Drehen");
    turn->Items(0)->UpDownClick(turn->Items(0)->UpDown(), TUDBtnType::btPrev);
    EXPECT_EQ(turn->Items(0)->Text(), "-1.00");
    // A list passes itself as the sender, not the item that was clicked, so handlers see turn and
    // not turn->Items(0).
    EXPECT_EQ(spins, (std::vector<TObject*>{spin, turn}));

    auto* texts = Find<TEditList>("Texte");
    changes.clear();
    texts->Items(0)->SetText("x");
    EXPECT_EQ(changes, std::vector<TObject*>{texts});
}

TEST_F(MyeditForm, APropertyOfAnotherClassNamesTheLine)
{
    try {
        // The property stands on the third line of this text, which is the number the message must
        // carry. Komma is known to TRealEdit but not to TIntEdit.
        ReadFormDescription(form.get(), "object Werte: TForm\n  object X: TIntEdit\n    Komma = 3\n  end\nend\n");
        FAIL() << "no error";
    } catch (const EReadError& e) {
        EXPECT_STREQ(e.what(), "Formularbeschreibung, Zeile 3: Eigenschaft Komma von TIntEdit existiert nicht");
    }
}

}  // namespace
