// The gallery's entry (molekuele-gallery): one window with every control kind of the
// edit library, whose values are restored from gallery.ini at start and stored there
// at the end.

#include "controls/Myedit.h"
#include "gallery/Gallery.h"
#include "gallery/GalleryFiles.h"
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
        std::fprintf(stderr, "molekuele-gallery: no display (DISPLAY and WAYLAND_DISPLAY are unset)\n");
        return 1;
    }
    QApplication app(argc, argv);
    // The window icon, also where no desktop entry names one (a run from the build tree).
    app.setWindowIcon(ProgramIcon());
    Myedit::RegisterMyeditClasses();

    TComponent Application(nullptr);
    try {
        const std::string path = GalleryIniPath();
        EnterSampleFolder(path);
        auto* form = new TGalleryForm(&Application);
        TFormStateFile file(path, form);
        RestoreGallery(*form, file);
        form->Show();
        // Closing the window ends the loop.
        app.exec();
        file.Store(true);
    } catch (...) {
        // Outside the message loop an error ends the program after its message.
        const std::string message = CurrentExceptionMessage();
        std::fprintf(stderr, "molekuele-gallery: %s\n", message.c_str());
        ShowExceptionMessage(message);
        return 1;
    }
    return 0;
}
