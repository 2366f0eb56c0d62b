#pragma once
// File helpers on names given as 8-bit (UTF-8) texts, absolute or relative to the
// current directory.

#include <string>

#include <sys/types.h>

struct stat;

// True when a file (not a folder) of that name exists.
bool FileExists(const std::string& name);

// True when the file's write permission is off for everyone. Such a file is treated
// as read-only by every user, the super-user included.
bool FileIsReadOnly(const std::string& name);

// True when the existing file may be opened for reading and writing.
bool FileCanBeChanged(const std::string& name);

// Removes the file; raises EInOutError when the system refuses.
void EraseFile(const std::string& name);

// Gives the file the new name; raises EInOutError when the system refuses, and
// never replaces a file that already stands under the new name.
void RenameFile(const std::string& oldName, const std::string& newName);

// The permission bits for a file written anew in place of the one whose status is
// `existing`: that file's own bits, or, where none stood (null), the usual ones for a new
// file under the process's umask.
mode_t ModeForReplacement(const struct stat* existing);

// The process's current directory, without a trailing separator unless it is the root.
std::string GetCurrentDir();
