// The form state store and where the program keeps its ini file. Tiniobj saves the
// values of a form's controls into an in-memory ini file, each control by its kind
// (the table Kinds below) under keys formed from its name, and loads them back.
// ProgramDir and IniFilePath decide whether punkte.ini stands beside the program or in
// the user's configuration folder; ForceFileFolder creates the folder it goes in.
#include "store/Default.h"

#include "controls/Myedit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/LabelsAndButtons.h"
#include "platform/ui/ListControls.h"

#include "platform/core/Errors.h"
#include "platform/core/FileUtils.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

std::string Num(int i)
{
    return std::to_string(i);
}

// The keys of the store, each spelled here once. N is the component's name; the section
// is the name of its owner.
namespace Key {
std::string Count(const std::string& N)
{
    return N + ".count";
}  // memo, list box
std::string Line(const std::string& N, int i)
{
    return N + ".line" + Num(i);
}  // memo
std::string Item(const std::string& N, int i)
{
    return N + ".item" + Num(i);
}  // list box
std::string ItemCount(const std::string& N)
{
    return N + ".itemcount";
}  // list view
std::string Caption(const std::string& N, int i)
{
    return N + ".i" + Num(i);
}  // list view
std::string Checked(const std::string& N, int i)
{
    return N + ".checked" + Num(i);
}
std::string SubCount(const std::string& N, int i)
{
    return N + ".subitemcount" + Num(i);
}
std::string Sub(const std::string& N, int i, int j)
{
    return Caption(N, i) + ".s" + Num(j);
}
std::string ListEdit(const std::string& N, int i)
{
    return N + Num(i);
}  // edit lists
}  // namespace Key

// One kind of stored component: which components it takes, and how their values go
// into the section S under the name N and come back.
struct TKind {
    bool (*Takes)(TComponent* C);
    void (*Save)(TMemIniFile& Ini, const std::string& S, const std::string& N, TComponent* C);
    void (*Load)(const TMemIniFile& Ini, const std::string& S, const std::string& N, TComponent* C);
};

template <typename T>
bool Is(TComponent* C)
{
    return dynamic_cast<T*>(C) != nullptr;
}

void Nothing(TMemIniFile&, const std::string&, const std::string&, TComponent*)
{}
void NothingBack(const TMemIniFile&, const std::string&, const std::string&, TComponent*)
{}

// An edit list of item type List: one text per item, under the list's name and the
// item's index. Each list type is asked through its own item access.
template <typename List>
void SaveEditList(TMemIniFile& Ini, const std::string& S, const std::string& N, TComponent* C)
{
    auto* list = dynamic_cast<List*>(C);
    for (int i = 0; i < list->count(); ++i) {
        TEdit* item = list->Items(i);
        Ini.WriteString(S, Key::ListEdit(N, i), item->Text());
    }
}

template <typename List>
void LoadEditList(const TMemIniFile& Ini, const std::string& S, const std::string& N, TComponent* C)
{
    auto* list = dynamic_cast<List*>(C);
    for (int i = 0; i < list->count(); ++i) {
        TEdit* item = list->Items(i);
        item->SetText(Ini.ReadString(S, Key::ListEdit(N, i), item->Text()));
    }
}

void SaveComboBox(TMemIniFile& Ini, const std::string& S, const std::string& N, TComponent* C)
{
    Ini.WriteString(S, N, dynamic_cast<TCustomComboBox*>(C)->Text());
}

void LoadComboBox(const TMemIniFile& Ini, const std::string& S, const std::string& N, TComponent* C)
{
    auto* cb = dynamic_cast<TCustomComboBox*>(C);
    const std::string s = Ini.ReadString(S, N, cb->Text());
    for (int i = 0; i < cb->ItemsCount(); ++i)
        if (cb->Item(i) == s)
            cb->SetItemIndex(i);
    if (dynamic_cast<TComboBox*>(C))
        cb->SetText(s);
}

// One value under N itself: Get and Set on the control, Write and Read on the file.
template <typename T, auto Get, auto Set, auto Write, auto Read>
struct TValue {
    static void Save(TMemIniFile& Ini, const std::string& S, const std::string& N, TComponent* C)
    {
        (Ini.*Write)(S, N, (dynamic_cast<T*>(C)->*Get)());
    }
    static void Load(const TMemIniFile& Ini, const std::string& S, const std::string& N, TComponent* C)
    {
        auto* c = dynamic_cast<T*>(C);
        (c->*Set)((Ini.*Read)(S, N, (c->*Get)()));
    }
};

template <typename Button>
using TCheckedValue =
    TValue<Button, &Button::Checked, &Button::SetChecked, &TMemIniFile::WriteBool, &TMemIniFile::ReadBool>;
using TPositionValue = TValue<TScrollBar, &TScrollBar::Position, &TScrollBar::SetPosition, &TMemIniFile::WriteInteger,
                              &TMemIniFile::ReadInteger>;

// A list of texts: its count under Key::Count, each text under TextKey. Loading empties
// the list first.
template <typename T, auto Count, auto Text, auto Clear, auto Add, auto TextKey>
struct TTexts {
    static void Save(TMemIniFile& Ini, const std::string& S, const std::string& N, TComponent* C)
    {
        auto* list = dynamic_cast<T*>(C);
        const int n = (list->*Count)();
        Ini.WriteInteger(S, Key::Count(N), n);
        for (int i = 0; i < n; ++i)
            Ini.WriteString(S, TextKey(N, i), (list->*Text)(i));
    }
    static void Load(const TMemIniFile& Ini, const std::string& S, const std::string& N, TComponent* C)
    {
        auto* list = dynamic_cast<T*>(C);
        (list->*Clear)();
        const int n = Ini.ReadInteger(S, Key::Count(N), 0);
        for (int i = 0; i < n; ++i)
            (list->*Add)(Ini.ReadString(S, TextKey(N, i), ""));
    }
};

using MemoTexts = TTexts<TCustomMemo, &TCustomMemo::LinesCount, &TCustomMemo::Line, &TCustomMemo::LinesClear,
                         &TCustomMemo::LinesAdd, &Key::Line>;
using ListBoxTexts =
    TTexts<TListBox, &TListBox::ItemsCount, &TListBox::Item, &TListBox::ItemsClear, &TListBox::ItemsAdd, &Key::Item>;

// The kinds in the order they are tested: the first that takes a component decides, so
// derived kinds come before their bases. A component no kind takes is searched for
// stored components of its own.
const TKind Kinds[] = {
    // Memo: N.count, N.line<i>.
    {Is<TCustomMemo>, MemoTexts::Save, MemoTexts::Load},
    // List view: N.itemcount, per item N.i<i>, N.checked<i> and, when it has sub-items,
    // N.subitemcount<i> and N.i<i>.s<j>.
    {Is<TListView>,
     [](TMemIniFile& Ini, const std::string& S, const std::string& N, TComponent* C) {
         auto* lv = dynamic_cast<TListView*>(C);
         const int n = lv->ItemsCount();
         Ini.WriteInteger(S, Key::ItemCount(N), n);
         for (int i = 0; i < n; ++i) {
             Ini.WriteString(S, Key::Caption(N, i), lv->ItemCaption(i));
             Ini.WriteBool(S, Key::Checked(N, i), lv->ItemChecked(i));
             const int sub = lv->SubItemsCount(i);
             if (sub > 0) {
                 Ini.WriteInteger(S, Key::SubCount(N, i), sub);
                 for (int j = 0; j < sub; ++j)
                     Ini.WriteString(S, Key::Sub(N, i, j), lv->SubItem(i, j));
             }
         }
     },
     [](const TMemIniFile& Ini, const std::string& S, const std::string& N, TComponent* C) {
         auto* lv = dynamic_cast<TListView*>(C);
         const int n = Ini.ReadInteger(S, Key::ItemCount(N), 0);
         lv->ItemsClear();
         for (int i = 0; i < n; ++i) {
             const int item = lv->ItemsAdd(Ini.ReadString(S, Key::Caption(N, i), ""));
             lv->SetItemChecked(item, Ini.ReadBool(S, Key::Checked(N, i), lv->ItemChecked(item)));
             const int sub = Ini.ReadInteger(S, Key::SubCount(N, i), 0);
             for (int j = 0; j < sub; ++j)
                 lv->SubItemsAdd(item, Ini.ReadString(S, Key::Sub(N, i, j), ""));
         }
     }},
    // List box: N.count, N.item<i>.
    {Is<TListBox>, ListBoxTexts::Save, ListBoxTexts::Load},
    // Edit lists: N<i>, one text per item.
    {Is<TRealSpinEditList>, SaveEditList<TRealSpinEditList>, LoadEditList<TRealSpinEditList>},
    {Is<TRealEditList>, SaveEditList<TRealEditList>, LoadEditList<TRealEditList>},
    {Is<TEditList>, SaveEditList<TEditList>, LoadEditList<TEditList>},
    // Edit: N, its text. A real edit then shows the value in its own fixed form.
    {Is<TCustomEdit>,
     [](TMemIniFile& Ini, const std::string& S, const std::string& N, TComponent* C) {
         Ini.WriteString(S, N, dynamic_cast<TCustomEdit*>(C)->Text());
     },
     [](const TMemIniFile& Ini, const std::string& S, const std::string& N, TComponent* C) {
         auto* e = dynamic_cast<TCustomEdit*>(C);
         e->SetText(Ini.ReadString(S, N, e->Text()));
         if (auto* r = dynamic_cast<TRealEdit*>(C))
             r->SetWert(r->Wert());
     }},
    // Combo boxes: N, the text; loading selects the item showing it, and a plain combo
    // box takes the text even when no item shows it.
    {Is<TCustomComboBox>, SaveComboBox, LoadComboBox},
    // Scroll bar: N, the position.
    {Is<TScrollBar>, TPositionValue::Save, TPositionValue::Load},
    // Radio button, check box: N, checked as 1 or 0.
    {Is<TRadioButton>, TCheckedValue<TRadioButton>::Save, TCheckedValue<TRadioButton>::Load},
    {Is<TCheckBox>, TCheckedValue<TCheckBox>::Save, TCheckedValue<TCheckBox>::Load},
    // Other controls keep nothing, and neither do the controls they hold.
    {Is<TCustomControl>, Nothing, NothingBack},
};

const TKind* KindOf(TComponent* C)
{
    for (const TKind& kind : Kinds)
        if (kind.Takes(C))
            return &kind;
    return nullptr;
}

}  // namespace

Tiniobj::Tiniobj(const std::string& FileName) : TMemIniFile(FileName)
{}

void Tiniobj::SaveForm(TComponent* Root)
{
    WalkComponents(Root, true);
}

void Tiniobj::LoadForm(TComponent* Root)
{
    WalkComponents(Root, false);
    if (auto* control = dynamic_cast<TControl*>(Root))
        control->Update();
}

// Saves or loads each component Owner holds by its kind; a component of no kind is
// walked in turn, under its own name as the section.
void Tiniobj::WalkComponents(TComponent* Owner, bool Save)
{
    const std::string S = Owner->Name();
    for (int k = 0; k < Owner->ComponentCount(); ++k) {
        TComponent* C = Owner->Components(k);
        if (const TKind* kind = KindOf(C)) {
            if (Save)
                kind->Save(*this, S, C->Name(), C);
            else
                kind->Load(*this, S, C->Name(), C);
        } else if (C->ComponentCount() > 0) {
            WalkComponents(C, Save);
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

namespace {

// One value as a save walk writes it.
struct TStoredValue {
    std::string Section, Key, Value;
    // The name FKnown files it under: sections and keys are found without regard to case.
    std::string Id() const
    {
        std::string id = Section + '\n' + Key;
        for (char& c : id)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return id;
    }
};

std::vector<TStoredValue> SavedValues(TComponent* Root)
{
    Tiniobj walk("");  // memory only
    walk.SaveForm(Root);
    std::vector<TStoredValue> values;
    for (const std::string& section : walk.ReadSections())
        for (const std::string& key : walk.ReadSection(section))
            values.push_back({section, key, walk.ReadString(section, key, "")});
    return values;
}

// Holds an exclusive lock on the folder FileName stands in while it lives, so that two
// copies' read-and-write of the file do not interleave. No file is made for it; where
// the folder cannot be opened or locked, the save goes on without.
class TFolderLock {
public:
    explicit TFolderLock(const std::string& FileName)
    {
        const size_t slash = FileName.rfind('/');
        const std::string folder = slash == std::string::npos ? "." : FileName.substr(0, slash + 1);
        Fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (Fd >= 0)
            while (flock(Fd, LOCK_EX) != 0 && errno == EINTR) {}
    }
    ~TFolderLock()
    {
        if (Fd >= 0)
            close(Fd);  // lets the lock go
    }
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;

private:
    int Fd = -1;
};

}  // namespace

TFormStateFile::TFormStateFile(std::string Path, TComponent* Root) : FPath(std::move(Path)), FRoot(Root)
{}

bool TFormStateFile::Restore()
{
    RemoveStaleReplacements(FPath);
    struct stat st {};
    if (lstat(FPath.c_str(), &st) != 0 && errno == ENOENT)
        return false;
    Tiniobj ini(FPath);
    ini.LoadForm(FRoot);
    FKnown.clear();
    for (const TStoredValue& v : SavedValues(FRoot))
        if (ini.ValueExists(v.Section, v.Key))
            FKnown[v.Id()] = ini.ReadString(v.Section, v.Key, "");
    return true;
}

bool TFormStateFile::Store(bool Always)
{
    const std::vector<TStoredValue> values = SavedValues(FRoot);
    const auto changed = [this](const TStoredValue& v) {
        const auto known = FKnown.find(v.Id());
        return known == FKnown.end() || known->second != v.Value;
    };
    if (!Always && std::none_of(values.begin(), values.end(), changed))
        return false;
    ForceFileFolder(FPath);
    const TFolderLock lock(FPath);
    Tiniobj ini(FPath);  // the file as it is now, with what another copy wrote
    std::vector<const TStoredValue*> written;
    for (const TStoredValue& v : values) {
        // A value this copy left alone gives way to another's; rewritten as it stands
        // (which only spells its key as the control is named), it changes nothing.
        if (!changed(v) && ini.ValueExists(v.Section, v.Key) && ini.ReadString(v.Section, v.Key, "") != v.Value)
            continue;
        ini.WriteString(v.Section, v.Key, v.Value);
        written.push_back(&v);
    }
    ini.UpdateFile();
    for (const TStoredValue* v : written)
        FKnown[v->Id()] = v->Value;
    return true;
}
