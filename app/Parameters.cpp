/*
 * Copies the parameter window's controls into one tick's values, and keeps a single file object so
 * that stores build on what the restore read.
 */
#include "app/Parameters.h"

#include "app/Unit2.h"
#include "store/Default.h"

#include <memory>

TFrameValues TickValues(const TForm2& Form)
{
    TFrameValues values;
    values.Tick.KFaktor = Form.KFaktor->Wert();
    values.Tick.rfaktor = Form.rfaktor->Wert();
    values.Tick.Reibung = Form.Reibung->Wert();
    values.Tick.Points = Form.Points->wert();
    values.Gitter = Form.Gitter->Checked();
    return values;
}

namespace {

// The parameter window's file, from its restore on.
std::unique_ptr<TFormStateFile> Form2File;

TFormStateFile& Form2FileAt(const std::string& Path)
{
    // A different path or a newly made Form2 gets a fresh object, on which Restore has not run.
    if (!Form2File || Form2File->Path() != Path || Form2File->Root() != Form2)
        Form2File = std::make_unique<TFormStateFile>(Path, Form2);
    return *Form2File;
}

}  // namespace

void RestoreForm2(const std::string& Path)
{
    // Replaced even for the same path, so nothing an earlier restore remembered carries over.
    Form2File = std::make_unique<TFormStateFile>(Path, Form2);
    Form2File->Restore();
}

bool StoreForm2(const std::string& Path, bool Always)
{
    return Form2FileAt(Path).Store(Always);
}
