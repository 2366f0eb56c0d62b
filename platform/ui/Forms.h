#pragma once
// Forms: top-level windows that own the components placed on them. A form built from
// a form description registers its event handlers by name first (AddHandler), then
// reads the description (FormReader.h).
//
// The first form created is the application's main form. Every other form belongs to
// its window (FormOwner.h): it is shown only once the main window is mapped, as a child
// window of it, so that window systems without stacking requests keep it above.

#include "platform/ui/Controls.h"

#include <QWidget>

#include <string>

enum class TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

class TForm : public QWidget, public TControl {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    std::string Caption() const { return FShownText.Read(windowTitle()); }
    void SetCaption(const std::string& Value) { setWindowTitle(FShownText.Show(Value)); }

    void SetClientWidth(int Value) { resize(Value, height()); }
    void SetClientHeight(int Value) { resize(width(), Value); }

    void SetVisible(bool Value) override;
    // Shows the form, raised and active (a form other than the main form once the main
    // window is mapped).
    void Show();
    void Hide();
    // Asks OnClose what to do (hide by default) and does it.
    void Close();

    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TCloseEvent OnClose;

protected:
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    void ShowOrHide(bool Value, bool Activate);
    void RaiseAndActivate();
};

// Whether the window system has a display to open (DISPLAY, WAYLAND_DISPLAY, or a platform
// named in QT_QPA_PLATFORM). Without one Qt would abort with a backtrace; a program asks
// first and says so plainly.
bool HasDisplay();
