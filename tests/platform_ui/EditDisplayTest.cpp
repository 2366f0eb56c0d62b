// What an edit shows of a text wider than itself: its start whenever the user is not
// editing it, so that "-100.0000" does not read as "100.0000".
#include "platform/ui/Edits.h"
#include "platform/ui/Forms.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <memory>
#include <string>

namespace {

// A shown, active form with a narrow edit and a neighbour to move the focus to.
class EditDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 300, 200);
        edit = new TEdit(form.get());
        edit->SetBounds(10, 10, 40, 24);
        neighbour = new TEdit(form.get());
        neighbour->SetBounds(10, 50, 100, 24);
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        neighbour->SetFocus();
        QApplication::processEvents();
        ASSERT_TRUE(neighbour->Focused());
    }
    void Enter()
    {
        edit->SetFocus();
        QApplication::processEvents();
        ASSERT_TRUE(edit->Focused());
    }
    void Leave()
    {
        neighbour->SetFocus();
        QApplication::processEvents();
        ASSERT_FALSE(edit->Focused());
    }

    std::unique_ptr<TForm> form;
    TEdit* edit = nullptr;
    TEdit* neighbour = nullptr;
};

TEST_F(EditDisplay, ATextSetFromCodeShowsItsStart)
{
    for (const char* text : {"-100.0000", "1000.0000", "10000.000", "x", ""}) {
        SCOPED_TRACE(text);
        edit->SetText(text);
        EXPECT_EQ(edit->cursorPosition(), 0);
    }
}

TEST_F(EditDisplay, ATextSetBeforeTheWindowShowsShowsItsStart)
{
    TForm hidden(nullptr);
    auto* e = new TEdit(&hidden);
    e->SetText("-100.0000");
    EXPECT_EQ(e->cursorPosition(), 0);
}

TEST_F(EditDisplay, TypingMovesTheCursorAsInAnyLineEdit)
{
    Enter();
    edit->selectAll();
    QTest::keyClicks(edit, "-100.0000");
    EXPECT_EQ(edit->Text(), "-100.0000");
    EXPECT_EQ(edit->cursorPosition(), 9);
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClicks(edit, "1");
    EXPECT_EQ(edit->Text(), "-100.00010");
}

TEST_F(EditDisplay, ATextSetWhileTheUserEditsLeavesTheCursorAtItsEnd)
{
    // A change handler that corrects the typed text (the point count's range) must
    // not throw the user's cursor back to the start in the middle of typing.
    Enter();
    edit->selectAll();
    edit->OnChange = [this](TObject*) {
        if (edit->Text() == "0")
            edit->SetText("1");
    };
    QTest::keyClicks(edit, "0");
    EXPECT_EQ(edit->Text(), "1");
    EXPECT_EQ(edit->cursorPosition(), 1);
    QTest::keyClicks(edit, "5");
    EXPECT_EQ(edit->Text(), "15");
}

TEST_F(EditDisplay, LeavingTheEditShowsTheStartOfAnUnchangedText)
{
    Enter();
    edit->selectAll();
    QTest::keyClicks(edit, "-100.0000");
    ASSERT_EQ(edit->cursorPosition(), 9);
    Leave();
    EXPECT_EQ(edit->Text(), "-100.0000");
    EXPECT_EQ(edit->cursorPosition(), 0);
}

TEST_F(EditDisplay, LeavingTheEditShowsTheStartOfTheNormalisedText)
{
    edit->OnExit = [this](TObject*) { edit->SetText("-100.0000"); };
    Enter();
    edit->selectAll();
    QTest::keyClicks(edit, "-100");
    Leave();
    EXPECT_EQ(edit->Text(), "-100.0000");
    EXPECT_EQ(edit->cursorPosition(), 0);
}

TEST_F(EditDisplay, AnotherWindowTakingTheActivationKeepsTheUsersCursor)
{
    Enter();
    edit->selectAll();
    QTest::keyClicks(edit, "-100.0000");
    TForm other(nullptr);
    other.SetBounds(320, 0, 100, 100);
    other.Show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(edit->cursorPosition(), 9);
}

}  // namespace
