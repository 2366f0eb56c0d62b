#include "platform/ui/Edits.h"

#include "platform/ui/ExceptionHandler.h"

#include <QFocusEvent>

#include <limits>

void LiftLengthLimit(QLineEdit& Edit)
{
    Edit.setMaxLength(std::numeric_limits<int>::max());
}

void TCustomEdit::SetName(const std::string& NewName)
{
    const bool textFollowsName = !Loading() && Text() == Name();
    TControl::SetName(NewName);
    if (textFollowsName)
        SetText(NewName);
}

void TCustomEdit::DoExit()
{
    if (OnExit)
        OnExit(this);
}

void TCustomEdit::Change()
{
    if (OnChange)
        OnChange(this);
}

TEdit::TEdit(TComponent* AOwner) : QLineEdit(nullptr), TCustomEdit(AOwner, this)
{
    setGeometry(0, 0, 121, 21);
    LiftLengthLimit(*this);
    connect(this, &QLineEdit::textChanged, this, [this] {
        // A text set while the user is elsewhere shows from its first character.
        if (!hasFocus())
            ShowStart();
        Guarded([this] { Change(); });
    });
}

TEdit::~TEdit()
{
    DestroyComponents();
}

std::string TEdit::Text() const
{
    return FShownText.Read(text());
}

void TEdit::SetText(const std::string& Value)
{
    const QString value = FShownText.Show(Value);
    if (value != text())
        setText(value);
}

void TEdit::focusOutEvent(QFocusEvent* Event)
{
    QLineEdit::focusOutEvent(Event);
    // Only a move of the focus to another control is an exit; a window that loses
    // the activation (a message box coming up, another program) keeps its focus
    // control, as does a popup menu.
    if (Event->reason() == Qt::ActiveWindowFocusReason || Event->reason() == Qt::PopupFocusReason)
        return;
    Guarded([this] { DoExit(); });
    ShowStart();
}

void TEdit::ShowStart()
{
    // QLineEdit scrolls to keep the cursor in view: with the cursor at the start, a text
    // wider than the field shows its sign and leading digits, not its tail.
    setCursorPosition(0);
}

void TEdit::mouseDoubleClickEvent(QMouseEvent* Event)
{
    QLineEdit::mouseDoubleClickEvent(Event);
    GuardedEvent(OnDblClick, this);
}
