// TLinEdit: the edit that names a calibration curve, and its built-in table editor.
#include "controls/Myedit.h"

#include "platform/core/FileUtils.h"
#include "platform/core/TextFile.h"
#include "platform/ui/Dialogs_OpenFile.h"
#include "platform/ui/ExceptionHandler.h"
#include "platform/ui/TextCoding.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr char PathSeparator = '/';

// Name relative to Dir when it lies inside Dir: it begins with Dir, character for
// character, followed by a separator (a Dir that ends with one needs no further one).
std::string RelativeInside(const std::string& Name, const std::string& Dir)
{
    if (Dir.empty() || Name.size() <= Dir.size() || Name.compare(0, Dir.size(), Dir) != 0)
        return Name;
    if (Dir.back() == PathSeparator)
        return Name.substr(Dir.size());
    if (Name[Dir.size()] == PathSeparator)
        return Name.substr(Dir.size() + 1);
    return Name;
}

// What a new table file starts with: one point (0, 0).
const std::vector<std::string> TableTemplate{"BEGIN", "0, 0", "END"};

}  // namespace

TLinEdit::TLinEdit(TComponent* AOwner) : TEdit(AOwner)
{}

void TLinEdit::Update()
{
    TEdit::Update();
    TLinEdit::DoExit();
}

void TLinEdit::DoExit()
{
    // Unlike the other edits, leaving fires no OnExit.
    if (!FCurve.LoadOrConstant(Text()))
        SetText("error");
}

double TLinEdit::YOfX(double x)
{
    return FCurve.YOfX(x);
}

double TLinEdit::XOfY(double y)
{
    return FCurve.XOfY(y);
}

double TLinEdit::SlopeAt(double x)
{
    return FCurve.SlopeAt(x);
}

void TLinEdit::mouseDoubleClickEvent(QMouseEvent* Event)
{
    QLineEdit::mouseDoubleClickEvent(Event);
    Guarded([this] { DblClick(); });
}

void TLinEdit::DblClick()
{
    if (OnDblClick) {
        OnDblClick(this);
        return;
    }
    std::string name = Text();
    if (!FileExists(name))
        SelectFile(name);
    if (OnFileEdit)
        OnFileEdit(this, name);
    else
        EditFile(name);
    // A file that could not be written has raised its error by now: text and curve
    // stay as they were.
    if (!FCurve.LoadOrConstant(name))
        name = "error";
    SetText(name);
}

void TLinEdit::SelectFile(std::string& Name)
{
    if (OnFileSelect) {
        OnFileSelect(this, Name);
        return;
    }
    const std::string current = GetCurrentDir();
    std::unique_ptr<TOpenDialog> dialog(new TOpenDialog(this));
    dialog->Filter = "*.dat|*.dat|*.*|*.*";
    dialog->FilterIndex = 1;
    dialog->FileName = Name;
    dialog->InitialDir = FEditorDefPath ? FromQString(QCoreApplication::applicationDirPath()) : current;
    if (dialog->Execute())
        Name = dialog->FileName;
    Name = RelativeInside(Name, current);
}

void TLinEdit::EditFile(const std::string& Name)
{
    const std::vector<std::string> lines = FileExists(Name) ? ReadTextLines(Name) : TableTemplate;
    // One coding for the whole file, so that a changed line is written as the others are.
    TTextCoding coding = TTextCoding::Utf8;
    for (const std::string& line : lines)
        if (CodingOf(line) != TTextCoding::Utf8)
            coding = TTextCoding::Windows1252;

    QDialog window(this);
    window.setWindowTitle(ToQString(Name));
    QFont font(QStringLiteral("Courier New"), 10);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    window.setFont(font);
    window.resize(FEditorWidth, FEditorHeight);

    auto* memo = new QPlainTextEdit(&window);
    memo->setObjectName(QStringLiteral("Memo"));
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Every line with its end, so that saving gives back exactly these lines.
    QString text;
    for (const std::string& line : lines)
        text += ToQString(line, coding) + QLatin1Char('\n');
    memo->setPlainText(text);
    // What the memo made of the lines: it also breaks lines at characters such as
    // U+2029, which the file does not.
    const QString shown = DocumentText(*memo->document());
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memo);

    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->geometry().center());
        window.move(frame.topLeft());
    }
    window.exec();

    const QString edited = DocumentText(*memo->document());
    if (edited == shown) {
        // Untouched: the lines go back byte for byte, only with CR LF ends.
        WriteTextLines(Name, lines);
        return;
    }
    // The memo's lines as they stand; the end of the last line opens no further one.
    QStringList editedLines = edited.split(QLatin1Char('\n'));
    if (!editedLines.isEmpty() && editedLines.last().isEmpty())
        editedLines.removeLast();
    std::vector<std::string> result;
    for (const QString& line : editedLines)
        result.push_back(FromQString(line, coding));
    WriteTextLines(Name, result);
}
