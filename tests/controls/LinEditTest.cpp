/*
 * Tests how a TLinEdit turns its text into a curve, where the text is a number for a constant or
 * the name of a table file. Leaving the edit or calling Update loads the curve, and a failed load
 * leaves the text "error". A double click first asks for a file if the named one does not exist,
 * then has it edited, then loads the name that results. The tests work on real files in a
 * temporary current directory, and errors that reach the exception hook collect in Messages. Modal
 * windows block the double click, so WhenModal has to be set up before it.
 */
#include "controls/Myedit.h"

#include "platform/core/FileUtils.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/ExceptionHandler.h"
#include "platform/ui/Forms.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include <gtest/gtest.h>

#include "ChildProcess.h"
#include "TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A fresh current directory for one test, with its files; the old one comes back after.
class LinEditTest : public ::testing::Test {
protected:
    // The order counts: the old directory is read before the change, and Folder is read back after
    // it, so that it has the same spelling as the paths the tests compare it with.
    LinEditTest()
    {
        OldDir = GetCurrentDir();
        std::filesystem::current_path(Temp.Path);
        Folder = GetCurrentDir();  // as the edit will see it
        OldHook = SetExceptionHook([this](const std::string& Message) { Messages.push_back(Message); });
    }
    // The body runs before any member is destroyed. The hook that captures this is therefore gone
    // before Messages is, and the process has left the temporary directory before Temp goes.
    ~LinEditTest() override
    {
        SetExceptionHook(OldHook);
        std::filesystem::current_path(OldDir);
    }

    TempFolder Temp;  // removed after the destructor has left it

    // Binary mode keeps CR LF and bytes above 0x7F exactly as given, which the tests comparing
    // whole files depend on. The temporary stream is closed at the end of the statement, so the
    // file is complete when the edit reads it.
    static void Write(const std::string& Name, const std::string& Bytes)
    {
        std::ofstream(Name, std::ios::binary) << Bytes;
    }
    static std::string Read(const std::string& Name)
    {
        std::ifstream in(Name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The table (0, 0), (10, 100) as t.dat.
    static void WriteRisingTable() { Write("t.dat", "BEGIN\r\n0 0\r\n10 100\r\nEND\r\n"); }

    // The event goes straight to the widget, so the form need not be shown. The call returns only
    // when the whole flow is over, including any modal window, so results can be checked right
    // after it.
    void DoubleClick(TLinEdit* Edit) { QTest::mouseDClick(Edit, Qt::LeftButton); }

    std::string Folder;
    std::string OldDir;
    TExceptionHook OldHook;
    std::vector<std::string> Messages;
    // Declared last and so destroyed first, while the other members still exist.
    TForm Form{nullptr};
};

// Runs Action on the first modal window of type W as soon as it is up.
template <class W>
void WhenModal(std::function<void(W*)> Action)
{
    // Polling is needed because the window appears only later, inside a blocking call; its own
    // event loop then fires this timer. The timer has no parent and deletes itself after its one
    // match.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, Action] {
        // The cast gives null for no modal window or one of another type, and polling goes on. A
        // QFileDialog is also a QDialog, so tests that wait for the editor as a QDialog must keep
        // the file dialog from opening first.
        if (auto* window = qobject_cast<W*>(QApplication::activeModalWidget())) {
            // Stopped before Action runs, so that events processed inside Action cannot start it a
            // second time.
            timer->stop();
            timer->deleteLater();
            Action(window);
        }
    });
    timer->start();
}

TEST_F(LinEditTest, ANewEditHasTheDefaultsAndAnEmptyCurve)
{
    auto* edit = new TLinEdit(&Form);
    EXPECT_EQ(edit->EditorWidth(), 300);
    EXPECT_EQ(edit->EditorHeight(), 300);
    EXPECT_FALSE(edit->EditorDefPath());
    EXPECT_EQ(edit->Curve().PointCount, 0);
    // One value on each side of zero and zero itself: without points, all three queries answer 0
    // instead of failing.
    for (double x : {-1.0, 0.0, 7.0}) {
        EXPECT_EQ(edit->YOfX(x), 0);
        EXPECT_EQ(edit->XOfY(x), 0);
        EXPECT_EQ(edit->SlopeAt(x), 0);
    }
}

TEST_F(LinEditTest, LeavingLoadsTheCurveOrShowsError)
{
    WriteRisingTable();
    // A single point gives a constant curve, here 4 at x = 5. The case "missing" ends with the
    // text "error" but the value 0, not 4, so showing the error does not load this file.
    Write("error", "BEGIN\r\n0 4\r\nEND\r\n");
    struct Case {
        std::string text;
        std::string after;
        double yAt5;
    } const cases[] = {
        {"2.5", "2.5", 2.5}, {"t", "t", 50},   {"t.dat", "t.dat", 50}, {"missing", "error", 0},
        {"1,5", "1,5", 0},   {"", "error", 0}, {"error", "error", 4},  // a file of that name exists here
    };
    // "t" finds t.dat without its extension and gives 50 at x = 5, halfway between (0, 0) and (10,
    // 100). "1,5" with a comma keeps its text but gives 0.
    for (const Case& c : cases) {
        auto* edit = new TLinEdit(&Form);
        int exits = 0;
        edit->OnExit = [&exits](TObject*) { ++exits; };
        edit->SetText(c.text);
        EXPECT_EQ(edit->YOfX(5), 0) << "setting the text alone loads nothing: " << c.text;
        edit->DoExit();
        EXPECT_EQ(edit->Text(), c.after) << c.text;
        EXPECT_EQ(edit->YOfX(5), c.yAt5) << c.text;
        // DoExit does the loading itself and does not pass the event on to an assigned OnExit.
        EXPECT_EQ(exits, 0) << c.text;
        delete edit;
    }
}

TEST_F(LinEditTest, MovingTheFocusAwayLoadsWithoutOnExit)
{
    WriteRisingTable();
    auto* edit = new TLinEdit(&Form);
    auto* other = new TEdit(&Form);
    edit->SetBounds(0, 0, 100, 20);
    other->SetBounds(0, 30, 100, 20);
    int exits = 0;
    edit->OnExit = [&exits](TObject*) { ++exits; };
    Form.Show();
    // Focus moves only within an active window; without this wait the edit might never gain the
    // focus and so never lose it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    edit->SetFocus();
    edit->SetText("t");
    other->SetFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(edit->YOfX(5), 50);
    // The table rises by 100 over 10, so the slope is 10, and XOfY reverses YOfX: 5 gives 50 and
    // 50 gives 5.
    EXPECT_EQ(edit->SlopeAt(5), 10);
    EXPECT_EQ(edit->XOfY(50), 5);
    EXPECT_EQ(edit->Text(), "t");
    EXPECT_EQ(exits, 0);
}

TEST_F(LinEditTest, UpdateLoadsTheCurveNamedByTheText)
{
    auto* edit = new TLinEdit(&Form);
    edit->SetText("-4");
    edit->Update();
    EXPECT_EQ(edit->YOfX(100), -4);
    // Neither a number nor an existing file, so Update fails in the same visible way as leaving
    // the edit.
    edit->SetText("abc");
    edit->Update();
    EXPECT_EQ(edit->Text(), "error");
}

TEST_F(LinEditTest, AnOnDblClickHandlerReplacesTheWholeFlow)
{
    auto* edit = new TLinEdit(&Form);
    std::vector<std::string> calls;
    edit->OnDblClick = [&calls](TObject*) { calls.push_back("OnDblClick"); };
    edit->OnFileSelect = [&calls](TObject*, std::string&) { calls.push_back("OnFileSelect"); };
    edit->OnFileEdit = [&calls](TObject*, std::string&) { calls.push_back("OnFileEdit"); };
    edit->SetText("missing");
    DoubleClick(edit);
    EXPECT_EQ(calls, std::vector<std::string>{"OnDblClick"});
    // The text would have become "error" if a load had followed, so the handler also suppresses
    // the loading step.
    EXPECT_EQ(edit->Text(), "missing");
}

TEST_F(LinEditTest, DoubleClickSelectsAMissingFileEditsAndLoadsIt)
{
    WriteRisingTable();
    struct Case {
        std::string text;
        std::string selected;  // what OnFileSelect answers; empty: leaves the name
        bool selectCalled;
        std::string edited;  // the name OnFileEdit gets
        std::string finalText;
        double yAt5;
    } const cases[] = {
        {"t.dat", "x", false, "t.dat", "t.dat", 50},       // exists: no choice
        {"missing", "t.dat", true, "t.dat", "t.dat", 50},  // the handler picks a file
        {"missing", "", true, "missing", "error", 0},      // cancelled, nothing written
        {"2.5", "", true, "2.5", "2.5", 2.5},              // no file: still the constant
    };
    // With "missing" and the answer "t.dat", OnFileEdit gets "t.dat" and the load gives 50. With
    // "2.5" and no answer, no file of that name appears, so the text is read as a number again and
    // gives 2.5.
    for (const Case& c : cases) {
        auto* edit = new TLinEdit(&Form);
        bool selectCalled = false;
        std::string edited;
        edit->OnFileSelect = [&](TObject* Sender, std::string& Name) {
            EXPECT_EQ(Sender, edit);
            EXPECT_EQ(Name, c.text);
            selectCalled = true;
            if (!c.selected.empty())
                Name = c.selected;
        };
        // The handler writes nothing, so the load that follows sees the directory just as it was
        // before the double click.
        edit->OnFileEdit = [&](TObject*, std::string& Name) { edited = Name; };
        edit->SetText(c.text);
        DoubleClick(edit);
        EXPECT_EQ(selectCalled, c.selectCalled) << c.text;
        EXPECT_EQ(edited, c.edited) << c.text;
        EXPECT_EQ(edit->Text(), c.finalText) << c.text;
        EXPECT_EQ(edit->YOfX(5), c.yAt5) << c.text;
        delete edit;
    }
    EXPECT_TRUE(Messages.empty());
}

TEST_F(LinEditTest, TheNameLeftByOnFileEditIsLoadedAndShown)
{
    WriteRisingTable();
    Write("u.dat", "BEGIN\r\n0 1\r\n1 3\r\nEND\r\n");
    auto* edit = new TLinEdit(&Form);
    // The name is passed by reference and read again after the handler. "u" resolves to u.dat,
    // whose points (0, 1) and (1, 3) give 2 at x = 0.5.
    edit->OnFileEdit = [](TObject*, std::string& Name) { Name.assign(1, 'u'); };
    edit->SetText("t.dat");
    DoubleClick(edit);
    EXPECT_EQ(edit->Text(), "u");
    EXPECT_EQ(edit->YOfX(0.5), 2);
}

TEST_F(LinEditTest, SavingTheTemplateUnderANumberTurnsTheConstantIntoAFile)
{
    auto* edit = new TLinEdit(&Form);
    edit->OnFileSelect = [](TObject*, std::string&) {};
    // This creates a file that is literally called "2.5". From then on the file takes precedence
    // over the number, so the value changes from 2.5 to the 0 of the single point (0, 0).
    edit->OnFileEdit = [](TObject*, std::string& Name) {
        std::ofstream(Name, std::ios::binary) << "BEGIN\r\n0, 0\r\nEND\r\n";
    };
    edit->SetText("2.5");
    edit->DoExit();
    EXPECT_EQ(edit->YOfX(1), 2.5);
    DoubleClick(edit);
    EXPECT_EQ(edit->Text(), "2.5");
    EXPECT_EQ(edit->YOfX(1), 0);
    EXPECT_EQ(edit->Curve().PointCount, 1);
}

// The built-in editor, closed by a timer: it shows the template for a missing file,
// and closing it writes the template and loads it.
TEST_F(LinEditTest, TheBuiltInEditorWritesTheTemplateForAMissingFile)
{
    auto* edit = new TLinEdit(&Form);
    edit->SetEditorWidth(320);
    edit->SetEditorHeight(240);
    edit->OnFileSelect = [](TObject*, std::string&) {};  // the dialog, cancelled
    edit->SetText("new.dat");
    std::string caption, memoText;
    QSize size;
    bool fixedPitch = false, bothBars = false;
    int pointSize = 0;
    WhenModal<QDialog>([&](QDialog* window) {
        caption = window->windowTitle().toStdString();
        size = window->size();
        auto* memo = window->findChild<QPlainTextEdit*>();
        // If no memo is found, the captured values stay empty and the expectations below fail; the
        // window is still closed, so the double click can return.
        if (memo) {
            memoText = memo->toPlainText().toStdString();
            fixedPitch = QFontInfo(memo->font()).fixedPitch();
            pointSize = memo->font().pointSize();
            bothBars = memo->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn &&
                       memo->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
            memo->appendPlainText(QStringLiteral("typed"));  // lands behind "END"
        }
        window->close();
    });
    DoubleClick(edit);
    EXPECT_EQ(caption, "new.dat");
    EXPECT_EQ(size, QSize(320, 240));
    EXPECT_EQ(memoText, "BEGIN\n0, 0\nEND\n");
    EXPECT_TRUE(fixedPitch);
    EXPECT_EQ(pointSize, 10);
    EXPECT_TRUE(bothBars);
    // The memo text ends in an empty line, and the appended text starts a new one after it. That
    // is why an empty line stands between END and "typed", and each line gets its CR LF.
    EXPECT_EQ(Read("new.dat"), "BEGIN\r\n0, 0\r\nEND\r\n\r\ntyped\r\n");
    EXPECT_EQ(edit->Text(), "new.dat");
    // What follows END is not read as data, so the typed line adds no point and does not spoil the
    // load.
    EXPECT_EQ(edit->Curve().PointCount, 1);
    EXPECT_EQ(edit->YOfX(3), 0);
    EXPECT_TRUE(Messages.empty());
}

TEST_F(LinEditTest, AnEditorThatCannotSaveShowsTheErrorAndChangesNothing)
{
    auto* edit = new TLinEdit(&Form);
    edit->OnFileSelect = [](TObject*, std::string&) {};
    // An empty name cannot be created as a file, so the save on closing fails.
    edit->SetText("");
    WhenModal<QDialog>([](QDialog* window) { window->close(); });
    DoubleClick(edit);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_NE(Messages[0].find("kann nicht erstellt werden"), std::string::npos) << Messages[0];
    // Leaving an edit with empty text would show "error". The text staying empty shows that a
    // failed save ends the flow before any load.
    EXPECT_EQ(edit->Text(), "");
    EXPECT_EQ(edit->Curve().PointCount, 0);
}

// Opening the built-in editor on a file and closing it without a change gives back
// every byte; only the line ends become CR LF, as the editor writes every line.
TEST_F(LinEditTest, TheEditorLeavesAnUntouchedFileAsItWas)
{
    // QPlainTextEdit::toPlainText returns a no-break space as a plain space and the Unicode line
    // and paragraph separators as line feeds, so saving that text alone would change such files.
    // The literals are split before "C" because it is a hex digit and would be taken into the
    // escape \xB0.
    struct Case {
        const char* what;
        std::string content;
        std::string after;
    } const cases[] = {
        {"Latin-1 header",
         "Temperatur \xB0"
         "C\r\nK\xE4lte\r\nBEGIN\r\n0, 0\r\nEND\r\n",
         "Temperatur \xB0"
         "C\r\nK\xE4lte\r\nBEGIN\r\n0, 0\r\nEND\r\n"},
        {"Windows-1252 and its undefined bytes", "\x80\x81\x8D\x8F\x90\x9D\x9F\xFF\r\nBEGIN\r\nEND\r\n",
         "\x80\x81\x8D\x8F\x90\x9D\x9F\xFF\r\nBEGIN\r\nEND\r\n"},
        {"UTF-8 no-break space and line separator",
         "a\xC2\xA0"
         "b\r\nx\xE2\x80\xA8y\r\nBEGIN\r\nEND\r\n",
         "a\xC2\xA0"
         "b\r\nx\xE2\x80\xA8y\r\nBEGIN\r\nEND\r\n"},
        {"UTF-8 paragraph separator", "p\xE2\x80\xA9q\r\nBEGIN\r\nEND\r\n", "p\xE2\x80\xA9q\r\nBEGIN\r\nEND\r\n"},
        {"control characters", std::string("t\tu\x1A\x7F\x01v\r\n", 9) + "BEGIN\r\nEND\r\n",
         std::string("t\tu\x1A\x7F\x01v\r\n", 9) + "BEGIN\r\nEND\r\n"},
        {"line feeds alone", "h\nBEGIN\n0 0\nEND\n", "h\r\nBEGIN\r\n0 0\r\nEND\r\n"},
        {"no end on the last line", "BEGIN\r\n0 0\r\nEND", "BEGIN\r\n0 0\r\nEND\r\n"},
        {"empty lines", "\r\n\r\nBEGIN\r\n\r\nEND\r\n", "\r\n\r\nBEGIN\r\n\r\nEND\r\n"},
        {"empty file", "", ""},
    };
    for (const Case& c : cases) {
        Write("t.dat", c.content);
        auto* edit = new TLinEdit(&Form);
        edit->SetText("t.dat");
        // Set up again for each case, as one call serves one window. The file exists, so the
        // editor opens with no file dialog before it.
        WhenModal<QDialog>([](QDialog* window) { window->close(); });
        DoubleClick(edit);
        EXPECT_EQ(Read("t.dat"), c.after) << c.what;
        delete edit;
    }
    EXPECT_TRUE(Messages.empty());
}

// A line the user changes is written in the coding of the file; the other lines keep
// their bytes. A character that Windows-1252 has no byte for is kept in UTF-8.
TEST_F(LinEditTest, AChangedLineKeepsTheCodingOfTheFile)
{
    // The same insertion gives different bytes: é is E9 in the first file and C3 A9 in the second,
    // while α is CE B1 in both. The changed UTF-8 line must also keep its no-break space, C2 A0.
    struct Case {
        const char* what;
        std::string content;
        std::string after;
    } const cases[] = {
        {"Latin-1",
         "K\xE4lte \xB0"
         "C\r\nBEGIN\r\n0 0\r\nEND\r\n",
         "K\xE4lte \xB0"
         "C \xE9\xB5\x80 \xCE\xB1\r\nBEGIN\r\n0 0\r\nEND\r\n"},
        {"UTF-8",
         "K\xC3\xA4lte\xC2\xA0\xC2\xB0"
         "C\r\nx\xE2\x80\xA8y\r\nBEGIN\r\n0 0\r\nEND\r\n",
         "K\xC3\xA4lte\xC2\xA0\xC2\xB0"
         "C \xC3\xA9\xC2\xB5\xE2\x82\xAC \xCE\xB1\r\nx\xE2\x80\xA8y\r\nBEGIN\r\n0 0\r\nEND\r\n"},
    };
    for (const Case& c : cases) {
        Write("t.dat", c.content);
        auto* edit = new TLinEdit(&Form);
        edit->SetText("t.dat");
        WhenModal<QDialog>([](QDialog* window) {
            if (auto* memo = window->findChild<QPlainTextEdit*>()) {
                // The first block is the header line, so the insertion lands behind its last
                // character and leaves the table alone.
                QTextCursor cursor(memo->document()->firstBlock());
                cursor.movePosition(QTextCursor::EndOfBlock);
                cursor.insertText(QString::fromUtf8(" \xC3\xA9\xC2\xB5\xE2\x82\xAC \xCE\xB1"));  // é µ € α
            }
            window->close();
        });
        DoubleClick(edit);
        EXPECT_EQ(Read("t.dat"), c.after) << c.what;
        delete edit;
    }
    EXPECT_TRUE(Messages.empty());
}

// A name that is no regular file is refused at once when the edit is left or double-
// clicked: nothing waits for a pipe's writer or reads a device for ever. Each case
// runs in a child process, so that a hang fails the test instead of stopping it.
TEST_F(LinEditTest, LeavingOrEditingANameThatIsNoFileDoesNotHang)
{
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    // The text "folder" is completed to folder.dat just as "t" is to t.dat, so this directory is
    // what the load comes upon.
    std::filesystem::create_directory("folder.dat");
    for (const char* name : {"pipe", "/dev/zero", "folder"}) {
        const TChildOutcome left = RunCaseInChild([&] {
            auto* edit = new TLinEdit(&Form);
            edit->SetText(name);
            edit->DoExit();
            // The result comes back as an exit code, 0 for success. The status is checked too,
            // since the text "error" alone does not tell a failed read from a name that was not
            // found.
            return edit->Text() == "error" && edit->Curve().Status == StatusReadFailed ? 0 : 1;
        });
        EXPECT_TRUE(left.Finished) << "leaving hangs on " << name;
        EXPECT_EQ(left.ExitCode, 0) << name;
    }
    for (const char* name : {"pipe", "/dev/zero"}) {
        const TChildOutcome edited = RunCaseInChild([&] {
            auto* edit = new TLinEdit(&Form);
            edit->SetText(name);
            DoubleClick(edit);  // the file exists, so the editor would open it
            // Opening fails with exactly one message, and the name stays as typed because no load
            // follows.
            return Messages.size() == 1 && Messages[0].find("kann nicht ge") != std::string::npos &&
                           edit->Text() == name
                       ? 0
                       : 1;
        });
        EXPECT_TRUE(edited.Finished) << "editing hangs on " << name;
        EXPECT_EQ(edited.ExitCode, 0) << name;
    }
}

TEST_F(LinEditTest, TheOpenDialogGivesAPathRelativeToTheCurrentDirectory)
{
    std::filesystem::create_directory("sub");
    Write("sub/x.dat", "BEGIN\r\n0 1\r\n1 2\r\nEND\r\n");
    auto* edit = new TLinEdit(&Form);
    std::string edited;
    edit->OnFileEdit = [&edited](TObject*, std::string& Name) { edited = Name; };
    QStringList filters;
    QString directory;
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
        filters = dialog->nameFilters();
        directory = dialog->directory().absolutePath();
        // Typed into the name field as a user does: selectFile leaves a field that has
        // the focus as it is, and whether it has depends on the window system.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // Rejecting the dialog lets the double click return, so the test fails instead of
        // blocking.
        if (!name) {
            ADD_FAILURE() << "the file dialog has no name field";
            dialog->reject();
            return;
        }
        name->setText(QString::fromStdString(Folder + "/sub/x.dat"));
        // accept is protected in QFileDialog but public in QDialog, hence the cast. It is virtual,
        // so the file dialog's own version still runs and checks the typed name.
        static_cast<QDialog*>(dialog)->accept();  // confirms like the Open button
    });
    edit->SetText("missing");
    DoubleClick(edit);
    EXPECT_EQ(filters.join(QLatin1Char('|')).toStdString(), "*.dat (*.dat)|*.* (*)");
    EXPECT_EQ(directory.toStdString(), Folder);
    EXPECT_EQ(edited, "sub/x.dat");
    EXPECT_EQ(edit->Text(), "sub/x.dat");
    // The points (0, 1) and (1, 2) give 1.5 halfway, which shows that the relative name was really
    // loaded.
    EXPECT_EQ(edit->YOfX(0.5), 1.5);
}

TEST_F(LinEditTest, ACancelledDialogKeepsTheNameMadeRelative)
{
    auto* edit = new TLinEdit(&Form);
    std::string edited;
    edit->OnFileEdit = [&edited](TObject*, std::string& Name) { edited = Name; };
    WhenModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    edit->SetText(Folder + "/inside.dat");
    DoubleClick(edit);
    EXPECT_EQ(edited, "inside.dat");
    // Cancelling does not stop the flow: the name is still handed on for editing, and the load
    // then fails because nobody wrote the file.
    EXPECT_EQ(edit->Text(), "error");

    // Only a name that continues with a separator behind the directory lies inside it.
    WhenModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    // If Folder were /tmp/a, this would be /tmp/ax/inside.dat: it begins with the same characters
    // but lies beside the directory, so it must stay absolute.
    edit->SetText(Folder + "x/inside.dat");
    DoubleClick(edit);
    EXPECT_EQ(edited, Folder + "x/inside.dat");
}

TEST_F(LinEditTest, EditorDefPathStartsTheDialogInTheProgramFolder)
{
    auto* edit = new TLinEdit(&Form);
    // An empty handler keeps the built-in editor from opening, which would otherwise wait for
    // someone to close it.
    edit->OnFileEdit = [](TObject*, std::string&) {};
    std::string directory;
    for (bool defPath : {false, true}) {
        edit->SetEditorDefPath(defPath);
        WhenModal<QFileDialog>([&directory](QFileDialog* dialog) {
            directory = dialog->directory().absolutePath().toStdString();
            dialog->reject();
        });
        // Set again in each round, because the failed load of the round before has replaced the
        // text with "error".
        edit->SetText("missing.dat");
        DoubleClick(edit);
        EXPECT_EQ(directory, defPath ? QCoreApplication::applicationDirPath().toStdString() : Folder);
    }
}

TEST_F(LinEditTest, IsRegisteredFirstAmongTheControls)
{
    Myedit::RegisterMyeditClasses();
    const std::vector<std::string> names = RegisteredClassNames();
    const auto lin = std::find(names.begin(), names.end(), "TLinEdit");
    const auto real = std::find(names.begin(), names.end(), "TRealEdit");
    ASSERT_NE(lin, names.end());
    ASSERT_NE(real, names.end());
    // Both iterators point into the same vector, so the comparison tests the order of the names.
    EXPECT_LT(lin, real);

    TComponent* created = CreateComponent("TLinEdit", &Form);
    auto* edit = dynamic_cast<TLinEdit*>(created);
    ASSERT_NE(edit, nullptr);
    TPropertyValue width;
    // The setter takes the number as text and converts it itself.
    width.Text = "500";
    const TPropertySetter* setter = FindPropertySetter("TLinEdit", "EditorWidth");
    ASSERT_NE(setter, nullptr);
    (*setter)(edit, width, &Form);
    EXPECT_EQ(edit->EditorWidth(), 500);
    TPropertyValue yes;
    // A boolean arrives as an identifier, the word True, and not as a string or number.
    yes.Kind = TPropertyValue::TKind::Identifier;
    yes.Text = "True";
    (*FindPropertySetter("TLinEdit", "EditorDefPath"))(edit, yes, &Form);
    EXPECT_TRUE(edit->EditorDefPath());
}

}  // namespace
