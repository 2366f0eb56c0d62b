#include "platform/ui/Forms.h"

#include "platform/ui/ExceptionHandler.h"

#include <QCloseEvent>
#include <QGuiApplication>

TForm::TForm(TComponent* AOwner) : QWidget(nullptr), TControl(AOwner, this)
{
    TControl::SetVisible(false);
}

TForm::~TForm()
{
    DestroyComponents();
}

void TForm::SetVisible(bool Value)
{
    TControl::SetVisible(Value);
    QWidget::setVisible(Value);
}

void TForm::Show()
{
    SetVisible(true);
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
    GuardedEvent(OnShow, this);
}

void TForm::hideEvent(QHideEvent* Event)
{
    QWidget::hideEvent(Event);
    GuardedEvent(OnHide, this);
}

void TForm::closeEvent(QCloseEvent* Event)
{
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
        deleteLater();
        return;
    case TCloseAction::caHide:
        Event->accept();
        return;
    }
}
