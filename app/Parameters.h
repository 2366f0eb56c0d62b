#pragma once
// What the program takes from the parameter window: the values each tick reads, and the
// window's store in punkte.ini, restored at start and written at the end. The program and
// its tests both go through these, so that a new parameter reaches both.

#include "frame/Frame.h"

#include <string>

class TForm2;

// The parameter window's values for one tick: KFaktor, rfaktor, Reibung, Points and
// Gitter, as the edits and the check box hold them now. The rest of the values (frame
// rate, how the step goes about it) are the main window's.
TFrameValues TickValues(const TForm2& Form);

// Loads the parameter window (Form2) from the ini file at Path. A missing file is no
// error and leaves the designed values; anything else under the name (a folder, a pipe)
// is the store's to report. What it read is remembered, so that the stores after it
// write only what this copy of the program changed (TFormStateFile).
void RestoreForm2(const std::string& Path);

// Stores the parameter window (Form2) in the ini file at Path, making its folder first:
// the values changed since the restore, into the file as it is now. Always writes the
// file (as the end does); with Always false, only when a value changed, and returns
// whether it wrote.
bool StoreForm2(const std::string& Path, bool Always = true);
