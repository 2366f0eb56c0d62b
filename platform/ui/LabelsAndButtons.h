#pragma once
// The plain standard controls: label, push button, check box, radio button, scroll bar,
// and a frame, a container that owns the controls placed on it.

#include "platform/ui/Controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>

#include <string>

class TLabel : public QLabel, public TControl {
public:
    explicit TLabel(TComponent* AOwner);
    ~TLabel() override;

    std::string Caption() const;
    void SetCaption(const std::string& Value);
};

class TButton : public QPushButton, public TControl {
public:
    explicit TButton(TComponent* AOwner);
    ~TButton() override;

    std::string Caption() const;
    void SetCaption(const std::string& Value);
    // The button that Enter presses in its window.
    bool Default() const { return isDefault(); }
    void SetDefault(bool Value) { setDefault(Value); }

    // Presses the button as a click does.
    void Click();

    TNotifyEvent OnClick;
};

class TCheckBox : public QCheckBox, public TControl {
public:
    explicit TCheckBox(TComponent* AOwner);
    ~TCheckBox() override;

    std::string Caption() const;
    void SetCaption(const std::string& Value);
    bool Checked() const { return isChecked(); }
    // A change of the state fires OnClick, as a click does.
    void SetChecked(bool Value) { setChecked(Value); }

    TNotifyEvent OnClick;
};

class TRadioButton : public QRadioButton, public TControl {
public:
    explicit TRadioButton(TComponent* AOwner);
    ~TRadioButton() override;

    std::string Caption() const;
    void SetCaption(const std::string& Value);
    bool Checked() const { return isChecked(); }
    void SetChecked(bool Value) { setChecked(Value); }

    TNotifyEvent OnClick;
};

enum class TScrollBarKind { sbHorizontal, sbVertical };

class TScrollBar : public QScrollBar, public TControl {
public:
    explicit TScrollBar(TComponent* AOwner);
    ~TScrollBar() override;

    TScrollBarKind Kind() const;
    void SetKind(TScrollBarKind Value);
    int Min() const { return minimum(); }
    void SetMin(int Value) { setMinimum(Value); }
    int Max() const { return maximum(); }
    void SetMax(int Value) { setMaximum(Value); }
    // Kept within Min..Max.
    int Position() const { return value(); }
    void SetPosition(int Value) { setValue(Value); }

    TNotifyEvent OnChange;
};

// A container that owns the components placed on it; their values are kept under its
// own name.
class TFrame : public QWidget, public TControl {
public:
    explicit TFrame(TComponent* AOwner);
    ~TFrame() override;
};
