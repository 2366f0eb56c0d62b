#include "platform/ui/FormOwner.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>
#include <vector>

namespace {

QPointer<QWidget> Main;

bool Offscreen()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

bool MainWindowShown()
{
    return Main && Main->isVisible();
}

// Runs a function once when a window's surface is first exposed, unless its context is
// destroyed first (it is the context's child).
class TMappedWatch : public QObject {
public:
    TMappedWatch(QWidget* Window, QObject* Context, std::function<void()> Run)
        : QObject(Context), FWidget(Window), FWindow(Window->windowHandle()), FRun(std::move(Run))
    {
        FWindow->installEventFilter(this);
    }
    ~TMappedWatch() override
    {
        if (FWindow)
            FWindow->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched == FWindow && Event->type() == QEvent::Expose && !FQueued) {
            // After the window has drawn its first picture into the surface.
            FQueued = true;
            QTimer::singleShot(0, this, [this] {
                FQueued = false;
                if (FWidget && WindowMapped(FWidget)) {
                    FWindow->removeEventFilter(this);
                    deleteLater();
                    FRun();
                }
            });
        }
        return false;
    }

private:
    QPointer<QWidget> FWidget;
    QPointer<QWindow> FWindow;
    std::function<void()> FRun;
    bool FQueued = false;
};

}  // namespace

void RegisterMainWindow(QWidget* Window)
{
    if (!Main)
        Main = Window;
}

void UnregisterMainWindow(QWidget* Window)
{
    if (Main == Window)
        Main = nullptr;
}

QWidget* MainWindow()
{
    return Main;
}

bool WindowMapped(const QWidget* Window)
{
    if (!Window || !Window->isVisible())
        return false;
    if (Offscreen())
        return true;
    const QWindow* window = Window->windowHandle();
    return window && window->isExposed();
}

bool MainWindowMapped()
{
    return WindowMapped(Main);
}

void WhenMapped(QWidget* Window, QObject* Context, std::function<void()> Run)
{
    if (!Window->isVisible() || WindowMapped(Window) || !Window->windowHandle()) {
        Run();
        return;
    }
    new TMappedWatch(Window, Context, std::move(Run));
}

void BelongToMainWindow(QWidget* Window)
{
    if (!Window || Window == Main || !Window->isWindow())
        return;
    Window->winId();  // makes the window system window, whose parent is set below
    QWindow* own = Window->windowHandle();
    if (!own)
        return;
    // A hidden main window is no parent: some window managers hide the children of a
    // window that is not shown.
    own->setTransientParent(MainWindowShown() ? Main->windowHandle() : nullptr);
}

QWidget* DialogOwner()
{
    return MainWindowShown() ? Main.data() : QApplication::activeWindow();
}

void WhenMainWindowMapped(QObject* Context, std::function<void()> Show)
{
    if (!MainWindowShown())
        Show();
    else
        WhenMapped(Main, Context, std::move(Show));
}

void WaitForMainWindowMapped()
{
    if (!MainWindowShown() || MainWindowMapped())
        return;
    QEventLoop loop;
    WhenMapped(Main, &loop, [&loop] { loop.quit(); });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
}
