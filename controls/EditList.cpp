/*
 * Stacks equal edits from top to bottom in one control and passes their events on as its own.
 * Setcount frees the old items, lets the virtual CreateItems build new ones, then names and places
 * them. The derived lists replace CreateItems to supply other kinds of edit. PlaceItems works out
 * the step from the current height, so a change of size, count or item height has to end there.
 */
#include "controls/Myedit.h"

#include "controls/Layout.h"
#include "platform/core/Errors.h"
#include "platform/core/SysUtils.h"

#include <algorithm>
#include <cstdint>
#include <limits>

using Layout::ClampedPos;
using Layout::ClampedSize;
using Layout::IntMax;
using Layout::IntMin;

TEditList::TEditList(TComponent* AOwner) : TEditList(AOwner, TDeferItems{})
{
    Setcount(5);
}

// Leaves the list empty. A virtual call in a base constructor would not reach a derived
// CreateItems, so each public constructor calls Setcount in its own body.
TEditList::TEditList(TComponent* AOwner, TDeferItems) : TCustomControl(AOwner)
{
    // Both fields must be set before SetBounds, whose PlaceItems reads them.
    Fcount = 0;
    Fitemheight = 24;
    SetBounds(Left(), Top(), 121, 137);
}

TEditList::~TEditList()
{
    FreeItems();
    DestroyComponents();
}

void TEditList::Setcount(int Value)
{
    if (Value < 0)
        throw ERangeError();
    FreeItems();
    Fcount = Value;
    CreateItems(Value);
    // Setting the unchanged name again gives the new items theirs, such as "List_0" in a list
    // named "List".
    SetName(Name());
    PlaceItems();
}

void TEditList::Setitemheight(int Value)
{
    Fitemheight = Value;
    PlaceItems();
}

void TEditList::SetitemStep(int Value)
{
    // One item or none has no second top to step to; the step then counts as if
    // there were two, so that a written step reads back.
    const std::int64_t gaps = std::max(Fcount - 1, 1);
    // The step is kept as a height, from which PlaceItems derives it again: 5 items of height 24
    // at step 28 need 4 * 28 + 24 + 1 = 137, and (137 - 24 - 1) / 4 is 28.
    SetHeight(ClampedSize(Top(), gaps * Value + Fitemheight + 1));
}

TEdit* TEditList::Items(int Index) const
{
    if (Index < 0)
        throw ERangeError();
    // Setcount raises Fcount before the items exist, so the array size is checked as well.
    if (Index >= Fcount || static_cast<std::size_t>(Index) >= FItems.size())
        return nullptr;
    return FItems[static_cast<std::size_t>(Index)];
}

void TEditList::SetName(const std::string& NewName)
{
    TCustomControl::SetName(NewName);
    NameItems(NewName);
}

void TEditList::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    PlaceItems();
}

void TEditList::NameItems(const std::string& AName)
{
    for (std::size_t i = 0; i < FItems.size(); ++i)
        FItems[i]->SetName(AName + "_" + IntToStr(static_cast<std::int32_t>(i)));
}

void TEditList::PlaceItems()
{
    const std::int64_t gaps = std::max(Fcount - 1, 1);
    FitemStep = static_cast<int>(std::clamp((std::int64_t{Height()} - Fitemheight - 1) / gaps, IntMin, IntMax));
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        const std::int64_t top = static_cast<std::int64_t>(i) * FitemStep;
        FItems[i]->SetBounds(0, ClampedPos(top, Fitemheight), Width() - 1, Fitemheight);
    }
}

void TEditList::CreateItems(int Count)
{
    FItems.clear();
    for (int i = 0; i < Count; ++i) {
        auto* item = new TEdit(this);
        ForwardEvents(item);
        FItems.push_back(item);
    }
}

void TEditList::FreeItems()
{
    // Each item leaves the array before it goes, so nothing reaches a freed item.
    while (!FItems.empty()) {
        TEdit* item = FItems.back();
        FItems.pop_back();
        delete item;
    }
}

void TEditList::resizeEvent(QResizeEvent* Event)
{
    TCustomControl::resizeEvent(Event);
    PlaceItems();
}

void TEditList::ForwardEvents(TEdit* Item)
{
    // The handler is looked up when the event fires, so it may be assigned after the items were
    // made. Its sender is the list, not the item.
    Item->OnChange = [this](TObject*) {
        if (Onchange)
            Onchange(this);
    };
    Item->OnExit = [this](TObject*) {
        if (OnExit)
            OnExit(this);
    };
}

TRealEditList::TRealEditList(TComponent* AOwner) : TRealEditList(AOwner, TDeferItems{})
{
    Setcount(5);
}

TRealEditList::TRealEditList(TComponent* AOwner, TDeferItems Defer) : TEditList(AOwner, Defer)
{}

void TRealEditList::Setkomma(int Value)
{
    Fkomma = Value;
    // The cast is unchecked: a derived CreateItems must put only TRealEdit or its descendants into
    // FItems.
    for (TEdit* item : FItems)
        static_cast<TRealEdit*>(item)->SetKomma(Value);
}

void TRealEditList::CreateItems(int Count)
{
    FItems.clear();
    for (int i = 0; i < Count; ++i) {
        auto* item = new TRealEdit(this);
        item->SetText("0.0");
        ForwardEvents(item);
        FItems.push_back(item);
    }
    // Each rebuild by Setcount therefore returns Fkomma to 1; another value has to be set after
    // the count.
    Setkomma(1);
}

TRealSpinEditList::TRealSpinEditList(TComponent* AOwner) : TRealEditList(AOwner, TDeferItems{})
{
    Setcount(5);
}

void TRealSpinEditList::CreateItems(int Count)
{
    FItems.clear();
    for (int i = 0; i < Count; ++i) {
        auto* item = new TRealSpinEdit(this);
        item->SetText("0");
        ForwardEvents(item);
        item->OnSpinClick = [this](TObject*) {
            if (OnSpinClick)
                OnSpinClick(this);
        };
        FItems.push_back(item);
    }
    Setkomma(1);
}
