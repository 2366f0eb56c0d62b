/*
 * Checks how components own, name and free each other, and how that ownership lives beside Qt's
 * parent and child tree. An owner keeps its components in a list in order of creation and frees
 * them with itself, while a control's parent may be another widget that can free it first. The
 * tests watch destruction through a log or through QPointer, which turns null when its widget
 * dies. The rest covers bounds and the lookup of handlers by name.
 */
#include "platform/core/Errors.h"
#include "platform/ui/Classes.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Forms.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <memory>
#include <vector>

namespace {

// Records its own destruction, so a test can see what was freed and in what order.
class TTracked : public TComponent {
public:
    TTracked(TComponent* AOwner, std::vector<std::string>* Log) : TComponent(AOwner), FLog(Log) {}
    // Runs before the base destructor frees the owned components, so an owner logs ahead of them;
    // the name is still there because the base part is intact.
    ~TTracked() override { FLog->push_back(Name()); }

private:
    // Not owned; the log must outlive every component that writes to it.
    std::vector<std::string>* FLog;
};

TEST(Component, OwnerListsOwnedComponentsInOrderAndFreesThem)
{
    std::vector<std::string> freed;
    {
        TComponent owner(nullptr);
        auto* a = new TTracked(&owner, &freed);
        a->SetName("A");
        auto* b = new TTracked(&owner, &freed);
        b->SetName("B");
        auto* inner = new TTracked(b, &freed);
        inner->SetName("Inner");
        ASSERT_EQ(owner.ComponentCount(), 2);
        EXPECT_EQ(owner.Components(0), a);
        EXPECT_EQ(owner.Components(1), b);
        EXPECT_EQ(b->ComponentIndex(), 1);
        EXPECT_EQ(owner.FindComponent("b"), b);
        EXPECT_EQ(inner->Owner(), b);
        // The search covers direct components only; Inner belongs to b.
        EXPECT_EQ(owner.FindComponent("Inner"), nullptr);
        EXPECT_THROW(owner.Components(2), ERangeError);
        EXPECT_THROW(owner.Components(-1), ERangeError);
    }
    // Newest first; each logs before it frees what it owns.
    EXPECT_EQ(freed, (std::vector<std::string>{"B", "Inner", "A"}));
}

TEST(Component, LeavesItsOwnersListWhenFreedDirectly)
{
    // Declared before the owner and so destroyed after it, because b still writes to the log when
    // the owner goes.
    std::vector<std::string> freed;
    TComponent owner(nullptr);
    auto* a = new TTracked(&owner, &freed);
    auto* b = new TTracked(&owner, &freed);
    delete a;
    // Had a stayed in the list, the owner would free it a second time at the end of the test.
    ASSERT_EQ(owner.ComponentCount(), 1);
    EXPECT_EQ(owner.Components(0), b);
}

TEST(Component, RefusesADuplicateNameAmongSiblings)
{
    TComponent owner(nullptr);
    auto* a = new TComponent(&owner);
    auto* b = new TComponent(&owner);
    a->SetName("Edit1");
    EXPECT_THROW(b->SetName("EDIT1"), Exception);
    // A refused name leaves the old one, here still empty.
    EXPECT_EQ(b->Name(), "");
    b->SetName("Edit2");
    EXPECT_EQ(b->Name(), "Edit2");
}

TEST(Component, OwnerAndQtParentMayDiffer)
{
    // An edit placed on a panel but owned by the form: freeing the panel frees the
    // edit through Qt, which takes it out of the form's list; the form then frees
    // only what is left.
    auto form = std::make_unique<TForm>(nullptr);
    auto* panel = new TCustomControl(form.get());
    auto* edit = new TEdit(form.get());
    edit->SetParent(panel);
    EXPECT_EQ(edit->Parent(), panel);
    EXPECT_EQ(edit->Owner(), form.get());
    QPointer<QWidget> watch(edit);
    delete panel;
    EXPECT_TRUE(watch.isNull());
    // Both the panel and the edit must have left the list, although only the panel was deleted by
    // hand.
    EXPECT_EQ(form->ComponentCount(), 0);
}

TEST(Component, FormFreesControlsOnOtherParentsBeforeThoseParentsGo)
{
    auto form = std::make_unique<TForm>(nullptr);
    auto* panel = new TCustomControl(form.get());
    auto* first = new TEdit(form.get());
    auto* second = new TEdit(form.get());
    first->SetParent(panel);
    second->SetParent(panel);
    QPointer<QWidget> a(first), b(second), p(panel);
    form.reset();
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());
    EXPECT_TRUE(p.isNull());
}

TEST(Control, BoundsGoThroughSetBounds)
{
    struct TCounting : TCustomControl {
        using TCustomControl::TCustomControl;
        int calls = 0;
        void SetBounds(int l, int t, int w, int h) override
        {
            ++calls;
            TCustomControl::SetBounds(l, t, w, h);
        }
    } control(nullptr);
    control.SetBounds(1, 2, 30, 40);
    control.SetLeft(5);
    control.SetTop(6);
    control.SetWidth(70);
    control.SetHeight(80);
    // One direct call and one from each of the four setters, so an override of SetBounds sees
    // every change.
    EXPECT_EQ(control.calls, 5);
    EXPECT_EQ(control.Left(), 5);
    EXPECT_EQ(control.Top(), 6);
    EXPECT_EQ(control.Width(), 70);
    EXPECT_EQ(control.Height(), 80);
}

TEST(Component, HandlersAreFoundByNameIgnoringCase)
{
    TComponent root(nullptr);
    int calls = 0;
    root.AddHandler("PointsChange", [&](TObject*) { ++calls; });
    const std::any* handler = root.FindHandler("pointschange");
    ASSERT_NE(handler, nullptr);
    // The cast must name the exact type stored in the std::any; any other type throws
    // std::bad_any_cast, even one that could be called the same way.
    std::any_cast<TNotifyEvent> (*handler)(nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(root.FindHandler("Other"), nullptr);
}

}  // namespace
