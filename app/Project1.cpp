// The program's entry (molekuele): makes the main window with the particle cloud and
// the parameter window, whose values are restored from punkte.ini at start and stored
// there at the end (and, however the program ends, as Endings.h says).

#include "app/Endings.h"
#include "app/Parameters.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "controls/Myedit.h"
#include "platform/ui/ExceptionHandler.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ProgramIcon.h"
#include "store/Default.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (!HasDisplay()) {
        std::fprintf(stderr, "molekuele: no display (DISPLAY and WAYLAND_DISPLAY are unset); "
                             "the headless runner works without one: molekuele-sim --ticks 100 --png cloud.png\n");
        return 1;
    }
    QApplication app(argc, argv);
    // The window icon, also where no desktop entry names one (a run from the build tree).
    app.setWindowIcon(ProgramIcon());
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
        StoreOnCommitsAndExits(path);
        Form1->Show();
        app.exec();
        return StoreAtEnd(path);
    } catch (...) {
        // Outside the message loop an error ends the program after its message.
        const std::string message = CurrentExceptionMessage();
        std::fprintf(stderr, "molekuele: %s\n", message.c_str());
        ShowExceptionMessage(message);
        return 1;
    }
}
