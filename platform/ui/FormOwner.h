#pragma once
// Secondary windows belong to the application's main window. A window system without
// stacking requests (Wayland) keeps a window above another only when it is created as
// that one's child window (transient parent), and only when the parent's surface
// exists; so every form other than the main one, and every dialog, gets the main
// window as its transient parent and is shown only once the main window is mapped.

#include <functional>

class QObject;
class QWidget;

// The application's main window: the first form created, for as long as it exists.
// The first form registers itself; later calls do nothing while one is registered.
void RegisterMainWindow(QWidget* Window);
void UnregisterMainWindow(QWidget* Window);
QWidget* MainWindow();

// The window is shown and the window system has mapped it (on the offscreen platform,
// which has no window system, shown is mapped).
bool WindowMapped(const QWidget* Window);
// Runs Run now when Window is mapped or not shown at all, otherwise as soon as the
// window system has mapped it (dropped when Context is destroyed before then).
void WhenMapped(QWidget* Window, QObject* Context, std::function<void()> Run);

// The main window is shown and the window system has mapped it (on the offscreen
// platform, which has no window system, shown is mapped).
bool MainWindowMapped();

// Makes Window, a top-level window other than the main window, a child window of the
// main window while that is shown; before Window itself is shown.
void BelongToMainWindow(QWidget* Window);

// The window a dialog about to be shown belongs to: the main window while it is shown,
// otherwise the active window (or none).
QWidget* DialogOwner();

// Runs Show now when the main window is mapped or not shown at all, otherwise as soon
// as it is mapped (dropped when Context is destroyed before then).
void WhenMainWindowMapped(QObject* Context, std::function<void()> Show);

// For a modal dialog about to be shown: waits in the event loop until the main window is
// mapped, when it is shown but not yet mapped (at most a few seconds, as a window system
// that never maps it must not hang the program).
void WaitForMainWindowMapped();
