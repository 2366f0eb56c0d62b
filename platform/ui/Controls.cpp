/*
 * Ties a component to its Qt widget: geometry and parentage are kept by the widget and read back
 * from it, while the wanted visibility and the tab order are remembered here. The constructor,
 * SetParent and SetVisible work together so that a control shows only once it has a parent.
 */
#include "platform/ui/Controls.h"

#include <algorithm>
#include <vector>

// FWidget may be used here already, so the widget base must be constructed before this one.
TControl::TControl(TComponent* AOwner, QWidget* Self) : TComponent(AOwner), FWidget(Self)
{
    if (auto* ownerControl = dynamic_cast<TControl*>(AOwner))
        SetParent(ownerControl);
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    FWidget->setGeometry(ALeft, ATop, std::max(0, AWidth), std::max(0, AHeight));
}

TControl* TControl::Parent() const
{
    return dynamic_cast<TControl*>(FWidget->parentWidget());
}

void TControl::SetParent(TControl* AParent)
{
    QWidget* parentWidget = AParent ? AParent->Widget() : nullptr;
    if (FWidget->parentWidget() == parentWidget)
        return;
    // QWidget::setParent hides the widget and moves it to (0, 0), so the geometry is put back and
    // the widget shown again.
    const QRect geometry = FWidget->geometry();
    FWidget->setParent(parentWidget);
    FWidget->setGeometry(geometry);
    // A widget without a parent would be a window of its own: show only placed ones.
    if (parentWidget && FVisible)
        FWidget->show();
}

void TControl::SetVisible(bool Value)
{
    FVisible = Value;
    // Without a parent a true Value is only recorded; SetParent applies it later.
    if (FWidget->parentWidget() || !Value)
        FWidget->setVisible(Value);
}

void TControl::SetTabOrder(int Value)
{
    FTabOrder = Value;
    QWidget* parentWidget = FWidget->parentWidget();
    if (!parentWidget)
        return;
    std::vector<TControl*> siblings;
    // Foreign widgets and controls with a negative order stay out of the chain.
    for (QObject* child : parentWidget->children())
        if (auto* control = dynamic_cast<TControl*>(child); control && control->FTabOrder >= 0)
            siblings.push_back(control);
    // Stable, so that equal orders keep the parent's child order.
    std::stable_sort(siblings.begin(), siblings.end(),
                     [](const TControl* a, const TControl* b) { return a->FTabOrder < b->FTabOrder; });
    for (std::size_t i = 1; i < siblings.size(); ++i)
        QWidget::setTabOrder(siblings[i - 1]->Widget(), siblings[i]->Widget());
}

void TControl::Update()
{
    if (FWidget->isVisible())
        FWidget->repaint();
}

TCustomControl::TCustomControl(TComponent* AOwner) : QWidget(nullptr), TControl(AOwner, this)
{}

TCustomControl::~TCustomControl()
{
    DestroyComponents();
}
