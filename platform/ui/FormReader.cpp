/*
 * Reads the text of a form and builds its components in one pass by recursive descent, with no
 * tree in between: an object is created once its head is read, and a property is set once its
 * value is read. ReadFormDescription runs the parser between switching the Loading state on and
 * off, and calls Loaded only when the whole text was accepted. The parser's methods share one
 * position and one line number; they skip blanks and comments before a token and report errors
 * through Fail, which adds the current line.
 */
#include "platform/ui/FormReader.h"

#include "platform/core/CharRules.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TextCoding.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace {

// An error already tied to its line.
class ELineError : public EReadError {
public:
    using EReadError::EReadError;
};

// Objects and lists inside each other, counted together. The reader descends by
// recursion, so a deeper text is refused before it can use up the stack; real forms
// nest a few levels.
constexpr int MaxNesting = 256;

// Whether the widget's rectangle of a control at Pos with Size (negative counts as 0)
// can be worked out in int: its far edge is (Pos + Size) - 1.
bool EdgeFits(std::int64_t Pos, std::int64_t Size)
{
    // The sum is made in 64 bits, as it may not fit int. Pos 2147483647 passes with Size 0 but not
    // with Size 1; Pos -2147483648 needs a Size of at least 1, as its far edge would otherwise lie
    // one below the range.
    const std::int64_t end = Pos + std::max<std::int64_t>(Size, 0);
    return end - 1 >= std::numeric_limits<int>::min() && end <= std::numeric_limits<int>::max();
}

// Good for one text: position and line start at the beginning and are not reset. It keeps only a
// view of the text and a plain pointer to the root, so both must outlive it.
class TFormParser {
public:
    TFormParser(TComponent* Root, std::string_view Text) : FRoot(Root), FText(Text) {}

    void Read()
    {
        SkipBlanks();
        ReadObject(nullptr, true);
        SkipBlanks();
        if (!AtEnd())
            Fail("Text nach dem letzten 'end'");
    }

    // In order of creation, an enclosing object before those inside it. After a failed Read it
    // holds what was created up to the error, which ReadFormDescription needs to end the Loading
    // state.
    const std::vector<TComponent*>& Created() const { return FCreated; }

private:
    // Reports FLine as it stands at the call, so a caller that wants an earlier line named must
    // set FLine back first, as ReadProperty does.
    [[noreturn]] void Fail(const std::string& What) const
    {
        throw ELineError("Formularbeschreibung, Zeile " + IntToStr(FLine) + ": " + What);
    }

    bool AtEnd() const { return FPos >= FText.size(); }
    // The '\0' at the end matches no character the grammar asks for, so callers can compare the
    // result without testing AtEnd first.
    char Peek() const { return AtEnd() ? '\0' : FText[FPos]; }

    // Must not be called at the end of the text, as it reads the current character unchecked.
    // Moving on through here keeps FLine right; code that sets FPos back has to restore FLine with
    // it.
    void Advance()
    {
        if (FText[FPos] == '\n')
            ++FLine;
        ++FPos;
    }

    void SkipBlanks()
    {
        while (!AtEnd()) {
            // Unsigned, as bytes of UTF-8 sequences from 0x80 up would be negative in a signed
            // char and pass for blanks.
            const unsigned char c = static_cast<unsigned char>(Peek());
            if (c <= ' ') {
                Advance();
            } else if (c == '/' && FPos + 1 < FText.size() && FText[FPos + 1] == '/') {
                while (!AtEnd() && Peek() != '\n')
                    Advance();
            } else {
                break;
            }
        }
    }

    static bool IsNameStart(char c) { return CharRules::IsLetter(c) || c == '_'; }
    static bool IsNameChar(char c) { return CharRules::IsLetter(c) || CharRules::IsDigit(c) || c == '_'; }

    // A name; with Dotted, parts joined by "." (Font.Height).
    std::string ReadName(bool Dotted = false)
    {
        SkipBlanks();
        if (!IsNameStart(Peek()))
            Fail("Bezeichner erwartet");
        std::string name;
        while (!AtEnd() && (IsNameChar(Peek()) || (Dotted && Peek() == '.'))) {
            name += Peek();
            Advance();
        }
        return name;
    }

    void Expect(char c)
    {
        SkipBlanks();
        if (Peek() != c)
            Fail(std::string("'") + c + "' erwartet");
        Advance();
    }

    // Counts one level of nesting for as long as it lives.
    class TNestingLevel {
    public:
        explicit TNestingLevel(TFormParser& Parser) : FParser(Parser)
        {
            // Tested before counting: 256 levels are accepted and the 257th is refused. When Fail
            // throws here the destructor does not run, and FDepth has not been raised either, so
            // the count stays right.
            if (FParser.FDepth >= MaxNesting)
                FParser.Fail("zu tief verschachtelt (mehr als " + IntToStr(static_cast<std::int32_t>(MaxNesting)) +
                             " Ebenen)");
            ++FParser.FDepth;
        }
        ~TNestingLevel() { --FParser.FDepth; }
        TNestingLevel(const TNestingLevel&) = delete;
        TNestingLevel& operator=(const TNestingLevel&) = delete;

    private:
        TFormParser& FParser;
    };

    // Left, Top, Width and Height of a control (ClientWidth and ClientHeight of a form,
    // which size it the same way): the rectangle they give must be one int can hold,
    // else the value is refused with the line.
    void CheckGeometry(TComponent* Instance, const std::string& PropertyName, const TPropertyValue& Value) const
    {
        auto* control = dynamic_cast<TControl*>(Instance);
        if (!control || Value.Kind != TPropertyValue::TKind::Integer)
            return;
        const std::optional<std::int32_t> v = TryStrToInt(Value.Text);
        if (!v)
            return;  // the setter reports a value that is no int
        // The new value is checked together with the other three as the control has them now,
        // including those its description has not set yet. With Left at 2147483600, a Width of 47
        // ends exactly at 2147483647 and passes, while 48 is refused.
        std::int64_t left = control->Left(), top = control->Top();
        std::int64_t width = control->Width(), height = control->Height();
        if (SameName(PropertyName, "Left"))
            left = *v;
        else if (SameName(PropertyName, "Top"))
            top = *v;
        else if (SameName(PropertyName, "Width") || SameName(PropertyName, "ClientWidth"))
            width = *v;
        else if (SameName(PropertyName, "Height") || SameName(PropertyName, "ClientHeight"))
            height = *v;
        else
            return;
        if (!EdgeFits(left, width) || !EdgeFits(top, height))
            Fail(PropertyName + " = " + Value.Text + ": Position und Größe liegen außerhalb des Zahlbereichs");
    }

    // Reads one object from its keyword to its 'end' and calls itself for the objects inside. The
    // head is "object Name: Class" or just "object Class", where the only word is the class and
    // the name stays empty.
    void ReadObject(TComponent* Enclosing, bool IsRoot)
    {
        const TNestingLevel level(*this);
        const std::string keyword = ReadName();
        if (!SameName(keyword, "object"))
            Fail("'object' erwartet, gefunden: " + keyword);
        std::string name = ReadName();
        std::string className;
        SkipBlanks();
        if (Peek() == ':') {
            Advance();
            className = ReadName();
        } else {
            className = name;
            name.clear();
        }

        TComponent* instance = nullptr;
        std::string registeredClass;
        try {
            if (IsRoot) {
                instance = FRoot;
                // The root's own class (a form class such as TForm2) is usually not
                // registered; its properties are those of its nearest registered base.
                registeredClass = IsClassRegistered(className) ? className : RegisteredClassOf(FRoot);
                if (registeredClass.empty())
                    Fail("Klasse " + className + " nicht gefunden");
                // A head without a name leaves the root's present name alone.
                if (!name.empty())
                    FRoot->SetName(name);
            } else {
                if (!IsClassRegistered(className))
                    Fail("Klasse " + className + " nicht gefunden");
                registeredClass = className;
                // The root is passed for every object, however deep it is nested; the enclosing
                // object becomes the parent only, and only when both are controls.
                instance = CreateComponent(className, FRoot);
                // Before SetName: an edit that is not loading takes its new name as its text while
                // the text equals the old name. The Loading state stays on until the whole
                // description is read.
                instance->SetLoading(true);
                FCreated.push_back(instance);
                auto* control = dynamic_cast<TControl*>(instance);
                auto* parent = dynamic_cast<TControl*>(Enclosing);
                if (control && parent)
                    control->SetParent(parent);
                instance->SetName(name);
            }
        } catch (const ELineError&) {
            // Thrown by Fail in the block above, so its message already names the line; the
            // handler below would add it a second time.
            throw;
        } catch (const std::exception& e) {
            Fail(e.what());
        }

        // Properties and inner objects may come in any order. The words 'end' and 'object' are
        // tested first, so neither can be the name of a property.
        for (;;) {
            SkipBlanks();
            if (AtEnd())
                Fail("'end' fehlt für " + (name.empty() ? className : name));
            const std::size_t save = FPos;
            const int saveLine = FLine;
            const std::string word = ReadName(true);
            if (SameName(word, "end"))
                return;
            if (SameName(word, "object")) {
                // The inner call reads the keyword itself, so the position goes back in front of
                // it.
                FPos = save;
                FLine = saveLine;
                ReadObject(instance, false);
                continue;
            }
            ReadProperty(instance, registeredClass, word);
        }
    }

    void ReadProperty(TComponent* Instance, const std::string& ClassName, const std::string& PropertyName)
    {
        // A value may run over several lines. Errors inside it name the line they occur on, but an
        // unknown property or a value the setter refuses is reported on the line of the property's
        // name; afterwards the count goes on from the value's end.
        const int line = FLine;
        Expect('=');
        TPropertyValue value = ReadValue();
        const TPropertySetter* setter = FindPropertySetter(ClassName, PropertyName);
        const int valueEndLine = FLine;
        FLine = line;
        if (!setter)
            Fail("Eigenschaft " + PropertyName + " von " + ClassName + " existiert nicht");
        // Before the setter, so that a rectangle int cannot hold never reaches the control.
        CheckGeometry(Instance, PropertyName, value);
        try {
            (*setter)(Instance, value, FRoot);
        } catch (const std::exception& e) {
            Fail(PropertyName + ": " + e.what());
        }
        FLine = valueEndLine;
    }

    TPropertyValue ReadValue()
    {
        SkipBlanks();
        const char c = Peek();
        TPropertyValue value;
        if (c == '\'' || c == '#') {
            value.Kind = TPropertyValue::TKind::String;
            value.Text = ReadString();
        } else if (c == '-' || c == '+' || c == '$' || CharRules::IsDigit(c)) {
            ReadNumber(value);
        } else if (c == '[') {
            value.Kind = TPropertyValue::TKind::Set;
            Advance();
            SkipBlanks();
            // "[]" is an empty set. After a comma a name must follow, so "[a,]" is an error.
            if (Peek() != ']') {
                for (;;) {
                    value.Names.push_back(ReadName());
                    SkipBlanks();
                    if (Peek() == ',') {
                        Advance();
                        continue;
                    }
                    break;
                }
            }
            Expect(']');
        } else if (c == '(') {
            // Lists can hold lists through the recursive ReadValue below, so they count towards
            // the same limit as objects. Items are separated by blanks alone.
            const TNestingLevel level(*this);
            value.Kind = TPropertyValue::TKind::List;
            Advance();
            for (;;) {
                SkipBlanks();
                if (AtEnd())
                    Fail("')' erwartet");
                if (Peek() == ')') {
                    Advance();
                    break;
                }
                value.Items.push_back(ReadValue());
            }
        } else if (c == '{') {
            value.Kind = TPropertyValue::TKind::Binary;
            Advance();
            value.Text = ReadBinary();
        } else if (IsNameStart(c)) {
            value.Kind = TPropertyValue::TKind::Identifier;
            value.Text = ReadName(true);
        } else {
            Fail("Eigenschaftswert erwartet");
        }
        return value;
    }

    void ReadNumber(TPropertyValue& Value)
    {
        std::string text;
        bool isFloat = false;
        if (Peek() == '-' || Peek() == '+') {
            text += Peek();
            Advance();
        }
        if (Peek() == '$') {
            text += '$';
            Advance();
            while (!AtEnd() && CharRules::HexDigitValue(Peek()) >= 0) {
                text += Peek();
                Advance();
            }
        } else {
            while (!AtEnd()) {
                const char c = Peek();
                // A sign belongs to the number only right after the exponent letter: "1.5e-3" is
                // read as a whole, while in "1-3" the number ends before the '-'.
                const bool expSign =
                    (c == '-' || c == '+') && !text.empty() && (text.back() == 'e' || text.back() == 'E');
                if (CharRules::IsDigit(c) || expSign) {
                    text += c;
                } else if (c == '.' || c == 'e' || c == 'E') {
                    text += c;
                    isFloat = true;
                } else {
                    break;
                }
                Advance();
            }
        }
        // Catches a number that runs into a letter, such as "12ab" or "$1G", which would otherwise
        // be taken as a number followed by a new word.
        if (!AtEnd() && IsNameChar(Peek()))
            Fail("ungültige Zahl " + text + Peek());
        Value.Kind = isFloat ? TPropertyValue::TKind::Float : TPropertyValue::TKind::Integer;
        Value.Text = text;
        const bool valid = isFloat ? TryStrToFloat(text).has_value() : TryStrToInt(text).has_value();
        if (!valid && !isFloat) {
            // Integers beyond 32 bits (a cardinal) are kept as written.
            const bool digitsOnly = text.find_first_not_of("0123456789") == std::string::npos && !text.empty();
            // 3000000000 stays an Integer whose text the setter has to interpret; -3000000000 is
            // refused, since only plain digits may exceed the range.
            if (!digitsOnly)
                Fail("ungültige Zahl " + text);
        } else if (!valid) {
            Fail("ungültige Zahl " + text);
        }
    }

    // 'quoted' pieces and #codes side by side, groups joined by '+'.
    std::string ReadString()
    {
        std::string out;
        for (;;) {
            SkipBlanks();
            if (Peek() == '\'') {
                Advance();
                for (;;) {
                    if (AtEnd() || Peek() == '\n')
                        Fail("Text ohne schließendes Hochkomma");
                    // Two quotes in a row stand for one quote in the text, a single one ends the
                    // piece: 'It''s' gives It's.
                    if (Peek() == '\'') {
                        Advance();
                        if (Peek() == '\'') {
                            out += '\'';
                            Advance();
                            continue;
                        }
                        break;
                    }
                    out += Peek();
                    Advance();
                }
            } else if (Peek() == '#') {
                Advance();
                unsigned code = 0;
                int digits = 0;
                // Six digits at most keep code within 999999, so it cannot overflow before the
                // range test below.
                while (!AtEnd() && CharRules::IsDigit(Peek()) && digits < 6) {
                    code = code * 10 + static_cast<unsigned>(Peek() - '0');
                    ++digits;
                    Advance();
                }
                if (digits == 0 || code > 0xFFFF)
                    Fail("ungültiger Zeichencode");
                AppendUtf8(out, code);
            } else {
                break;
            }
            // Pieces side by side ('a'#13'b') belong together; a '+' joins the next
            // piece, also on the next line.
            if (Peek() == '\'' || Peek() == '#')
                continue;
            // Looks past blanks and line ends for a '+'. If there is none, position and line
            // return to the end of the text just read.
            const std::size_t save = FPos;
            const int saveLine = FLine;
            SkipBlanks();
            if (Peek() == '+') {
                Advance();
                SkipBlanks();
                if (Peek() != '\'' && Peek() != '#')
                    Fail("Text nach '+' erwartet");
                continue;
            }
            FPos = save;
            FLine = saveLine;
            break;
        }
        return out;
    }

    std::string ReadBinary()
    {
        std::string bytes;
        // The first digit of a pair waiting for its second, or -1 for none. Blanks may stand
        // anywhere, even inside a pair: "{0A 1 F}" gives the bytes 10 and 31.
        int high = -1;
        for (;;) {
            SkipBlanks();
            if (AtEnd())
                Fail("'}' erwartet");
            const char c = Peek();
            Advance();
            if (c == '}')
                break;
            const int v = CharRules::HexDigitValue(c);
            if (v < 0)
                Fail("Hexadezimalziffer erwartet");
            if (high < 0) {
                high = v;
            } else {
                bytes += static_cast<char>(high * 16 + v);
                high = -1;
            }
        }
        // A digit left without a partner is an error, so "{0A1}" fails, while "{}" gives no bytes.
        if (high >= 0)
            Fail("ungerade Anzahl Hexadezimalziffern");
        return bytes;
    }

    TComponent* FRoot;
    std::string_view FText;
    std::size_t FPos = 0;
    int FLine = 1;
    int FDepth = 0;
    std::vector<TComponent*> FCreated;
};

}  // namespace

void ReadFormDescription(TComponent* Root, std::string_view Description)
{
    TFormParser parser(Root, Description);
    // Before the parser runs, since reading the head may already rename the root.
    Root->SetLoading(true);
    try {
        parser.Read();
    } catch (...) {
        // An error must not leave anything in the Loading state. The components created so far are
        // not destroyed here, and Loaded is not called for them.
        Root->SetLoading(false);
        for (TComponent* c : parser.Created())
            c->SetLoading(false);
        throw;
    }
    Root->SetLoading(false);
    for (TComponent* c : parser.Created())
        c->SetLoading(false);
    // A second loop, so that no component is still loading when the first Loaded runs. Enclosing
    // objects come before their inner ones, and the root comes last, when all the others are done.
    for (TComponent* c : parser.Created())
        c->Loaded();
    Root->Loaded();
}
