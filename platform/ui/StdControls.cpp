/*
 * Gives the labels, buttons, check boxes, radio buttons, scroll bars and frames their starting
 * size, and joins Qt's signals to their event handlers. A caption set on a control passes through
 * FShownText to the Qt text and is read back the same way. A user's action travels the other way,
 * from the Qt signal through Guarded to OnClick or OnChange. RegisterStdControls makes these
 * classes, the list controls and the form's window styles known to the registry by name.
 */
#include "platform/ui/StdControls.h"

#include "platform/ui/ClassRegistry.h"
#include "platform/ui/ExceptionHandler.h"

// The widget starts without a Qt parent; AOwner goes to TControl together with the widget itself.
// The size is only a starting value, as in the other constructors here.
TLabel::TLabel(TComponent* AOwner) : QLabel(nullptr), TControl(AOwner, this)
{
    setGeometry(0, 0, 65, 17);
}

TLabel::~TLabel()
{
    // Called in the destructor's body, while the Qt widget and TControl are both still whole; the
    // bases are taken down after it.
    DestroyComponents();
}

std::string TLabel::Caption() const
{
    return FShownText.Read(text());
}

void TLabel::SetCaption(const std::string& Value)
{
    // Show() returns the text to display, and Caption() hands the displayed text to Read() of the
    // same object. Calling setText() directly would bypass FShownText.
    setText(FShownText.Show(Value));
}

TButton::TButton(TComponent* AOwner) : QPushButton(nullptr), TControl(AOwner, this)
{
    setGeometry(0, 0, 75, 25);
    // Mouse, keyboard and Click() all arrive as clicked. Qt does not support an exception leaving
    // a slot, so the handler runs inside Guarded; an unset OnClick is skipped.
    connect(this, &QPushButton::clicked, this, [this] {
        Guarded([this] {
            if (OnClick)
                OnClick(this);
        });
    });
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
    // Acts like a user's click and so reaches OnClick through the signal; a disabled button does
    // nothing.
    click();
}

TCheckBox::TCheckBox(TComponent* AOwner) : QCheckBox(nullptr), TControl(AOwner, this)
{
    setGeometry(0, 0, 97, 17);
    // toggled also comes when code changes the state through setChecked(), so OnClick fires then
    // too. Setting the state the box already has fires nothing.
    connect(this, &QCheckBox::toggled, this, [this] {
        Guarded([this] {
            if (OnClick)
                OnClick(this);
        });
    });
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
    // Among radio buttons under one parent, choosing B unchecks A, and both emit toggled. A
    // receives false and stops here; B receives true and fires OnClick, so one choice gives one
    // event.
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        Guarded([this] {
            if (OnClick)
                OnClick(this);
        });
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
    // Qt's own maximum is 99. When the range changes later, Qt pulls the value inside it: at 80, a
    // maximum lowered to 50 moves the value to 50 and fires OnChange.
    setRange(0, 100);
    connect(this, &QScrollBar::valueChanged, this, [this] {
        Guarded([this] {
            if (OnChange)
                OnChange(this);
        });
    });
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
    // Only the orientation changes: a new bar made vertical stays 121 wide and 17 high until it is
    // resized.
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

#include "platform/ui/FormStyles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ListControls.h"

namespace {

// Looks the identifier up in Names and passes the enumerator beside it to Apply. The setter keeps
// a reference to the table, so the table has to live as long as the setter.
template <class E, size_t N>
TPropertySetter EnumProperty(void (*Apply)(TComponent*, E), const std::pair<const char*, E> (&Names)[N])
{
    return [Apply, &Names](TComponent* Instance, const TPropertyValue& Value, TComponent*) {
        const std::string& name = Value.AsIdentifier();
        for (const auto& [text, e] : Names)
            if (SameName(name, text)) {
                Apply(Instance, e);
                return;
            }
        throw EConvertError("Ungültiger Eigenschaftswert " + name);
    };
}

constexpr std::pair<const char*, TFormBorderStyle> BorderStyleNames[] = {
    {"bsNone", TFormBorderStyle::bsNone},           {"bsSingle", TFormBorderStyle::bsSingle},
    {"bsSizeable", TFormBorderStyle::bsSizeable},   {"bsDialog", TFormBorderStyle::bsDialog},
    {"bsToolWindow", TFormBorderStyle::bsToolWindow}, {"bsSizeToolWin", TFormBorderStyle::bsSizeToolWin},
};
constexpr std::pair<const char*, TFormStyle> FormStyleNames[] = {
    {"fsNormal", TFormStyle::fsNormal}, {"fsMDIChild", TFormStyle::fsMDIChild},
    {"fsMDIForm", TFormStyle::fsMDIForm}, {"fsStayOnTop", TFormStyle::fsStayOnTop},
};
constexpr std::pair<const char*, TScrollBarKind> ScrollBarKindNames[] = {
    {"sbHorizontal", TScrollBarKind::sbHorizontal}, {"sbVertical", TScrollBarKind::sbVertical},
};

QWidget* FormWidget(TComponent* Instance)
{
    auto* form = dynamic_cast<TForm*>(Instance);
    if (!form)
        throw EConvertError("Eigenschaft gehört nicht zu dieser Klasse");
    return form;
}

}  // namespace

// TControl, TCustomEdit and TForm are used here as parents or as holders of properties but are not
// registered here; their registration belongs before this call.
void RegisterStdControls()
{
    RegisterComponentClass<TLabel>("TLabel", "TControl");
    RegisterProperty("TLabel", "Caption", Property(&TLabel::SetCaption));

    RegisterComponentClass<TButton>("TButton", "TControl");
    RegisterProperty("TButton", "Caption", Property(&TButton::SetCaption));
    RegisterProperty("TButton", "Default", Property(&TButton::SetDefault));
    RegisterProperty("TButton", "OnClick", Event(&TButton::OnClick));

    RegisterComponentClass<TCheckBox>("TCheckBox", "TControl");
    RegisterProperty("TCheckBox", "Caption", Property(&TCheckBox::SetCaption));
    RegisterProperty("TCheckBox", "Checked", Property(&TCheckBox::SetChecked));
    RegisterProperty("TCheckBox", "OnClick", Event(&TCheckBox::OnClick));

    RegisterComponentClass<TRadioButton>("TRadioButton", "TControl");
    RegisterProperty("TRadioButton", "Caption", Property(&TRadioButton::SetCaption));
    RegisterProperty("TRadioButton", "Checked", Property(&TRadioButton::SetChecked));
    RegisterProperty("TRadioButton", "OnClick", Event(&TRadioButton::OnClick));

    RegisterComponentClass<TScrollBar>("TScrollBar", "TControl");
    RegisterProperty("TScrollBar", "Kind", EnumProperty<TScrollBarKind>(
        [](TComponent* c, TScrollBarKind k) { dynamic_cast<TScrollBar&>(*c).SetKind(k); }, ScrollBarKindNames));
    RegisterProperty("TScrollBar", "Min", Property(&TScrollBar::SetMin));
    RegisterProperty("TScrollBar", "Max", Property(&TScrollBar::SetMax));
    RegisterProperty("TScrollBar", "Position", Property(&TScrollBar::SetPosition));
    RegisterProperty("TScrollBar", "OnChange", Event(&TScrollBar::OnChange));

    RegisterComponentClass<TFrame>("TFrame", "TControl");

    RegisterComponentClass<TCustomMemo>("TCustomMemo", "TCustomEdit");
    RegisterComponentClass<TMemo>("TMemo", "TCustomMemo");
    RegisterComponentClass<TListBox>("TListBox", "TControl");
    RegisterComponentClass<TCustomComboBox>("TCustomComboBox", "TControl");
    RegisterProperty("TCustomComboBox", "Text", Property(&TCustomComboBox::SetText));
    RegisterProperty("TCustomComboBox", "ItemIndex", Property(&TCustomComboBox::SetItemIndex));
    RegisterProperty("TCustomComboBox", "OnChange", Event(&TCustomComboBox::OnChange));
    RegisterComponentClass<TComboBox>("TComboBox", "TCustomComboBox");
    RegisterComponentClass<TListView>("TListView", "TControl");

    RegisterProperty("TForm", "BorderStyle", EnumProperty<TFormBorderStyle>(
        [](TComponent* c, TFormBorderStyle s) { SetFormBorderStyle(FormWidget(c), s); }, BorderStyleNames));
    RegisterProperty("TForm", "FormStyle", EnumProperty<TFormStyle>(
        [](TComponent* c, TFormStyle s) { SetFormStyle(FormWidget(c), s); }, FormStyleNames));
}
