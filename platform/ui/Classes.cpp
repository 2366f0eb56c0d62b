/*
 * Implements the ownership tree of components and their lookup by name. The constructor enters a
 * component in its owner's list and the destructor takes it out again, so list and owner pointer
 * change together in InsertComponent and RemoveComponent. Names and handlers are matched through
 * SameName.
 */
#include "platform/ui/Classes.h"

#include "platform/core/CharRules.h"
#include "platform/core/Errors.h"

#include <algorithm>

bool SameName(const std::string& A, const std::string& B)
{
    return CharRules::SameTextNoCase(A, B);
}

TComponent::TComponent(TComponent* AOwner)
{
    if (AOwner)
        AOwner->InsertComponent(this);
}

TComponent::~TComponent()
{
    // Owned components go first, while this object's list still exists for them to leave.
    DestroyComponents();
    if (FOwner)
        FOwner->RemoveComponent(this);
}

void TComponent::SetName(const std::string& NewName)
{
    if (NewName == FName)
        return;
    if (!NewName.empty() && FOwner) {
        // Skipping the component itself allows a change of case, such as "Edit1" to "EDIT1".
        for (TComponent* sibling : FOwner->FComponents)
            if (sibling != this && SameName(sibling->FName, NewName))
                throw Exception("Eine Komponente namens " + NewName + " existiert bereits");
    }
    FName = NewName;
}

TComponent* TComponent::Components(int Index) const
{
    if (Index < 0 || Index >= ComponentCount())
        throw ERangeError();
    return FComponents[static_cast<std::size_t>(Index)];
}

int TComponent::ComponentIndex() const
{
    if (!FOwner)
        return -1;
    auto it = std::find(FOwner->FComponents.begin(), FOwner->FComponents.end(), this);
    return static_cast<int>(it - FOwner->FComponents.begin());
}

TComponent* TComponent::FindComponent(const std::string& AName) const
{
    // Unnamed components have an empty name and would otherwise match.
    if (AName.empty())
        return nullptr;
    for (TComponent* c : FComponents)
        if (SameName(c->FName, AName))
            return c;
    return nullptr;
}

void TComponent::DestroyComponents()
{
    // Freeing one component may free others (through Qt parents or their own owned
    // lists), so the list is looked at afresh after every delete.
    while (!FComponents.empty()) {
        TComponent* last = FComponents.back();
        // Detaching before the delete clears the child's owner, so its destructor does not search
        // this list again.
        RemoveComponent(last);
        delete last;
    }
}

bool TComponent::Loading() const
{
    // Climbs the whole chain of owners, so a deeply nested component also counts as loading.
    for (const TComponent* c = this; c; c = c->FOwner)
        if (c->FLoading)
            return true;
    return false;
}

const std::any* TComponent::FindHandler(const std::string& HandlerName) const
{
    for (const auto& [name, handler] : FHandlers)
        if (SameName(name, HandlerName))
            return &handler;
    return nullptr;
}

void TComponent::AddHandler(const std::string& HandlerName, TNotifyEvent Handler)
{
    // Stored as exactly TNotifyEvent, since any_cast finds a handler only under its exact type.
    SetHandler(HandlerName, std::any(std::move(Handler)));
}

void TComponent::SetHandler(const std::string& HandlerName, std::any Handler)
{
    for (auto& [name, handler] : FHandlers) {
        if (SameName(name, HandlerName)) {
            handler = std::move(Handler);
            return;
        }
    }
    FHandlers.emplace_back(HandlerName, std::move(Handler));
}

void TComponent::InsertComponent(TComponent* Component)
{
    FComponents.push_back(Component);
    Component->FOwner = this;
}

void TComponent::RemoveComponent(TComponent* Component)
{
    auto it = std::find(FComponents.begin(), FComponents.end(), Component);
    // Erasing keeps the order of the rest, on which ComponentIndex and the newest-first freeing
    // depend.
    if (it != FComponents.end())
        FComponents.erase(it);
    Component->FOwner = nullptr;
}
