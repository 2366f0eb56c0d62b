// Secondary forms and dialogs belong to the main form's window (its transient parent),
// so that window systems without stacking requests keep them above it.
#include "platform/ui/FormOwner.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MessageDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace {

// Main is declared first and so is created first, which makes it the main window. Members are
// destroyed in reverse order, so Second goes before it.
class FormOwnerTest : public ::testing::Test {
protected:
    std::unique_ptr<TForm> Main{new TForm(nullptr)};
    std::unique_ptr<TForm> Second{new TForm(nullptr)};
};

TEST_F(FormOwnerTest, TheFirstFormIsTheMainWindowUntilItIsGone)
{
    EXPECT_EQ(MainWindow(), Main.get());
    Main.reset();
    // Second still exists here, yet it does not move up into the empty place.
    EXPECT_EQ(MainWindow(), nullptr);
    // A form created later becomes the main window only when none is registered.
    TForm third(nullptr);
    EXPECT_EQ(MainWindow(), &third);
}

struct ShowCase {
    const char* Name;
    bool MainShown;
    bool WantParent;
};

class SecondaryForm : public FormOwnerTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(SecondaryForm, BelongsToTheMainWindowWhileThatIsShown)
{
    const ShowCase& c = GetParam();
    if (c.MainShown)
        Main->Show();
    Second->Show();
    ASSERT_TRUE(Second->isVisible());
    ASSERT_NE(Second->windowHandle(), nullptr);
    EXPECT_EQ(Second->windowHandle()->transientParent(), c.WantParent ? Main->windowHandle() : nullptr);
    // The main window has no parent of its own.
    if (Main->windowHandle()) {
        EXPECT_EQ(Main->windowHandle()->transientParent(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SecondaryForm,
                         ::testing::Values(ShowCase{"MainShown", true, true}, ShowCase{"MainHidden", false, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FormOwnerTest, SecondaryFormShownAgainAfterClosingStillBelongs)
{
    Main->Show();
    Second->Show();
    // Close only hides the form here; the object stays and can be shown again, and its link to the
    // main window must hold then too.
    Second->Close();
    EXPECT_FALSE(Second->isVisible());
    Second->Show();
    ASSERT_TRUE(Second->isVisible());
    EXPECT_EQ(Second->windowHandle()->transientParent(), Main->windowHandle());
}

TEST_F(FormOwnerTest, MessageDialogBelongsToTheMainWindowWhileSecondaryFormIsActive)
{
    Main->Show();
    Second->Show();
    QWidget* parent = nullptr;
    QWindow* transient = nullptr;
    // MessageDlg does not return until the dialog is answered, so the callback is queued
    // beforehand and runs inside the dialog's event loop. It notes the parents while the dialog
    // exists and then ends it with mrNo, which becomes the result of MessageDlg.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        parent = dialog->parentWidget();
        transient = dialog->windowHandle() ? dialog->windowHandle()->transientParent() : nullptr;
        dialog->done(mrNo);
    });
    EXPECT_EQ(MessageDlg("Wirklich beenden?", TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbNo, TMsgDlgBtn::mbOK}, 0),
              mrNo);
    // Second was shown last, but the dialog still takes the main form as its parent.
    EXPECT_EQ(parent, Main.get());
    EXPECT_EQ(transient, Main->windowHandle());
}

}  // namespace
