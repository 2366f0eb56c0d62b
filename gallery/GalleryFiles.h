#pragma once
// The gallery's files: its values in gallery.ini, which stands where the program keeps
// its ini files (IniFilePath, beside punkte.ini's place), and the sample calibration
// table it works on, kept in the same folder.

#include <string>

class TFormStateFile;
class TGalleryForm;

// The sample calibration table's file name, which the table edit names.
extern const char* const SampleTableName;

// Where the gallery keeps its values: gallery.ini by IniFilePath's rules.
std::string GalleryIniPath();

// Makes the folder of the ini file at IniPath the current folder, with the sample
// table in it: copied from where it was installed (beside the program or in its data
// folder) when none stands there yet, so that the table edit names it without a path
// and its editor writes the user's own copy. Leaves the current folder when the ini
// file's folder cannot be made.
void EnterSampleFolder(const std::string& IniPath);

// Loads the gallery's controls from their file (gallery.ini), then their curves; a
// missing file leaves the designed values. The end stores them with File.Store(true).
void RestoreGallery(TGalleryForm& Form, TFormStateFile& File);
