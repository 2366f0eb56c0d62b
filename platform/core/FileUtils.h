#pragma once
// File helpers on names given as 8-bit (UTF-8) texts, absolute or relative to the
// current directory.

#include <functional>
#include <string>
#include <string_view>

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

// The name a chain of symbolic links ends at, whether or not that file exists yet (a
// dangling link gives the name it points to); a name that is no link comes back as it
// is. Writing through a link keeps the link and replaces what it points to.
std::string FollowLinks(const std::string& name);

// Writes all of data to fd; 0, or the system's error.
int WriteAll(int fd, std::string_view data);

// How ReplaceFile went: Error is 0, or the system's error of the step that failed;
// Created is false when it failed before any new file existed (no room for a new file
// in the folder, a missing folder), which leaves a caller free to try another way.
struct TReplaceResult {
    int Error = 0;
    bool Created = false;
};

// Replaces the file `name` (links followed) with what `write` writes to the descriptor
// it is given (it returns 0 or the system's error), or creates it. Whole or not at all:
// - The content goes to an unnamed file in the target's folder (O_TMPFILE), flushed to
//   the disk, given a temporary name and renamed over the target only then. Where the
//   file system has no unnamed files, the temporary file is named from the start.
// - The temporary name is the target's name followed by ".tmp-" and six letters or
//   digits. Before writing, such files of the same user that no running save holds
//   (each save holds a lock on its own) are left-overs of a save that was killed, and
//   are removed.
// - The new file gets the old one's permission bits, or the usual ones for a new file.
// - On failure nothing is left of the new file, and the old one stays as it was.
TReplaceResult ReplaceFile(const std::string& name, const std::function<int(int fd)>& write);
// Removes those left-overs of killed saves of `name` (links followed) at once, as
// ReplaceFile does before it writes; does what the folder allows.
void RemoveStaleReplacements(const std::string& name);
TReplaceResult ReplaceFile(const std::string& name, std::string_view content);

// The process's current directory, without a trailing separator unless it is the root.
std::string GetCurrentDir();
