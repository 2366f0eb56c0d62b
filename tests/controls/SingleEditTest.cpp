/*
 * Checks the single-value edits for real, integer, hexadecimal, binary and time values, whose
 * value is read from the text whenever it is asked for. A setter formats value and unit into the
 * text, and changing the unit or the decimals reads the old text and writes it again. Leaving an
 * edit, or calling Update, does the same and then fires OnExit, while OnChange follows only a text
 * that differs. Text that cannot be read counts as 0 in the number edits but raises a conversion
 * error in the time edit. TEventLog counts the events, and the tables feed parameterised tests.
 */
#include "FocusFixture.h"

#include "controls/Myedit.h"
#include "platform/core/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Counts the events of an edit.
struct TEventLog {
    int changes = 0;
    int exits = 0;
    // Replaces the handlers of the edit. They keep the address of this log, so the log must
    // outlive the events it is to count.
    void Watch(TCustomEdit* edit)
    {
        edit->OnChange = [this](TObject*) { ++changes; };
        edit->OnExit = [this](TObject*) { ++exits; };
    }
};

TEST(RealEdit, NewEditHasOneDecimalNoUnitAndReadsZero)
{
    TRealEdit edit(nullptr);
    EXPECT_EQ(edit.Komma(), 1);
    EXPECT_EQ(edit.Einheit(), "");
    EXPECT_EQ(edit.Text(), "");
    EXPECT_EQ(edit.Wert(), 0);
}

struct WriteCase {
    int komma;
    const char* unit;
    double value;
    const char* text;
};

class RealEditWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(RealEditWrite, ShowsTheFixedTextAndUnit)
{
    TRealEdit edit(nullptr);
    // Decimals and unit come before the value. Written first, 2.675 would be cut to the default of
    // one decimal and the later Komma 2 could not restore it.
    edit.SetKomma(GetParam().komma);
    edit.SetEinheit(GetParam().unit);
    edit.SetWert(GetParam().value);
    EXPECT_EQ(edit.Text(), GetParam().text);
}

// Ties go away from zero here: 2.5 gives 3 and -2.5 gives -3. 2.675 still gives 2.67, because the
// nearest double lies just below it. A negative value that rounds to zero keeps its sign, and
// Komma -1 switches to exponent notation.
INSTANTIATE_TEST_SUITE_P(Cases, RealEditWrite,
                         ::testing::Values(WriteCase{1, "", 0.04, "0.0"}, WriteCase{1, "", -0.04, "-0.0"},
                                           WriteCase{1, "", 1234567.89, "1234567.9"}, WriteCase{0, "", 2.5, "3"},
                                           WriteCase{0, "", -2.5, "-3"}, WriteCase{4, "", 10, "10.0000"},
                                           WriteCase{3, "", 0, "0.000"}, WriteCase{1, " mm", 2, "2.0 mm"},
                                           WriteCase{2, "", 2.675, "2.67"}, WriteCase{-1, "", 10, " 1.0E+0001"}));

TEST(RealEdit, ValueFollowsTheTextAtEveryRead)
{
    TRealEdit edit(nullptr);
    // An incomplete number such as "1." still reads, while a decimal comma, Nan and Inf give 0 and
    // raise no error.
    for (auto [text, value] : std::vector<std::pair<const char*, double>>{
             {"1.", 1}, {"-", 0}, {"", 0}, {"1,5", 0}, {"2.5e3", 2500}, {"Nan", 0}, {"+Inf", 0}}) {
        edit.SetText(text);
        EXPECT_EQ(edit.Wert(), value) << text;
        EXPECT_EQ(edit.Text(), text) << "reading must not normalise";
    }
}

TEST(RealEdit, KommaReformatsTheCurrentValue)
{
    TRealEdit edit(nullptr);
    edit.SetText("2.5");
    edit.SetKomma(3);
    EXPECT_EQ(edit.Text(), "2.500");
    edit.SetKomma(1);
    EXPECT_EQ(edit.Text(), "2.5");
}

TEST(RealEdit, UnitSurvivesChangesOfEinheit)
{
    TRealEdit edit(nullptr);
    edit.SetEinheit(" mm");
    edit.SetText("  3.5 mm");
    EXPECT_EQ(edit.Wert(), 3.5);
    // The text must be read with the old unit before the new one takes over: "3.5 mm" read with "
    // cm" would give 0.
    edit.SetEinheit(" cm");
    EXPECT_EQ(edit.Text(), "3.5 cm");
    EXPECT_EQ(edit.Wert(), 3.5);
    edit.SetEinheit("");
    EXPECT_EQ(edit.Text(), "3.5");
    // A text that does not carry the unit exactly does not read.
    edit.SetEinheit(" mm");
    edit.SetText("3mm");
    EXPECT_EQ(edit.Wert(), 0);
}

// Units of every kind carry the value through the text: 8-bit units that are no UTF-8
// (a Latin-1 micro or degree sign) and units that end in a blank, which a trimmed text
// shows without that blank.
struct UnitCase {
    // Appended byte for byte; the bytes need not form valid UTF-8.
    const char* unit;
    const char* shown;  // the text after writing 2 with one decimal
};

class UnitKinds : public ::testing::TestWithParam<UnitCase> {};

TEST_P(UnitKinds, EveryEditReadsTheValueWrittenWithTheUnit)
{
    const std::string unit = GetParam().unit;
    TRealEdit real(nullptr);
    real.SetEinheit(unit);
    real.SetWert(2);
    EXPECT_EQ(real.Text(), GetParam().shown);
    EXPECT_EQ(real.Wert(), 2);
    // Blanks around the text must not hide the unit. For " mm " trimming also takes the blank that
    // belongs to the unit, and the value must read all the same.
    real.SetText("  3.5" + unit + "  ");
    EXPECT_EQ(real.Wert(), 3.5);
    real.SetKomma(2);  // rewrites the text through the unit
    EXPECT_EQ(real.Wert(), 3.5);
    real.SetEinheit(" mm");  // the value survives a change away from the unit
    EXPECT_EQ(real.Text(), "3.50 mm");

    TIntEdit integer(nullptr);
    integer.SetEinheit(unit);
    integer.Setwert(-7);
    EXPECT_EQ(integer.wert(), -7);
    // Called directly, without focus: it reads -7 through the unit and writes the same text back.
    integer.DoExit();
    EXPECT_EQ(integer.Text(), "-7" + unit);

    TTimeEdit time(nullptr);
    time.SetEinheit(unit);
    time.SethWert(12.5);
    EXPECT_EQ(time.hWert(), 12.5);
    EXPECT_EQ(time.Text(), "12:30" + unit);
}

// The degree sign and the C are separate literals because a hexadecimal escape takes in every hex
// digit that follows, and C is one.
INSTANTIATE_TEST_SUITE_P(Cases, UnitKinds,
                         ::testing::Values(UnitCase{" mm", "2.0 mm"}, UnitCase{" \xB5m", "2.0 \xB5m"},
                                           UnitCase{"\xB0"
                                                    "C",
                                                    "2.0\xB0"
                                                    "C"},
                                           UnitCase{" \xC2\xB5m", "2.0 \xC2\xB5m"}, UnitCase{" mm ", "2.0 mm "},
                                           UnitCase{" \xB5m\t", "2.0 \xB5m\t"}, UnitCase{" \x80", "2.0 \x80"},
                                           UnitCase{" \x81\x8D\x8F\x90\x9D", "2.0 \x81\x8D\x8F\x90\x9D"}));

TEST(RealEdit, WritingAValueFiresOnChangeOnlyWhenTheTextChanges)
{
    TRealEdit edit(nullptr);
    TEventLog log;
    log.Watch(&edit);
    edit.SetWert(1);
    // 1.04 with one decimal is again "1.0", so the count stays at 1.
    edit.SetWert(1.04);
    EXPECT_EQ(edit.Text(), "1.0");
    EXPECT_EQ(log.changes, 1);
    edit.SetWert(2);
    EXPECT_EQ(log.changes, 2);
}

TEST(IntEdit, ReadsAndWritesWithUnit)
{
    TIntEdit edit(nullptr);
    edit.SetText("$1F");
    EXPECT_EQ(edit.wert(), 31);
    edit.SetText("12 ");
    EXPECT_EQ(edit.wert(), 0) << "without a unit the text is not trimmed";
    // Setting the unit rewrites the text from its current value, and "12 " has just read as 0.
    edit.SetEinheit(" s");
    EXPECT_EQ(edit.Text(), "0 s");
    // The unit may be missing here, unlike in TRealEdit, where "3mm" with the unit " mm" reads as
    // 0.
    edit.SetText("12 ");
    EXPECT_EQ(edit.wert(), 12) << "with a unit the text is trimmed";
    edit.Setwert(-40);
    EXPECT_EQ(edit.Text(), "-40 s");
    edit.SetEinheit(" min");
    EXPECT_EQ(edit.Text(), "-40 min");
    // Written as a difference because 2147483648 does not fit in int, so negating it would not be
    // an int constant.
    edit.Setwert(-2147483647 - 1);
    EXPECT_EQ(edit.wert(), -2147483647 - 1);
}

TEST(HexEdit, WritesUpperCaseDigits)
{
    THexEdit edit(nullptr);
    edit.Setwert(65536);
    EXPECT_EQ(edit.Text(), "10000");
    // The value is unsigned, so the highest 32-bit number shows eight digits and no sign.
    edit.Setwert(0xFFFFFFFF);
    EXPECT_EQ(edit.Text(), "FFFFFFFF");
    edit.Setwert(0);
    EXPECT_EQ(edit.Text(), "0");
    edit.SetText("0x1f");
    EXPECT_EQ(edit.wert(), 31u);
}

TEST(BinEdit, WritesBase2Digits)
{
    TBinEdit edit(nullptr);
    edit.Setwert(5);
    EXPECT_EQ(edit.Text(), "101");
    // A leading x is accepted and the digits after it count: 110 is 6.
    edit.SetText("x110");
    EXPECT_EQ(edit.wert(), 6u);
}

TEST(TimeEdit, WritesHoursAndMinutes)
{
    TTimeEdit edit(nullptr);
    // wert is a fraction of a day, so 0.75 is 18 hours; hWert holds the same time in hours.
    edit.Setwert(0.75);
    EXPECT_EQ(edit.Text(), "18:00");
    edit.SethWert(12.5);
    EXPECT_EQ(edit.Text(), "12:30");
    edit.SetEinheit(" Uhr");
    EXPECT_EQ(edit.Text(), "12:30 Uhr");
    EXPECT_DOUBLE_EQ(edit.hWert(), 12.5);
}

struct TimeReadCase {
    const char* text;
    double hours;
};

// A dot separates hours from minutes just as a colon does, so "7.5" is 7 hours 5 minutes and not
// half past seven. Hours are clamped to 0 to 24 and minutes to 0 to 59: "25" reads as 24, "12:75"
// as 12:59 and "-3:10" as 0:10. A $ marks a hexadecimal part, so "$a:$1e" is 10:30.
class TimeEditRead : public ::testing::TestWithParam<TimeReadCase> {};

TEST_P(TimeEditRead, ReadsHoursAndMinutes)
{
    TTimeEdit edit(nullptr);
    edit.SetText(GetParam().text);
    // wert is in days; the tolerance absorbs the rounding of parts such as 5/60 on the way to
    // hours.
    EXPECT_NEAR(edit.wert() * 24, GetParam().hours, 1e-12) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Cases, TimeEditRead,
                         ::testing::Values(TimeReadCase{"12:30", 12.5}, TimeReadCase{"12.30", 12.5},
                                           TimeReadCase{"7.5", 7 + 5.0 / 60}, TimeReadCase{"25", 24},
                                           TimeReadCase{"12:75", 12 + 59.0 / 60}, TimeReadCase{"-3:10", 10.0 / 60},
                                           TimeReadCase{"$a:$1e", 10.5}));

// wert can reach a whole day, but hWert gives the time within the day, so 24:00 is 0 there.
TEST(TimeEdit, HWertOfAFullDayIsZero)
{
    TTimeEdit edit(nullptr);
    edit.SetText("24:00");
    EXPECT_EQ(edit.hWert(), 0);
}

TEST(TimeEdit, PartsThatAreNoIntegerRaiseTheConversionError)
{
    // Hours and minutes are converted separately and the message quotes the part that failed. A
    // separator with nothing behind it is an error, while "25" without a separator reads.
    TTimeEdit edit(nullptr);
    for (auto [text, message] :
         std::vector<std::pair<const char*, const char*>>{{"", "'' ist kein gültiger Integerwert"},
                                                          {"12:", "'' ist kein gültiger Integerwert"},
                                                          {":30", "'' ist kein gültiger Integerwert"},
                                                          {"1a:00", "'1a' ist kein gültiger Integerwert"},
                                                          {"12:3x", "'3x' ist kein gültiger Integerwert"}}) {
        edit.SetText(text);
        try {
            edit.wert();
            // ADD_FAILURE lets the loop go on to the remaining texts, where FAIL would leave the
            // test.
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const EConvertError& e) {
            EXPECT_STREQ(e.what(), message) << text;
        }
    }
}

TEST(TimeEdit, UnitCanBeSetWhileTheTextShowsNoTime)
{
    TTimeEdit edit(nullptr);
    // Reading the empty text would raise, yet setting the unit must not: it is stored, the text
    // stays empty, and the next written value shows it.
    edit.SetEinheit(" h");
    EXPECT_EQ(edit.Einheit(), " h");
    EXPECT_EQ(edit.Text(), "");
    edit.Setwert(0.5);
    EXPECT_EQ(edit.Text(), "12:00 h");
}

// Leaving an edit, and Update, normalise the text and fire OnExit once.
struct NormaliseCase {
    // Becomes the suffix of the test name, so it must be unique and made of letters and digits.
    const char* name;
    // A factory, because the cases are built before a test has a form that could own the edit.
    std::function<TEdit*(TComponent*)> make;
    const char* typed;
    const char* shown;
};

// FocusFixture already is a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class Normalise : public FocusFixture, public ::testing::WithParamInterface<NormaliseCase> {};

TEST_P(Normalise, LeavingTheEditNormalisesAndFiresOnExitOnce)
{
    TEdit* edit = GetParam().make(form.get());
    TEventLog log;
    log.Watch(edit);
    Enter(edit);
    edit->SetText(GetParam().typed);
    Leave();
    EXPECT_EQ(edit->Text(), GetParam().shown);
    EXPECT_EQ(log.exits, 1);
    EXPECT_TRUE(messages.empty());
}

TEST_P(Normalise, UpdateNormalisesAndFiresOnExitOnce)
{
    TEdit* edit = GetParam().make(form.get());
    TEventLog log;
    log.Watch(edit);
    edit->SetText(GetParam().typed);
    edit->Update();
    EXPECT_EQ(edit->Text(), GetParam().shown);
    EXPECT_EQ(log.exits, 1);
}

TEST_P(Normalise, AnEqualTextFiresNoOnChange)
{
    TEdit* edit = GetParam().make(form.get());
    // Set before the log watches, so this change is not counted. The shown text must normalise to
    // itself, and OnExit still fires.
    edit->SetText(GetParam().shown);
    TEventLog log;
    log.Watch(edit);
    edit->Update();
    EXPECT_EQ(edit->Text(), GetParam().shown);
    EXPECT_EQ(log.changes, 0);
    EXPECT_EQ(log.exits, 1);
}

// T needs a constructor that takes the owner and must derive from TEdit. The optional setup runs
// before a test enters any text, so unit and decimals are in place when it is normalised.
template <class T>
std::function<TEdit*(TComponent*)> Make(std::function<void(T*)> setup = {})
{
    return [setup](TComponent* owner) -> TEdit* {
        auto* edit = new T(owner);
        if (setup)
            setup(edit);
        return edit;
    };
}

// 1.005 is stored slightly below that value and so becomes 1.00. "ffh" and the binary "12" do not
// read and become 0. "25" is clamped to 24 hours, which is shown as 00:00.
INSTANTIATE_TEST_SUITE_P(
    Cases, Normalise,
    ::testing::Values(
        NormaliseCase{"RealComma", Make<TRealEdit>(), "1,5", "0.0"},
        NormaliseCase{"RealDigits", Make<TRealEdit>([](TRealEdit* e) { e->SetKomma(2); }), " 1.005", "1.00"},
        NormaliseCase{"RealUnit", Make<TRealEdit>([](TRealEdit* e) { e->SetEinheit(" mm"); }), "3.5 mm", "3.5 mm"},
        NormaliseCase{"RealUnitMissing", Make<TRealEdit>([](TRealEdit* e) { e->SetEinheit(" mm"); }), "3mm", "0.0 mm"},
        NormaliseCase{"IntHex", Make<TIntEdit>(), "$1F", "31"},
        NormaliseCase{"IntUnit", Make<TIntEdit>([](TIntEdit* e) { e->SetEinheit(" s"); }), " 12 s", "12 s"},
        NormaliseCase{"HexSuffix", Make<THexEdit>(), "ffh", "0"},
        NormaliseCase{"HexPrefix", Make<THexEdit>(), "0x1f", "1F"},
        NormaliseCase{"BinZeros", Make<TBinEdit>(), "0101", "101"},
        NormaliseCase{"BinBad", Make<TBinEdit>(), "12", "0"},
        NormaliseCase{"TimeDot", Make<TTimeEdit>(), "12.30", "12:30"},
        NormaliseCase{"TimeFullDay", Make<TTimeEdit>(), "25", "00:00"},
        NormaliseCase{"TimeUnit", Make<TTimeEdit>([](TTimeEdit* e) { e->SetEinheit(" Uhr"); }), "7.5 Uhr",
                      "07:05 Uhr"}),
    [](const ::testing::TestParamInfo<NormaliseCase>& info) { return std::string(info.param.name); });

TEST_F(FocusFixture, TimeEditConversionErrorKeepsTheTypedTextAndFiresNoOnExit)
{
    auto* edit = new TTimeEdit(form.get());
    TEventLog log;
    log.Watch(edit);
    Enter(edit);
    edit->SetText("12:xx");
    // Reading the time raises while the edit is being left, so neither the rewriting of the text
    // nor OnExit is reached, and the focus moves on regardless.
    Leave();
    EXPECT_EQ(edit->Text(), "12:xx");
    EXPECT_EQ(log.exits, 0);
    EXPECT_EQ(messages, std::vector<std::string>{"'xx' ist kein gültiger Integerwert"});
    EXPECT_TRUE(neighbour->Focused()) << "the program goes on";

    // Emptied so that the second round is compared alone: an empty text is an error here too,
    // where a real edit would show 0.0.
    messages.clear();
    Enter(edit);
    edit->SetText("");
    Leave();
    EXPECT_EQ(edit->Text(), "");
    EXPECT_EQ(messages, std::vector<std::string>{"'' ist kein gültiger Integerwert"});
}

}  // namespace
