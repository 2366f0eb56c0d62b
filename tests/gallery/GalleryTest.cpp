// The gallery window as a person uses it: keys typed into its edits, clicks on the
// spin buttons, a double click on the calibration edit, the window stored and made
// again. Each case reads what the window shows and what its log reports.
#include "gallery/Gallery.h"
#include "gallery/GalleryFiles.h"
#include "store/Default.h"

#include "controls/Myedit.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/ExceptionHandler.h"

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include "TempFolder.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Runs each case in a temporary folder that holds a copy of the sample table, with the process's
// working directory moved there. Exceptions reported through the hook are collected in messages,
// and a case that leaves one behind fails in TearDown even if its own checks passed.
class GalleryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Myedit::RegisterMyeditClasses();
        oldDir = std::filesystem::current_path();
        std::filesystem::copy_file(MOLEKUELE_SAMPLE_TABLE, temp.File(SampleTableName));
        // Kept before the window opens, so the editor test can compare the file byte for byte with
        // what it held at the start.
        sample = temp.Read(SampleTableName);
        // Moved before Open, because the calibration edit names its table as a bare "pt100.dat"
        // with no folder.
        std::filesystem::current_path(temp.Path);
        // The hook captures this fixture, so the previous one is kept and must be put back before
        // the fixture dies.
        oldHook = SetExceptionHook([this](const std::string& m) { messages.push_back(m); });
        Open();
    }
    void TearDown() override
    {
        // The window goes first, while the hook still collects and the folder is still current, so
        // an exception reported during its destruction also fails the case.
        form.reset();
        SetExceptionHook(std::move(oldHook));
        std::filesystem::current_path(oldDir);
        // The message is streamed when the check fails, that is when messages is not empty, so
        // front() is not reached on an empty vector.
        EXPECT_TRUE(messages.empty()) << messages.front();
    }

    void Open()
    {
        form = std::make_unique<TGalleryForm>(nullptr);
        form->Show();
        // A widget reports hasFocus() only in an active window, so the clicks and keys of the
        // cases need this wait. A failed ASSERT returns from Open alone, not from a test body that
        // called it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // A click into the control, as a person moves the focus there.
    static void ClickInto(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
        QApplication::processEvents();
    }
    // Clicks into the edit, selects its text and types Text over it.
    static void Type(TEdit* edit, const std::string& text)
    {
        // The text stays as typed until the focus moves on. Typing into another edit clicks there
        // first and so leaves this one too, while the last edit of a series needs Leave.
        ClickInto(edit);
        ASSERT_TRUE(edit->hasFocus()) << edit->Name();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QString::fromStdString(text));
    }
    // Leaves the edit by a click into another one.
    void Leave(TEdit* edit)
    {
        // HexEdit1 takes the focus unless it is the edit being left, when IntEdit1 does, so the
        // click lands in a different control. The cast gives both branches of the conditional the
        // type TEdit*.
        TEdit* other = edit == form->HexEdit1 ? static_cast<TEdit*>(form->IntEdit1) : form->HexEdit1;
        ClickInto(other);
        ASSERT_FALSE(edit->hasFocus()) << edit->Name();
    }
    // Clicks the up or down button of a spin edit's up-down.
    static void Spin(TRealSpinEdit* edit, bool up)
    {
        QWidget* updown = edit->UpDown();
        // The buttons lie one above the other: with a height of 20 the click goes to y = 5 for up
        // and y = 15 for down. If no tool button is found there, the cast gives null and the
        // assertion below stops the helper.
        const QPoint at(updown->width() / 2, up ? updown->height() / 4 : updown->height() * 3 / 4);
        auto* button = qobject_cast<QToolButton*>(updown->childAt(at));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    }

    // The log's lines that begin with Prefix.
    std::vector<std::string> Lines(const std::string& prefix) const
    {
        std::vector<std::string> found;
        // A plain prefix match, so "OnExit Sender=LinEdit" finds the lines of both LinEdit1 and
        // LinEdit2. A line shorter than the prefix does not match.
        for (const std::string& line : form->LogLines())
            if (line.compare(0, prefix.size(), prefix) == 0)
                found.push_back(line);
        return found;
    }
    std::string LastLine(const std::string& prefix) const
    {
        const auto found = Lines(prefix);
        // With no matching line the result is empty, which fails a comparison with an expected
        // line instead of calling back() on an empty vector.
        return found.empty() ? std::string() : found.back();
    }

    TempFolder temp;
    std::string sample;
    std::filesystem::path oldDir;
    TExceptionHook oldHook;
    std::vector<std::string> messages;
    std::unique_ptr<TGalleryForm> form;
};

// Runs Action on the first modal window of type W as soon as it is up.
template <class W>
void WhenModal(std::function<void(W*)> action)
{
    // Must be called before the action that opens the window: a modal dialog runs its own event
    // loop inside that action, and the timer fires there while the test's next statement waits.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        // With no modal window up, or one of another type, the cast gives null and the next tick
        // 10 ms later looks again.
        if (auto* window = qobject_cast<W*>(QApplication::activeModalWidget())) {
            // Stopped before the action runs, since the action may process events and a further
            // tick would run it twice. Deletion is deferred because the timer is still emitting
            // its signal.
            timer->stop();
            timer->deleteLater();
            action(window);
        }
    });
    timer->start();
}

TEST_F(GalleryTest, HoldsEveryRegisteredEditKindWithItsDesignedText)
{
    const struct {
        TEdit* edit;
        const char* text;
    } cases[] = {
        {form->RealEdit1, "1.500 V"}, {form->IntEdit1, "42 Stk"},     {form->HexEdit1, "FF"},
        {form->BinEdit1, "101"},      {form->TimeEdit1, "12:30 Uhr"}, {form->RealSpinEdit1, "0.30"},
        {form->XEdit, "120.00"},      {form->LinEdit1, "pt100.dat"},  {form->LinEdit2, "2.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.edit->Text(), c.text) << c.edit->Name();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(form->Texte->Items(i)->Text(), "") << i;
        EXPECT_EQ(form->Werte->Items(i)->Text(), "0.00");
        EXPECT_EQ(form->Schritte->Items(i)->Text(), "0.0");
    }
    EXPECT_EQ(form->TimeUnit->Text(), "Uhr");
    // Building the window sets all these texts without logging, so lines seen by other cases come
    // from what they do themselves.
    EXPECT_TRUE(form->LogLines().empty());
}

// The library's control kinds are the registered classes below the platform's edit and
// custom control; the gallery places each.
TEST_F(GalleryTest, PlacesEveryControlKindTheLibraryRegisters)
{
    std::set<std::string> placed;
    for (int k = 0; k < form->ComponentCount(); ++k)
        placed.insert(RegisteredClassOf(form->Components(k)));
    // Walks up the registered parents until it meets base or runs out of names. A class counts as
    // below itself, which is why the loop further down leaves out the two bases by name.
    const auto below = [](std::string name, const std::string& base) {
        while (!name.empty() && name != base)
            name = ParentClassName(name);
        return !name.empty();
    };
    int kinds = 0;
    for (const std::string& name : RegisteredClassNames()) {
        if (name == "TEdit" || name == "TCustomControl" || !(below(name, "TEdit") || below(name, "TCustomControl")))
            continue;
        ++kinds;
        EXPECT_TRUE(placed.count(name)) << name << " is not in the gallery";
    }
    // Guards the loop against passing on an empty registry, and makes a newly registered kind show
    // up here.
    EXPECT_EQ(kinds, 10);
}

TEST_F(GalleryTest, ATypedValueLeftShowsTheNormalisedTextAndTheLoggedValue)
{
    // The logged value is that of the shown text, not of the typed one: 3.14159 is shown as 3.142
    // and logs 3.142. Text that does not parse as a whole becomes 0, as "-5x" and "1G" do. "$1F"
    // is read as hexadecimal, 31. For times, wert is the fraction of a day and hWert the hours:
    // 7:30 gives 7.5 and 7.5 / 24 = 0.3125.
    const struct {
        TEdit* edit;
        const char* typed;
        const char* shown;
        const char* logged;
    } cases[] = {
        {form->RealEdit1, "2.5", "2.500 V", "Wert=2.5"},
        {form->RealEdit1, "3.14159 V", "3.142 V", "Wert=3.142"},
        {form->RealEdit1, "abc", "0.000 V", "Wert=0"},
        {form->IntEdit1, "17", "17 Stk", "wert=17"},
        {form->IntEdit1, "$1F Stk", "31 Stk", "wert=31"},
        {form->IntEdit1, "-5x", "0 Stk", "wert=0"},
        {form->HexEdit1, "ff", "FF", "wert=255"},
        {form->HexEdit1, "1G", "0", "wert=0"},
        {form->HexEdit1, "ffffffff", "FFFFFFFF", "wert=4294967295"},
        {form->BinEdit1, "1010", "1010", "wert=10"},
        {form->BinEdit1, "0011", "11", "wert=3"},
        {form->TimeEdit1, "7:30", "07:30 Uhr", "wert=0.3125 hWert=7.5"},
        {form->TimeEdit1, "18", "18:00 Uhr", "wert=0.75 hWert=18"},
        {form->RealSpinEdit1, "1.234", "1.23", "Wert=1.23"},
        {form->XEdit, "130", "130.00", "Wert=130"},
    };
    for (const auto& c : cases) {
        // All rows share one window, and several use the same edit, so lines of an earlier row
        // must not satisfy this one.
        form->ClearLog();
        Type(c.edit, c.typed);
        // Checked before the edit is left: OnChange comes with the typing, OnExit with the loss of
        // focus.
        EXPECT_FALSE(Lines("OnChange Sender=" + c.edit->Name()).empty()) << c.typed;
        Leave(c.edit);
        EXPECT_EQ(c.edit->Text(), c.shown) << c.typed;
        EXPECT_EQ(LastLine("OnExit Sender=" + c.edit->Name()), "OnExit Sender=" + c.edit->Name() + " " + c.logged)
            << c.typed;
    }
    // The pane shows the log's lines.
    EXPECT_EQ(form->LogView()->toPlainText().toStdString().find(LastLine("OnExit")) != std::string::npos, true);
}

TEST_F(GalleryTest, TheUnitChoiceKeepsTheTime)
{
    ClickInto(form->TimeUnit);
    QTest::keyClick(form->TimeUnit, Qt::Key_Down);
    EXPECT_EQ(form->TimeUnit->Text(), "h");
    EXPECT_EQ(form->TimeEdit1->Text(), "12:30 h");
    // The choice changes the edit's text and so fires its OnChange, but the value stays 12.5
    // hours, 12.5 / 24 of a day.
    EXPECT_EQ(LastLine("OnChange Sender=TimeEdit1"), "OnChange Sender=TimeEdit1 wert=0.5208333333333334 hWert=12.5");
    QTest::keyClick(form->TimeUnit, Qt::Key_Down);
    EXPECT_EQ(form->TimeEdit1->Text(), "12:30");
}

TEST_F(GalleryTest, ASpinClickStepsToTheNextMultipleOfTheIncrement)
{
    // 0.30 with increment 0.25.
    const struct {
        // The first click up goes from 0.30 to 0.50, not to 0.55. From a multiple it moves a whole
        // increment, and going down it passes through 0 to -0.25. The rows build on one another,
        // so their order matters.
        bool up;
        const char* shown;
        const char* logged;
    } clicks[] = {
        {true, "0.50", "Wert=0.5"},   {true, "0.75", "Wert=0.75"}, {false, "0.50", "Wert=0.5"},
        {false, "0.25", "Wert=0.25"}, {false, "0.00", "Wert=0"},   {false, "-0.25", "Wert=-0.25"},
    };
    for (const auto& c : clicks) {
        form->ClearLog();
        Spin(form->RealSpinEdit1, c.up);
        EXPECT_EQ(form->RealSpinEdit1->Text(), c.shown);
        // Compares the whole list, so a click that reported twice would fail.
        EXPECT_EQ(Lines("OnSpinClick"),
                  std::vector<std::string>{std::string("OnSpinClick Sender=RealSpinEdit1 ") + c.logged});
        EXPECT_TRUE(form->RealSpinEdit1->hasFocus());
    }
}

TEST_F(GalleryTest, AnItemOfEachListReportsItsListAsSender)
{
    // The rows build on one another: the second still expects the 'abc' typed by the first. -1.005
    // shows as -1.00 because the nearest double lies slightly closer to zero than -1.005, so it
    // rounds towards -1.00.
    const struct {
        TEditList* list;
        int item;
        const char* typed;
        const char* shown;
        const char* values;
    } cases[] = {
        {form->Texte, 1, "abc", "abc", "Text=''; 'abc'; ''"},
        {form->Texte, 0, " x y ", " x y ", "Text=' x y '; 'abc'; ''"},
        {form->Werte, 1, "7.25", "7.25", "Wert=0; 7.25; 0"},
        {form->Werte, 2, "-1.005", "-1.00", "Wert=0; 7.25; -1"},
        {form->Schritte, 0, "2.26", "2.3", "Wert=2.3; 0; 0"},
        {form->Schritte, 2, "x", "0.0", "Wert=2.3; 0; 0"},
    };
    for (const auto& c : cases) {
        form->ClearLog();
        TEdit* item = c.list->Items(c.item);
        Type(item, c.typed);
        Leave(item);
        EXPECT_EQ(item->Text(), c.shown) << c.typed;
        EXPECT_FALSE(Lines("Onchange Sender=" + c.list->Name()).empty()) << c.typed;
        // Exactly one line for the list, carrying the values of all three items. HexEdit1, which
        // loses the focus when the item is clicked, logs under its own name and is filtered out.
        EXPECT_EQ(Lines("OnExit Sender=" + c.list->Name()),
                  std::vector<std::string>{"OnExit Sender=" + c.list->Name() + " " + c.values})
            << c.typed;
    }
    // A spin click on an item of the spin list.
    form->ClearLog();
    Spin(form->Schritte->Items(1), true);
    EXPECT_EQ(form->Schritte->Items(1)->Text(), "1.0");
    EXPECT_EQ(Lines("OnSpinClick"), std::vector<std::string>{"OnSpinClick Sender=Schritte Wert=2.3; 1; 0"});
}

// The curve values the window shows for both calibration edits.
struct TShown {
    std::string y, x, slope;
};

TEST_F(GalleryTest, TheCalibrationEditsShowTheCurvesAtTheTypedX)
{
    // Row 0 belongs to LinEdit1 with the table, row 1 to LinEdit2 with the constant 2.5.
    const auto shown = [this](int row) {
        return TShown{form->YOfXLabels[row]->Caption(), form->XOfYLabels[row]->Caption(),
                      form->SlopeAtLabels[row]->Caption()};
    };
    // The sample table's points, (Ohm, degrees): (100.00, 0), (109.73, 25), (119.40, 50),
    // (128.99, 75), (138.51, 100), (157.33, 150), (175.86, 200).
    const struct {
        const char* typed;
        // At a table point the slope is that of the segment starting there: 119.4 uses 25 /
        // (128.99 - 119.40). Beyond the ends the outermost segment is extended, so 200 gives 150 +
        // 42.67 / 18.53 * 50, about 265.14, and 90 gives about -25.69.
        double y, x, slope;
    } cases[] = {
        {"100", 0, 100, 25 / (109.73 - 100.00)},
        {"119.4", 50, 119.4, 25 / (128.99 - 119.40)},
        {"138.51", 100, 138.51, 50 / (157.33 - 138.51)},
        {"200", 150 + (200 - 157.33) / (175.86 - 157.33) * 50, 200, 50 / (175.86 - 157.33)},
        {"90", (90 - 100.00) / (109.73 - 100.00) * 25, 90, 25 / (109.73 - 100.00)},
    };
    for (const auto& c : cases) {
        // Shown as the x is typed, before the edit is left.
        Type(form->XEdit, c.typed);
        const TShown table = shown(0);
        const double x = std::stod(c.typed);
        // Exactly what the curve gives, and what the table's points say.
        EXPECT_EQ(table.y, NumberText(form->LinEdit1->YOfX(x))) << c.typed;
        EXPECT_EQ(table.slope, NumberText(form->LinEdit1->SlopeAt(x))) << c.typed;
        // EXPECT_DOUBLE_EQ allows a few units in the last place, as the expected values are
        // computed here by a separate formula.
        EXPECT_DOUBLE_EQ(std::stod(table.y), c.y) << c.typed;
        EXPECT_DOUBLE_EQ(std::stod(table.x), c.x) << c.typed;
        EXPECT_DOUBLE_EQ(std::stod(table.slope), c.slope) << c.typed;
        // The x label is the inverse taken at the shown y, not a copy of the typed x.
        EXPECT_EQ(table.x, NumberText(form->LinEdit1->XOfY(std::stod(table.y))));
        const TShown constant = shown(1);
        // The constant gives the same y at every x tried; its inverse and its slope are both shown
        // as 0.
        EXPECT_EQ(constant.y, "2.5");
        EXPECT_EQ(constant.x, "0");
        EXPECT_EQ(constant.slope, "0");
    }

    // Another constant, and a name of no file: the curves follow once the edit is left.
    Type(form->LinEdit2, "-7.25");
    Leave(form->LinEdit2);
    EXPECT_EQ(form->LinEdit2->Text(), "-7.25");
    EXPECT_EQ(shown(1).y, "-7.25");
    Type(form->LinEdit1, "fehlt.dat");
    Leave(form->LinEdit1);
    EXPECT_EQ(form->LinEdit1->Text(), "error");
    // The prefix covers both calibration edits, each of which has been left by now.
    EXPECT_EQ(Lines("OnExit Sender=LinEdit"), std::vector<std::string>{}) << "the calibration edit fires no OnExit";
    EXPECT_EQ(LastLine("OnChange Sender=LinEdit1"), "OnChange Sender=LinEdit1 Text='error'");
    // The name without its extension finds the table again and stays as typed.
    Type(form->LinEdit1, "pt100");
    Leave(form->LinEdit1);
    EXPECT_EQ(form->LinEdit1->Text(), "pt100");
    // XEdit still holds the 90 of the last row above.
    EXPECT_EQ(shown(0).y, NumberText(form->LinEdit1->YOfX(90)));
    EXPECT_DOUBLE_EQ(std::stod(shown(0).x), 90);
}

TEST_F(GalleryTest, TheEditorOpensOnADoubleClickAndWritesTheTableBackUnchanged)
{
    // An old time on the table shows that closing the editor wrote it.
    const auto old = std::filesystem::file_time_type(std::chrono::hours(1));
    std::filesystem::last_write_time(temp.File(SampleTableName), old);
    std::string memo;
    bool opened = false;
    WhenModal<QDialog>([&](QDialog* editor) {
        opened = true;
        EXPECT_EQ(editor->windowTitle().toStdString(), "pt100.dat");
        // Without a text field memo stays empty and the comparison with the table fails below.
        if (auto* text = editor->findChild<QPlainTextEdit*>())
            memo = text->toPlainText().toStdString();
        // Closed as a person closes it: Escape.
        QTest::keyClick(editor, Qt::Key_Escape);
    });
    QTest::mouseDClick(form->LinEdit1, Qt::LeftButton, {}, QPoint(8, form->LinEdit1->height() / 2));
    QApplication::processEvents();
    ASSERT_TRUE(opened);
    std::string lines = sample;
    // The text field hands its lines back separated by line feeds alone, so the carriage returns
    // are dropped from the expected text. The file itself is compared with them in place.
    lines.erase(std::remove(lines.begin(), lines.end(), '\r'), lines.end());
    EXPECT_EQ(memo, lines);
    EXPECT_EQ(temp.Read(SampleTableName), sample);
    EXPECT_NE(std::filesystem::last_write_time(temp.File(SampleTableName)), old);
    EXPECT_EQ(form->LinEdit1->Text(), "pt100.dat");
    // 120 is the designed text of XEdit, untouched in this case, so the curve must still be the
    // table's after the editor has closed.
    EXPECT_EQ(form->YOfXLabels[0]->Caption(), NumberText(form->LinEdit1->YOfX(120)));
}

TEST_F(GalleryTest, TheValuesComeBackAtTheNextStart)
{
    Type(form->RealEdit1, "9.87654");
    Type(form->IntEdit1, "-12");
    Type(form->HexEdit1, "abc");
    Type(form->BinEdit1, "111");
    Type(form->TimeEdit1, "6:45");
    Type(form->XEdit, "150");
    Type(form->LinEdit2, "3");
    Type(form->Werte->Items(0), "4.5");
    Type(form->Texte->Items(2), "frei");
    Type(form->Schritte->Items(2), "-2");
    // One step from the designed 0.30 to 0.50, so the stored value differs from the one a new
    // window starts with.
    Spin(form->RealSpinEdit1, true);
    ClickInto(form->TimeUnit);
    QTest::keyClick(form->TimeUnit, Qt::Key_Down);
    // Moves the focus away before the state is stored, so no edit is still in the middle of an
    // entry.
    Leave(form->RealSpinEdit1);

    // What the window shows of every stored control.
    const auto shown = [this] {
        return std::vector<std::string>{form->RealEdit1->Text(),
                                        form->IntEdit1->Text(),
                                        form->HexEdit1->Text(),
                                        form->BinEdit1->Text(),
                                        form->TimeEdit1->Text(),
                                        form->RealSpinEdit1->Text(),
                                        form->XEdit->Text(),
                                        form->LinEdit2->Text(),
                                        form->Werte->Items(0)->Text(),
                                        form->Schritte->Items(2)->Text(),
                                        form->TimeUnit->Text(),
                                        form->YOfXLabels[0]->Caption(),
                                        form->YOfXLabels[1]->Caption(),
                                        form->Texte->Items(2)->Text()};
    };
    const std::string ini = temp.File("gallery.ini");
    TFormStateFile(ini, form.get()).Store(true);
    const std::vector<std::string> before = shown();
    // Spelled out so that the comparison after the restart cannot pass on the designed texts
    // alone.
    EXPECT_EQ(before,
              (std::vector<std::string>{"9.877 V", "-12 Stk", "ABC", "111", "06:45 h", "0.50", "150.00", "3", "4.50",
                                        "-2.0", "h", NumberText(form->LinEdit1->YOfX(150)), "3", "frei"}));
    // The old window is gone before the new one opens, so the values can come back only through
    // the file.
    form.reset();

    Open();
    TFormStateFile file(ini, form.get());
    RestoreGallery(*form, file);
    // The curve captions are among these texts, so the restored x and constant must also have been
    // worked through the curves.
    EXPECT_EQ(shown(), before);
    // The unit is held with its leading blank, the one that separates it from the time in "06:45
    // h".
    EXPECT_EQ(form->TimeEdit1->Einheit(), " h");
    EXPECT_FALSE(temp.Exists("punkte.ini"));
    EXPECT_NE(temp.Read("gallery.ini").find("[Gallery]\r\n"), std::string::npos);
}

}  // namespace
