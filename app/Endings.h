#pragma once
// How the parameter window's values reach punkte.ini, however the program ends.
//
// - A change the user commits (an edit left, a box ticked) is written soon after, when it
//   changed a value; so an end that nothing can catch (SIGKILL, a compositor that takes
//   the program with it) loses at most the text being typed.
// - SIGTERM, SIGINT and SIGHUP close the main window through the event loop, as a typed
//   key does; a logout's request to save (the session manager) stores at once; when the
//   display goes away, the values are stored as Qt reports the broken connection, just
//   before it ends the program, and the program ends with status 1.
// - The end's own store follows the message loop (StoreAtEnd). A store that fails shows
//   its message in a box when the user asked for the end; when nobody is there to answer
//   a box (a signal, a logout, a lost display), the message goes to standard error only
//   and the exit status is 1.

#include <string>

class QObject;

// Before the windows exist: the end signals close the main window once the loop runs.
void CloseOnEndSignals(QObject* Parent);

// After the restore from Path: the stores at commits, at a logout and at exit().
void StoreOnCommitsAndExits(const std::string& Path);

// After the message loop: the end's store. The exit status: 0, or 1 when it failed.
int StoreAtEnd(const std::string& Path);
