/*
 * Drives TEdit controls with typed keys, focus changes and direct calls, and compares the
 * resulting text and events. The EditFocus tests share a shown form whose first edit has the
 * focus, and a hook that gathers reported messages. The Edit tests use an edit without a form and
 * never show it.
 */
#include "platform/core/Errors.h"
#include "platform/ui/Edits.h"
#include "platform/ui/ExceptionHandler.h"
#include "platform/ui/Forms.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <memory>

namespace {

// A shown, active form with two edits, so that the focus can move between them.
class EditFocus : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The hook captures this fixture, so the previous one is kept here and TearDown puts it
        // back before the fixture is gone.
        FOldHook = SetExceptionHook([this](const std::string& m) { messages.push_back(m); });
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 300, 200);
        first = new TEdit(form.get());
        second = new TEdit(form.get());
        second->SetTop(40);
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        first->SetFocus();
        QApplication::processEvents();
        ASSERT_TRUE(first->Focused());
    }
    void TearDown() override
    {
        // The form is destroyed while the fixture's hook is still set, so a message raised on the
        // way lands in messages.
        form.reset();
        SetExceptionHook(std::move(FOldHook));
    }
    void MoveFocusToSecond()
    {
        QTest::keyClick(first, Qt::Key_Tab);
        QApplication::processEvents();
    }

    std::unique_ptr<TForm> form;
    TEdit* first = nullptr;
    TEdit* second = nullptr;
    std::vector<std::string> messages;

private:
    TExceptionHook FOldHook;
};

TEST_F(EditFocus, LeavingFiresOnExitOnce)
{
    int exits = 0;
    first->OnExit = [&](TObject* sender) {
        EXPECT_EQ(sender, first);
        ++exits;
    };
    MoveFocusToSecond();
    EXPECT_TRUE(second->Focused());
    EXPECT_EQ(exits, 1);
}

TEST_F(EditFocus, AnErrorInAnExitHandlerReachesTheApplicationsHandler)
{
    first->OnExit = [](TObject*) { throw EConvertError("'x' ist kein gültiger Integerwert"); };
    MoveFocusToSecond();
    EXPECT_EQ(messages, std::vector<std::string>{"'x' ist kein gültiger Integerwert"});
    // The focus still arrives at the second edit although the exit handler threw.
    EXPECT_TRUE(second->Focused());
}

TEST_F(EditFocus, TypingFiresOnChangePerChange)
{
    std::vector<std::string> seen;
    first->OnChange = [&](TObject*) { seen.push_back(first->Text()); };
    QTest::keyClicks(first, "ab");
    // The handler runs after the text has changed, so each key already shows in what it reads.
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "ab"}));
}

TEST(Edit, SettingAnEqualTextFiresNothing)
{
    TEdit edit(nullptr);
    int changes = 0;
    edit.OnChange = [&](TObject*) { ++changes; };
    edit.SetText("abc");
    edit.SetText("abc");
    EXPECT_EQ(changes, 1);
    edit.SetText("");
    EXPECT_EQ(changes, 2);
}

TEST(Edit, TextFollowsTheNameWhileItEqualsTheOldName)
{
    TEdit edit(nullptr);
    edit.SetName("Edit1");
    EXPECT_EQ(edit.Text(), "Edit1");
    edit.SetName("Edit2");
    EXPECT_EQ(edit.Text(), "Edit2");
    // "typed" differs from the current name Edit2, which ends the link: the rename to Edit3 leaves
    // the text alone.
    edit.SetText("typed");
    edit.SetName("Edit3");
    EXPECT_EQ(edit.Text(), "typed");
}

TEST(Edit, TextKeepsUtf8)
{
    TEdit edit(nullptr);
    edit.SetText("Größe 5 µm");
    EXPECT_EQ(edit.Text(), "Größe 5 µm");
}

}  // namespace
