/*
 * Shows, hides and closes top-level windows, where a secondary form has to wait for the main one.
 * The wanted visibility is recorded in TControl first; the main form's window follows at once,
 * while another form's window follows in a callback that checks the record again. Closing runs
 * through Qt's close event, so the frame's close box and Close reach the same OnClose handler.
 */
#include "platform/ui/Forms.h"

#include "platform/ui/ExceptionHandler.h"
#include "platform/ui/FormOwner.h"
#include "platform/ui/FormStyles.h"

#include <QCloseEvent>
#include <QGuiApplication>

#include <cstdlib>

TForm::TForm(TComponent* AOwner) : QWidget(nullptr), TControl(AOwner, this)
{
    // Qualified to keep clear of ShowOrHide, which asks for the main window before this form is
    // registered.
    TControl::SetVisible(false);
    RegisterMainWindow(this);
}

TForm::~TForm()
{
    UnregisterMainWindow(this);
    // Must run before the QWidget base destructor, which deletes the child widgets still left.
    DestroyComponents();
}

void TForm::SetVisible(bool Value)
{
    ShowOrHide(Value, false);
}

void TForm::Show()
{
    ShowOrHide(true, true);
}

void TForm::ShowOrHide(bool Value, bool Activate)
{
    TControl::SetVisible(Value);
    if (!Value || MainWindow() == this) {
        QWidget::setVisible(Value);
        if (Value && Activate)
            RaiseAndActivate();
        return;
    }
    WhenMainWindowMapped(this, [this, Activate] {
        if (!Visible())
            return;  // hidden again while it waited
        BelongToMainWindow(this);
        QWidget::setVisible(true);
        if (Activate)
            RaiseAndActivate();
    });
}

void TForm::RaiseAndActivate()
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        raise();
    activateWindow();
}

void TForm::Hide()
{
    SetVisible(false);
}

void TForm::Close()
{
    QWidget::close();
}

void TForm::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    // A secondary window's title whole in a frame that Qt draws itself.
    if (MainWindow() != this)
        WhenMapped(this, this, [this] { FitTitleToOwnFrame(this); });
    GuardedEvent(OnShow, this);
}

void TForm::hideEvent(QHideEvent* Event)
{
    QWidget::hideEvent(Event);
    GuardedEvent(OnHide, this);
}

void TForm::closeEvent(QCloseEvent* Event)
{
    // Stands if the handler leaves the action alone; accepting the event lets Qt hide the window.
    TCloseAction action = TCloseAction::caHide;
    GuardedEvent(OnClose, this, action);
    switch (action) {
    case TCloseAction::caNone:
        Event->ignore();
        return;
    case TCloseAction::caMinimize:
        Event->ignore();
        showMinimized();
        return;
    case TCloseAction::caFree:
        Event->accept();
        // Deferred, because Qt is still delivering the close event to this object.
        deleteLater();
        return;
    case TCloseAction::caHide:
        Event->accept();
        return;
    }
}

bool HasDisplay()
{
    if (std::getenv("QT_QPA_PLATFORM"))
        return true;
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}
