#include "app/Parameters.h"

#include "app/Unit2.h"
#include "platform/core/FileUtils.h"
#include "store/Default.h"

#include <cerrno>

#include <sys/stat.h>

TFrameValues TickValues(const TForm2& Form)
{
    TFrameValues values;
    values.rfaktor = Form.rfaktor->Wert();
    values.KFaktor = Form.KFaktor->Wert();
    values.Reibung = Form.Reibung->Wert();
    values.Points = Form.Points->wert();
    values.Gitter = Form.Gitter->Checked();
    return values;
}

void RestoreForm2(const std::string& Path)
{
    // What a save killed in the last run left beside the file goes at start already.
    RemoveStaleReplacements(Path);
    struct stat st {};
    if (lstat(Path.c_str(), &st) != 0 && errno == ENOENT)
        return;
    Tiniobj ini(Path);
    ini.LoadForm(Form2);
}

void StoreForm2(const std::string& Path)
{
    Tiniobj ini(Path);
    ini.SaveForm(Form2);
    ForceFileFolder(Path);
    ini.UpdateFile();
}
