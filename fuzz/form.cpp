// The form-description reader: any text either reads or raises EReadError; nothing
// else escapes, and neither the reader nor the setters it calls run into undefined
// behaviour. The root is a plain form with the handlers the program's own form
// description names; the platform's controls and the Myedit classes are registered.

#include "controls/Myedit.h"
#include "platform/core/Errors.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Forms.h"
#include "platform/ui/LabelsAndButtons.h"

#include <QApplication>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Each item of an edit list is a widget of its own: a count in the millions only
// measures memory. The harness refuses counts above this, through the reader's error.
constexpr int MaxFuzzItems = 64;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "fuzz_form";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
    Myedit::RegisterMyeditClasses();
    RegisterProperty("TEditList", "count", [](TComponent* c, const TPropertyValue& v, TComponent*) {
        const std::int32_t n = v.AsInteger();
        if (n > MaxFuzzItems)
            throw EConvertError("more items than the fuzz harness creates");
        dynamic_cast<TEditList&>(*c).Setcount(n);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TForm form(nullptr);
    for (const char* handler : {"Button1Click", "Button2Click", "PointsChange", "Change", "Click"})
        form.AddHandler(handler, [](TObject*) {});
    try {
        ReadFormDescription(&form, std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const EReadError&) {
        // The reader's own error: the expected answer to a bad text.
    }
    return 0;
}
