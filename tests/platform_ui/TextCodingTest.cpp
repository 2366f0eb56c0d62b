#include "platform/ui/TextCoding.h"
#include "platform/ui/Forms.h"
#include "platform/ui/LabelsAndButtons.h"
#include "platform/ui/ListControls.h"

#include <QTextDocument>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

std::string Hex(const std::string& Bytes)
{
    static const char* digits = "0123456789ABCDEF";
    std::string text;
    for (const char c : Bytes) {
        const auto b = static_cast<unsigned char>(c);
        text += digits[b >> 4];
        text += digits[b & 15];
        text += ' ';
    }
    return text;
}

// A break that ends a line in a memo: CR, LF or, in UTF-8, U+2029.
bool HasLineBreak(const std::string& Bytes)
{
    return Bytes.find_first_of("\r\n") != std::string::npos ||
           (CodingOf(Bytes) == TTextCoding::Utf8 && Bytes.find("\xE2\x80\xA9") != std::string::npos);
}

// Hex for a short text, its length and its last bytes for a long one.
std::string Describe(const std::string& Bytes)
{
    if (Bytes.size() <= 64)
        return Hex(Bytes);
    return std::to_string(Bytes.size()) + " bytes ending " + Hex(Bytes.substr(Bytes.size() - 8));
}

// Length bytes of printable ASCII: words of 99 letters and a blank.
std::string LongText(std::size_t Length)
{
    std::string text;
    for (std::size_t i = 0; i < Length; ++i)
        text += i % 100 == 99 ? ' ' : static_cast<char>('a' + i % 26);
    return text;
}

TEST(TextCoding, WellFormedUtf8IsUtf8AndEverythingElseWindows1252)
{
    struct Case {
        std::string bytes;
        TTextCoding coding;
    } const cases[] = {
        {"", TTextCoding::Utf8},
        {"plain ASCII 1.5 mm", TTextCoding::Utf8},
        {std::string("nul\0inside", 10), TTextCoding::Utf8},
        {"\xC2\xB5m", TTextCoding::Utf8},
        {"\xE2\x82\xAC", TTextCoding::Utf8},
        {"\xF0\x9F\x98\x80", TTextCoding::Utf8},
        {"\xF4\x8F\xBF\xBF", TTextCoding::Utf8},  // U+10FFFF
        {"\xEF\xBB\xBF"
         "bom",
         TTextCoding::Utf8},  // a byte-order mark is a character
        {"\xB5m", TTextCoding::Windows1252},
        {"K\xE4lte", TTextCoding::Windows1252},
        {"\xC0\xAF", TTextCoding::Windows1252},          // overlong
        {"\xE0\x80\xAF", TTextCoding::Windows1252},      // overlong
        {"\xED\xA0\x80", TTextCoding::Windows1252},      // a surrogate
        {"\xF4\x90\x80\x80", TTextCoding::Windows1252},  // above U+10FFFF
        {"\xE2\x82", TTextCoding::Windows1252},          // cut short
        {"\xC2\xB5\xB5", TTextCoding::Windows1252},      // UTF-8, then Latin-1
        {"\xFF", TTextCoding::Windows1252},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CodingOf(c.bytes), c.coding) << Hex(c.bytes);
}

TEST(TextCoding, ShowsEachCodingWithItsCharacters)
{
    struct Case {
        std::string bytes;
        std::u16string shown;
    } const cases[] = {
        {"2.0 \xB5m", u"2.0 \u00B5m"},
        {"\xB0"
         "C",
         u"\u00B0C"},
        {"\xC2\xB0"
         "C",
         u"\u00B0C"},
        {"\x80 \x8A \x9F", u"\u20AC \u0160 \u0178"},
        {"\x81\x8D\x8F\x90\x9D", u"\u0081\u008D\u008F\u0090\u009D"},
        {"\xA0\xE4\xFF", u"\u00A0\u00E4\u00FF"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {"a\xE2\x80\xA8"
         "b",
         u"a\u2028b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToQString(c.bytes), QString::fromStdU16String(c.shown)) << Hex(c.bytes);
}

// The promise of the rule: whatever the bytes, showing them and reading them back in
// their coding gives the same bytes. Every string of one and two bytes, and many
// longer random ones biased towards the bytes that matter.
TEST(TextCoding, EveryByteStringComesBackUnchanged)
{
    auto check = [](const std::string& bytes) {
        const TTextCoding coding = CodingOf(bytes);
        const std::string back = FromQString(ToQString(bytes, coding), coding);
        if (back != bytes)
            ADD_FAILURE() << Hex(bytes) << "came back as " << Hex(back);
        // Windows-1252 holds any bytes, well-formed UTF-8 or not.
        const std::string as1252 = FromQString(ToQString(bytes, TTextCoding::Windows1252), TTextCoding::Windows1252);
        if (as1252 != bytes)
            ADD_FAILURE() << Hex(bytes) << "came back from Windows-1252 as " << Hex(as1252);
    };
    for (int a = 0; a < 256; ++a) {
        check(std::string(1, static_cast<char>(a)));
        for (int b = 0; b < 256; ++b)
            check(std::string{static_cast<char>(a), static_cast<char>(b)});
    }
    std::mt19937 random(14);
    const std::string pieces[] = {"a",    " ",    "\xC2", "\xB5", "\xE2\x82\xAC", "\xF0\x9F\x98\x80",  "\xED",
                                  "\x80", "\xBF", "\xF4", "\x81", "\xFF",         std::string(1, '\0')};
    for (int i = 0; i < 20000; ++i) {
        std::string bytes;
        const int n = static_cast<int>(random() % 8);
        for (int k = 0; k < n; ++k)
            bytes += pieces[random() % std::size(pieces)];
        check(bytes);
    }
}

TEST(TextCoding, TypedCharactersAreWrittenInTheCodingOfTheText)
{
    const QString typed = QString::fromStdU16String(u"\u00E9 \u20AC \u03B1 \U0001F600");  // é € α 😀
    EXPECT_EQ(FromQString(typed, TTextCoding::Windows1252), "\xE9 \x80 \xCE\xB1 \xF0\x9F\x98\x80");
    EXPECT_EQ(FromQString(typed, TTextCoding::Utf8), "\xC3\xA9 \xE2\x82\xAC \xCE\xB1 \xF0\x9F\x98\x80");
    // A lone surrogate has no bytes of its own.
    EXPECT_EQ(FromQString(QString(QChar(0xD800)), TTextCoding::Utf8), "\xEF\xBF\xBD");
}

TEST(TextCoding, DocumentTextKeepsNoBreakSpacesAndLineSeparators)
{
    QTextDocument document;
    document.setPlainText(QString::fromStdU16String(u"a\u00A0b\nx\u2028y\n"));
    EXPECT_EQ(DocumentText(document), QString::fromStdU16String(u"a\u00A0b\nx\u2028y\n"));
}

// Every control that holds texts gives back the bytes it was given, whatever their
// coding, and shows 8-bit texts that are no UTF-8 as Windows-1252.
TEST(TextCoding, EveryControlGivesBackTheBytesItWasGiven)
{
    struct Access {
        const char* control;
        std::function<std::string(TComponent* Owner, const std::string& Bytes)> roundTrip;
        bool holdsLineBreaks = true;  // a memo's line holds none
    };
    const std::vector<Access> controls = {
        {"TEdit",
         [](TComponent* o, const std::string& b) {
             auto* c = new TEdit(o);
             c->SetText(b);
             return c->Text();
         }},
        {"TMemo",
         [](TComponent* o, const std::string& b) {
             auto* c = new TMemo(o);
             c->SetText(b);
             return c->Text();
         }},
        {"TMemo lines",
         [](TComponent* o, const std::string& b) {
             auto* c = new TMemo(o);
             c->LinesAdd(b);
             return c->LinesCount() == 1 ? c->Line(0) : "not one line";
         },
         false},
        {"TLabel",
         [](TComponent* o, const std::string& b) {
             auto* c = new TLabel(o);
             c->SetCaption(b);
             return c->Caption();
         }},
        {"TButton",
         [](TComponent* o, const std::string& b) {
             auto* c = new TButton(o);
             c->SetCaption(b);
             return c->Caption();
         }},
        {"TCheckBox",
         [](TComponent* o, const std::string& b) {
             auto* c = new TCheckBox(o);
             c->SetCaption(b);
             return c->Caption();
         }},
        {"TRadioButton",
         [](TComponent* o, const std::string& b) {
             auto* c = new TRadioButton(o);
             c->SetCaption(b);
             return c->Caption();
         }},
        {"TForm",
         [](TComponent* o, const std::string& b) {
             auto* c = new TForm(o);
             c->SetCaption(b);
             return c->Caption();
         }},
        {"TListBox",
         [](TComponent* o, const std::string& b) {
             auto* c = new TListBox(o);
             c->ItemsAdd("x");
             c->ItemsAdd(b);
             return c->Item(1);
         }},
        {"TCustomComboBox",
         [](TComponent* o, const std::string& b) {
             auto* c = new TCustomComboBox(o);
             c->ItemsAdd("x");
             c->ItemsAdd(b);
             c->SetText(b);
             return c->Item(1) == c->Text() ? c->Text() : "item and text differ";
         }},
        {"TComboBox",
         [](TComponent* o, const std::string& b) {
             auto* c = new TComboBox(o);
             c->SetText(b);
             return c->Text();
         }},
        {"TListView",
         [](TComponent* o, const std::string& b) {
             auto* c = new TListView(o);
             const int i = c->ItemsAdd(b);
             c->SubItemsAdd(i, b);
             return c->SubItem(i, 0) == c->ItemCaption(i) ? c->ItemCaption(i) : "caption and sub-item differ";
         }},
    };
    const std::string texts[] = {
        "plain",
        " \xB5m",
        "2.0 \xC2\xB5m",
        "K\xE4lte \xB0"
        "C",
        "\x80\x81\x8D\x8F\x90\x9D\x9F",
        "\xF0\x9F\x98\x80",
        "a\xC2\xA0"
        "b",
        "a\xA0"
        "b",
        "\xED\xA0\x80",
        // Line breaks of every kind, in both codings.
        "a\rb",
        "a\r\nb",
        "a\n\rb",
        "\r",
        "a\xE2\x80\xA9"
        "b",
        "a\xE2\x80\xA8"
        "b",
        "K\xE4lte\r1",
        // Longer than any default length limit of a control, with its end to tell.
        LongText(40000) + "end",
        LongText(70000) + "\xB5",
    };
    TForm owner(nullptr);
    for (const Access& a : controls)
        for (const std::string& bytes : texts) {
            if (!a.holdsLineBreaks && HasLineBreak(bytes))
                continue;
            const std::string back = a.roundTrip(&owner, bytes);
            if (back != bytes)
                ADD_FAILURE() << a.control << ": " << Describe(bytes) << "came back as " << Describe(back);
        }
}

// A memo's document knows only one line break: a carriage return, CR LF and U+2029
// all end a block, and a block ends in a line feed when read. Until its text is
// edited the memo gives back the bytes it was given; after that, what it shows.
TEST(TextCoding, AMemoKeepsItsLineBreaksUntilItsTextIsEdited)
{
    TMemo memo(nullptr);
    int changes = 0;
    memo.OnChange = [&](TObject*) { ++changes; };
    const std::string text = "a\rb\xE2\x80\xA9"
                             "c\r\nd\xC3\xA4";
    memo.SetText(text);
    memo.SetText(text);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(memo.Text(), text);
    // Its lines are those it shows.
    EXPECT_EQ(memo.LinesCount(), 4);
    EXPECT_EQ(memo.Line(3), "d\xC3\xA4");

    memo.moveCursor(QTextCursor::End);
    memo.insertPlainText("!");  // as typing does
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(memo.Text(), "a\nb\nc\nd\xC3\xA4!");

    // Setting it again keeps the new bytes once more.
    memo.SetText(text);
    EXPECT_EQ(memo.Text(), text);
    EXPECT_EQ(changes, 3);
}

TEST(TextCoding, AnEditShowsLatin1AndReadsTypingBackInIt)
{
    TEdit edit(nullptr);
    edit.SetText("2.0 \xB5m");
    EXPECT_EQ(edit.text(), QString::fromStdU16String(u"2.0 \u00B5m"));
    edit.setCursorPosition(3);
    edit.insert(QString::fromStdU16String(u"\u00BD"));  // ½, typed
    EXPECT_EQ(edit.Text(), "2.0\xBD \xB5m");
    // A text set in UTF-8 is read back in UTF-8, although it shows the same.
    edit.SetText("2.0 \xC2\xB5m");
    EXPECT_EQ(edit.Text(), "2.0 \xC2\xB5m");
}

}  // namespace
