/*
 * Feeds form descriptions as text to ReadFormDescription and compares the components, property
 * values, event bindings and error messages that result. The fixture supplies an empty root form,
 * and the reader fills it with components whose classes and properties it finds by name in the
 * class registry, so registration has to come first. TRecorder logs its setter calls as strings,
 * which makes their order and the converted values comparable. Errors arrive as EReadError, and
 * ErrorOf turns them into text for the table-driven cases.
 */
#include "platform/ui/FormReader.h"
#include "platform/core/Errors.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Forms.h"
#include "platform/ui/LabelsAndButtons.h"
#include "platform/ui/PlatformClasses.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Records every property it is given, in order.
class TRecorder : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    void SetFirst(int v) { log.push_back("First=" + std::to_string(v)); }
    void SetSecond(const std::string& v) { log.push_back("Second=" + v); }
    // std::to_string writes six decimals, so 2.5 is logged as "Real=2.500000".
    void SetReal(double v) { log.push_back("Real=" + std::to_string(v)); }
    void SetFlag(bool v) { log.push_back(std::string("Flag=") + (v ? "1" : "0")); }
    // The unsigned parameter lets a test pass a value beyond int, such as 4294967295.
    void SetBig(std::uint32_t v) { log.push_back("Big=" + std::to_string(v)); }
    // Logged like a property, so that a test can see that loading ends after the last setter call
    // and happens once.
    void Loaded() override { log.push_back("Loaded"); }
    std::vector<std::string> log;
    TNotifyEvent OnPing;
};

void RegisterRecorder()
{
    RegisterPlatformClasses();
    // SetUp comes here before each test, while the registry outlives a single test. When the class
    // is not newly registered, its properties are not added a second time.
    if (!RegisterComponentClass<TRecorder>("TRecorder", "TCustomControl"))
        return;
    RegisterProperty("TRecorder", "First", Property(&TRecorder::SetFirst));
    RegisterProperty("TRecorder", "Second", Property(&TRecorder::SetSecond));
    RegisterProperty("TRecorder", "Real", Property(&TRecorder::SetReal));
    RegisterProperty("TRecorder", "Flag", Property(&TRecorder::SetFlag));
    RegisterProperty("TRecorder", "Big", Property(&TRecorder::SetBig));
    RegisterProperty("TRecorder", "OnPing", Event(&TRecorder::OnPing));
}

class FormReader : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterRecorder();
        form = std::make_unique<TForm>(nullptr);
    }
    // Reads into the fixture's form and returns the message of an EReadError, or "no error" when
    // the text was accepted. Other exception types are not caught and fail the test. What a failed
    // text created stays in the form, so callers that try several texts make a new form for each.
    std::string ErrorOf(const std::string& text)
    {
        try {
            ReadFormDescription(form.get(), text);
        } catch (const EReadError& e) {
            return e.what();
        }
        return "no error";
    }
    std::unique_ptr<TForm> form;
};

TEST_F(FormReader, AppliesPropertiesInTheOrderTheyStand)
{
    // The root accepts the class name TForm1 although the object is a plain TForm. First and
    // Second each stand twice, and both calls must be made in their written places. The last
    // string is put together from pieces: '' inside quotes is one quote, #32 a space, #228 the
    // letter ä, and + continues on the next line, giving "It's aä test".
    ReadFormDescription(form.get(), R"(object Form1: TForm1
  Caption = 'Parameter'
  object Rec: TRecorder
    Second = 'b'
    First = 1
    Real = 2.5
    First = -3
    Flag = True
    Big = 4294967295
    Second = 'It''s'#32'a'#228 +
      ' test'
  end
end
)");
    EXPECT_EQ(form->Name(), "Form1");
    EXPECT_EQ(form->Caption(), "Parameter");
    auto* rec = form->FindComponentAs<TRecorder>("Rec");
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"Second=b", "First=1", "Real=2.500000", "First=-3", "Flag=1",
                                                  "Big=4294967295", "Second=It's aä test", "Loaded"}));
    EXPECT_EQ(rec->Parent(), form.get());
}

TEST_F(FormReader, NestedObjectsAreOwnedByTheRootAndPlacedOnTheirEnclosingControl)
{
    ReadFormDescription(form.get(), R"(object Form1: TForm
  object Panel: TCustomControl
    Left = 10
    Top = 20
    Width = 100
    Height = 50
    object Inner: TEdit
      Left = 3
      Text = 'x'
    end
  end
  object Last: TEdit
  end
end
)");
    // Ownership is flat and follows the text: Inner stands inside Panel but is the form's
    // component 1, ahead of Last. Only Parent reflects the nesting.
    ASSERT_EQ(form->ComponentCount(), 3);
    EXPECT_EQ(form->Components(0)->Name(), "Panel");
    EXPECT_EQ(form->Components(1)->Name(), "Inner");
    EXPECT_EQ(form->Components(2)->Name(), "Last");
    auto* panel = form->FindComponentAs<TCustomControl>("Panel");
    auto* inner = form->FindComponentAs<TEdit>("Inner");
    EXPECT_EQ(inner->Parent(), panel);
    // Left stays 3 as written; the panel's own 10 is not added.
    EXPECT_EQ(inner->Left(), 3);
    EXPECT_EQ(panel->Left(), 10);
    EXPECT_EQ(panel->Height(), 50);
    // Read from a description, an edit does not take its name as text.
    EXPECT_EQ(inner->Text(), "x");
    EXPECT_EQ(form->FindComponentAs<TEdit>("Last")->Text(), "");
}

TEST_F(FormReader, BindsEventsToTheRootsHandlersByName)
{
    int changes = 0;
    TObject* sender = nullptr;
    // The handler has to be added before the read, since the name is looked up while reading and
    // an unknown one is an error.
    form->AddHandler("EditChange", [&](TObject* s) {
        ++changes;
        sender = s;
    });
    ReadFormDescription(form.get(), R"(object Form1: TForm
  object Edit: TEdit
    OnChange = EditChange
  end
end
)");
    auto* edit = form->FindComponentAs<TEdit>("Edit");
    edit->SetText("1");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(sender, edit);
}

// One faulty description and the complete message expected for it, including the line number.
struct BadCase {
    const char* text;
    const char* message;
};

class FormReaderErrors : public FormReader, public ::testing::WithParamInterface<BadCase> {};

TEST_P(FormReaderErrors, NameTheLine)
{
    EXPECT_EQ(ErrorOf(GetParam().text), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormReaderErrors,
    ::testing::Values(
        BadCase{"object F: TForm\n  object A: TNoSuchClass\n  end\nend\n",
                "Formularbeschreibung, Zeile 2: Klasse TNoSuchClass nicht gefunden"},
        BadCase{"object F: TForm\n  object A: TEdit\n\n    Colour = 3\n  end\nend\n",
                "Formularbeschreibung, Zeile 4: Eigenschaft Colour von TEdit existiert nicht"},
        BadCase{"object F: TForm\n  object A: TEdit\n    OnChange = Missing\n  end\nend\n",
                "Formularbeschreibung, Zeile 3: OnChange: Ereignisbehandlung Missing nicht gefunden"},
        BadCase{"object F: TForm\n  object A: TEdit\n    Left = 'x'\n  end\nend\n",
                "Formularbeschreibung, Zeile 3: Left: 'x' ist kein gültiger Integerwert"},
        BadCase{"object F: TForm\n  object A: TEdit\n    Text = 'open\n  end\nend\n",
                "Formularbeschreibung, Zeile 3: Text ohne schließendes Hochkomma"},
        BadCase{"object F: TForm\n  object A: TEdit\n", "Formularbeschreibung, Zeile 3: 'end' fehlt für A"},
        BadCase{"object F: TForm\n  object A: TComponent\n  end\n  object A: TEdit\n  end\nend\n",
                "Formularbeschreibung, Zeile 4: Eine Komponente namens A existiert bereits"},
        BadCase{"object F: TForm\n  object A: TCustomEdit\n  end\nend\n",
                "Formularbeschreibung, Zeile 2: Klasse TCustomEdit ist abstrakt und kann nicht erzeugt werden"},
        BadCase{"object F: TForm\nend\nend\n", "Formularbeschreibung, Zeile 3: Text nach dem letzten 'end'"},
        // Names are ASCII in every locale: a Latin-1 letter is none.
        BadCase{"object F: TForm\n  object \xC4nderung: TEdit\n  end\nend\n",
                "Formularbeschreibung, Zeile 2: Bezeichner erwartet"}));

// Positions and sizes whose rectangle int cannot hold (position plus size beyond int)
// are the reader's error on their line; values that fit, up to the last one, are kept.
TEST_F(FormReader, PositionsAndSizesBeyondIntAreRefusedWithTheLine)
{
    RegisterPlatformClasses();
    // The check runs at each property with the values set so far, so the error falls on the line
    // that breaks the limit: Top = 2147483000 passes, then Height = 1000 makes the sum 2147484000,
    // above 2147483647. The lower end counts as well: Left = -2147483648 with Width = 0 would put
    // the right edge, left + width - 1 as QRect counts it, one below int. The message quotes the
    // value as written, such as $7FFFFFFF.
    const BadCase cases[] = {
        {"object F: TForm\n  object L: TLabel\n    Top = 2147483647\n  end\nend\n",
         "Formularbeschreibung, Zeile 3: Top = 2147483647: Position und Größe liegen außerhalb des Zahlbereichs"},
        {"object F: TForm\n  object L: TLabel\n    Left = 2147483647\n  end\nend\n",
         "Formularbeschreibung, Zeile 3: Left = 2147483647: Position und Größe liegen außerhalb des Zahlbereichs"},
        {"object F: TForm\n  object L: TLabel\n    Left = 10\n    Width = 2147483647\n  end\nend\n",
         "Formularbeschreibung, Zeile 4: Width = 2147483647: Position und Größe liegen außerhalb des Zahlbereichs"},
        {"object F: TForm\n  object L: TLabel\n    Top = 2147483000\n    Height = 1000\n  end\nend\n",
         "Formularbeschreibung, Zeile 4: Height = 1000: Position und Größe liegen außerhalb des Zahlbereichs"},
        {"object F: TForm\n  object L: TLabel\n    Left = -2147483648\n    Width = 0\n  end\nend\n",
         "Formularbeschreibung, Zeile 4: Width = 0: Position und Größe liegen außerhalb des Zahlbereichs"},
        {"object F: TForm\n  Top = $7FFFFFFF\nend\n",
         "Formularbeschreibung, Zeile 2: Top = $7FFFFFFF: Position und Größe liegen außerhalb des Zahlbereichs"},
        {"object F: TForm\n  Left = 2147483000\n  ClientWidth = 2147483647\nend\n",
         "Formularbeschreibung, Zeile 3: ClientWidth = 2147483647: Position und Größe liegen außerhalb des "
         "Zahlbereichs"},
        {"object F: TForm\n  Top = 2000000000\n  ClientHeight = 200000000\nend\n",
         "Formularbeschreibung, Zeile 3: ClientHeight = 200000000: Position und Größe liegen außerhalb des "
         "Zahlbereichs"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh form for each case, because an L left from the previous one would be refused as
        // a duplicate name.
        form = std::make_unique<TForm>(nullptr);
        EXPECT_EQ(ErrorOf(c.text), c.message);
    }

    form = std::make_unique<TForm>(nullptr);
    // Height comes first because Top is checked against it: 2147483630 + 17 is exactly 2147483647,
    // the last value that fits.
    ReadFormDescription(form.get(), "object F: TForm\n  object L: TLabel\n    Height = 17\n    Top = 2147483630\n"
                                    "    Left = -2147483648\n  end\nend\n");
    auto* label = form->FindComponentAs<TLabel>("L");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Top(), 2147483630);
    EXPECT_EQ(label->Left(), -2147483648);
}

// The reader descends by recursion: objects and ( ) lists nest at most 256 deep,
// counted together, and a deeper text is the reader's error on the line where the
// limit is passed, however deep it goes.
TEST_F(FormReader, NestingDeeperThanTheLimitIsTheReadersError)
{
    // Puts n objects inside one another below the root, one per line, so Ri stands on line i + 2.
    // The root needs an 'end' too, hence n + 1 of them.
    const auto nestedObjects = [](int n) {
        std::string text = "object F: TForm\n";
        for (int i = 0; i < n; ++i)
            text += "object R" + std::to_string(i) + ": TRecorder\n";
        for (int i = 0; i <= n; ++i)
            text += "end\n";
        return text;
    };
    const auto nestedLists = [](int n) {
        return "object F: TForm\n  object R: TRecorder\n    Second = " + std::string(n, '(') + std::string(n, ')') +
               "\n  end\nend\n";
    };
    struct Case {
        std::string text;
        std::string message;
    };
    const std::string tooDeep = ": zu tief verschachtelt (mehr als 256 Ebenen)";
    const Case cases[] = {
        {nestedLists(100'000), "Formularbeschreibung, Zeile 3" + tooDeep},
        {nestedLists(255), "Formularbeschreibung, Zeile 3" + tooDeep},
        {nestedLists(254), "Formularbeschreibung, Zeile 3: Second: Text in Hochkommas erwartet"},
        {nestedObjects(20'000), "Formularbeschreibung, Zeile 257" + tooDeep},
        {nestedObjects(256), "Formularbeschreibung, Zeile 257" + tooDeep},
        {"object F: TForm\n  object R: TRecorder\n    Second = (1 ((2) [a, b]) ('x'))\n  end\nend\n",
         "Formularbeschreibung, Zeile 3: Second: Text in Hochkommas erwartet"},
    };
    for (const Case& c : cases) {
        // The trace is cut to 80 characters, since the largest list case alone holds 200,000
        // brackets.
        SCOPED_TRACE(c.text.substr(0, 80));
        form = std::make_unique<TForm>(nullptr);
        EXPECT_EQ(ErrorOf(c.text), c.message);
    }

    form = std::make_unique<TForm>(nullptr);
    // Root plus 255 objects is exactly 256 levels, the deepest text that is accepted; the
    // innermost object is R254.
    ReadFormDescription(form.get(), nestedObjects(255));
    EXPECT_EQ(form->ComponentCount(), 255);
    EXPECT_NE(form->FindComponent("R254"), nullptr);
}

TEST_F(FormReader, AnErrorLeavesWhatWasCreatedOwnedByTheRoot)
{
    // A is created before its property Bad is found to be unknown. It stays with the form as its
    // owner, and the loading state must be ended on both even though the read broke off.
    EXPECT_NE(ErrorOf("object F: TForm\n  object A: TEdit\n    Bad = 1\n  end\nend\n"), "no error");
    ASSERT_EQ(form->ComponentCount(), 1);
    EXPECT_FALSE(form->Components(0)->Loading());
    EXPECT_FALSE(form->Loading());
}

TEST_F(FormReader, AHandlerOfAnotherTypeIsAnError)
{
    // The name is found, but a handler taking an int does not match OnExit, which passes a
    // TObject*. The message therefore differs from the one for a missing handler.
    form->AddTypedHandler<void(int)>("Wrong", [](int) {});
    EXPECT_EQ(ErrorOf("object F: TForm\n  object A: TEdit\n    OnExit = Wrong\n  end\nend\n"),
              "Formularbeschreibung, Zeile 3: OnExit: Ereignisbehandlung Wrong passt nicht zu diesem Ereignis");
}

TEST(ClassRegistry, CreatesRegisteredClassesByNameAndInheritsProperties)
{
    RegisterPlatformClasses();
    TComponent owner(nullptr);
    // Names are matched without regard to case, here for the class and below for the property
    // "text". RegisteredClassOf still answers with the registered spelling "TEdit".
    TComponent* edit = CreateComponent("tedit", &owner);
    EXPECT_NE(dynamic_cast<TEdit*>(edit), nullptr);
    EXPECT_EQ(edit->Owner(), &owner);
    EXPECT_NE(FindPropertySetter("TEdit", "Left"), nullptr);
    EXPECT_NE(FindPropertySetter("TEdit", "text"), nullptr);
    // Lookup goes from a class up to its ancestors: TEdit finds Left, but TControl does not see
    // the Text of a class derived from it.
    EXPECT_EQ(FindPropertySetter("TControl", "Text"), nullptr);
    EXPECT_EQ(RegisteredClassOf(edit), "TEdit");
    EXPECT_EQ(ParentClassName("TEdit"), "TCustomEdit");
    EXPECT_THROW(CreateComponent("TNothing", &owner), EReadError);
}

}  // namespace
