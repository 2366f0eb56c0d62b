#pragma once
// Myedit: edits whose value lives in their text. Reading a value parses the current
// text, writing one replaces the text with the formatted value, and leaving the edit
// (or Update) writes back the value just read, so that what stays on screen is the
// canonical form of what the edit reads. Texts that cannot be read give 0; only the
// time edit raises a conversion error.

#include "calib/kalibr.h"
#include "controls/MyeditConvert.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Myedit {

// The library's one registration call: registers the platform layer's classes
// (RegisterPlatformClasses) and then the edit classes by name, for form descriptions;
// safe to call repeatedly.
void RegisterMyeditClasses();

}  // namespace Myedit

// A real number with Komma decimals and the unit Einheit appended.
class TRealEdit : public TEdit {
public:
    explicit TRealEdit(TComponent* AOwner);

    double Wert() const;
    void SetWert(double Value);
    int Komma() const { return FKomma; }
    void SetKomma(int Value);
    const std::string& Einheit() const { return FEinheit; }
    void SetEinheit(const std::string& Value);

    void Update() override;
    void DoExit() override;

private:
    int FKomma = 1;
    std::string FEinheit;
};

// A signed integer ("%d") with the unit Einheit appended.
class TIntEdit : public TEdit {
public:
    explicit TIntEdit(TComponent* AOwner);

    std::int32_t wert() const;
    void Setwert(std::int32_t Value);
    const std::string& Einheit() const { return FEinheit; }
    void SetEinheit(const std::string& Value);

    void Update() override;
    void DoExit() override;

private:
    std::string FEinheit;
};

// A 32-bit unsigned value in upper-case hexadecimal digits, without prefix.
class THexEdit : public TEdit {
public:
    explicit THexEdit(TComponent* AOwner);

    std::uint32_t wert() const;
    void Setwert(std::uint32_t Value);

    void Update() override;
    void DoExit() override;
};

// A 32-bit unsigned value in base-2 digits.
class TBinEdit : public TEdit {
public:
    explicit TBinEdit(TComponent* AOwner);

    std::uint32_t wert() const;
    void Setwert(std::uint32_t Value);

    void Update() override;
    void DoExit() override;
};

// A time of day as "hh:mm" with the unit Einheit appended. wert counts days; hWert
// hours. Reading raises EConvertError for an hour or minute part that is not a whole
// integer, so leaving the edit with such a text keeps the text and fires no OnExit.
class TTimeEdit : public TEdit {
public:
    explicit TTimeEdit(TComponent* AOwner);

    double wert() const;
    void Setwert(double Value);
    double hWert() const;
    void SethWert(double Value);
    const std::string& Einheit() const { return FEinheit; }
    void SetEinheit(const std::string& Value);

    void Update() override;
    void DoExit() override;

private:
    std::string FEinheit;
};

// A real edit with an up-down inside its right edge: each click snaps the value to
// the grid of multiples of increment (ties to even) and moves one step up or down.
class TRealSpinEdit : public TRealEdit {
public:
    // The up-down's width at creation, and so the width a description may leave out.
    static constexpr int DefaultSpinWidth = 15;

    explicit TRealSpinEdit(TComponent* AOwner);

    double increment() const { return Fincrement; }
    // Values below 1e-20 (zero and negative ones too) store 1; a value that is not
    // finite (NaN, either infinity) is no step at all and keeps the increment.
    void Setincrement(double Value);
    int spinwidth() const;
    // Keeps the up-down's right edge in place (its left edge at least 1).
    void Setspinwidth(int Value);

    TNotifyEvent OnSpinClick;

    // The up-down's click: snap, step, show, report, take the focus.
    void UpDownClick(TObject* Sender, TUDBtnType Button);
    TUpDown* UpDown() const { return FUpDown; }

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    // Keeps the text clear of the up-down.
    void SetEditRect();
    // Lays the up-down out for the current size; a height below 5 becomes 5.
    void WMSize();

    TUpDown* FUpDown = nullptr;
    double Fincrement = 1;
};

// A column of equal edits presented as one control: count items, each itemheight
// high, itemStep apart, named after the list, their change and exit events forwarded
// to the list's Onchange and OnExit with the list as sender.
class TEditList : public TCustomControl {
public:
    explicit TEditList(TComponent* AOwner);
    ~TEditList() override;

    int count() const { return Fcount; }
    // Replaces every item by count new ones; ERangeError below 0.
    void Setcount(int Value);
    int itemheight() const { return Fitemheight; }
    void Setitemheight(int Value);
    int itemStep() const { return FitemStep; }
    void SetitemStep(int Value);

    // Item Index; nullptr for an index at or above count, ERangeError below 0.
    TEdit* Items(int Index) const;

    TNotifyEvent Onchange;
    TNotifyEvent OnExit;

    void SetName(const std::string& NewName) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

protected:
    struct TDeferItems {};
    // For derived lists, which create their own items once they are constructed.
    TEditList(TComponent* AOwner, TDeferItems);

    virtual void NameItems(const std::string& AName);
    virtual void PlaceItems();
    virtual void CreateItems(int Count);
    virtual void FreeItems();

    void resizeEvent(QResizeEvent* Event) override;

    // Hooks an item's change and exit events to the list's.
    void ForwardEvents(TEdit* Item);

    std::vector<TEdit*> FItems;

private:
    int Fcount = 0;
    int Fitemheight = 24;
    int FitemStep = 0;
};

// Real edits as items, all showing komma decimals.
class TRealEditList : public TEditList {
public:
    explicit TRealEditList(TComponent* AOwner);

    int komma() const { return Fkomma; }
    void Setkomma(int Value);

    TRealEdit* Items(int Index) const { return static_cast<TRealEdit*>(TEditList::Items(Index)); }

protected:
    TRealEditList(TComponent* AOwner, TDeferItems);
    void CreateItems(int Count) override;

private:
    int Fkomma = 1;
};

// Real spin edits as items; their spin clicks reach OnSpinClick with the list as sender.
class TRealSpinEditList : public TRealEditList {
public:
    explicit TRealSpinEditList(TComponent* AOwner);

    TRealSpinEdit* Items(int Index) const { return static_cast<TRealSpinEdit*>(TEditList::Items(Index)); }

    TNotifyEvent OnSpinClick;

protected:
    void CreateItems(int Count) override;
};

// The calibration file edit: its text names a table file (with or without ".dat") or
// a number standing for a constant curve. Leaving the edit loads the curve, or turns
// an unusable text into "error"; a double-click edits the table file. LinEdit.cpp.
using TFileNameEvent = std::function<void(TObject* Sender, std::string& FileName)>;

class TLinEdit : public TEdit {
public:
    explicit TLinEdit(TComponent* AOwner);

    // Runs the base Update, then loads the curve from the text as leaving does.
    void Update() override;
    // Loads the curve from the text; "error" when that fails. Fires no OnExit.
    void DoExit() override;
    // OnDblClick; without a handler: choose a file when the named one is missing,
    // edit it, load it and show its name.
    virtual void DblClick();
    virtual double YOfX(double x);
    virtual double XOfY(double y);
    virtual double SlopeAt(double x);

    const TLinCurve& Curve() const { return FCurve; }

    // Replaces the built-in editor; gets the name and may change it.
    TFileNameEvent OnFileEdit;
    // Replaces the open-file dialog; gets the proposed name and may change it.
    TFileNameEvent OnFileSelect;
    std::int32_t EditorWidth() const { return FEditorWidth; }
    void SetEditorWidth(std::int32_t Value) { FEditorWidth = Value; }
    std::int32_t EditorHeight() const { return FEditorHeight; }
    void SetEditorHeight(std::int32_t Value) { FEditorHeight = Value; }
    // The open-file dialog starts in the program's folder instead of the current one.
    bool EditorDefPath() const { return FEditorDefPath; }
    void SetEditorDefPath(bool Value) { FEditorDefPath = Value; }

protected:
    void mouseDoubleClickEvent(QMouseEvent* Event) override;

private:
    void SelectFile(std::string& Name);
    void EditFile(const std::string& Name);

    TLinCurve FCurve;
    std::int32_t FEditorWidth = 300;
    std::int32_t FEditorHeight = 300;
    bool FEditorDefPath = false;
};
