#include "platform/ui/FormStyles.h"

#include "platform/ui/DXSurface.h"
#include "platform/ui/FormOwner.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

QColor ColorOf(uint32_t Color)
{
    const uint32_t dev = DevColorOf(Color);
    return QColor::fromRgb(dev >> 16, (dev >> 8) & 0xFF, dev & 0xFF);
}

void ApplyFlags(QWidget* Form, Qt::WindowFlags Flags)
{
    const bool visible = Form->isVisible();
    Form->setWindowFlags(Flags);
    // Changing the flags hides a window and makes it a new one; it comes back as it
    // was, still belonging to the main window.
    if (visible) {
        BelongToMainWindow(Form);
        Form->show();
    }
}

// Keeps stay-on-top windows above the others where no window manager does it: whenever
// another window is shown or activated, they are raised again once the event is done.
class TStayOnTopKeeper : public QObject {
public:
    static void Install()
    {
        static TStayOnTopKeeper* keeper = nullptr;
        if (!keeper && qApp) {
            keeper = new TStayOnTopKeeper(qApp);
            qApp->installEventFilter(keeper);
        }
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() != QEvent::Show && Event->type() != QEvent::WindowActivate)
            return false;
        auto* w = qobject_cast<QWidget*>(Watched);
        if (!w || !w->isWindow() || w->windowFlags().testFlag(Qt::WindowStaysOnTopHint) || FPending)
            return false;
        FPending = true;
        QTimer::singleShot(0, this, [this] {
            FPending = false;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && top->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
                    top->raise();
        });
        return false;
    }

private:
    using QObject::QObject;
    bool FPending = false;
};

// Puts its window back into the normal state after any change to another (see
// KeepNormalState).
class TNormalStateKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        auto* w = qobject_cast<QWidget*>(Watched);
        if (Event->type() != QEvent::WindowStateChange || !w || w->windowState() == Qt::WindowNoState)
            return false;
        // After the change: a window changed back from within its own change event is
        // changed again by the platform.
        QTimer::singleShot(0, this, [window = QPointer<QWidget>(w)] {
            if (!window || window->windowState() == Qt::WindowNoState)
                return;
            // Minimised with the window it belongs to (a window manager hides a child
            // window with its owner, and shows it again with it).
            const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
            if (window->isMinimized() && owner && owner->isMinimized())
                return;
            window->setWindowState(Qt::WindowNoState);
            if (window->isVisible()) {
                window->show();
                window->raise();
            }
        });
        return false;
    }
};

}  // namespace

void SetFormBorderStyle(QWidget* Form, TFormBorderStyle Style)
{
    if (FormBorderStyle(Form) == Style)
        return;
    Qt::WindowFlags flags = Form->windowFlags() & Qt::WindowStaysOnTopHint;
    Form->setProperty("molekueleBorderStyle", static_cast<int>(Style));
    Form->setMinimumSize(0, 0);
    Form->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    switch (Style) {
    case TFormBorderStyle::bsNone:
        flags |= Qt::Window | Qt::FramelessWindowHint;
        break;
    case TFormBorderStyle::bsSizeable:
        flags |= Qt::Window;
        break;
    case TFormBorderStyle::bsSingle:
        flags |= Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint;
        break;
    case TFormBorderStyle::bsDialog:
        flags |= Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
        break;
    case TFormBorderStyle::bsToolWindow:
    case TFormBorderStyle::bsSizeToolWin:
        flags |= Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    }
    ApplyFlags(Form, flags);
    if (Style == TFormBorderStyle::bsDialog)
        KeepNormalState(Form);
    if (Style == TFormBorderStyle::bsDialog || Style == TFormBorderStyle::bsSingle ||
        Style == TFormBorderStyle::bsToolWindow)
        Form->setFixedSize(Form->size());
}

TFormBorderStyle FormBorderStyle(const QWidget* Form)
{
    const QVariant v = Form->property("molekueleBorderStyle");
    return v.isValid() ? static_cast<TFormBorderStyle>(v.toInt()) : TFormBorderStyle::bsSizeable;
}

void SetFormStyle(QWidget* Form, TFormStyle Style)
{
    const bool onTop = Style == TFormStyle::fsStayOnTop;
    if (Form->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    ApplyFlags(Form, Form->windowFlags() | Qt::Window);
    Qt::WindowFlags flags = Form->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    ApplyFlags(Form, flags);
    if (onTop)
        TStayOnTopKeeper::Install();
}

void KeepNormalState(QWidget* Window)
{
    if (Window->findChild<TNormalStateKeeper*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    Window->installEventFilter(new TNormalStateKeeper(Window));
}

int OwnFrameTitleWidth(const QWidget* Window)
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return 0;
    const QWindow* window = Window->windowHandle();
    if (!window || window->title().isEmpty())
        return 0;
    // On Wayland a window has frame margins only when Qt draws the frame itself.
    const QMargins frame = window->frameMargins();
    if (frame.top() <= 0)
        return 0;
    // Qt's frame (its "bradient" decoration) writes the title in the application's font
    // at 14 pixels, centred on the whole width, and keeps it clear of the buttons at the
    // right: three of 18 pixels, 5 apart, 8 from the edge, 5 more before the title. The
    // icon at the left takes less. So the title needs that room on both sides.
    QFont font = QGuiApplication::font();
    font.setPixelSize(14);
    const int title = QFontMetrics(font).horizontalAdvance(window->title());
    constexpr int ButtonSide = 3 * 18 + 2 * 5 + 8 + 5;
    constexpr int Slack = 2;  // rounding of the centring
    return title + 2 * (ButtonSide + Slack) - frame.left() - frame.right();
}

void FitTitleToOwnFrame(QWidget* Window)
{
    const int width = OwnFrameTitleWidth(Window);
    if (width <= Window->width())
        return;
    QLayout* layout = Window->layout();
    const bool layoutFixes = layout && layout->sizeConstraint() == QLayout::SetFixedSize;
    if (layoutFixes || Window->minimumSize() == Window->maximumSize()) {
        // Fixed in size: wider by as much as the title needs, as high as before. A layout
        // that fixed the size to its contents keeps them from shrinking now.
        if (layoutFixes)
            layout->setSizeConstraint(QLayout::SetMinimumSize);
        Window->setFixedSize(width, Window->height());
        return;
    }
    Window->setMinimumWidth(width);
}

void TWindowCanvas::Rectangle(int X1, int Y1, int X2, int Y2)
{
    const QSize size = FWindow->size();
    if (FImage.size() != size) {
        QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        image.fill(ColorOf(Brush.Color));
        QPainter p(&image);
        if (!FImage.isNull())
            p.drawImage(0, 0, FImage);
        FImage = image;
    }
    if (X2 <= X1 || Y2 <= Y1)
        return;
    QPainter p(&FImage);
    p.fillRect(QRect(QPoint(X1, Y1), QPoint(X2 - 1, Y2 - 1)), ColorOf(Brush.Color));
    p.setPen(ColorOf(Pen.Color));
    p.drawRect(QRect(QPoint(X1, Y1), QPoint(X2 - 2, Y2 - 2)));
    FWindow->update();
}

uint32_t TWindowCanvas::Pixel(int X, int Y) const
{
    if (FImage.isNull() || !FImage.valid(X, Y))
        return Brush.Color;
    const QRgb c = FImage.pixel(X, Y);
    return static_cast<uint32_t>(qRed(c)) | (static_cast<uint32_t>(qGreen(c)) << 8) |
           (static_cast<uint32_t>(qBlue(c)) << 16);
}

void TWindowCanvas::Paint(QWidget* Target) const
{
    if (FImage.isNull())
        return;
    QPainter p(Target);
    p.drawImage(0, 0, FImage);
}
