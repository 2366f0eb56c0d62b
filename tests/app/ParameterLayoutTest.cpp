// The parameter window's text fits its designed places at the screen's resolution:
// each caption ends clear of its field, each field shows a wide value whole. These
// tests run once more on an offscreen screen of 144 dots per inch
// (tests/app/CMakeLists.txt, offscreen-144dpi.json).
#include "ProgramWindows.h"

#include "platform/ui/LabelsAndButtons.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class ParameterLayout : public ProgramWindows {
protected:
    void SetUp() override
    {
        ProgramWindows::SetUp();
        rows = {{Form2->Label2, Form2->KFaktor},
                {Form2->Label3, Form2->rfaktor},
                {Form2->Label4, Form2->Reibung},
                {Form2->Label5, Form2->Points}};
    }
    static double Scale() { return QGuiApplication::primaryScreen()->logicalDotsPerInch() / 120.0; }

    std::vector<std::pair<TLabel*, TEdit*>> rows;
};

TEST_F(ParameterLayout, RunsAtTheResolutionAskedFor)
{
    const char* dpi = std::getenv("MOLEKUELE_EXPECTED_DPI");
    if (dpi && *dpi) {
        EXPECT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), std::atof(dpi));
    }
    EXPECT_EQ(Form2->width(), std::lround(235 * Scale()));
    EXPECT_EQ(Form2->height(), std::lround(283 * Scale()));
    EXPECT_EQ(Form2->KFaktor->x(), std::lround(140 * Scale()));
}

TEST_F(ParameterLayout, EachCaptionEndsClearOfItsField)
{
    for (const auto& [label, edit] : rows) {
        SCOPED_TRACE(label->Caption());
        const int right = label->x() + QFontMetrics(label->font()).horizontalAdvance(label->text());
        // At least half the labels' own left margin free between caption and field.
        EXPECT_LE(right + label->x() / 2, edit->x());
    }
}

TEST_F(ParameterLayout, EachFieldShowsAWideValueWhole)
{
    Form2->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form2));
    // The user is elsewhere: the first field would otherwise hold the focus.
    Form2->Button2->setFocus();
    for (const auto& [label, edit] : rows) {
        const std::string wide = edit == Form2->Points ? "200000" : "-100.0000";
        SCOPED_TRACE(label->Caption());
        edit->SetText(wide);
        ASSERT_EQ(edit->cursorPosition(), 0);
        // The text ends left of the field's inner margin: a place there, half a digit
        // in, is nearer to the text's end than to the place before the last digit.
        const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        const int lastInside = edit->width() - frame - 2 - 1;
        const int halfDigit = QFontMetrics(edit->font()).horizontalAdvance(QLatin1Char('0')) / 2;
        EXPECT_EQ(edit->cursorPositionAt(QPoint(lastInside - halfDigit + 1, edit->height() / 2)),
                  static_cast<int>(wide.size()));
        EXPECT_LE(QFontMetrics(edit->font()).height(), edit->height() - 2 * frame);
    }
}

TEST_F(ParameterLayout, TheFontStaysReadable)
{
    // Fitting may make the designed 18 pixels smaller, not tiny.
    EXPECT_GE(Form2->font().pixelSize(), std::lround(18 * Scale() * 2 / 3));
    EXPECT_LE(Form2->font().pixelSize(), std::lround(18 * Scale()));
}

}  // namespace
