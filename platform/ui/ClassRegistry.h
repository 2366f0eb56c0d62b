#pragma once
// The class registry: component classes by name, each with a factory and a table of
// the properties a form description may set on it. A class inherits the properties of
// its registered parent class. The registry starts empty. Each library registers its
// classes and properties in one function of its own, which first calls the one of the
// library below it and may be called any number of times:
//
//   RegisterPlatformClasses()        platform/ui/PlatformClasses.cpp
//   Myedit::RegisterMyeditClasses()  controls/MyeditRegister.cpp
//
// A program or test calls the function of the highest library it uses, once, before it
// reads a form description. A new class or property is added in its library's function:
//
//   RegisterComponentClass<TRealEdit>("TRealEdit", "TEdit");
//   RegisterProperty("TRealEdit", "Komma", Property(&TRealEdit::SetKomma));
//   RegisterProperty("TRealEdit", "OnChange", Event(&TRealEdit::OnChange));
//
// Names are matched without regard to letter case.

#include "platform/core/Errors.h"
#include "platform/ui/Classes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

// One value of a form description.
struct TPropertyValue {
    enum class TKind { Integer, Float, String, Identifier, Set, List, Binary };
    TKind Kind = TKind::Integer;
    std::string Text;                   // number as written, decoded string, identifier, bytes
    std::vector<std::string> Names;     // members of a set
    std::vector<TPropertyValue> Items;  // elements of a list

    // Each raises EConvertError when the value is not of a fitting kind.
    std::int32_t AsInteger() const;
    std::uint32_t AsCardinal() const;
    double AsFloat() const;  // integers too
    std::string AsString() const;
    bool AsBoolean() const;  // the identifiers True and False
    const std::string& AsIdentifier() const;
};

// Applies one property value to an instance; Root is the component the description is
// read into (the form), where event handlers are found.
using TPropertySetter = std::function<void(TComponent* Instance, const TPropertyValue& Value, TComponent* Root)>;
using TComponentFactory = std::function<TComponent*(TComponent* Owner)>;
using TInstanceTest = std::function<bool(const TComponent* Instance)>;

// Registers a class under its name. A class registered before keeps its entry and the
// call returns false. The parent must be registered already (or be empty). A class
// without factory is abstract: it carries properties but cannot be created by name.
bool RegisterClass(const std::string& ClassName, const std::string& ParentClassName, TComponentFactory Factory,
                   TInstanceTest IsInstance);

template <class T>
bool RegisterComponentClass(const std::string& ClassName, const std::string& ParentClassName)
{
    TComponentFactory Factory;
    if constexpr (!std::is_abstract_v<T> && std::is_constructible_v<T, TComponent*>)
        Factory = [](TComponent* Owner) -> TComponent* { return new T(Owner); };
    return RegisterClass(ClassName, ParentClassName, std::move(Factory),
                         [](const TComponent* c) { return dynamic_cast<const T*>(c) != nullptr; });
}

// Adds or replaces a property of a registered class.
void RegisterProperty(const std::string& ClassName, const std::string& PropertyName, TPropertySetter Setter);

bool IsClassRegistered(const std::string& ClassName);
// The registered names in the order of registration.
std::vector<std::string> RegisteredClassNames();
// The registered parent's name ("" for a root class); EReadError when unknown.
std::string ParentClassName(const std::string& ClassName);
// Creates a registered, non-abstract class; EReadError for an unknown or abstract one.
TComponent* CreateComponent(const std::string& ClassName, TComponent* Owner);
// The setter of the class or of its nearest registered ancestor, or nullptr.
const TPropertySetter* FindPropertySetter(const std::string& ClassName, const std::string& PropertyName);
// The most derived registered class that Instance belongs to, or "".
std::string RegisteredClassOf(const TComponent* Instance);

// A property setter from a member setter; the value is read as the parameter's type
// (signed or unsigned integer, double, bool or text).
template <class T, class V>
TPropertySetter Property(void (T::*Setter)(V))
{
    return [Setter](TComponent* Instance, const TPropertyValue& Value, TComponent*) {
        T* object = dynamic_cast<T*>(Instance);
        if (!object)
            throw EConvertError("Eigenschaft gehört nicht zu dieser Klasse");
        using Plain = std::remove_cvref_t<V>;
        if constexpr (std::is_same_v<Plain, bool>)
            (object->*Setter)(Value.AsBoolean());
        else if constexpr (std::is_integral_v<Plain> && std::is_signed_v<Plain>)
            (object->*Setter)(static_cast<Plain>(Value.AsInteger()));
        else if constexpr (std::is_integral_v<Plain>)
            (object->*Setter)(static_cast<Plain>(Value.AsCardinal()));
        else if constexpr (std::is_floating_point_v<Plain>)
            (object->*Setter)(static_cast<Plain>(Value.AsFloat()));
        else
            (object->*Setter)(Value.AsString());
    };
}

// The handler of that name on Root, as the event's function type; EReadError when
// Root has no handler of that name or one of another type.
const std::any& FindHandlerOf(TComponent* Root, const std::string& HandlerName);

// A property setter for an event member: the value names a handler of the root.
template <class T, class Sig>
TPropertySetter Event(std::function<Sig> T::*Member)
{
    return [Member](TComponent* Instance, const TPropertyValue& Value, TComponent* Root) {
        T* object = dynamic_cast<T*>(Instance);
        if (!object)
            throw EConvertError("Ereignis gehört nicht zu dieser Klasse");
        const std::string& name = Value.AsIdentifier();
        const auto* handler = std::any_cast<std::function<Sig>>(&FindHandlerOf(Root, name));
        if (!handler)
            throw EConvertError("Ereignisbehandlung " + name + " passt nicht zu diesem Ereignis");
        object->*Member = *handler;
    };
}
