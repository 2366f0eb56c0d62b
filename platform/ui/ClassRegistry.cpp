/*
 * Keeps one process-wide table of component classes and turns the texts of a form description into
 * typed values. RegisterClass links each entry to its parent's entry, and RegisterProperty fills
 * the entry's setters. Creating a component and finding a setter both start from Require, which
 * raises EReadError for an unknown class; the setter search then climbs the parent links. Parents
 * must be registered before their children, which also keeps those links free of cycles.
 */
#include "platform/ui/ClassRegistry.h"

#include "platform/core/SysUtils.h"

#include <memory>

namespace {

struct TClassEntry {
    std::string Name;
    TClassEntry* Parent = nullptr;
    TComponentFactory Factory;
    TInstanceTest IsInstance;
    // Holds just the setters registered for this class itself; inherited ones are found through
    // Parent.
    std::vector<std::pair<std::string, TPropertySetter>> Properties;
};

class TClassRegistry {
public:
    static TClassRegistry& Instance()
    {
        // Built on first use, so registration also works while other static objects are being
        // initialised.
        static TClassRegistry registry;
        return registry;
    }

    TClassEntry* Find(const std::string& Name)
    {
        for (auto& entry : FEntries)
            if (SameName(entry->Name, Name))
                return entry.get();
        return nullptr;
    }

    TClassEntry& Add(const std::string& Name)
    {
        auto entry = std::make_unique<TClassEntry>();
        entry->Name = Name;
        return *FEntries.emplace_back(std::move(entry));
    }

    const std::vector<std::unique_ptr<TClassEntry>>& Entries() const { return FEntries; }

private:
    // Entries are held by pointer so that their addresses, stored in Parent, survive growth of the
    // vector.
    std::vector<std::unique_ptr<TClassEntry>> FEntries;
};

TClassEntry& Require(const std::string& ClassName)
{
    TClassEntry* entry = TClassRegistry::Instance().Find(ClassName);
    if (!entry)
        throw EReadError("Klasse " + ClassName + " nicht gefunden");
    return *entry;
}

// Counts the entry itself: null gives 0, a root class 1, its direct child 2.
int Depth(const TClassEntry* entry)
{
    int depth = 0;
    for (; entry; entry = entry->Parent)
        ++depth;
    return depth;
}

bool IsIdentifier(const TPropertyValue& Value, const char* Name)
{
    return Value.Kind == TPropertyValue::TKind::Identifier && SameName(Value.Text, Name);
}

}  // namespace

std::int32_t TPropertyValue::AsInteger() const
{
    if (Kind == TKind::Integer)
        if (auto v = TryStrToInt(Text))
            return *v;
    throw EConvertError("'" + Text + "' ist kein gültiger Integerwert");
}

std::uint32_t TPropertyValue::AsCardinal() const
{
    if (Kind == TKind::Integer) {
        // Up to 4294967295 in decimal; hexadecimal texts are 32-bit patterns already.
        std::uint64_t value = 0;
        bool digitsOnly = !Text.empty();
        for (char c : Text) {
            // Checking before the multiplication keeps value below 42949672960, far inside 64
            // bits. "4294967296" leaves the loop with digitsOnly still true and is turned away by
            // the range test below.
            if (c < '0' || c > '9' || value > 0xFFFFFFFFu) {
                digitsOnly = false;
                break;
            }
            value = value * 10 + static_cast<unsigned>(c - '0');
        }
        if (digitsOnly && value <= 0xFFFFFFFFu)
            return static_cast<std::uint32_t>(value);
        // A negative result passes only for a text with "$", where it is taken as a bit pattern:
        // -1 becomes 4294967295. A plain "-1" raises the error.
        if (auto v = TryStrToInt(Text); v && (*v >= 0 || Text.find('$') != std::string::npos))
            return static_cast<std::uint32_t>(*v);
    }
    throw EConvertError("'" + Text + "' ist kein gültiger vorzeichenloser Integerwert");
}

double TPropertyValue::AsFloat() const
{
    if (Kind == TKind::Integer || Kind == TKind::Float) {
        if (Kind == TKind::Integer)
            if (auto v = TryStrToInt(Text))
                return *v;
        // Also reached by an integer text that TryStrToInt rejects.
        if (auto v = TryStrToFloat(Text))
            return *v;
    }
    throw EConvertError("'" + Text + "' ist kein gültiger Gleitkommawert");
}

std::string TPropertyValue::AsString() const
{
    if (Kind == TKind::String)
        return Text;
    throw EConvertError("Text in Hochkommas erwartet");
}

bool TPropertyValue::AsBoolean() const
{
    if (IsIdentifier(*this, "True"))
        return true;
    if (IsIdentifier(*this, "False"))
        return false;
    throw EConvertError("'" + Text + "' ist kein gültiger Wahrheitswert (True oder False)");
}

const std::string& TPropertyValue::AsIdentifier() const
{
    if (Kind == TKind::Identifier)
        return Text;
    throw EConvertError("Bezeichner erwartet");
}

bool RegisterClass(const std::string& ClassName, const std::string& ParentClassName, TComponentFactory Factory,
                   TInstanceTest IsInstance)
{
    auto& registry = TClassRegistry::Instance();
    // A repeated registration ends here, before the parent is looked up; the new factory and test
    // are dropped.
    if (registry.Find(ClassName))
        return false;
    TClassEntry* parent = nullptr;
    if (!ParentClassName.empty())
        parent = &Require(ParentClassName);
    TClassEntry& entry = registry.Add(ClassName);
    entry.Parent = parent;
    entry.Factory = std::move(Factory);
    entry.IsInstance = std::move(IsInstance);
    return true;
}

void RegisterProperty(const std::string& ClassName, const std::string& PropertyName, TPropertySetter Setter)
{
    TClassEntry& entry = Require(ClassName);
    for (auto& [name, setter] : entry.Properties) {
        if (SameName(name, PropertyName)) {
            // Replaces the setter in this class only; a parent's property of the same name stays
            // as it is and is merely hidden by this one.
            setter = std::move(Setter);
            return;
        }
    }
    entry.Properties.emplace_back(PropertyName, std::move(Setter));
}

bool IsClassRegistered(const std::string& ClassName)
{
    return TClassRegistry::Instance().Find(ClassName) != nullptr;
}

std::vector<std::string> RegisteredClassNames()
{
    std::vector<std::string> names;
    for (const auto& entry : TClassRegistry::Instance().Entries())
        names.push_back(entry->Name);
    return names;
}

std::string ParentClassName(const std::string& ClassName)
{
    const TClassEntry& entry = Require(ClassName);
    return entry.Parent ? entry.Parent->Name : std::string();
}

TComponent* CreateComponent(const std::string& ClassName, TComponent* Owner)
{
    const TClassEntry& entry = Require(ClassName);
    // An empty factory marks an abstract class; calling it would raise std::bad_function_call
    // instead of a readable error.
    if (!entry.Factory)
        throw EReadError("Klasse " + entry.Name + " ist abstrakt und kann nicht erzeugt werden");
    return entry.Factory(Owner);
}

const TPropertySetter* FindPropertySetter(const std::string& ClassName, const std::string& PropertyName)
{
    // The class itself comes first, so its own setter wins over an inherited one. The result
    // points into the entry's vector: adding a property to that class may invalidate it.
    for (const TClassEntry* entry = &Require(ClassName); entry; entry = entry->Parent)
        for (const auto& [name, setter] : entry->Properties)
            if (SameName(name, PropertyName))
                return &setter;
    return nullptr;
}

std::string RegisteredClassOf(const TComponent* Instance)
{
    const TClassEntry* best = nullptr;
    // An instance also passes the tests of its base classes, so the deepest match wins whatever
    // the registration order: depth 3 beats depth 2. At equal depth the class registered first
    // stays.
    for (const auto& entry : TClassRegistry::Instance().Entries())
        if (entry->IsInstance && entry->IsInstance(Instance) && (!best || Depth(entry.get()) > Depth(best)))
            best = entry.get();
    return best ? best->Name : std::string();
}

const std::any& FindHandlerOf(TComponent* Root, const std::string& HandlerName)
{
    // A missing root is reported like a missing handler. The returned reference points into the
    // root's handler list, so it should be used before handlers are added there.
    const std::any* handler = Root ? Root->FindHandler(HandlerName) : nullptr;
    if (!handler)
        throw EReadError("Ereignisbehandlung " + HandlerName + " nicht gefunden");
    return *handler;
}
