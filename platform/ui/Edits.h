#pragma once
// Edits. TCustomEdit is what every edit offers (single-line or memo); TEdit is the
// single-line edit on QLineEdit.

#include "platform/ui/Controls.h"

#include <QLineEdit>

#include <string>

class TCustomEdit : public TControl {
public:
    using TControl::TControl;

    virtual std::string Text() const = 0;
    // Replaces the text only when it differs; a change fires OnChange once.
    virtual void SetText(const std::string& Value) = 0;

    // While the text still equals the old name and no form description is being
    // read, a new name becomes the text too.
    void SetName(const std::string& NewName) override;

    // Fired after every change of the text, typed or set.
    TNotifyEvent OnChange;
    // Fired by DoExit when the edit loses the focus.
    TNotifyEvent OnExit;
    TNotifyEvent OnDblClick;

    // Runs when the edit loses the focus to another control; fires OnExit.
    virtual void DoExit();

protected:
    // Runs after every change of the text; fires OnChange.
    virtual void Change();
};

// An edit without the focus shows the start of its text: after the text is set from
// code and when the focus leaves it. While it has the focus it is a plain line edit.
// QLineEdit keeps only the first 32767 characters of a text by default; our edits
// hold any length, as a text must come back whole.
void LiftLengthLimit(QLineEdit& Edit);

class TEdit : public QLineEdit, public TCustomEdit {
public:
    explicit TEdit(TComponent* AOwner);
    ~TEdit() override;

    std::string Text() const override;
    void SetText(const std::string& Value) override;

    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool Value) { setReadOnly(Value); }

protected:
    void focusOutEvent(QFocusEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;

private:
    void ShowStart();
};
