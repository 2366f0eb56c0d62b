#pragma once
// The form state store: an ini file in memory that saves the values of a form's
// controls under keys formed from their names, and restores them.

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
    void SaveComponents(TComponent* Owner);
    void LoadComponents(TComponent* Owner);

    bool FStoreMemosAndListViews;
};

// The directory of the running program's file, with its trailing separator.
std::string ProgramDir();
