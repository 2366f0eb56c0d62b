// The program's entry (molekuele): makes the main window with the particle cloud and
// the parameter window, whose values are restored from punkte.ini at start and stored
// there at the end.

#include "app/Parameters.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "controls/Myedit.h"
#include "platform/ui/ExceptionHandler.h"
#include "store/Default.h"

#include <QApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Without a display the window system would abort with a backtrace; say it plainly.
bool HasDisplay()
{
    if (std::getenv("QT_QPA_PLATFORM"))
        return true;
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// Ending by a signal (logout, kill, Ctrl+C, a closed terminal) closes the main window
// through the event loop as a typed key does, so the values are stored. The handler only
// puts a byte on a pipe; the loop reads it.
int EndSignalPipe[2] = {-1, -1};

extern "C" void OnEndSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = write(EndSignalPipe[1], &byte, 1);
    errno = saved;
}

void CloseOnEndSignals(QObject* Parent)
{
    if (pipe2(EndSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(EndSignalPipe[0], QSocketNotifier::Read, Parent);
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char bytes[64];
        while (read(EndSignalPipe[0], bytes, sizeof bytes) > 0) {
        }
        Guarded([] { Form1->Close(); });
    });
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // A signal ignored at start stays ignored (nohup, a background job).
        struct sigaction old {};
        if (sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = OnEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(signal, &action, nullptr);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (!HasDisplay()) {
        std::fprintf(stderr, "molekuele: no display (DISPLAY and WAYLAND_DISPLAY are unset); "
                             "the headless runner works without one: molekuele-sim --ticks 100 --png cloud.png\n");
        return 1;
    }
    QApplication app(argc, argv);
    // The main window's close ends the loop, whatever other windows are still open.
    app.setQuitOnLastWindowClosed(false);
    Myedit::RegisterMyeditClasses();

    TComponent Application(nullptr);
    try {
        CloseOnEndSignals(&app);
        Form1 = new TForm1(&Application);
        Form2 = new TForm2(&Application);
        const std::string path = IniFilePath(ProgramDir(), "punkte.ini");
        RestoreForm2(path);
        Form1->Show();
        app.exec();
        StoreForm2(path);
    } catch (...) {
        // Outside the message loop an error ends the program after its message.
        const std::string message = CurrentExceptionMessage();
        std::fprintf(stderr, "molekuele: %s\n", message.c_str());
        ShowExceptionMessage(message);
        return 1;
    }
    return 0;
}
