#include "platform/ui/ExceptionHandler.h"
#include "platform/ui/FormOwner.h"
#include "platform/ui/TextCoding.h"

#include "platform/core/Errors.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <exception>

namespace {

TExceptionHook& Hook()
{
    static TExceptionHook hook;
    return hook;
}

}  // namespace

std::string CurrentExceptionMessage()
{
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unbekannter Fehler";
    }
}

void HandleException()
{
    std::string message = CurrentExceptionMessage();
    try {
        ShowExceptionMessage(message);
    } catch (...) {
        // A failing hook must not take the event loop down either.
    }
}

void ShowExceptionMessage(const std::string& Message)
{
    if (Hook()) {
        Hook()(Message);
        return;
    }
    QPointer<QWidget> active = QApplication::activeWindow();
    // A child window of the main window, so that it shows above it on every window system.
    WaitForMainWindowMapped();
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), ToQString(Message), QMessageBox::Ok,
                    DialogOwner());
    box.exec();
    // The box took the activation; give it back so the focus lands where it was.
    if (active) {
        active->activateWindow();
        active->raise();
    }
}

TExceptionHook SetExceptionHook(TExceptionHook NewHook)
{
    TExceptionHook old = std::move(Hook());
    Hook() = std::move(NewHook);
    return old;
}
