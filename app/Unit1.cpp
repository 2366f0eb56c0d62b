#include "app/Unit1.h"

#include "app/Frame.h"
#include "app/Unit2.h"
#include "platform/ui/ExceptionHandler.h"
#include "sim/Particles.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

TForm1* Form1 = nullptr;
uint32_t BackColor = 0;

namespace {

uint32_t ColorOf(const QColor& c)
{
    return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
           (static_cast<uint32_t>(c.blue()) << 16);
}

}  // namespace

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner)
{
    SetName("Form1");
    SetCaption("Moleküle von Dr. Kelmor");
    setFocusPolicy(Qt::StrongFocus);

    DXw = new TDXDraw(this);
    DXw->SetName("DXw");
    DXw->Color = 0xF0F0F0;  // button face
    DXw->OnInitialize = [this](TObject* Sender) { DXwInitialize(Sender); };
    DXw->OnFinalize = [this](TObject* Sender) { DXwFinalize(Sender); };

    DXTimer = new TDXTimer(this);
    DXTimer->SetName("DXTimer");
    DXTimer->SetActiveOnly(false);
    DXTimer->SetInterval(50);
    DXTimer->OnTimer = [this](TObject* Sender, int LagCount) { DXTimerTimer(Sender, LagCount); };
    DXTimer->SetEnabled(true);

    LoadParticlePictures(ImageList);

    OnShow = [this](TObject* Sender) { FormShow(Sender); };
    FormCreate(this);
}

TForm1::~TForm1()
{
    // The surface's end stops the timer while both still exist.
    DXw->Finalize();
    DestroyComponents();
}

void TForm1::FormCreate(TObject*)
{
    FirstShow = true;
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    // The outer size is to match the screen; the frame is known only once the window
    // is shown, so the first show takes it off again (FFitToScreen).
    SetHeight(area.height());
    SetWidth(area.width());
    FFitToScreen = true;
    SeedParticles(ClientWidth(), ClientHeight(), area.height());
    BackColor = ColorOf(palette().color(QPalette::Window));
    SetTop(0);
    SetLeft(0);
}

void TForm1::FormShow(TObject*)
{
    if (FirstShow) {
        FirstShow = false;
        Form2->Show();
    }
}

void TForm1::FormDblClick(TObject*)
{
    Form2->Show();
}

void TForm1::FormKeyPress(TObject*, char&)
{
    Close();
}

void TForm1::DXwInitialize(TObject*)
{
    DXTimer->SetEnabled(true);
}

void TForm1::DXwFinalize(TObject*)
{
    DXTimer->SetEnabled(false);
}

void TForm1::DXTimerTimer(TObject*, int)
{
    if (!DXw->CanDraw())
        return;
    TFrameValues values;
    values.rfaktor = Form2->rfaktor->Wert();
    values.KFaktor = Form2->KFaktor->Wert();
    values.Reibung = Form2->Reibung->Wert();
    values.Points = Form2->Points->wert();
    values.Gitter = Form2->Gitter->Checked();
    values.FrameRate = DXTimer->FrameRate();
    DrawFrame(DXw->Surface(), ImageList, values);
    DXw->Flip();
}

void TForm1::keyPressEvent(QKeyEvent* Event)
{
    // Only keys that type a character (Enter, Escape and Backspace included) count.
    const QString text = Event->text();
    if (text.isEmpty()) {
        TForm::keyPressEvent(Event);
        return;
    }
    Guarded([&] {
        char key = static_cast<char>(text.at(0).unicode() < 0x80 ? text.at(0).unicode() : '?');
        FormKeyPress(this, key);
    });
}

void TForm1::mouseDoubleClickEvent(QMouseEvent*)
{
    Guarded([this] { FormDblClick(this); });
}

void TForm1::resizeEvent(QResizeEvent* Event)
{
    TForm::resizeEvent(Event);
    // The surface fills the client area.
    DXw->SetBounds(0, 0, width(), height());
}

void TForm1::paintEvent(QPaintEvent*)
{
    FCanvas.Paint(this);
}

void TForm1::showEvent(QShowEvent* Event)
{
    if (FFitToScreen) {
        FFitToScreen = false;
        const QRect frame = frameGeometry(), inner = geometry();
        const int extraW = frame.width() - inner.width(), extraH = frame.height() - inner.height();
        if (extraW > 0 || extraH > 0)
            SetBounds(0, 0, width() - extraW, height() - extraH);
    }
    TForm::showEvent(Event);
}

void TForm1::closeEvent(QCloseEvent* Event)
{
    TForm::closeEvent(Event);
    // The main window's end is the end of the message loop.
    if (Event->isAccepted())
        QCoreApplication::quit();
}
