#pragma once
// The form state store: an ini file in memory that saves the values of a form's
// controls under keys formed from their names, and restores them; and where the
// program keeps that file (punkte.ini).

#include "platform/core/IniFiles.h"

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
