/*
 * Gives Qt's text, list, combo and tree widgets an interface of byte strings. Qt holds the texts
 * as QString, so the list controls store each item's coding beside it under CodingRole and use it
 * to turn the text back into bytes. The memo instead keeps the bytes last set and falls back on
 * its document once the user has edited it. Indices count from 0 and are checked by CheckIndex
 * before an item is touched.
 */
#include "platform/ui/ListControls.h"

#include "platform/core/Errors.h"
#include "platform/ui/ExceptionHandler.h"

#include <QFocusEvent>

namespace {

// Each item's text is read back in the coding it was set in (TextCoding.h).
constexpr int CodingRole = Qt::UserRole + 2;

QVariant CodingData(std::string_view Bytes)
{
    return static_cast<int>(CodingOf(Bytes));
}

TTextCoding CodingFrom(const QVariant& Data)
{
    return static_cast<TTextCoding>(Data.toInt());  // none set: Utf8
}

// Accepts 0 to Count - 1, so with a Count of 0 every index raises ERangeError.
void CheckIndex(int Index, int Count)
{
    if (Index < 0 || Index >= Count)
        throw ERangeError();
}

// The number of sub-items an item holds; its columns after the caption may be more.
constexpr int SubItemCountRole = Qt::UserRole + 1;

}  // namespace

TCustomMemo::TCustomMemo(TComponent* AOwner) : QPlainTextEdit(nullptr), TCustomEdit(AOwner, this)
{
    setGeometry(0, 0, 185, 89);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // Any change but SetText's own (typed, pasted, undone) lets the document speak.
        if (!FSetting)
            FHoldsSetText = false;
        // Runs after the flag is settled, so a handler that calls Text gets the current content.
        Guarded([this] { Change(); });
    });
}

TCustomMemo::~TCustomMemo()
{
    DestroyComponents();
}

std::string TCustomMemo::Text() const
{
    // Returns the bytes exactly as they were set, without a round trip through the document.
    if (FHoldsSetText)
        return FSetText;
    return FShownText.Read(DocumentText(*document()));
}

void TCustomMemo::SetText(const std::string& Value)
{
    // Setting the present text again changes nothing and fires no OnChange.
    if (Value == Text())
        return;
    const QString value = FShownText.Show(Value);
    // Held before the document changes, so that OnChange reads the new bytes.
    FSetText = Value;
    FHoldsSetText = true;
    // Different bytes can show as the same characters. Then only the held bytes change:
    // setPlainText would drop the undo history and fire OnChange for nothing visible.
    if (value != DocumentText(*document())) {
        // Tells the textChanged handler that this change is SetText's own, so that FHoldsSetText
        // survives it.
        FSetting = true;
        setPlainText(value);
        FSetting = false;
    }
}

// An empty text has no lines, "a\nb\n" gives "a" and "b", and "a\n\n" gives "a" and an empty line.
// LinesAdd relies on this rule for a final break.
std::vector<std::string> TCustomMemo::SplitLines() const
{
    // The lines are the document's blocks, whatever line break parted them.
    std::vector<std::string> lines;
    const std::string text = FShownText.Read(DocumentText(*document()));
    if (text.empty())
        return lines;
    size_t pos = 0;
    while (true) {
        const size_t nl = text.find('\n', pos);
        if (nl == std::string::npos) {
            lines.push_back(text.substr(pos));
            break;
        }
        lines.push_back(text.substr(pos, nl - pos));
        pos = nl + 1;
        if (pos == text.size())
            break;  // a line break at the end opens no further line
    }
    return lines;
}

int TCustomMemo::LinesCount() const
{
    return static_cast<int>(SplitLines().size());
}

std::string TCustomMemo::Line(int Index) const
{
    // Splits the whole text on each call, so walking n lines through Line costs n splits.
    const std::vector<std::string> lines = SplitLines();
    CheckIndex(Index, static_cast<int>(lines.size()));
    return lines[static_cast<size_t>(Index)];
}

void TCustomMemo::LinesClear()
{
    SetText("");
}

void TCustomMemo::LinesAdd(const std::string& S)
{
    std::string text = Text();
    // Parts the new line from the last one unless a break already stands there. Adding "b" to "a"
    // gives "a\nb"; adding an empty line to "a" gives "a\n\n", and a "b" after that gives
    // "a\n\nb", three lines.
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    // A line of its own even when it is empty: an empty last line is kept by a break.
    text += S;
    if (S.empty())
        text += '\n';
    SetText(text);
}

void TCustomMemo::focusOutEvent(QFocusEvent* Event)
{
    QPlainTextEdit::focusOutEvent(Event);
    // Switching to another window or opening a popup such as the context menu does not count as
    // leaving the memo, since the focus comes back to it.
    if (Event->reason() == Qt::ActiveWindowFocusReason || Event->reason() == Qt::PopupFocusReason)
        return;
    Guarded([this] { DoExit(); });
}

TListBox::TListBox(TComponent* AOwner) : QListWidget(nullptr), TControl(AOwner, this)
{
    setGeometry(0, 0, 121, 97);
}

TListBox::~TListBox()
{
    DestroyComponents();
}

std::string TListBox::Item(int Index) const
{
    CheckIndex(Index, count());
    const QListWidgetItem* it = item(Index);
    return FromQString(it->text(), CodingFrom(it->data(CodingRole)));
}

void TListBox::ItemsAdd(const std::string& S)
{
    // Constructed with the list as parent, the item is appended and owned by the list.
    auto* it = new QListWidgetItem(ToQString(S), this);
    it->setData(CodingRole, CodingData(S));
}

TCustomComboBox::TCustomComboBox(TComponent* AOwner) : QComboBox(nullptr), TControl(AOwner, this)
{
    setGeometry(0, 0, 145, 21);
    connect(this, &QComboBox::currentTextChanged, this, [this] { GuardedEvent(OnChange, this); });
}

TCustomComboBox::~TCustomComboBox()
{
    DestroyComponents();
}

std::string TCustomComboBox::Text() const
{
    // The selected item's text in its coding, or a text set or typed in the edit.
    const QString shown = currentText();
    // In an editable box the index can stay on an item while the edit holds something else, so the
    // item's coding applies only if its text is the one shown.
    const int index = currentIndex();
    if (index >= 0 && itemText(index) == shown)
        return FromQString(shown, CodingFrom(itemData(index, CodingRole)));
    return FShownText.Read(shown);
}

// Compares bytes and takes the first match among duplicates; a text that no item has leaves the
// selection as it is.
void TCustomComboBox::SetText(const std::string& Value)
{
    // Without an edit the shown text is always an item's: a text that names one selects it.
    for (int index = 0; index < count(); ++index)
        if (Item(index) == Value) {
            setCurrentIndex(index);
            return;
        }
}

std::string TCustomComboBox::Item(int Index) const
{
    CheckIndex(Index, count());
    return FromQString(itemText(Index), CodingFrom(itemData(Index, CodingRole)));
}

void TCustomComboBox::ItemsAdd(const std::string& S)
{
    addItem(ToQString(S));
    setItemData(count() - 1, CodingData(S), CodingRole);
}

TComboBox::TComboBox(TComponent* AOwner) : TCustomComboBox(AOwner)
{
    // Comes first because it creates the line edit; lineEdit() is null until then.
    setEditable(true);
    // Pressing Enter on a typed text must not add it to the items.
    setInsertPolicy(QComboBox::NoInsert);
    LiftLengthLimit(*lineEdit());
}

// Unlike the base version, takes any text, whether an item has it or not, and leaves the current
// index alone. An unchanged text is not set again, which keeps the cursor and selection in the
// edit.
void TComboBox::SetText(const std::string& Value)
{
    const QString value = FShownText.Show(Value);
    if (value != currentText())
        setEditText(value);
}

// A tree used as a flat list: each row is a top-level item with its caption, check state and
// sub-item count in column 0 and its sub-items from column 1 on.
TListView::TListView(TComponent* AOwner) : QTreeWidget(nullptr), TControl(AOwner, this)
{
    setGeometry(0, 0, 250, 150);
    setRootIsDecorated(false);
    setHeaderHidden(true);
    setColumnCount(1);
}

TListView::~TListView()
{
    DestroyComponents();
}

QTreeWidgetItem* TListView::At(int Index) const
{
    CheckIndex(Index, topLevelItemCount());
    return topLevelItem(Index);
}

int TListView::ItemsAdd(const std::string& Caption)
{
    auto* item = new QTreeWidgetItem(this);
    item->setText(0, ToQString(Caption));
    item->setData(0, CodingRole, CodingData(Caption));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Qt draws no check box until a check state is set; the user-checkable flag alone is not
    // enough.
    item->setCheckState(0, Qt::Unchecked);
    item->setData(0, SubItemCountRole, 0);
    // The new item was appended, so the last index is its own.
    return topLevelItemCount() - 1;
}

std::string TListView::ItemCaption(int Index) const
{
    const QTreeWidgetItem* item = At(Index);
    return FromQString(item->text(0), CodingFrom(item->data(0, CodingRole)));
}

bool TListView::ItemChecked(int Index) const
{
    return At(Index)->checkState(0) == Qt::Checked;
}

void TListView::SetItemChecked(int Index, bool Value)
{
    At(Index)->setCheckState(0, Value ? Qt::Checked : Qt::Unchecked);
}

int TListView::SubItemsCount(int Index) const
{
    return At(Index)->data(0, SubItemCountRole).toInt();
}

std::string TListView::SubItem(int Index, int SubIndex) const
{
    QTreeWidgetItem* item = At(Index);
    // Checked against this row's own count, because columnCount follows the longest row.
    CheckIndex(SubIndex, item->data(0, SubItemCountRole).toInt());
    return FromQString(item->text(1 + SubIndex), CodingFrom(item->data(1 + SubIndex, CodingRole)));
}

void TListView::SubItemsAdd(int Index, const std::string& S)
{
    QTreeWidgetItem* item = At(Index);
    const int k = item->data(0, SubItemCountRole).toInt();
    // Column 0 is the caption, so sub-item k needs k + 2 columns. A row with 2 sub-items puts the
    // next in column 3, needs 4 columns and then counts 3. Columns are only ever added, as another
    // row may use more.
    if (columnCount() < k + 2)
        setColumnCount(k + 2);
    item->setText(1 + k, ToQString(S));
    item->setData(1 + k, CodingRole, CodingData(S));
    item->setData(0, SubItemCountRole, k + 1);
}
