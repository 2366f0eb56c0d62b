// The stores of the parameter window outside the program's plain start and end: at a
// committed change, at a logout, at a signal and at the window system's exit(); and the
// end's store, which reports a failure to whoever is there (see Endings.h).
#include "app/Endings.h"

#include "app/Parameters.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "platform/ui/ExceptionHandler.h"

#include <QApplication>
#include <QCheckBox>
#include <QLatin1String>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>
#include <QtGlobal>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace {

// Nobody is there to answer a message box: the end came by a signal or a logout.
bool NobodyThere = false;

std::string StorePath;
// The exit() handler stores only between the restore and the end's own store.
bool StoreOnExit = false;

// Stores take turns, and StoreOnExit is read and written only in one's turn. Qt's Wayland
// plugin reports a broken connection on its own event thread and calls _exit() right
// after: when that comes while the end's store writes the file on the loop's thread, the
// report waits for the write to finish instead of cutting it off. Recursive, so that a
// report on the storing thread itself cannot wait for ever.
std::recursive_mutex StoreTurn;

void Report(const std::string& Message)
{
    std::fprintf(stderr, "molekuele: %s\n", Message.c_str());
}

// A store at a commit or a logout: its failure goes to standard error, once per message,
// and the end's store tries again.
void StoreQuietly(bool Always)
{
    static std::string lastFailure;
    const std::lock_guard turn(StoreTurn);
    try {
        StoreForm2(StorePath, Always);
        lastFailure.clear();
    } catch (...) {
        const std::string message = CurrentExceptionMessage();
        if (message != lastFailure)
            Report(message);
        lastFailure = message;
    }
}

// After the event that committed a change, once the edit has taken its own form.
void StoreSoon()
{
    static bool pending = false;
    if (pending)
        return;
    pending = true;
    QTimer::singleShot(0, qApp, [] {
        pending = false;
        StoreQuietly(false);
    });
}

// Stores the values and ends the program with status 1, once, when the window system
// ends it from inside the loop. Why says what happened, for the report.
void StoreAndEnd(const std::string& Why)
{
    // Held to the end: nobody stores after this.
    const std::lock_guard turn(StoreTurn);
    if (!StoreOnExit)
        return;
    StoreOnExit = false;
    try {
        StoreForm2(StorePath, true);
        Report(Why + "; the values are saved in " + StorePath);
    } catch (...) {
        Report(CurrentExceptionMessage());
    }
    std::fflush(nullptr);
    _exit(1);
}

// When the connection to the display breaks, Qt's window system plugin says so in a
// warning and then ends the program at once (exit() on X11, _exit() or exit() on
// Wayland). The values are stored when that warning comes, on the loop's thread with
// every control still whole, and the program ends there: running the static destructors
// while the frame thread still draws can crash.
QtMessageHandler QtsHandler = nullptr;

void WatchMessages(QtMsgType Type, const QMessageLogContext& Context, const QString& Message)
{
    if (QtsHandler)
        QtsHandler(Type, Context, Message);
    else
        std::fprintf(stderr, "%s\n", qFormatLogMessage(Type, Context, Message).toLocal8Bit().constData());
    if (Type != QtDebugMsg && Type != QtInfoMsg && Message.contains(QLatin1String("connection broke")))
        StoreAndEnd("the display went away");
}

// Any other exit() while the loop runs (the window system's, in words this program does
// not know): the same.
void StoreAtExit()
{
    StoreAndEnd("the window system ended the program");
}

// The handler only puts a byte on a pipe; the loop reads it.
int EndSignalPipe[2] = {-1, -1};

extern "C" void OnEndSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = write(EndSignalPipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

void CloseOnEndSignals(QObject* Parent)
{
    if (pipe2(EndSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(EndSignalPipe[0], QSocketNotifier::Read, Parent);
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char bytes[64];
        while (read(EndSignalPipe[0], bytes, sizeof bytes) > 0) {}
        NobodyThere = true;
        // A box that waits for an answer ("Wirklich beenden?", an error) goes first;
        // its own loop then ends with the main one.
        for (int k = 0; k < 8; ++k)
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        Guarded([] {
            if (Form1)
                Form1->Close();
        });
    });
    // A display that went away makes the next write to its socket raise SIGPIPE, whose
    // default would end the program on the spot; ignored, the write fails and the window
    // system says so and ends the program, which stores the values (WatchMessages).
    signal(SIGPIPE, SIG_IGN);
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

void StoreOnCommitsAndExits(const std::string& Path)
{
    StorePath = Path;
    // Focus leaving a control of the parameter window, to another control or another
    // window: an edit left.
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* Old, QWidget*) {
        if (Old && Form2 && Form2->isAncestorOf(Old))
            StoreSoon();
    });
    for (QCheckBox* box : Form2->findChildren<QCheckBox*>())
        QObject::connect(box, &QCheckBox::toggled, qApp, [] { StoreSoon(); });
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp, [](QSessionManager&) {
        NobodyThere = true;
        StoreQuietly(true);
    });
    {
        const std::lock_guard turn(StoreTurn);
        StoreOnExit = true;
    }
    QtsHandler = qInstallMessageHandler(WatchMessages);
    static const bool registered = std::atexit(StoreAtExit) == 0;
    (void)registered;
}

int StoreAtEnd(const std::string& Path)
{
    std::string failure;
    {
        const std::lock_guard turn(StoreTurn);
        StoreOnExit = false;
        try {
            StoreForm2(Path, true);
        } catch (...) {
            failure = CurrentExceptionMessage();
        }
    }
    if (failure.empty())
        return 0;
    Report(failure);
    if (!NobodyThere)
        ShowExceptionMessage(failure);
    return 1;
}
