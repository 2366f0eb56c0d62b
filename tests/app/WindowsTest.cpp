// The main window and the parameter window together, offscreen.
#include "app/Parameters.h"
#include "app/Unit1.h"
#include "app/Unit2.h"

#include "ParameterFacts.h"
#include "ProgramWindows.h"
#include "TempFolder.h"

#include "controls/Myedit.h"
#include "platform/ui/FormStyles.h"
#include "platform/ui/LabelsAndButtons.h"
#include "sim/Particles.h"
#include "sim/Simulation.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class WindowsTest : public ProgramWindows {
protected:
    void SetUp() override
    {
        ProgramWindows::SetUp();
        path = folder.File("punkte.ini");
    }
    std::string ReadRaw() const
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void WriteRaw(const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }
    // As the program stores and restores the parameter window at its end and start.
    void Store() const { StoreForm2(path); }
    void Restore() const { RestoreForm2(path); }

    TempFolder folder;
    std::string path;
};

// The facts written from the form at configure time are what the form reader makes of
// the same form: one home for the designed values, decimals, captions and the range.
TEST_F(WindowsTest, ParameterFactsAreTheFormsOwn)
{
    struct Row {
        TParameterFact Fact;
        std::string Caption;
        double Value;
        int Decimals;
    } rows[] = {
        {ParameterFacts::KFaktor, Form2->Label2->Caption(), Form2->KFaktor->Wert(), Form2->KFaktor->Komma()},
        {ParameterFacts::rfaktor, Form2->Label3->Caption(), Form2->rfaktor->Wert(), Form2->rfaktor->Komma()},
        {ParameterFacts::Reibung, Form2->Label4->Caption(), Form2->Reibung->Wert(), Form2->Reibung->Komma()},
        {ParameterFacts::Points, Form2->Label5->Caption(), double(Form2->Points->wert()), 0},
        {ParameterFacts::Gitter, Form2->Gitter->Caption(), Form2->Gitter->Checked() ? 1.0 : 0.0, 0},
        {ParameterFacts::Unterdruk, Form2->Unterdruk->Caption(), Form2->Unterdruk->Checked() ? 1.0 : 0.0, 0},
    };
    ASSERT_EQ(std::size(ParameterFacts::All), std::size(rows));
    for (size_t k = 0; k < std::size(rows); ++k) {
        const Row& r = rows[k];
        SCOPED_TRACE(r.Fact.Key);
        EXPECT_STREQ(ParameterFacts::All[k].Key, r.Fact.Key) << "the window's order";
        EXPECT_EQ(r.Fact.Caption, r.Caption);
        EXPECT_EQ(r.Fact.Designed, r.Value);
        EXPECT_EQ(r.Fact.Decimals, r.Decimals);
    }
    // Points is kept within its range by the window.
    Form2->Points->SetText("0");
    EXPECT_EQ(Form2->Points->wert(), ParameterFacts::Points.Min);
    Form2->Points->SetText("999999999");
    EXPECT_EQ(Form2->Points->wert(), ParameterFacts::Points.Max);
}

TEST_F(WindowsTest, FirstPunkteIniHoldsTheDesignedValues)
{
    Store();
    EXPECT_EQ(ReadRaw(), "[Form2]\r\nKFaktor=10.0000\r\nrfaktor=10.0000\r\nReibung=0.000\r\nPoints=40\r\n"
                         "Gitter=0\r\nUnterdruk=0\r\n\r\n");
    // A run that changes nothing writes the same again.
    const std::string first = ReadRaw();
    Restore();
    Store();
    EXPECT_EQ(ReadRaw(), first);
}

TEST_F(WindowsTest, HandEditedValuesComeBackInTheEditsOwnForm)
{
    WriteRaw("[form2]\r\nKFaktor=12.5\r\nRFAKTOR=abc\r\nPoints=0\r\nGitter=yes\r\nUnterdruk=2\r\nStale=kept\r\n");
    Restore();
    EXPECT_EQ(Form2->KFaktor->Text(), "12.5000");
    EXPECT_EQ(Form2->rfaktor->Text(), "0.0000");
    EXPECT_EQ(Form2->Reibung->Text(), "0.000");
    EXPECT_EQ(Form2->Points->Text(), "1");
    EXPECT_FALSE(Form2->Gitter->Checked());
    EXPECT_TRUE(Form2->Unterdruk->Checked());
    Store();
    EXPECT_EQ(ReadRaw(), "[form2]\r\nKFaktor=12.5000\r\nrfaktor=0.0000\r\nPoints=1\r\nGitter=0\r\nUnterdruk=1\r\n"
                         "Stale=kept\r\nReibung=0.000\r\n\r\n");
}

TEST_F(WindowsTest, LeftOversOfAKilledSaveGoAtStart)
{
    // A save killed after its temporary got a name leaves it; the next start removes it,
    // with or without a punkte.ini beside it, and keeps files that only look alike.
    for (const bool withIni : {false, true}) {
        if (withIni)
            WriteRaw("[Form2]\r\nPoints=7\r\n");
        folder.Write("punkte.ini.tmp-a1B2c3", "[Form2]\r\nPoi");
        folder.Write("punkte.ini.tmp-a1B2c3.bak", "kept");
        Restore();
        EXPECT_FALSE(fs::exists(folder.File("punkte.ini.tmp-a1B2c3"))) << "with punkte.ini: " << withIni;
        EXPECT_TRUE(fs::exists(folder.File("punkte.ini.tmp-a1B2c3.bak")));
    }
    EXPECT_EQ(Form2->Points->Text(), "7");
}

TEST_F(WindowsTest, PointsAreKeptWithinOneAndMaxParticles)
{
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {{"", "1"},
                 {"-", "1"},
                 {"0", "1"},
                 {"-7", "1"},
                 {"x", "1"},
                 {"1", "1"},
                 {"200000", "200000"},
                 {"200001", "200000"},
                 {"999999999", "200000"},
                 {"500", "500"}};
    for (const Case& c : cases) {
        Form2->Points->SetText(c.typed);
        EXPECT_EQ(Form2->Points->Text(), c.shown) << "typed '" << c.typed << "'";
    }
}

TEST_F(WindowsTest, EveryPointsChangeFillsTheMainWindowWithBackColor)
{
    BackColor = 0x123456;
    Form2->Points->SetText("41");
    EXPECT_EQ(Form1->Canvas().Pixel(0, 0), 0x123456u);
    EXPECT_EQ(Form1->Canvas().Pixel(Form1->ClientWidth() - 1, Form1->ClientHeight() - 1), 0x123456u);
}

TEST_F(WindowsTest, MainWindowCoversTheScreenAndShowsParameterWindowOnce)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(Form1->Left(), 0);
    EXPECT_EQ(Form1->Top(), 0);
    EXPECT_EQ(Form1->Width(), screen.width());
    EXPECT_EQ(Form1->Height(), screen.height());
    EXPECT_TRUE(Form1->FirstShow);
    EXPECT_FALSE(Form2->isVisible());

    Form1->Show();
    EXPECT_FALSE(Form1->FirstShow);
    EXPECT_TRUE(Form2->isVisible());
    Form2->Close();  // only hides it
    EXPECT_FALSE(Form2->isVisible());
    Form1->Hide();
    Form1->Show();
    EXPECT_FALSE(Form2->isVisible());
    QTest::mouseDClick(Form1, Qt::LeftButton);
    EXPECT_TRUE(Form2->isVisible());
}

TEST_F(WindowsTest, FrameCoversTheScreenAndTheCloudIsSeededForTheClientAreaLeft)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    Form1->Show();  // no tick yet: the event loop has not run
    const QRect frame = Form1->frameGeometry();
    ASSERT_GT(frame.height(), Form1->height()) << "the offscreen platform gives windows a frame";
    EXPECT_EQ(frame, screen);
    // The cloud is seeded for the client area the frame leaves and the window's outer
    // height: every particle within the margin of a ninth of that height.
    const int margin = screen.height() / 9;
    int outside = 0;
    const TSimulation& sim = Form1->Simulation;
    for (int i = 1; i <= MaxParticles; ++i)
        if (sim.Particles[i].X < margin || sim.Particles[i].X >= Form1->ClientWidth() - margin ||
            sim.Particles[i].Y < margin || sim.Particles[i].Y >= Form1->ClientHeight() - margin)
            ++outside;
    EXPECT_EQ(outside, 0);
}

TEST_F(WindowsTest, TypedCharacterClosesMainWindowOtherKeysDoNot)
{
    Form1->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    QTest::keyClick(Form1, Qt::Key_Shift);
    QTest::keyClick(Form1, Qt::Key_F5);
    EXPECT_TRUE(Form1->isVisible());
    QTest::keyClick(Form1, Qt::Key_Escape);  // types a character too
    EXPECT_FALSE(Form1->isVisible());
    Form1->Show();
    QTest::keyClick(Form1, 'q');
    EXPECT_FALSE(Form1->isVisible());
}

TEST_F(WindowsTest, FrameReadsTheParameterWindowAtEveryTick)
{
    // Before the surface is initialised a tick does nothing.
    const TSimulation& sim = Form1->Simulation;
    const TParticle before = sim.Particles[1];
    Form1->DXTimerTimer(Form1->DXTimer, 0);
    EXPECT_EQ(sim.Particles[1].X, before.X);

    Form1->Show();
    const TParticle eighth = sim.Particles[8];  // seeded once the frame is known
    ASSERT_TRUE(Form1->DXw->CanDraw());
    EXPECT_EQ(Form1->DXw->SurfaceWidth(), Form1->ClientWidth());
    Form2->Points->SetText("7");
    Form2->KFaktor->SetText("3.5");
    Form1->DXTimerTimer(Form1->DXTimer, 0);
    Form1->FinishTick();  // the tick runs on the frame thread
    EXPECT_EQ(sim.ActiveCount, 7);
    EXPECT_EQ(sim.RepelCoef, 3.5);
    EXPECT_NE(sim.Particles[1].X, before.X);
    EXPECT_EQ(sim.Particles[8].X, eighth.X);  // beyond the seven active ones
    EXPECT_EQ(sim.Particles[8].Y, eighth.Y);
}

TEST_F(WindowsTest, FensterMakesTheMainWindowSizeable)
{
    SetFormBorderStyle(Form1, TFormBorderStyle::bsDialog);
    Form2->Button2Click(Form2->Button2);
    EXPECT_EQ(FormBorderStyle(Form1), TFormBorderStyle::bsSizeable);
    Form2->Button2Click(Form2->Button2);
    EXPECT_EQ(FormBorderStyle(Form1), TFormBorderStyle::bsSizeable);
}

// Runs Answer on the confirmation dialog once it is up, then presses Ende.
void PressEnde(const std::function<void(QDialog*)>& Answer)
{
    bool answered = false;
    QTimer::singleShot(0, [&] {
        QDialog* dialog = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                return dialog != nullptr;
            },
            5000);
        ASSERT_NE(dialog, nullptr);
        Answer(dialog);
        answered = true;
    });
    Form2->Button1Click(Form2->Button1);
    EXPECT_TRUE(answered);
}

TEST_F(WindowsTest, EndeAsksAndClosesOnlyOnOk)
{
    Form1->Show();
    PressEnde([](QDialog* d) {
        EXPECT_EQ(d->windowTitle().toStdString(), "Bestätigung");
        EXPECT_EQ(d->findChild<QLabel*>("Message")->text().toStdString(), "Wirklich beenden?");
        EXPECT_NE(d->findChild<QLabel*>("Icon"), nullptr);
        const QList<QPushButton*> buttons = d->findChildren<QPushButton*>();
        ASSERT_EQ(buttons.size(), 2);
        EXPECT_EQ(buttons[0]->text().toStdString(), "&Nein");
        EXPECT_EQ(buttons[1]->text().toStdString(), "OK");
        EXPECT_LT(buttons[0]->x(), buttons[1]->x());
        EXPECT_TRUE(buttons[1]->isDefault());
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_TRUE(Form1->isVisible());

    PressEnde([](QDialog* d) { d->findChildren<QPushButton*>()[0]->click(); });
    EXPECT_TRUE(Form1->isVisible());

    PressEnde([](QDialog* d) { d->close(); });
    EXPECT_TRUE(Form1->isVisible());

    PressEnde([](QDialog* d) { QTest::keyClick(d, Qt::Key_Return); });
    EXPECT_FALSE(Form1->isVisible());
}

// The parameter window and the box of "Ende" ask the window system for a title and a
// close button only: no minimise and no maximise button. The window's own size stays as
// designed where no frame of Qt's own needs more room (every platform but Wayland).
TEST_F(WindowsTest, SecondaryWindowsAskForACloseButtonOnly)
{
    const auto expectCloseOnly = [](const QWidget* w) {
        const Qt::WindowFlags f = w->windowFlags();
        EXPECT_TRUE(f.testFlag(Qt::CustomizeWindowHint)) << f;  // no hints added by Qt
        EXPECT_TRUE(f.testFlag(Qt::WindowTitleHint)) << f;
        EXPECT_TRUE(f.testFlag(Qt::WindowCloseButtonHint)) << f;
        EXPECT_FALSE(f.testFlag(Qt::WindowMinimizeButtonHint)) << f;
        EXPECT_FALSE(f.testFlag(Qt::WindowMaximizeButtonHint)) << f;
        EXPECT_TRUE(f.testFlag(Qt::WindowStaysOnTopHint)) << f;
    };
    const QSize designed = Form2->size();
    Form1->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form2));
    QCoreApplication::processEvents();
    expectCloseOnly(Form2);
    EXPECT_EQ(OwnFrameTitleWidth(Form2), 0);  // offscreen: no frame
    EXPECT_EQ(Form2->size(), designed);
    PressEnde([&](QDialog* d) {
        expectCloseOnly(d);
        EXPECT_EQ(OwnFrameTitleWidth(d), 0);
        QTest::keyClick(d, Qt::Key_Escape);
    });
}

TEST_F(WindowsTest, FrameTimerTicksWhileTheConfirmationWaits)
{
    // The particles are read where a tick has ended: between ticks they are the window's.
    const TSimulation& sim = Form1->Simulation;
    const TParticle before = sim.Particles[1];
    bool moved = false;
    Form1->OnTickEnd = [&](bool) { moved = moved || sim.Particles[1].X != before.X || sim.Particles[1].Y != before.Y; };
    Form1->Show();
    PressEnde([&](QDialog* d) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return moved; }, 10000));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    Form1->OnTickEnd = nullptr;
}

}  // namespace
