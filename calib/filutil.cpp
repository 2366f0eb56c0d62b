#include "calib/filutil.h"

#include "calib/strutil.h"
#include "platform/core/FileUtils.h"

bool DeleteChecked(const std::string& name)
{
    if (!FileExists(name))
        return true;
    if (!FileCanBeChanged(name))
        return false;
    EraseFile(name);
    return !FileExists(name);
}

bool RenameChecked(const std::string& oldName, const std::string& newName)
{
    if (FileExists(newName) || !FileExists(oldName))
        return false;
    RenameFile(oldName, newName);
    return !FileExists(oldName) && FileExists(newName);
}

std::string ChangeFileExt(const std::string& name, const std::string& ext)
{
    const std::size_t dot = name.rfind('.');
#ifdef _WIN32
    const std::size_t sep = name.find_last_of("\\/:");
#else
    const std::size_t sep = name.find_last_of('/');
#endif
    // A dot that begins the file name (".profile") starts no extension.
    const std::size_t start = sep == std::string::npos ? 0 : sep + 1;
    if (dot == std::string::npos || dot <= start)
        return name + ext;
    return name.substr(0, dot) + ext;
}

bool BackupFile(const std::string& name, int32_t generations)
{
    if (generations > 9)
        generations = 9;
    const bool single = generations <= 1;
    auto extension = [&](int32_t k) { return single ? std::string(".bak") : ".ba" + IntText(k); };
    // A file that already carries the extension of one of its own generations
    // ("table.bak", "x.ba3") would be deleted or moved over by its backups: its
    // backups then take its whole name in front of their extension.
    bool ownGeneration = false;
    for (int32_t k = 0; k <= (single ? 0 : generations); ++k)
        if (ChangeFileExt(name, extension(k)) == name)
            ownGeneration = true;
    auto backupName = [&](int32_t k) {
        return ownGeneration ? name + extension(k) : ChangeFileExt(name, extension(k));
    };

    std::string backup;
    if (single) {
        backup = backupName(0);
        if (!DeleteChecked(backup))
            return false;
    } else {
        if (!DeleteChecked(backupName(generations)))
            return false;
        for (int32_t k = generations; k >= 1; --k) {
            const std::string older = backupName(k - 1);
            if (FileExists(older) && !RenameChecked(older, backupName(k)))
                return false;
        }
        backup = backupName(0);
    }
    if (FileExists(name))
        return RenameChecked(name, backup);
    return true;
}
