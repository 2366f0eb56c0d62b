#pragma once
// Keeping the previous content of a file that is about to be written anew.
// A failing precondition gives false; a system error during a close, an erase or a
// rename itself raises EInOutError.

#include <cstdint>
#include <string>

// True when no file of that name exists afterwards. A file that cannot be opened
// for writing (a read-only file) is left alone.
bool DeleteChecked(const std::string& name);

// True when the file now stands under newName and no longer under oldName. An
// existing newName is never overwritten: the result is then false.
bool RenameChecked(const std::string& oldName, const std::string& newName);

// Moves the file's content to a backup beside it. generations <= 1 keeps one backup
// under the extension ".bak"; 2..9 (more count as 9) keep numbered backups ".ba0"
// (newest) to ".ba<generations>" (oldest). A file whose name already ends in the
// extension of one of its generations is backed up under its whole name followed by
// the extension ("table.bak" to "table.bak.bak"), so that no backup replaces it.
// True when the backup was made or there was no file to back up.
bool BackupFile(const std::string& name, int32_t generations);

// name with the part from the last "." behind the last path separator replaced by
// ext; a name without such a "." gets ext appended, as does a file name whose only
// dot is its first character (".profile" is a name, not an extension).
std::string ChangeFileExt(const std::string& name, const std::string& ext);
