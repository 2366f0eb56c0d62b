/*
 * Joins Qt's plain widgets to TControl, so that each is a widget and an owned component at once.
 * Constructors set a default size and route Qt's change or click signals through GuardedEvent to
 * the public handler. Captions pass through FShownText both ways, Show on setting and Read on
 * reading.
 */
#include "platform/ui/LabelsAndButtons.h"

#include "platform/ui/ExceptionHandler.h"

TLabel::TLabel(TComponent* AOwner) : QLabel(nullptr), TControl(AOwner, this)
{
    setGeometry(0, 0, 65, 17);
}

TLabel::~TLabel()
{
    // The components owned here go while the widget is still whole; Qt's base destructor would
    // delete remaining child widgets itself.
    DestroyComponents();
}

std::string TLabel::Caption() const
{
    return FShownText.Read(text());
}

void TLabel::SetCaption(const std::string& Value)
{
    setText(FShownText.Show(Value));
}

TButton::TButton(TComponent* AOwner) : QPushButton(nullptr), TControl(AOwner, this)
{
    setGeometry(0, 0, 75, 25);
    connect(this, &QPushButton::clicked, this, [this] { GuardedEvent(OnClick, this); });
}

TButton::~TButton()
{
    DestroyComponents();
}

std::string TButton::Caption() const
{
    return FShownText.Read(text());
}

void TButton::SetCaption(const std::string& Value)
{
    setText(FShownText.Show(Value));
}

void TButton::Click()
{
    // Emits clicked and so ends in OnClick; a disabled button ignores it.
    click();
}

TCheckBox::TCheckBox(TComponent* AOwner) : QCheckBox(nullptr), TControl(AOwner, this)
{
    setGeometry(0, 0, 97, 17);
    // Bound to toggled, not clicked, so SetChecked fires OnClick too, but only when the state
    // really changes.
    connect(this, &QCheckBox::toggled, this, [this] { GuardedEvent(OnClick, this); });
}

TCheckBox::~TCheckBox()
{
    DestroyComponents();
}

std::string TCheckBox::Caption() const
{
    return FShownText.Read(text());
}

void TCheckBox::SetCaption(const std::string& Value)
{
    setText(FShownText.Show(Value));
}

TRadioButton::TRadioButton(TComponent* AOwner) : QRadioButton(nullptr), TControl(AOwner, this)
{
    setGeometry(0, 0, 113, 17);
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        // Choosing one button of a group toggles two: the old one off, the new one on. Only the
        // new one reports.
        if (!on)
            return;
        GuardedEvent(OnClick, this);
    });
}

TRadioButton::~TRadioButton()
{
    DestroyComponents();
}

std::string TRadioButton::Caption() const
{
    return FShownText.Read(text());
}

void TRadioButton::SetCaption(const std::string& Value)
{
    setText(FShownText.Show(Value));
}

TScrollBar::TScrollBar(TComponent* AOwner) : QScrollBar(Qt::Horizontal, nullptr), TControl(AOwner, this)
{
    setGeometry(0, 0, 121, 17);
    setRange(0, 100);
    // Also fires when a new limit moves the value: at position 80, SetMax(50) brings it to 50 and
    // calls OnChange.
    connect(this, &QScrollBar::valueChanged, this, [this] { GuardedEvent(OnChange, this); });
}

TScrollBar::~TScrollBar()
{
    DestroyComponents();
}

TScrollBarKind TScrollBar::Kind() const
{
    return orientation() == Qt::Horizontal ? TScrollBarKind::sbHorizontal : TScrollBarKind::sbVertical;
}

void TScrollBar::SetKind(TScrollBarKind Value)
{
    setOrientation(Value == TScrollBarKind::sbHorizontal ? Qt::Horizontal : Qt::Vertical);
}

TFrame::TFrame(TComponent* AOwner) : QWidget(nullptr), TControl(AOwner, this)
{
    setGeometry(0, 0, 320, 240);
}

TFrame::~TFrame()
{
    DestroyComponents();
}
