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
    if (dot == std::string::npos || (sep != std::string::npos && dot < sep))
        return name + ext;
    return name.substr(0, dot) + ext;
}

bool BackupFile(const std::string& name, int32_t generations)
{
    if (generations > 9)
        generations = 9;
    std::string backup;
    if (generations <= 1) {
        backup = ChangeFileExt(name, ".bak");
        if (!DeleteChecked(backup))
            return false;
    } else {
        auto numbered = [&](int32_t k) { return ChangeFileExt(name, ".ba" + IntText(k)); };
        if (!DeleteChecked(numbered(generations)))
            return false;
        for (int32_t k = generations; k >= 1; --k) {
            const std::string older = numbered(k - 1);
            if (FileExists(older) && !RenameChecked(older, numbered(k)))
                return false;
        }
        backup = numbered(0);
    }
    if (FileExists(name))
        return RenameChecked(name, backup);
    return true;
}
