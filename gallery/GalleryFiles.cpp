/*
 * Prepares the gallery's working folder and restores its values. EnterSampleFolder has to run
 * before the form is built, because the calibration edits load their curves from the current
 * folder while it is constructed. RestoreGallery comes after, once there are controls to fill.
 */
#include "gallery/GalleryFiles.h"

#include "gallery/Gallery.h"
#include "platform/core/FileUtils.h"
#include "store/Default.h"

#include <exception>
#include <fstream>
#include <iterator>

#include <unistd.h>

// The installed data folder relative to the installed program's folder; the build sets it.
#ifndef MOLEKUELE_GALLERY_DATA
#define MOLEKUELE_GALLERY_DATA "../share/molekuele/"
#endif

const char* const SampleTableName = "pt100.dat";

std::string GalleryIniPath()
{
    return IniFilePath(ProgramDir(), "gallery.ini");
}

namespace {

std::string FolderOf(const std::string& FileName)
{
    const std::size_t slash = FileName.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // "/gallery.ini" gives "/", where the cut alone would leave an empty name; "a/b.ini" gives
    // "a".
    return slash == 0 ? "/" : FileName.substr(0, slash);
}

bool ReadWhole(const std::string& Name, std::string& Bytes)
{
    std::ifstream in(Name, std::ios::binary);
    if (!in)
        return false;
    Bytes.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
}

}  // namespace

void EnterSampleFolder(const std::string& IniPath)
{
    const std::string folder = FolderOf(IniPath);
    try {
        ForceFileFolder(IniPath);
    } catch (const std::exception&) {
        return;  // the save at the end reports the folder
    }
    if (chdir(folder.c_str()) != 0)
        return;
    // The name is relative, so this looks in the folder just entered; a table already there is
    // kept with its changes.
    if (FileExists(SampleTableName))
        return;
    const std::string program = ProgramDir();
    for (const std::string& source : {program + SampleTableName, program + MOLEKUELE_GALLERY_DATA + SampleTableName}) {
        std::string bytes;
        if (ReadWhole(source, bytes)) {
            ReplaceFile(SampleTableName, bytes);
            return;
        }
    }
}

void RestoreGallery(TGalleryForm& Form, TFormStateFile& File)
{
    // Restored texts may name other tables than those loaded at construction.
    if (File.Restore())
        Form.LoadCurves();
}
