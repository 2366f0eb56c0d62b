#pragma once
// The modal message dialog: a text, an icon and title by the dialog's type, and
// buttons in a fixed order (Yes, No, OK, Cancel, Abort, Retry, Ignore).

#include <QDialog>

#include <string>
#include <vector>

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum class TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore };

// The results of a modal dialog.
inline constexpr int mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7;

// Builds the dialog without showing it. Enter presses OK (or Yes); Escape and the close
// box end it as Cancel, or No where there is no Cancel.
QDialog* CreateMessageDialog(const std::string& Msg, TMsgDlgType DlgType, const std::vector<TMsgDlgBtn>& Buttons,
                             QWidget* Parent = nullptr);

// Shows the dialog modally and returns the result of the button that ended it.
int MessageDlg(const std::string& Msg, TMsgDlgType DlgType, const std::vector<TMsgDlgBtn>& Buttons, int HelpCtx);
