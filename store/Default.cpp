#include "store/Default.h"

#include "controls/Myedit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/StdCtrls.h"

#include "platform/core/Errors.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Num(int i)
{
    return std::to_string(i);
}

// The kinds of stored components, in the order they are tested: the first that applies
// decides, so derived kinds come before their bases.
enum class TKind {
    Memo, ListView, ListBox, RealSpinEditList, RealEditList, EditList, Edit, ComboBox,
    OtherComboBox, ScrollBar, RadioButton, CheckBox, CustomControl, Other
};

// Item i of an edit list, taken through the list's own item access.
TEdit* EditListItem(TComponent* C, TKind Kind, int i)
{
    switch (Kind) {
    case TKind::RealSpinEditList:
        return dynamic_cast<TRealSpinEditList*>(C)->Items(i);
    case TKind::RealEditList:
        return dynamic_cast<TRealEditList*>(C)->Items(i);
    default:
        return dynamic_cast<TEditList*>(C)->Items(i);
    }
}

TKind KindOf(TComponent* C)
{
    if (dynamic_cast<TCustomMemo*>(C))
        return TKind::Memo;
    if (dynamic_cast<TListView*>(C))
        return TKind::ListView;
    if (dynamic_cast<TListBox*>(C))
        return TKind::ListBox;
    if (dynamic_cast<TRealSpinEditList*>(C))
        return TKind::RealSpinEditList;
    if (dynamic_cast<TRealEditList*>(C))
        return TKind::RealEditList;
    if (dynamic_cast<TEditList*>(C))
        return TKind::EditList;
    if (dynamic_cast<TCustomEdit*>(C))
        return TKind::Edit;
    if (dynamic_cast<TComboBox*>(C))
        return TKind::ComboBox;
    if (dynamic_cast<TCustomComboBox*>(C))
        return TKind::OtherComboBox;
    if (dynamic_cast<TScrollBar*>(C))
        return TKind::ScrollBar;
    if (dynamic_cast<TRadioButton*>(C))
        return TKind::RadioButton;
    if (dynamic_cast<TCheckBox*>(C))
        return TKind::CheckBox;
    if (dynamic_cast<TCustomControl*>(C))
        return TKind::CustomControl;
    return TKind::Other;
}

}  // namespace

Tiniobj::Tiniobj(const std::string& FileName) : TMemIniFile(FileName), FStoreMemosAndListViews(true) {}

void Tiniobj::SaveForm(TComponent* Root)
{
    SaveComponents(Root);
}

void Tiniobj::LoadForm(TComponent* Root)
{
    LoadComponents(Root);
    if (auto* control = dynamic_cast<TControl*>(Root))
        control->Update();
}

void Tiniobj::SaveComponents(TComponent* Owner)
{
    const std::string S = Owner->Name();
    for (int k = 0; k < Owner->ComponentCount(); ++k) {
        TComponent* C = Owner->Components(k);
        const std::string N = C->Name();
        const TKind kind = KindOf(C);
        switch (kind) {
        case TKind::Memo: {
            if (!FStoreMemosAndListViews)
                break;
            auto* m = dynamic_cast<TCustomMemo*>(C);
            const int n = m->LinesCount();
            WriteInteger(S, N + ".count", n);
            for (int i = 0; i < n; ++i)
                WriteString(S, N + ".line" + Num(i), m->Line(i));
            break;
        }
        case TKind::ListView: {
            if (!FStoreMemosAndListViews)
                break;
            auto* lv = dynamic_cast<TListView*>(C);
            const int n = lv->ItemsCount();
            WriteInteger(S, N + ".itemcount", n);
            for (int i = 0; i < n; ++i) {
                WriteString(S, N + ".i" + Num(i), lv->ItemCaption(i));
                WriteBool(S, N + ".checked" + Num(i), lv->ItemChecked(i));
                const int sub = lv->SubItemsCount(i);
                if (sub > 0) {
                    WriteInteger(S, N + ".subitemcount" + Num(i), sub);
                    for (int j = 0; j < sub; ++j)
                        WriteString(S, N + ".i" + Num(i) + ".s" + Num(j), lv->SubItem(i, j));
                }
            }
            break;
        }
        case TKind::ListBox: {
            auto* lb = dynamic_cast<TListBox*>(C);
            const int n = lb->ItemsCount();
            WriteInteger(S, N + ".count", n);
            for (int i = 0; i < n; ++i)
                WriteString(S, N + ".item" + Num(i), lb->Item(i));
            break;
        }
        case TKind::RealSpinEditList:
        case TKind::RealEditList:
        case TKind::EditList: {
            auto* list = dynamic_cast<TEditList*>(C);
            for (int i = 0; i < list->count(); ++i)
                WriteString(S, N + Num(i), EditListItem(C, kind, i)->Text());
            break;
        }
        case TKind::Edit:
            WriteString(S, N, dynamic_cast<TCustomEdit*>(C)->Text());
            break;
        case TKind::ComboBox:
        case TKind::OtherComboBox:
            WriteString(S, N, dynamic_cast<TCustomComboBox*>(C)->Text());
            break;
        case TKind::ScrollBar:
            WriteInteger(S, N, dynamic_cast<TScrollBar*>(C)->Position());
            break;
        case TKind::RadioButton:
            WriteBool(S, N, dynamic_cast<TRadioButton*>(C)->Checked());
            break;
        case TKind::CheckBox:
            WriteBool(S, N, dynamic_cast<TCheckBox*>(C)->Checked());
            break;
        case TKind::CustomControl:
            break;
        case TKind::Other:
            if (C->ComponentCount() > 0)
                SaveComponents(C);
            break;
        }
    }
}

void Tiniobj::LoadComponents(TComponent* Owner)
{
    const std::string S = Owner->Name();
    for (int k = 0; k < Owner->ComponentCount(); ++k) {
        TComponent* C = Owner->Components(k);
        const std::string N = C->Name();
        const TKind kind = KindOf(C);
        switch (kind) {
        case TKind::Memo: {
            if (!FStoreMemosAndListViews)
                break;
            auto* m = dynamic_cast<TCustomMemo*>(C);
            m->LinesClear();
            const int n = ReadInteger(S, N + ".count", 0);
            for (int i = 0; i < n; ++i)
                m->LinesAdd(ReadString(S, N + ".line" + Num(i), ""));
            break;
        }
        case TKind::ListView: {
            if (!FStoreMemosAndListViews)
                break;
            auto* lv = dynamic_cast<TListView*>(C);
            const int n = ReadInteger(S, N + ".itemcount", 0);
            lv->ItemsClear();
            for (int i = 0; i < n; ++i) {
                const int item = lv->ItemsAdd(ReadString(S, N + ".i" + Num(i), ""));
                lv->SetItemChecked(item, ReadBool(S, N + ".checked" + Num(i), lv->ItemChecked(item)));
                const int sub = ReadInteger(S, N + ".subitemcount" + Num(i), 0);
                for (int j = 0; j < sub; ++j)
                    lv->SubItemsAdd(item, ReadString(S, N + ".i" + Num(i) + ".s" + Num(j), ""));
            }
            break;
        }
        case TKind::ListBox: {
            auto* lb = dynamic_cast<TListBox*>(C);
            lb->ItemsClear();
            const int n = ReadInteger(S, N + ".count", 0);
            for (int i = 0; i < n; ++i)
                lb->ItemsAdd(ReadString(S, N + ".item" + Num(i), ""));
            break;
        }
        case TKind::RealSpinEditList:
        case TKind::RealEditList:
        case TKind::EditList: {
            auto* list = dynamic_cast<TEditList*>(C);
            for (int i = 0; i < list->count(); ++i) {
                TEdit* item = EditListItem(C, kind, i);
                item->SetText(ReadString(S, N + Num(i), item->Text()));
            }
            break;
        }
        case TKind::Edit: {
            auto* e = dynamic_cast<TCustomEdit*>(C);
            e->SetText(ReadString(S, N, e->Text()));
            // A real edit shows the value in its own fixed form.
            if (auto* r = dynamic_cast<TRealEdit*>(C))
                r->SetWert(r->Wert());
            break;
        }
        case TKind::ComboBox:
        case TKind::OtherComboBox: {
            auto* cb = dynamic_cast<TCustomComboBox*>(C);
            const std::string s = ReadString(S, N, cb->Text());
            for (int i = 0; i < cb->ItemsCount(); ++i)
                if (cb->Item(i) == s)
                    cb->SetItemIndex(i);
            if (dynamic_cast<TComboBox*>(C))
                cb->SetText(s);
            break;
        }
        case TKind::ScrollBar: {
            auto* sb = dynamic_cast<TScrollBar*>(C);
            sb->SetPosition(ReadInteger(S, N, sb->Position()));
            break;
        }
        case TKind::RadioButton: {
            auto* rb = dynamic_cast<TRadioButton*>(C);
            rb->SetChecked(ReadBool(S, N, rb->Checked()));
            break;
        }
        case TKind::CheckBox: {
            auto* cb = dynamic_cast<TCheckBox*>(C);
            cb->SetChecked(ReadBool(S, N, cb->Checked()));
            break;
        }
        case TKind::CustomControl:
            break;
        case TKind::Other:
            if (C->ComponentCount() > 0)
                LoadComponents(C);
            break;
        }
    }
}

std::string ProgramDir()
{
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) {
        if (!QCoreApplication::instance())
            return "./";
        exe = std::filesystem::path(QCoreApplication::applicationFilePath().toStdString());
    }
    std::string dir = exe.parent_path().string();
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    return dir;
}

namespace {

// The user's configuration folder, without a trailing separator; empty when there is none.
std::string ConfigHome()
{
    // A relative path in the variable is no valid setting and is ignored.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/')
        return xdg;
    std::string home;
    if (const char* h = std::getenv("HOME"); h && h[0] == '/') {
        home = h;
    } else if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') {
        home = pw->pw_dir;
    }
    return home.empty() ? std::string() : home + "/.config";
}

}  // namespace

std::string IniFilePath(const std::string& ProgramFolder, const std::string& Name)
{
    const std::string beside = ProgramFolder + Name;
    struct stat st {};
    // A link counts as the file even when it points nowhere yet: the save creates its target.
    if (lstat(beside.c_str(), &st) == 0)
        return beside;
    const std::string folder = ProgramFolder.empty() ? "." : ProgramFolder;
    if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0)
        return beside;
    const std::string config = ConfigHome();
    if (config.empty())
        return beside;  // nowhere else to go; the save reports the folder's error
    return config + "/molekuele/" + Name;
}

void ForceFileFolder(const std::string& FileName)
{
    const size_t slash = FileName.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return;
    const std::string folder = FileName.substr(0, slash);
    // Each missing folder from the top down; the configuration folders belong to the user alone.
    for (size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        const std::string part = folder.substr(0, end);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            const int err = errno;
            struct stat st {};
            if (stat(part.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
                throw EInOutError("Ordner " + part + " kann nicht erstellt werden: " + std::strerror(err));
        }
        if (end == std::string::npos)
            break;
    }
}
