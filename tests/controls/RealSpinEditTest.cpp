/*
 * Checks how a spin edit turns a click into a new text and how it lays out the up-down inside
 * itself. A click reads the value from the text, snaps it to the nearest multiple of the
 * increment, moves one increment up or down, writes the text with the current number of decimals
 * and then calls OnSpinClick. The layout tests change spin width and bounds and compare edges, up
 * to the limits of int. The last two tests click the real tool buttons on a form, to cover focus
 * and errors raised in a handler.
 */
#include "FocusFixture.h"

#include "controls/Myedit.h"
#include "platform/core/Errors.h"

#include <gtest/gtest.h>

#include <QToolButton>

#include <cstdint>
#include <limits>

namespace {

// An empty text reads as 0, so the first step up shows 1.0 and no value has to be set beforehand.
TEST(RealSpinEdit, NewEditStepsFromEmptyText)
{
    TRealSpinEdit edit(nullptr);
    EXPECT_EQ(edit.increment(), 1);
    EXPECT_EQ(edit.Komma(), 1);
    EXPECT_EQ(edit.Text(), "");
    edit.UpDownClick(edit.UpDown(), TUDBtnType::btNext);
    EXPECT_EQ(edit.Text(), "1.0");
    edit.UpDownClick(edit.UpDown(), TUDBtnType::btPrev);
    EXPECT_EQ(edit.Text(), "0.0");
}

struct SpinCase {
    const char* text;
    double increment;
    int komma;
    const char* up;
    const char* down;
};

// The value is divided by the increment, rounded to a whole number with ties to even, multiplied
// back and moved by one increment. For 0.375 and 0.25 the quotient 1.5 rounds to 2, so the grid
// point is 0.5 and the clicks give 0.750 and 0.250. For 7 and 5 the quotient 1.4 rounds to 1, so
// they give 10 and 0.
class RealSpinEditClick : public ::testing::TestWithParam<SpinCase> {};

TEST_P(RealSpinEditClick, SnapsToTheGridWithTiesToEvenThenSteps)
{
    const SpinCase& c = GetParam();
    for (auto [button, expected] : {std::pair{TUDBtnType::btNext, c.up}, std::pair{TUDBtnType::btPrev, c.down}}) {
        // A fresh edit for each direction, because a click rewrites the text and would lose the
        // starting value.
        TRealSpinEdit edit(nullptr);
        edit.Setincrement(c.increment);
        // Komma comes before the text. Setting it rewrites the current value, so Komma 0 after
        // "2.5" would leave "3" and there would be no tie to test.
        edit.SetKomma(c.komma);
        edit.SetText(c.text);
        edit.UpDownClick(edit.UpDown(), button);
        EXPECT_EQ(edit.Text(), expected) << c.text << (button == TUDBtnType::btNext ? " up" : " down");
    }
}

// 2.5 snaps to 2 but 3.5 to 4, which tells ties to even from rounding away from zero; "abc" does
// not read and counts as 0.
INSTANTIATE_TEST_SUITE_P(Cases, RealSpinEditClick,
                         ::testing::Values(SpinCase{"2.5", 1, 0, "3", "1"}, SpinCase{"3.5", 1, 0, "5", "3"},
                                           SpinCase{"-0.5", 1, 0, "1", "-1"}, SpinCase{"-2.5", 1, 1, "-1.0", "-3.0"},
                                           SpinCase{"0.3", 0.25, 2, "0.50", "0.00"},
                                           SpinCase{"0.375", 0.25, 3, "0.750", "0.250"}, SpinCase{"7", 5, 0, "10", "0"},
                                           SpinCase{"abc", 1, 1, "1.0", "-1.0"}));

TEST(RealSpinEdit, IncrementBelowTheLimitStoresOne)
{
    TRealSpinEdit edit(nullptr);
    for (double v : {0.0, -2.0, 1e-21}) {
        // Starting from 0.5 shows that a value below the limit is replaced by 1 and does not
        // merely leave the old increment in place.
        edit.Setincrement(0.5);
        edit.Setincrement(v);
        EXPECT_EQ(edit.increment(), 1) << v;
    }
    // The limit itself is still accepted.
    edit.Setincrement(1e-20);
    EXPECT_EQ(edit.increment(), 1e-20);
}

TEST(RealSpinEdit, AnIncrementThatIsNotFiniteKeepsThePreviousOne)
{
    TRealSpinEdit edit(nullptr);
    edit.SetKomma(2);
    for (double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity()}) {
        // Set anew in each round, so that a wrong result of one round cannot carry over to the
        // next.
        edit.Setincrement(0.25);
        edit.Setincrement(v);
        EXPECT_EQ(edit.increment(), 0.25) << v;
        edit.SetWert(1);
        // The step does not depend on the sender, so null will do. 1 is already on the 0.25 grid,
        // hence 1.25.
        edit.UpDownClick(nullptr, TUDBtnType::btNext);
        EXPECT_EQ(edit.Text(), "1.25") << v;
    }
}

TEST(RealSpinEdit, ClickBeyondTheGridStepsWithoutSnappingAndStaysFinite)
{
    TRealSpinEdit edit(nullptr);
    edit.SetKomma(-1);
    edit.Setincrement(1e-20);
    edit.SetWert(1e300);
    // 1e300 / 1e-20 is too large for a double, so there is no grid point to snap to. The plain sum
    // leaves 1e300 unchanged, as the increment is far below its precision.
    edit.UpDownClick(edit.UpDown(), TUDBtnType::btNext);
    EXPECT_EQ(edit.Wert(), 1e300);

    edit.Setincrement(1e308);
    edit.SetText("1.7976931348623157e308");
    // The quotient of about 1.8 would snap to 2, and both 2e308 and the plain sum of about 2.8e308
    // exceed the largest double. The text expected below is that largest double in two digits.
    edit.UpDownClick(edit.UpDown(), TUDBtnType::btNext);
    EXPECT_TRUE(std::isfinite(edit.Wert()));
    EXPECT_EQ(edit.Text(), " 1.8E+0308");
}

TEST(RealSpinEdit, OnSpinClickSeesTheNewValue)
{
    TRealSpinEdit edit(nullptr);
    std::vector<std::string> seen;
    // The handler reads the edit from inside the click, so the text must be written before the
    // event fires.
    edit.OnSpinClick = [&](TObject* sender) {
        EXPECT_EQ(sender, &edit);
        seen.push_back(edit.Text());
    };
    edit.UpDownClick(edit.UpDown(), TUDBtnType::btNext);
    edit.UpDownClick(edit.UpDown(), TUDBtnType::btNext);
    EXPECT_EQ(seen, (std::vector<std::string>{"1.0", "2.0"}));
}

TEST(RealSpinEdit, UpDownIsOwnedAndWrapsAtItsLimits)
{
    TRealSpinEdit edit(nullptr);
    TUpDown* upDown = edit.UpDown();
    EXPECT_EQ(upDown->Owner(), &edit);
    EXPECT_EQ(upDown->Parent(), &edit);
    EXPECT_EQ(upDown->Width(), TRealSpinEdit::DefaultSpinWidth);
    EXPECT_TRUE(upDown->Wrap());
    EXPECT_EQ(upDown->Min(), -32000);
    EXPECT_EQ(upDown->Max(), 32000);
    upDown->SetPosition(32000);
    edit.SetText("5");
    // A click on the up-down itself also reaches the edit: 5 becomes 6 although the position wraps
    // from 32000 to -32000.
    upDown->Click(TUDBtnType::btNext);
    EXPECT_EQ(upDown->Position(), -32000);
    EXPECT_EQ(edit.Text(), "6.0") << "the position is never read";
}

TEST(RealSpinEdit, SpinwidthKeepsTheRightEdge)
{
    TRealSpinEdit edit(nullptr);
    edit.SetBounds(0, 0, 100, 24);
    TUpDown* upDown = edit.UpDown();
    const int left = upDown->Left();
    const int right = left + upDown->Width();
    edit.Setspinwidth(20);
    EXPECT_EQ(edit.spinwidth(), 20);
    // 20 is five more than the default width of 15, and the growth goes to the left.
    EXPECT_EQ(upDown->Left(), left - 5);
    EXPECT_EQ(upDown->Left() + upDown->Width(), right);
    // Wider than the room to the left: the left edge stops at 1.
    edit.Setspinwidth(right + 10);
    EXPECT_EQ(upDown->Left(), 1);
    // A resize lays the up-down out again with its width.
    edit.Setspinwidth(20);
    edit.SetWidth(200);
    EXPECT_EQ(upDown->Left() + upDown->Width(), right + 100);
    EXPECT_EQ(upDown->Width(), 20);
}

// A spin width at the ends of int: the left edge (the right edge minus the width)
// is worked out without overflow and clamped, so the extreme width lays the up-down
// out as the nearest width that fits does, with a rectangle that int can hold.
TEST(RealSpinEdit, SpinwidthAtTheIntLimitsLaysOutAsTheNearestWidthThatFits)
{
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    TRealSpinEdit probe(nullptr);
    probe.SetBounds(0, 0, 100, 24);
    // The right edge under the default spin width, from which the comparison widths below are
    // derived.
    const int right = probe.UpDown()->Left() + probe.UpDown()->Width();
    struct Case {
        const char* what;
        int extreme;
        int alike;  // the same layout without reaching the ends of int
        int left;
    };
    // With Max - right the left edge would be 2 * right - Max, far below 1, so it is clamped as it
    // is for Max. With right - Max it is right - (right - Max) = Max, exactly the largest int,
    // which is where the widths near Min are clamped too.
    const Case cases[] = {
        {"spinwidth = Max: the left edge stops at 1", Max, Max - right, 1},
        {"spinwidth = Min: the left edge as far right as int goes", Min, right - Max, Max},
        {"spinwidth = Min + 1", Min + 1, right - Max, Max},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TRealSpinEdit extreme(nullptr), alike(nullptr);
        for (TRealSpinEdit* edit : {&extreme, &alike})
            edit->SetBounds(0, 0, 100, 24);
        extreme.Setspinwidth(c.extreme);
        alike.Setspinwidth(c.alike);
        const QRect r = extreme.UpDown()->Widget()->geometry();
        EXPECT_EQ(r, alike.UpDown()->Widget()->geometry());
        EXPECT_EQ(r.left(), c.left);
        // A negative spin width must still give a rectangle that is not inverted.
        EXPECT_GE(r.width(), 0);
        EXPECT_EQ(r.top(), probe.UpDown()->Top());
        EXPECT_GE(extreme.textMargins().right(), 0);
        // A resize lays the up-down out again inside the edit.
        extreme.SetWidth(120);
        // The sum is formed in 64 bits so that the check itself cannot overflow.
        EXPECT_LE(extreme.UpDown()->Left() + std::int64_t{extreme.UpDown()->Width()}, 120);
    }
}

TEST(RealSpinEdit, TextStaysClearOfTheUpDownAfterEveryResize)
{
    TRealSpinEdit edit(nullptr);
    // The same edit shrinks and then grows, so a margin left over from the previous width would
    // show.
    for (int width : {121, 60, 300}) {
        edit.SetWidth(width);
        const int textRight = edit.Width() - edit.textMargins().right();
        EXPECT_LE(textRight, edit.UpDown()->Left()) << width;
        EXPECT_EQ(edit.UpDown()->Left() + edit.UpDown()->Width() <= edit.Width(), true) << width;
    }
}

TEST(RealSpinEdit, HeightBelowFiveBecomesFive)
{
    TRealSpinEdit edit(nullptr);
    edit.SetHeight(2);
    EXPECT_EQ(edit.Height(), 5);
    // SetBounds must apply the same minimum as SetHeight, and the up-down keeps a height of at
    // least 1 even then.
    edit.SetBounds(0, 0, 50, 0);
    EXPECT_EQ(edit.Height(), 5);
    EXPECT_GE(edit.UpDown()->Height(), 1);
    edit.SetHeight(30);
    EXPECT_EQ(edit.Height(), 30);
}

TEST_F(FocusFixture, ClickingTheUpArrowStepsReportsAndTakesTheFocus)
{
    auto* edit = new TRealSpinEdit(form.get());
    edit->SetBounds(10, 10, 120, 26);
    int clicks = 0;
    edit->OnSpinClick = [&](TObject*) { ++clicks; };
    // The focus starts elsewhere, so that Focused at the end proves the click on the button moved
    // it to the edit.
    neighbour->SetFocus();
    QApplication::processEvents();
    auto buttons = edit->UpDown()->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 2);
    // Chosen by its arrow, so the order of the child widgets does not matter.
    QToolButton* up = buttons[0]->arrowType() == Qt::UpArrow ? buttons[0] : buttons[1];
    QTest::mouseClick(up, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(edit->Text(), "1.0");
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(edit->Focused());
}

TEST_F(FocusFixture, AnErrorInOnSpinClickReachesTheApplicationsHandler)
{
    auto* edit = new TRealSpinEdit(form.get());
    // The error is thrown inside a Qt event handler. It must be caught before it passes through
    // Qt, so mouseClick returns normally and the text ends up in messages.
    edit->OnSpinClick = [](TObject*) { throw ERangeError(); };
    auto buttons = edit->UpDown()->findChildren<QToolButton*>();
    ASSERT_FALSE(buttons.empty());
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    EXPECT_EQ(messages, std::vector<std::string>{"Fehler bei Bereichsprüfung"});
}

}  // namespace
