/*
 * Checks how the edit lists lay out, name, replace and report on their items. Step, item height,
 * count and the list's own height depend on each other: setting the step changes the list's
 * height, while setting the count or the item height works the step out again from the height. The
 * plain tests build a list without a form and read its items back through Tops, Texts and Names.
 * The last two tests need the focus, so their list belongs to the fixture's form and they use its
 * Enter and Leave.
 */
#include "FocusFixture.h"

#include "controls/Myedit.h"
#include "platform/core/Errors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// The result is as long as count(), so comparing it with a literal checks the number of items as
// well as their places.
std::vector<int> Tops(const TEditList& list)
{
    std::vector<int> tops;
    for (int i = 0; i < list.count(); ++i)
        tops.push_back(list.Items(i)->Top());
    return tops;
}

std::vector<std::string> Texts(const TEditList& list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list.count(); ++i)
        texts.push_back(list.Items(i)->Text());
    return texts;
}

std::vector<std::string> Names(const TEditList& list)
{
    std::vector<std::string> names;
    for (int i = 0; i < list.count(); ++i)
        names.push_back(list.Items(i)->Name());
    return names;
}

TEST(EditList, NewListsHoldFiveItemsOfTheirOwnClassLaidOut)
{
    // The owner is declared first, so the lists on the stack are destroyed before it.
    TComponent owner(nullptr);
    TEditList plain(&owner);
    TRealEditList real(&owner);
    TRealSpinEditList spin(&owner);
    // The element type is spelled out because the three addresses have different pointer types,
    // from which a bare braced list could not be deduced.
    for (TEditList* list : std::initializer_list<TEditList*>{&plain, &real, &spin}) {
        EXPECT_EQ(list->count(), 5);
        EXPECT_EQ(list->Width(), 121);
        EXPECT_EQ(list->Height(), 137);
        EXPECT_EQ(list->itemheight(), 24);
        // The step follows from the height: (137 - 24 - 1) / 4 gaps = 28. The fifth item then
        // starts at 112 and ends at 136, one pixel short of the list's height.
        EXPECT_EQ(list->itemStep(), 28);
        EXPECT_EQ(Tops(*list), (std::vector<int>{0, 28, 56, 84, 112}));
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(list->Items(i)->Width(), 120);
            EXPECT_EQ(list->Items(i)->Height(), 24);
            EXPECT_EQ(list->Items(i)->Owner(), list);
            EXPECT_EQ(list->Items(i)->Parent(), list);
        }
    }
    EXPECT_EQ(dynamic_cast<TRealSpinEdit*>(plain.Items(0)), nullptr);
    EXPECT_EQ(dynamic_cast<TRealEdit*>(plain.Items(0)), nullptr);
    // Items is called through the base class, so the casts test the class of the object that was
    // made and not a narrower static type.
    EXPECT_NE(dynamic_cast<TRealEdit*>(static_cast<TEditList&>(real).Items(0)), nullptr);
    EXPECT_NE(dynamic_cast<TRealSpinEdit*>(static_cast<TEditList&>(spin).Items(4)), nullptr);
    EXPECT_EQ(Texts(real), std::vector<std::string>(5, "0.0"));
    EXPECT_EQ(Texts(spin), std::vector<std::string>(5, "0.0"));
    EXPECT_EQ(real.komma(), 1);
}

TEST(EditList, ItemsAreNamedAfterTheList)
{
    TComponent owner(nullptr);
    TRealEditList real(&owner);
    // The list has no name yet, so its items get only the separator and their index.
    EXPECT_EQ(Names(real), (std::vector<std::string>{"_0", "_1", "_2", "_3", "_4"}));
    real.SetName("Werte");
    EXPECT_EQ(Names(real), (std::vector<std::string>{"Werte_0", "Werte_1", "Werte_2", "Werte_3", "Werte_4"}));
    EXPECT_EQ(Texts(real), std::vector<std::string>(5, "0.0")) << "real items keep their texts";
    real.SetName("Neu");
    EXPECT_EQ(real.Items(4)->Name(), "Neu_4");

    // Plain items created at run time show their names until something is written.
    TEditList plain(&owner);
    plain.SetName("Liste");
    EXPECT_EQ(Texts(plain), Names(plain));
    // A written text no longer follows the name, so the next renaming changes item 0 but leaves
    // item 1.
    plain.Items(1)->SetText("typed");
    plain.SetName("Andere");
    EXPECT_EQ(plain.Items(0)->Text(), "Andere_0");
    EXPECT_EQ(plain.Items(1)->Text(), "typed");
}

TEST(EditList, ItemStepAndItemHeightRelayout)
{
    TEditList list(nullptr);
    list.SetitemStep(30);
    // Four gaps of 30, the last item's 24 and 1 make 145.
    EXPECT_EQ(list.Height(), 145);
    EXPECT_EQ(list.itemStep(), 30);
    EXPECT_EQ(Tops(list), (std::vector<int>{0, 30, 60, 90, 120}));

    TEditList other(nullptr);
    other.Setitemheight(30);
    // The height stays and the step gives way: (137 - 30 - 1) / 4 = 26.5, cut to 26.
    EXPECT_EQ(other.itemStep(), 26);
    EXPECT_EQ(other.Items(2)->Height(), 30);

    other.SetBounds(5, 6, 200, 137);
    // An item is one pixel narrower than its list, 200 - 1 = 199. Its Left counts from the list,
    // so moving the list to 5 leaves the item at 0.
    EXPECT_EQ(other.Items(0)->Width(), 199);
    EXPECT_EQ(other.Items(0)->Left(), 0);
}

TEST(EditList, RecountingReplacesItemsAndResetsKomma)
{
    TRealEditList list(nullptr);
    list.SetName("L");
    list.Setkomma(2);
    EXPECT_EQ(Texts(list), std::vector<std::string>(5, "0.00"));
    // Gives one item a value of its own, so that the "0.0" texts after Setcount show new items and
    // not the first three old ones.
    list.Items(0)->SetWert(3.25);
    list.Setcount(3);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.komma(), 1);
    EXPECT_EQ(Texts(list), std::vector<std::string>(3, "0.0"));
    EXPECT_EQ(Names(list), (std::vector<std::string>{"L_0", "L_1", "L_2"}));
    EXPECT_EQ(list.ComponentCount(), 3) << "earlier items are freed";
    // Three items have two gaps, so at the same height the step grows to 112 / 2 = 56.
    EXPECT_EQ(list.itemStep(), (137 - 24 - 1) / 2);
}

TEST(EditList, ItemsIndexRules)
{
    TRealEditList list(nullptr);
    // An index past the end gives null, while a negative one raises ERangeError.
    EXPECT_NE(list.Items(4), nullptr);
    EXPECT_EQ(list.Items(5), nullptr);
    EXPECT_EQ(list.Items(500), nullptr);
    try {
        list.Items(-1);
        FAIL() << "no error";
    } catch (const ERangeError& e) {
        EXPECT_STREQ(e.what(), "Fehler bei Bereichsprüfung");
    }
    list.Setcount(0);
    EXPECT_EQ(list.Items(0), nullptr);
    EXPECT_THROW(list.Setcount(-1), ERangeError);
    EXPECT_EQ(list.count(), 0);
}

TEST(EditList, OneItemStandsAtTheTopAndAWrittenStepReadsBack)
{
    TEditList list(nullptr);
    list.Setcount(1);
    EXPECT_EQ(list.Items(0)->Top(), 0);
    list.SetitemStep(40);
    EXPECT_EQ(list.itemStep(), 40);
    // One item leaves no gap to measure, yet the height still counts one step: 40 + 24 + 1 = 65.
    // That is how the written step can be read back.
    EXPECT_EQ(list.Height(), 40 + 24 + 1);
    EXPECT_EQ(list.Items(0)->Top(), 0);
}

TEST(EditList, ChangesOfItemsReachOnchangeWithTheListAsSender)
{
    TRealSpinEditList list(nullptr);
    std::vector<TObject*> changes, spins;
    list.Onchange = [&](TObject* s) { changes.push_back(s); };
    list.OnSpinClick = [&](TObject* s) { spins.push_back(s); };
    list.Items(2)->SetText("4");
    // The click changes the text and also counts as a spin, so together with the SetText before it
    // there are two changes and one spin.
    list.Items(3)->UpDownClick(list.Items(3)->UpDown(), TUDBtnType::btNext);
    EXPECT_EQ(changes, (std::vector<TObject*>{&list, &list}));
    EXPECT_EQ(spins, (std::vector<TObject*>{&list}));
    // Writing komma reformats the items, which is a change of their texts.
    changes.clear();
    list.Setkomma(2);
    EXPECT_EQ(changes.size(), 5u);
}

// Layout values at the ends of int: the positions are worked out in a wider type
// and clamped, so an extreme value lays the list out as the nearest value that fits
// does, and items still stand in order down the list.
TEST(EditList, LayoutValuesAtTheIntLimitsAreClamped)
{
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    struct Case {
        const char* what;
        int count;
        int top;
        void (TEditList::*setter)(int);
        int extreme;
        int alike;  // a value far enough out to be clamped the same way
    };
    // Five items have four gaps, so a step of 10'000'000 already asks for more than
    // QWIDGETSIZE_MAX (16777215). Two items have a single gap, where 10'000'000 would still fit,
    // hence 40'000'000. Towards Min, -1000 is far enough, since 4 * -1000 + 24 + 1 is below zero.
    const Case cases[] = {
        {"itemStep = Max, five items", 5, 0, &TEditList::SetitemStep, Max, 10'000'000},
        {"itemStep = Max, two items", 2, 0, &TEditList::SetitemStep, Max, 40'000'000},
        {"itemStep = Max, list lower down", 5, 1000, &TEditList::SetitemStep, Max, 10'000'000},
        {"itemStep = Min", 5, 0, &TEditList::SetitemStep, Min, -1000},
        {"itemheight = Min", 5, 0, &TEditList::Setitemheight, Min, Min + 1},
        {"itemheight = Max", 5, 0, &TEditList::Setitemheight, Max, Max - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TEditList extreme(nullptr), alike(nullptr);
        for (TEditList* list : {&extreme, &alike}) {
            list->Setcount(c.count);
            list->SetBounds(0, c.top, 121, 137);
        }
        (extreme.*c.setter)(c.extreme);
        (alike.*c.setter)(c.alike);
        EXPECT_EQ(extreme.Height(), alike.Height());
        if (c.extreme > 0 || c.setter == &TEditList::Setitemheight) {
            // The 64-bit operand keeps the subtraction from overflowing when the item height is
            // near Min.
            EXPECT_EQ(extreme.itemStep() >= 0, extreme.Height() - std::int64_t{extreme.itemheight()} - 1 >= 0);
        }
        const std::vector<int> tops = Tops(extreme);
        for (std::size_t i = 1; i < tops.size(); ++i) {
            if (extreme.itemStep() >= 0)
                EXPECT_LE(tops[i - 1], tops[i]) << "item " << i;
            else
                EXPECT_GE(tops[i - 1], tops[i]) << "item " << i;
        }
        // The itemheight cases are left out here, because heights that differ by one can give
        // different steps.
        if (c.setter == &TEditList::SetitemStep) {
            EXPECT_EQ(extreme.itemStep(), alike.itemStep());
            EXPECT_EQ(tops, Tops(alike));
        }
    }
}

TEST(EditList, AStepBeyondIntMakesTheListAsHighAsAWidgetGoes)
{
    TEditList list(nullptr);
    list.SetitemStep(std::numeric_limits<int>::max());
    EXPECT_EQ(list.Height(), QWIDGETSIZE_MAX);
    // (16777215 - 24 - 1) / 4 is cut to 4194297, so the last item stands at 16777188.
    EXPECT_EQ(list.itemStep(), (QWIDGETSIZE_MAX - 24 - 1) / 4);
    EXPECT_EQ(Tops(list).back(), 4 * list.itemStep());
}

TEST_F(FocusFixture, TypingAndLeavingAnItemFireTheListsEventsOnce)
{
    auto* list = new TRealEditList(form.get());
    list->SetBounds(10, 10, 121, 137);
    std::vector<TObject*> changes, exits;
    list->Onchange = [&](TObject* s) { changes.push_back(s); };
    list->OnExit = [&](TObject* s) { exits.push_back(s); };
    Enter(list->Items(1));
    // The item shows the start of its text until the user moves the cursor.
    QTest::keyClick(list->Items(1), Qt::Key_End);
    // "0.0" becomes "0.07", which is one change. It is checked before Leave, because leaving
    // rewrites the text to "0.1".
    QTest::keyClicks(list->Items(1), "7");
    EXPECT_EQ(changes, (std::vector<TObject*>{list}));
    Leave();
    EXPECT_EQ(exits, (std::vector<TObject*>{list}));
    EXPECT_EQ(list->Items(1)->Text(), "0.1") << "0.07 normalised to one decimal";
}

TEST_F(FocusFixture, RecountingWhileAnItemHasTheFocusIsSafe)
{
    auto* list = new TRealSpinEditList(form.get());
    int exits = 0;
    list->OnExit = [&](TObject*) { ++exits; };
    Enter(list->Items(0));
    // Replaces the item that has the focus. processEvents then runs what is still queued before
    // the list is looked at again.
    list->Setcount(2);
    QApplication::processEvents();
    EXPECT_EQ(list->count(), 2);
    delete list;
    QApplication::processEvents();
    // Only the neighbour is left on the form.
    EXPECT_EQ(form->ComponentCount(), 1);
}

}  // namespace
