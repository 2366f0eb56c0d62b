#pragma once
// The form state store: an ini file in memory that saves the values of a form's
// controls under keys formed from their names, and restores them; and where the
// program keeps that file (punkte.ini).

#include "platform/core/IniFiles.h"

#include <map>
#include <optional>
#include <string>

class TComponent;

class Tiniobj : public TMemIniFile {
public:
    // Reads FileName when it exists.
    explicit Tiniobj(const std::string& FileName);

    // Writes the values of the components Root owns into the section named after Root
    // (memory only; UpdateFile writes the file).
    void SaveForm(TComponent* Root);
    // Reads them back into the components, then repaints Root at once.
    void LoadForm(TComponent* Root);

private:
    void WalkComponents(TComponent* Owner, bool Save);
};

// A form's values kept in an ini file that another copy of the program may write as well.
// Restore reads the file into the form and remembers the text each key held; Store writes
// into the file, as it is at that moment, the values this copy changed since: those whose
// text differs from the one remembered (normalised by the control, or missing from the
// file). A key this copy left alone keeps what another copy wrote meanwhile; the same key
// changed in both takes the later save. With no other writer, the file gets exactly what
// SaveForm and UpdateFile write. Saves of several copies in one folder take turns.
class TFormStateFile {
public:
    TFormStateFile(std::string Path, TComponent* Root);

    // Removes what a save killed in an earlier run left beside the file, then loads the
    // form from the file when it exists and remembers what it read. A missing file is no
    // error and keeps the form's values: false then.
    bool Restore();
    // Writes this copy's changes and remembers them as written. With Always false, writes
    // nothing when nothing changed; true when it wrote. Raises EInOutError as UpdateFile.
    bool Store(bool Always);

    const std::string& Path() const { return FPath; }
    TComponent* Root() const { return FRoot; }

private:
    std::string FPath;
    TComponent* FRoot;
    // Per section and key (in lower case), the text last read from or written to the
    // file; no entry where the file had none.
    std::map<std::string, std::string> FKnown;
};

// The directory of the running program's file, with its trailing separator.
std::string ProgramDir();

// Where the program keeps its ini file Name. Beside the program (ProgramFolder, with its
// trailing separator) when a file of that name stands there or the folder is writable,
// so a portable folder keeps its file; otherwise, for a program installed in a read-only
// folder, in the user's configuration folder: $XDG_CONFIG_HOME/molekuele/ when that
// variable holds an absolute path, else ~/.config/molekuele/.
std::string IniFilePath(const std::string& ProgramFolder, const std::string& Name);

// Creates the folder FileName stands in, and any missing folder above it, as folders only
// their user may enter; raises EInOutError naming the folder when that fails.
void ForceFileFolder(const std::string& FileName);
