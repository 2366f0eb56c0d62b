// Registration of every class of the platform layer by name, with the properties form
// descriptions give it. A new platform control or form property is registered here.
#include "platform/ui/PlatformClasses.h"

#include "platform/ui/ClassRegistry.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/FormStyles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/LabelsAndButtons.h"
#include "platform/ui/ListControls.h"

namespace {

// Makes a setter for a property whose value is an enumerator's name. It walks Names in order and
// hands the matching enumerator to Apply, so "bsDialog" ends in Apply(Instance,
// TFormBorderStyle::bsDialog). A name that is not in the table raises EConvertError before Apply
// is called. Callers that pass a lambda must spell out E, because it cannot be deduced through the
// conversion to a function pointer.
template <class E, size_t N>
TPropertySetter EnumProperty(void (*Apply)(TComponent*, E), const std::pair<const char*, E> (&Names)[N])
{
    // The table is captured by reference and must outlive the setter. Those used here stand at
    // namespace scope and last until the program ends; Apply is a plain pointer and is copied.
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

// Only the names listed here are accepted for BorderStyle, so a new enumerator needs a row before
// a form description can use it. The same holds for the two tables below.
constexpr std::pair<const char*, TFormBorderStyle> BorderStyleNames[] = {
    {"bsNone", TFormBorderStyle::bsNone},
    {"bsSingle", TFormBorderStyle::bsSingle},
    {"bsSizeable", TFormBorderStyle::bsSizeable},
    {"bsDialog", TFormBorderStyle::bsDialog},
    {"bsToolWindow", TFormBorderStyle::bsToolWindow},
    {"bsSizeToolWin", TFormBorderStyle::bsSizeToolWin},
};
constexpr std::pair<const char*, TFormStyle> FormStyleNames[] = {
    {"fsNormal", TFormStyle::fsNormal},
    {"fsMDIChild", TFormStyle::fsMDIChild},
    {"fsMDIForm", TFormStyle::fsMDIForm},
    {"fsStayOnTop", TFormStyle::fsStayOnTop},
};
constexpr std::pair<const char*, TScrollBarKind> ScrollBarKindNames[] = {
    {"sbHorizontal", TScrollBarKind::sbHorizontal},
    {"sbVertical", TScrollBarKind::sbVertical},
};

// The style functions take a QWidget, while a setter receives a TComponent. The cast goes through
// TForm, which is both, and gives null for a null Instance or another class; either way
// EConvertError is raised.
QWidget* FormWidget(TComponent* Instance)
{
    auto* form = dynamic_cast<TForm*>(Instance);
    if (!form)
        throw EConvertError("Eigenschaft gehört nicht zu dieser Klasse");
    return form;
}

// The base classes: components, controls, edits, the up-down and the form.
void RegisterBaseClasses()
{
    // Parents are registered before the classes that name them, here and in
    // RegisterStandardControls; keep that order when adding a class.
    RegisterComponentClass<TComponent>("TComponent", "");

    RegisterComponentClass<TControl>("TControl", "TComponent");
    RegisterProperty("TControl", "Left", Property(&TControl::SetLeft));
    RegisterProperty("TControl", "Top", Property(&TControl::SetTop));
    RegisterProperty("TControl", "Width", Property(&TControl::SetWidth));
    RegisterProperty("TControl", "Height", Property(&TControl::SetHeight));
    RegisterProperty("TControl", "Visible", Property(&TControl::SetVisible));
    RegisterProperty("TControl", "Enabled", Property(&TControl::SetEnabled));
    RegisterProperty("TControl", "TabOrder", Property(&TControl::SetTabOrder));
    RegisterProperty("TControl", "Tag", Property(&TControl::SetTag));

    RegisterComponentClass<TCustomControl>("TCustomControl", "TControl");

    RegisterComponentClass<TCustomEdit>("TCustomEdit", "TControl");
    // SetText is virtual, so a call through this pointer on a memo runs TCustomMemo's override,
    // which remembers the bytes it was given. The memo classes are registered with no Text of
    // their own.
    RegisterProperty("TCustomEdit", "Text", Property(&TCustomEdit::SetText));
    RegisterProperty("TCustomEdit", "OnChange", Event(&TCustomEdit::OnChange));
    RegisterProperty("TCustomEdit", "OnExit", Event(&TCustomEdit::OnExit));
    RegisterProperty("TCustomEdit", "OnDblClick", Event(&TCustomEdit::OnDblClick));

    RegisterComponentClass<TEdit>("TEdit", "TCustomEdit");
    RegisterProperty("TEdit", "ReadOnly", Property(&TEdit::SetReadOnly));

    RegisterComponentClass<TUpDown>("TUpDown", "TControl");
    RegisterProperty("TUpDown", "Min", Property(&TUpDown::SetMin));
    RegisterProperty("TUpDown", "Max", Property(&TUpDown::SetMax));
    RegisterProperty("TUpDown", "Position", Property(&TUpDown::SetPosition));
    RegisterProperty("TUpDown", "Increment", Property(&TUpDown::SetIncrement));
    RegisterProperty("TUpDown", "Wrap", Property(&TUpDown::SetWrap));
    RegisterProperty("TUpDown", "OnClick", Event(&TUpDown::OnClick));

    // Two more properties of the form, BorderStyle and FormStyle, are added at the end of
    // RegisterStandardControls.
    RegisterComponentClass<TForm>("TForm", "TControl");
    RegisterProperty("TForm", "Caption", Property(&TForm::SetCaption));
    RegisterProperty("TForm", "ClientWidth", Property(&TForm::SetClientWidth));
    RegisterProperty("TForm", "ClientHeight", Property(&TForm::SetClientHeight));
    RegisterProperty("TForm", "OnShow", Event(&TForm::OnShow));
    RegisterProperty("TForm", "OnHide", Event(&TForm::OnHide));
    RegisterProperty("TForm", "OnClose", Event(&TForm::OnClose));
}

// The standard controls and the form's window styles.
void RegisterStandardControls()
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
    // Kind is given as an identifier, which EnumProperty turns into a TScrollBarKind. The cast is
    // to a reference, so an instance that is not a TScrollBar raises std::bad_cast instead of
    // giving a null pointer.
    RegisterProperty(
        "TScrollBar", "Kind",
        EnumProperty<TScrollBarKind>([](TComponent* c, TScrollBarKind k) { dynamic_cast<TScrollBar&>(*c).SetKind(k); },
                                     ScrollBarKindNames));
    RegisterProperty("TScrollBar", "Min", Property(&TScrollBar::SetMin));
    RegisterProperty("TScrollBar", "Max", Property(&TScrollBar::SetMax));
    RegisterProperty("TScrollBar", "Position", Property(&TScrollBar::SetPosition));
    RegisterProperty("TScrollBar", "OnChange", Event(&TScrollBar::OnChange));

    RegisterComponentClass<TFrame>("TFrame", "TControl");

    RegisterComponentClass<TCustomMemo>("TCustomMemo", "TCustomEdit");
    RegisterComponentClass<TMemo>("TMemo", "TCustomMemo");
    // The list box, like TListView below, is registered without properties of its own; its items
    // are not among the values set here.
    RegisterComponentClass<TListBox>("TListBox", "TControl");
    RegisterComponentClass<TCustomComboBox>("TCustomComboBox", "TControl");
    // This SetText is virtual as well: on a TComboBox, whose text need not be an item's, the call
    // reaches the override.
    RegisterProperty("TCustomComboBox", "Text", Property(&TCustomComboBox::SetText));
    RegisterProperty("TCustomComboBox", "ItemIndex", Property(&TCustomComboBox::SetItemIndex));
    RegisterProperty("TCustomComboBox", "OnChange", Event(&TCustomComboBox::OnChange));
    RegisterComponentClass<TComboBox>("TComboBox", "TCustomComboBox");
    RegisterComponentClass<TListView>("TListView", "TControl");

    // Adds to TForm, which RegisterBaseClasses has registered by now. The lambda captures nothing,
    // so it converts to the function pointer that EnumProperty takes; one with captures would not
    // compile.
    RegisterProperty(
        "TForm", "BorderStyle",
        EnumProperty<TFormBorderStyle>([](TComponent* c, TFormBorderStyle s) { SetFormBorderStyle(FormWidget(c), s); },
                                       BorderStyleNames));
    RegisterProperty(
        "TForm", "FormStyle",
        EnumProperty<TFormStyle>([](TComponent* c, TFormStyle s) { SetFormStyle(FormWidget(c), s); }, FormStyleNames));
}

}  // namespace

// If a registration throws, the static counts as not yet initialised, and the next call starts
// again from the base classes.
void RegisterPlatformClasses()
{
    // Once per process: the function-local static makes a second call, also from
    // another thread, wait for the first and then do nothing.
    static const bool registered = [] {
        // Comes first because the second function names TControl and TCustomEdit as parents and
        // adds properties to TForm.
        RegisterBaseClasses();
        RegisterStandardControls();
        return true;
    }();
    (void)registered;
}
