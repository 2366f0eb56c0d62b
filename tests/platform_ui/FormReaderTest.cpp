#include "platform/core/Errors.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PlatformClasses.h"
#include "platform/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Records every property it is given, in order.
class TRecorder : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    void SetFirst(int v) { log.push_back("First=" + std::to_string(v)); }
    void SetSecond(const std::string& v) { log.push_back("Second=" + v); }
    void SetReal(double v) { log.push_back("Real=" + std::to_string(v)); }
    void SetFlag(bool v) { log.push_back(std::string("Flag=") + (v ? "1" : "0")); }
    void SetBig(std::uint32_t v) { log.push_back("Big=" + std::to_string(v)); }
    void Loaded() override { log.push_back("Loaded"); }
    std::vector<std::string> log;
    TNotifyEvent OnPing;
};

void RegisterRecorder()
{
    RegisterPlatformClasses();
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
    ASSERT_EQ(form->ComponentCount(), 3);
    EXPECT_EQ(form->Components(0)->Name(), "Panel");
    EXPECT_EQ(form->Components(1)->Name(), "Inner");
    EXPECT_EQ(form->Components(2)->Name(), "Last");
    auto* panel = form->FindComponentAs<TCustomControl>("Panel");
    auto* inner = form->FindComponentAs<TEdit>("Inner");
    EXPECT_EQ(inner->Parent(), panel);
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
        BadCase{"object F: TForm\nend\nend\n", "Formularbeschreibung, Zeile 3: Text nach dem letzten 'end'"}));

TEST_F(FormReader, AnErrorLeavesWhatWasCreatedOwnedByTheRoot)
{
    EXPECT_NE(ErrorOf("object F: TForm\n  object A: TEdit\n    Bad = 1\n  end\nend\n"), "no error");
    ASSERT_EQ(form->ComponentCount(), 1);
    EXPECT_FALSE(form->Components(0)->Loading());
    EXPECT_FALSE(form->Loading());
}

TEST_F(FormReader, AHandlerOfAnotherTypeIsAnError)
{
    form->AddTypedHandler<void(int)>("Wrong", [](int) {});
    EXPECT_EQ(ErrorOf("object F: TForm\n  object A: TEdit\n    OnExit = Wrong\n  end\nend\n"),
              "Formularbeschreibung, Zeile 3: OnExit: Ereignisbehandlung Wrong passt nicht zu diesem Ereignis");
}

TEST(ClassRegistry, CreatesRegisteredClassesByNameAndInheritsProperties)
{
    RegisterPlatformClasses();
    TComponent owner(nullptr);
    TComponent* edit = CreateComponent("tedit", &owner);
    EXPECT_NE(dynamic_cast<TEdit*>(edit), nullptr);
    EXPECT_EQ(edit->Owner(), &owner);
    EXPECT_NE(FindPropertySetter("TEdit", "Left"), nullptr);
    EXPECT_NE(FindPropertySetter("TEdit", "text"), nullptr);
    EXPECT_EQ(FindPropertySetter("TControl", "Text"), nullptr);
    EXPECT_EQ(RegisteredClassOf(edit), "TEdit");
    EXPECT_EQ(ParentClassName("TEdit"), "TCustomEdit");
    EXPECT_THROW(CreateComponent("TNothing", &owner), EReadError);
}

} // namespace
