#pragma once
// The page's four edits, as the parameter window's form describes them
// (ParameterFacts.h): what an edit reads of a text, what a change leaves in it and what
// it shows on leaving, by the desktop edits' own conversions (controls/MyeditConvert.h),
// with no unit. No emscripten here: the page binds these (Bindings.cpp), and the store's
// rules (FormStore.h) and their native test use them.

#include <string>

// The value the frame reads of the text of the edit named Name ("KFaktor", "rfaktor",
// "Reibung", "Points"); raises std::invalid_argument for another name.
double EditValue(const std::string& Name, const std::string& Text);
// The text after a change: Punkte's handler puts a count outside its range back to the
// nearer end; the real edits keep what is typed.
std::string EditChanged(const std::string& Name, const std::string& Text);
// The text on leaving the edit: the value just read, written in the edit's form.
std::string EditLeft(const std::string& Name, const std::string& Text);
