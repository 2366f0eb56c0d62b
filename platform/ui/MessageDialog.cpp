/*
 * Builds the German message box and runs it modally. MessageDlg waits for the main window, lets
 * CreateMessageDialog put icon, text and buttons together, and returns what exec() gives. A
 * button, a typed letter, Escape and the close box all lead to done() with one of the mr results:
 * the first two through the button's clicked signal, the others through reject() and EscapeResult.
 * ButtonInfos sets the captions, results and order of the buttons.
 */
#include "platform/ui/MessageDialog.h"
#include "platform/ui/FormOwner.h"
#include "platform/ui/FormStyles.h"
#include "platform/ui/TextCoding.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

struct TButtonInfo {
    TMsgDlgBtn Button;
    const char* Caption;
    int Result;
};

// The buttons stand in this order, whatever order the caller lists them in. mbCancel and mbAbort
// both read "Abbrechen", but only mbAbort has an underlined letter, so a typed A answers with
// mrAbort.
constexpr TButtonInfo ButtonInfos[] = {
    {TMsgDlgBtn::mbYes, "&Ja", mrYes},
    {TMsgDlgBtn::mbNo, "&Nein", mrNo},
    {TMsgDlgBtn::mbOK, "OK", mrOk},
    {TMsgDlgBtn::mbCancel, "Abbrechen", mrCancel},
    {TMsgDlgBtn::mbAbort, "&Abbrechen", mrAbort},
    {TMsgDlgBtn::mbRetry, "&Wiederholen", mrRetry},
    {TMsgDlgBtn::mbIgnore, "&Ignorieren", mrIgnore},
};

const char* TitleOf(TMsgDlgType Type)
{
    switch (Type) {
    case TMsgDlgType::mtWarning:
        return "Warnung";
    case TMsgDlgType::mtError:
        return "Fehler";
    case TMsgDlgType::mtInformation:
        return "Information";
    case TMsgDlgType::mtConfirmation:
        return "Bestätigung";
    case TMsgDlgType::mtCustom:
        break;
    }
    return "";
}

QStyle::StandardPixmap IconOf(TMsgDlgType Type)
{
    switch (Type) {
    case TMsgDlgType::mtWarning:
        return QStyle::SP_MessageBoxWarning;
    case TMsgDlgType::mtError:
        return QStyle::SP_MessageBoxCritical;
    case TMsgDlgType::mtInformation:
        return QStyle::SP_MessageBoxInformation;
    default:
        // Reached for mtConfirmation; CreateMessageDialog gives mtCustom no icon and does not ask
        // for one.
        return QStyle::SP_MessageBoxQuestion;
    }
}

// Escape and the close box end the dialog with this result. A button's underlined letter
// answers the dialog when typed alone, as with Alt: a message box has no text field
// that could take the letter.
class TMessageDialog : public QDialog {
public:
    using QDialog::QDialog;
    int EscapeResult = mrCancel;
    // QDialog calls this for Escape and for the close box; its own version would end with 0, which
    // is mrNone here.
    void reject() override { done(EscapeResult); }

protected:
    void showEvent(QShowEvent* Event) override
    {
        QDialog::showEvent(Event);
        // The box's title whole in a frame that Qt draws itself.
        WhenMapped(this, this, [this] { FitTitleToOwnFrame(this); });
    }
    void keyPressEvent(QKeyEvent* Event) override
    {
        // Shift may be held, so a capital J answers Yes too; with Ctrl, Alt or Meta the key goes
        // on to QDialog.
        const Qt::KeyboardModifiers others = Event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if (others == Qt::NoModifier && !Event->text().isEmpty()) {
            const QKeySequence typed(Event->key());
            for (QPushButton* button : findChildren<QPushButton*>()) {
                const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
                // The mnemonic of "&Ja" is Alt+J; comparing key() alone drops the Alt, so a bare J
                // matches. A caption without & gives an empty sequence, which must not be indexed.
                if (!mnemonic.isEmpty() && mnemonic[0].key() == typed[0].key()) {
                    button->click();
                    return;
                }
            }
        }
        QDialog::keyPressEvent(Event);
    }
};

}  // namespace

// The caller owns the dialog; a Parent deletes it too if it still exists by then. A button listed
// twice appears once, and with an empty list only Escape and the close box end the dialog.
QDialog* CreateMessageDialog(const std::string& Msg, TMsgDlgType DlgType, const std::vector<TMsgDlgBtn>& Buttons,
                             QWidget* Parent)
{
    auto* dialog = new TMessageDialog(Parent);
    dialog->setWindowTitle(DlgType == TMsgDlgType::mtCustom ? QApplication::applicationName() : TitleOf(DlgType));
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowStaysOnTopHint);
    KeepNormalState(dialog);

    auto* text = new QLabel(ToQString(Msg));
    text->setObjectName("Message");
    auto* row = new QHBoxLayout;
    if (DlgType != TMsgDlgType::mtCustom) {
        auto* icon = new QLabel;
        const int size = dialog->style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
        icon->setPixmap(dialog->style()->standardIcon(IconOf(DlgType)).pixmap(size, size));
        icon->setObjectName("Icon");
        row->addWidget(icon, 0, Qt::AlignTop);
    }
    row->addWidget(text, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const auto has = [&](TMsgDlgBtn b) { return std::find(Buttons.begin(), Buttons.end(), b) != Buttons.end(); };
    QPushButton* defaultButton = nullptr;
    QPushButton* firstButton = nullptr;
    for (const TButtonInfo& info : ButtonInfos) {
        if (!has(info.Button))
            continue;
        auto* button = new QPushButton(ToQString(info.Caption));
        // In a QDialog a push button is auto-default and would take Enter while focused. With this
        // off, Enter stays with the default button.
        button->setAutoDefault(false);
        const int result = info.Result;
        QObject::connect(button, &QPushButton::clicked, dialog, [dialog, result] { dialog->done(result); });
        buttons->addWidget(button);
        if (!firstButton)
            firstButton = button;
        // Yes stands before OK in the table, so it wins when both are present. With neither, the
        // first button shown becomes the default: for Retry and Cancel that is Cancel.
        if (!defaultButton && (info.Button == TMsgDlgBtn::mbOK || info.Button == TMsgDlgBtn::mbYes))
            defaultButton = button;
    }
    buttons->addStretch(1);
    if (!defaultButton)
        defaultButton = firstButton;
    if (defaultButton) {
        defaultButton->setDefault(true);
        defaultButton->setFocus();
    }
    // Yes with No gives mrNo (7); Abort, Retry and Ignore give mrCancel (2), though none of these
    // buttons returns it.
    dialog->EscapeResult = has(TMsgDlgBtn::mbCancel) ? mrCancel
                           : has(TMsgDlgBtn::mbNo)   ? mrNo
                           : has(TMsgDlgBtn::mbOK)   ? mrOk
                                                     : mrCancel;

    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(row);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return dialog;
}

int MessageDlg(const std::string& Msg, TMsgDlgType DlgType, const std::vector<TMsgDlgBtn>& Buttons, int)
{
    // A child window of the main window, so that it shows above it on every window system.
    WaitForMainWindowMapped();
    std::unique_ptr<QDialog> dialog(CreateMessageDialog(Msg, DlgType, Buttons, DialogOwner()));
    return dialog->exec();
}
