#pragma once
// Controls that hold lists of texts: the memo (a multi-line edit), the list box, the
// combo boxes and the list view with check boxes and sub-items.

#include "platform/ui/Edits.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <string>
#include <vector>

// A multi-line edit; its text is its lines joined by line feeds. A text set from code
// comes back as it was set while nobody edits it.
class TCustomMemo : public QPlainTextEdit, public TCustomEdit {
public:
    explicit TCustomMemo(TComponent* AOwner);
    ~TCustomMemo() override;

    std::string Text() const override;
    void SetText(const std::string& Value) override;

    // The lines, as the memo shows them (parted by any line break); an empty memo has none.
    int LinesCount() const;
    std::string Line(int Index) const;  // ERangeError outside 0..LinesCount-1
    void LinesClear();
    void LinesAdd(const std::string& S);

protected:
    void focusOutEvent(QFocusEvent* Event) override;

private:
    std::vector<std::string> SplitLines() const;

    // The document knows one line break only: a carriage return, CR LF and U+2029 each
    // end a block, which reads back as a line feed. So the bytes last set are given back
    // until anything else changes the document; from then on its text is.
    std::string FSetText;
    bool FHoldsSetText = false;
    bool FSetting = false;
};

class TMemo : public TCustomMemo {
public:
    using TCustomMemo::TCustomMemo;
};

class TListBox : public QListWidget, public TControl {
public:
    explicit TListBox(TComponent* AOwner);
    ~TListBox() override;

    int ItemsCount() const { return count(); }
    std::string Item(int Index) const;  // ERangeError outside 0..ItemsCount-1
    void ItemsClear() { clear(); }
    void ItemsAdd(const std::string& S);
    int ItemIndex() const { return currentRow(); }
    void SetItemIndex(int Index) { setCurrentRow(Index); }
};

// A drop-down list of texts; the shown text is that of the selected item.
class TCustomComboBox : public QComboBox, public TControl {
public:
    explicit TCustomComboBox(TComponent* AOwner);
    ~TCustomComboBox() override;

    std::string Text() const;
    // Replaces the shown text; fires OnChange when it differs.
    virtual void SetText(const std::string& Value);

    int ItemsCount() const { return count(); }
    std::string Item(int Index) const;  // ERangeError outside 0..ItemsCount-1
    void ItemsClear() { clear(); }
    void ItemsAdd(const std::string& S);
    // -1 when no item is selected.
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int Index) { setCurrentIndex(Index); }

    TNotifyEvent OnChange;
};

// The combo box with an edit: its text may be any text, not only an item's.
class TComboBox : public TCustomComboBox {
public:
    explicit TComboBox(TComponent* AOwner);
    void SetText(const std::string& Value) override;
};

// A list of items, each with a caption, a check box and texts in further columns.
class TListView : public QTreeWidget, public TControl {
public:
    explicit TListView(TComponent* AOwner);
    ~TListView() override;

    int ItemsCount() const { return topLevelItemCount(); }
    void ItemsClear() { clear(); }
    // Appends an unchecked item without sub-items; returns its index.
    int ItemsAdd(const std::string& Caption);

    // Each raises ERangeError for an index outside the items or sub-items.
    std::string ItemCaption(int Index) const;
    bool ItemChecked(int Index) const;
    void SetItemChecked(int Index, bool Value);
    int SubItemsCount(int Index) const;
    std::string SubItem(int Index, int SubIndex) const;
    void SubItemsAdd(int Index, const std::string& S);

private:
    QTreeWidgetItem* At(int Index) const;
};
