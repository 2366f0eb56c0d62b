// Registration of the Myedit classes by name, so that form descriptions can create them.
// A new edit class or edit property is registered here.
#include "controls/Myedit.h"

#include "platform/ui/ClassRegistry.h"
#include "platform/ui/PlatformClasses.h"

namespace Myedit {

namespace {

// Each class is entered with the name of its parent and lists just the properties it adds, so
// Komma, Wert and Einheit are not repeated for TRealSpinEdit.
void RegisterEditClasses()
{
    RegisterComponentClass<TLinEdit>("TLinEdit", "TEdit");
    // Events are registered by their handler field, values by their setter. A value from a
    // description therefore passes the setter's own rules: an increment of 0 is stored as 1.
    RegisterProperty("TLinEdit", "OnFileEdit", Event(&TLinEdit::OnFileEdit));
    RegisterProperty("TLinEdit", "OnFileSelect", Event(&TLinEdit::OnFileSelect));
    RegisterProperty("TLinEdit", "EditorWidth", Property(&TLinEdit::SetEditorWidth));
    RegisterProperty("TLinEdit", "EditorHeight", Property(&TLinEdit::SetEditorHeight));
    RegisterProperty("TLinEdit", "EditorDefPath", Property(&TLinEdit::SetEditorDefPath));

    RegisterComponentClass<TRealEdit>("TRealEdit", "TEdit");
    RegisterProperty("TRealEdit", "Komma", Property(&TRealEdit::SetKomma));
    // SetWert rounds to the decimals set at that moment. If 2.345 arrives while Komma is still 1,
    // the text becomes "2.3", and a later Komma of 3 shows "2.300".
    RegisterProperty("TRealEdit", "Wert", Property(&TRealEdit::SetWert));
    RegisterProperty("TRealEdit", "Einheit", Property(&TRealEdit::SetEinheit));

    RegisterComponentClass<TIntEdit>("TIntEdit", "TEdit");
    RegisterProperty("TIntEdit", "wert", Property(&TIntEdit::Setwert));
    RegisterProperty("TIntEdit", "Einheit", Property(&TIntEdit::SetEinheit));

    RegisterComponentClass<THexEdit>("THexEdit", "TEdit");
    RegisterProperty("THexEdit", "wert", Property(&THexEdit::Setwert));

    RegisterComponentClass<TBinEdit>("TBinEdit", "TEdit");
    RegisterProperty("TBinEdit", "wert", Property(&TBinEdit::Setwert));

    RegisterComponentClass<TTimeEdit>("TTimeEdit", "TEdit");
    RegisterProperty("TTimeEdit", "wert", Property(&TTimeEdit::Setwert));
    RegisterProperty("TTimeEdit", "Einheit", Property(&TTimeEdit::SetEinheit));
    // Writes the same text as wert, in hours instead of days: a wert of 0.5 and an hWert of 12
    // both show "12:00", and the one set last stands.
    RegisterProperty("TTimeEdit", "hWert", Property(&TTimeEdit::SethWert));

    RegisterComponentClass<TRealSpinEdit>("TRealSpinEdit", "TRealEdit");
    RegisterProperty("TRealSpinEdit", "increment", Property(&TRealSpinEdit::Setincrement));
    RegisterProperty("TRealSpinEdit", "spinwidth", Property(&TRealSpinEdit::Setspinwidth));
    RegisterProperty("TRealSpinEdit", "OnSpinClick", Event(&TRealSpinEdit::OnSpinClick));

    RegisterComponentClass<TEditList>("TEditList", "TCustomControl");
    RegisterProperty("TEditList", "count", Property(&TEditList::Setcount));
    RegisterProperty("TEditList", "itemheight", Property(&TEditList::Setitemheight));
    RegisterProperty("TEditList", "itemStep", Property(&TEditList::SetitemStep));
    RegisterProperty("TEditList", "Onchange", Event(&TEditList::Onchange));
    RegisterProperty("TEditList", "OnExit", Event(&TEditList::OnExit));

    RegisterComponentClass<TRealEditList>("TRealEditList", "TEditList");
    RegisterProperty("TRealEditList", "komma", Property(&TRealEditList::Setkomma));

    RegisterComponentClass<TRealSpinEditList>("TRealSpinEditList", "TRealEditList");
    RegisterProperty("TRealSpinEditList", "OnSpinClick", Event(&TRealSpinEditList::OnSpinClick));
}

}  // namespace

void RegisterMyeditClasses()
{
    // Comes before the edit classes, which name TEdit and TCustomControl as their parents.
    RegisterPlatformClasses();
    // A local static is initialised once, even with several threads calling, so later calls skip
    // the edit classes. The comma expression gives the void call a value to store. If the
    // registration throws, the static stays uninitialised and the next call tries again.
    static const bool registered = (RegisterEditClasses(), true);
    (void)registered;
}

}  // namespace Myedit
