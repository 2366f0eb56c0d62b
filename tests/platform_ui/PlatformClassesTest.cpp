/*
 * Checks the class registry against a table of expected classes. Each row becomes one test, which
 * looks the name up, compares its parent and then tries to create it by name. A separate test
 * registers everything twice and compares the lists of names.
 */
#include "platform/ui/PlatformClasses.h"
#include "platform/ui/ClassRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct PlatformClass {
    const char* Name;
    const char* Parent;
    bool Creatable;  // has a factory: a form description can create it by name
};

const PlatformClass PlatformClasses[] = {
    {"TComponent", "", true},           {"TControl", "TComponent", false},     {"TCustomControl", "TControl", true},
    {"TCustomEdit", "TControl", false}, {"TEdit", "TCustomEdit", true},        {"TUpDown", "TControl", true},
    {"TForm", "TControl", true},        {"TLabel", "TControl", true},          {"TButton", "TControl", true},
    {"TCheckBox", "TControl", true},    {"TRadioButton", "TControl", true},    {"TScrollBar", "TControl", true},
    {"TFrame", "TControl", true},       {"TCustomMemo", "TCustomEdit", true},  {"TMemo", "TCustomMemo", true},
    {"TListBox", "TControl", true},     {"TCustomComboBox", "TControl", true}, {"TComboBox", "TCustomComboBox", true},
    {"TListView", "TControl", true},
};

class PlatformClassesTest : public ::testing::TestWithParam<PlatformClass> {
protected:
    // Runs before each row's test, so one process may register many times over.
    void SetUp() override { RegisterPlatformClasses(); }
};

TEST_P(PlatformClassesTest, IsRegisteredUnderItsParentAndCreatedAsItself)
{
    const PlatformClass& c = GetParam();
    ASSERT_TRUE(IsClassRegistered(c.Name));
    EXPECT_EQ(ParentClassName(c.Name), c.Parent);
    if (!c.Creatable) {
        TComponent owner(nullptr);
        // TControl and TCustomEdit come here: registered and with a parent, yet refused by name.
        EXPECT_THROW(CreateComponent(c.Name, &owner), EReadError);
        return;
    }
    TComponent owner(nullptr);
    TComponent* created = CreateComponent(c.Name, &owner);
    // A null must end the test here, as the next lines dereference it.
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->Owner(), &owner);
    // Catches a factory that builds a relative, say TCustomMemo for TMemo.
    EXPECT_EQ(RegisteredClassOf(created), c.Name);
}

INSTANTIATE_TEST_SUITE_P(EveryClass, PlatformClassesTest, ::testing::ValuesIn(PlatformClasses),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(PlatformRegistration, ASecondCallChangesNothing)
{
    RegisterPlatformClasses();
    // A copy, which the second call can't alter; comparing vectors also catches reordered or
    // repeated names.
    const std::vector<std::string> first = RegisteredClassNames();
    RegisterPlatformClasses();
    EXPECT_EQ(RegisteredClassNames(), first);
}

}  // namespace
