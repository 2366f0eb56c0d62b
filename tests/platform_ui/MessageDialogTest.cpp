// The keys a message dialog answers: Enter, Escape and the buttons' underlined letters,
// alone or with Alt.
#include "platform/ui/MessageDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>

#include <memory>
#include <vector>

namespace {

struct KeyCase {
    const char* Name;
    std::vector<TMsgDlgBtn> Buttons;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    int Result;  // mrNone: the dialog stays open
};

class MessageDialogKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(MessageDialogKeys, AnswerAsTheButtons)
{
    const KeyCase& c = GetParam();
    std::unique_ptr<QDialog> dialog(CreateMessageDialog("Wirklich beenden?", TMsgDlgType::mtConfirmation, c.Buttons));
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    // Through the window, as the window system delivers keys: shortcuts (Alt+letter)
    // are matched on that way only.
    QTest::keyClick(dialog->windowHandle(), c.Key, c.Modifiers);
    // A button's shortcut clicks it with a short animation: wait for it.
    const bool closed = QTest::qWaitFor([&] { return !dialog->isVisible(); }, 1000);
    if (c.Result == mrNone) {
        EXPECT_FALSE(closed);
    } else {
        EXPECT_TRUE(closed);
        EXPECT_EQ(dialog->result(), c.Result);
    }
}

const std::vector<TMsgDlgBtn> NoOk{TMsgDlgBtn::mbNo, TMsgDlgBtn::mbOK};
const std::vector<TMsgDlgBtn> YesNoCancel{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel};

INSTANTIATE_TEST_SUITE_P(Cases, MessageDialogKeys,
                         ::testing::Values(KeyCase{"NAlone", NoOk, Qt::Key_N, Qt::NoModifier, mrNo},
                                           KeyCase{"ShiftN", NoOk, Qt::Key_N, Qt::ShiftModifier, mrNo},
                                           KeyCase{"AltN", NoOk, Qt::Key_N, Qt::AltModifier, mrNo},
                                           KeyCase{"Return", NoOk, Qt::Key_Return, Qt::NoModifier, mrOk},
                                           KeyCase{"KeypadEnter", NoOk, Qt::Key_Enter, Qt::KeypadModifier, mrOk},
                                           KeyCase{"Escape", NoOk, Qt::Key_Escape, Qt::NoModifier, mrNo},
                                           KeyCase{"OtherLetter", NoOk, Qt::Key_X, Qt::NoModifier, mrNone},
                                           KeyCase{"CtrlN", NoOk, Qt::Key_N, Qt::ControlModifier, mrNone},
                                           KeyCase{"JAnswersJa", YesNoCancel, Qt::Key_J, Qt::NoModifier, mrYes},
                                           KeyCase{"NAnswersNein", YesNoCancel, Qt::Key_N, Qt::NoModifier, mrNo},
                                           KeyCase{"EscapeCancels", YesNoCancel, Qt::Key_Escape, Qt::NoModifier,
                                                   mrCancel}),
                         [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.Name); });

}  // namespace
