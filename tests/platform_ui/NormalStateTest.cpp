// Windows of fixed size stay in their normal state: a frame that maximises or minimises a
// dialog-framed form or a message box anyway (Qt's own frame on Wayland offers both) has
// it put back, unless it was minimised with its owner; a sizeable window keeps the state
// it was given.
#include "platform/ui/FormStyles.h"
#include "platform/ui/MessageDialog.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

struct StateCase {
    const char* Name;
    Qt::WindowState State;
};

class NormalState : public ::testing::TestWithParam<StateCase> {};

// The state the window is in once the change and what follows it are done.
Qt::WindowStates StateAfter(QWidget& Window, Qt::WindowState State)
{
    Window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
    Window.setWindowState(State);
    QTest::qWait(50);
    return Window.windowState();
}

TEST_P(NormalState, DialogFrameIsPutBack)
{
    QWidget form;
    form.resize(194, 300);
    SetFormBorderStyle(&form, TFormBorderStyle::bsDialog);
    EXPECT_EQ(StateAfter(form, GetParam().State), Qt::WindowNoState);
    EXPECT_EQ(form.size(), QSize(194, 300));
}

TEST_P(NormalState, MessageBoxIsPutBack)
{
    std::unique_ptr<QDialog> box(
        CreateMessageDialog("Wirklich beenden?", TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}));
    EXPECT_EQ(StateAfter(*box, GetParam().State), Qt::WindowNoState);
}

// A window manager minimises a child window with the window it belongs to.
TEST(NormalStateWithOwner, MinimisedWithItsOwnerStaysMinimised)
{
    QWidget owner;
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    QWidget form(&owner, Qt::Dialog);
    SetFormBorderStyle(&form, TFormBorderStyle::bsDialog);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    owner.setWindowState(Qt::WindowMinimized);
    form.setWindowState(Qt::WindowMinimized);
    QTest::qWait(50);
    EXPECT_TRUE(form.isMinimized());
    owner.setWindowState(Qt::WindowNoState);
    form.setWindowState(Qt::WindowMaximized);
    QTest::qWait(50);
    EXPECT_EQ(form.windowState(), Qt::WindowNoState);
}

TEST_P(NormalState, SizeableWindowKeepsTheState)
{
    QWidget form;
    SetFormBorderStyle(&form, TFormBorderStyle::bsSizeable);
    EXPECT_TRUE(StateAfter(form, GetParam().State).testFlag(GetParam().State));
}

INSTANTIATE_TEST_SUITE_P(Cases, NormalState,
                         ::testing::Values(StateCase{"maximised", Qt::WindowMaximized},
                                           StateCase{"minimised", Qt::WindowMinimized},
                                           StateCase{"full_screen", Qt::WindowFullScreen}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
