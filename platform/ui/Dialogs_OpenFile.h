#pragma once
// The open-file dialog: a modal choice of one existing file.

#include "platform/ui/Classes.h"

#include <QStringList>

#include <string>

class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* AOwner);

    // Pairs of description and pattern, all separated by "|":
    // "Tables|*.dat|All files|*.*". Several patterns in one pair are separated by ";".
    std::string Filter;
    // 1-based choice of the filter shown first.
    int FilterIndex = 1;
    // The proposed name before Execute, the chosen file's full path after it.
    std::string FileName;
    // The folder the dialog starts in; empty for the current directory.
    std::string InitialDir;
    std::string Title;

    // Shows the dialog modally; true when the user confirmed a file.
    bool Execute();
};

// The Qt name filters of a "|"-separated filter text; "*.*" stands for every file.
QStringList OpenDialogNameFilters(const std::string& Filter);
