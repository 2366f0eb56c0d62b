// The main window (Form1): the cloud, drawn at every tick of its timer by the frame
// thread, and the ends of the program (a typed key, closing the window).
#include "app/Unit1.h"

#include "app/Parameters.h"
#include "app/Unit2.h"
#include "frame/Frame.h"
#include "platform/ui/ExceptionHandler.h"
#include "platform/ui/FormOwner.h"
#include "sim/Particles.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QSocketNotifier>
#include <QWindow>

#include <cerrno>
#include <exception>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

TForm1* Form1 = nullptr;
uint32_t BackColor = 0;

namespace {

uint32_t ColorOf(const QColor& c)
{
    return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
           (static_cast<uint32_t>(c.blue()) << 16);
}

}  // namespace

TForm1::TWakePipe::TWakePipe()
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe for the frame thread");
    Read = fds[0];
    Write = fds[1];
}

TForm1::TWakePipe::~TWakePipe()
{
    ::close(Read);
    ::close(Write);
}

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

    // The frame thread may touch no widget, so the end of a tick (presenting the frame,
    // the timer going on) runs here on the window's thread, woken by a byte on the
    // pipe: a plain write, so the frame thread calls nothing of the window system.
    FFrameDone = new QSocketNotifier(FWake.Read, QSocketNotifier::Read, this);
    connect(FFrameDone, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(FWake.Read, bytes, sizeof bytes) > 0) {}
        Guarded([this] { EndTick(false); });
    });
    FFrames = std::make_unique<TFrameThread>([fd = FWake.Write] {
        const char byte = 1;
        // A full pipe already holds a wake-up; nothing is lost by a failed write.
        (void)!::write(fd, &byte, 1);
    });

    OnShow = [this](TObject* Sender) { FormShow(Sender); };
    FormCreate(this);
}

TForm1::~TForm1()
{
    // The surface's end stops the timer and the tick while both still exist.
    FinishTick();
    DXw->Finalize();
    DestroyComponents();
    // Before the pipe it watches closes.
    delete FFrameDone;
    FFrameDone = nullptr;
}

void TForm1::FormCreate(TObject*)
{
    FirstShow = true;
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    // The outer size is to match the screen; the frame is known only once the window
    // system has mapped the window, which then takes it off again (FitToScreen).
    SetHeight(area.height());
    SetWidth(area.width());
    FFitToScreen = true;
    FSeedState = Simulation.RandomState;
    SeedParticles(Simulation, ClientWidth(), ClientHeight(), area.height());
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
    // The back surface is about to be freed: the frame on it must be done first.
    FinishTick();
}

void TForm1::DXTimerTimer(TObject*, int)
{
    // The timer is held while a tick runs; a call from elsewhere waits its turn.
    FinishTick();
    if (FClosed || FFitToScreen || !DXw->CanDraw())
        return;
    // The values of this tick, read here once: a later change reaches the next tick.
    TFrameValues values = TickValues(*Form2);
    values.FrameRate = DXTimer->FrameRate();
    values.Step = StepSettings;
    DXTimer->Hold();
    FFrames->Start(Simulation, DXw->LendSurface(), ImageList, values);
}

bool TForm1::TickRunning() const
{
    return FFrames->Busy();
}

void TForm1::FinishTick()
{
    Guarded([this] { EndTick(true); });
}

void TForm1::EndTick(bool Wait)
{
    std::exception_ptr error;
    bool ended = false;
    try {
        ended = Wait ? FFrames->Wait() : FFrames->Collect();
    } catch (...) {
        ended = true;
        error = std::current_exception();
    }
    if (!ended)
        return;  // no tick out, or its wake-up came after a wait had ended it
    // The surface is back: present the frame unless the surface changed meanwhile, as
    // a frame drawn for the old size would show torn or stale.
    const bool fits = DXw->TakeBackSurface();
    const bool present = !error && fits && DXw->CanDraw();
    if (present)
        DXw->Flip();
    DXTimer->Release();
    if (error)
        std::rethrow_exception(error);
    if (OnTickEnd)
        OnTickEnd(present);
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
    FClosed = false;
    if (FFitToScreen)
        WhenMapped(this, this, [this] { FitToScreen(); });
    TForm::showEvent(Event);
}

void TForm1::FitToScreen()
{
    FFitToScreen = false;
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull())
        return;  // no frame (no window manager): the window is the screen already
    // The frame covers the screen; the client area is what it leaves. No tick has run
    // yet, so the cloud is seeded for the sizes the window now has, from the generator
    // state of the first seeding: the cloud is the one a single seeding gives.
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const int clientWidth = area.width() - frame.left() - frame.right();
    const int clientHeight = area.height() - frame.top() - frame.bottom();
    resize(clientWidth, clientHeight);
    move(area.topLeft());  // a window's position is that of its frame
    Simulation.RandomState = FSeedState;
    SeedParticles(Simulation, clientWidth, clientHeight, area.height());
}

void TForm1::closeEvent(QCloseEvent* Event)
{
    TForm::closeEvent(Event);
    // The main window's end is the end of the message loop. The running tick ends
    // first and none follows, so what comes after the loop (storing the parameters,
    // freeing the windows) finds the simulation at rest.
    if (Event->isAccepted()) {
        FClosed = true;
        FinishTick();
        QCoreApplication::quit();
    }
}
