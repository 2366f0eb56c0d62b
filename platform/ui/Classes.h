#pragma once
// Components: objects with an owner, a name and an ordered list of the components
// they own. The owner frees what it owns; a component leaves its owner's list when it
// is destroyed, however that happens (by its owner, by a Qt parent, or directly).

#include <any>
#include <functional>
#include <string>
#include <vector>

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    TComponent* Owner() const { return FOwner; }

    const std::string& Name() const { return FName; }
    // Renames the component. A non-empty name must be unique (ignoring case) among
    // the components of the same owner.
    virtual void SetName(const std::string& NewName);

    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int Index) const;  // ERangeError outside 0..ComponentCount-1
    int ComponentIndex() const;               // position in the owner's list, -1 without owner
    // The owned component of that name (ignoring case), or nullptr.
    TComponent* FindComponent(const std::string& AName) const;
    template <class T>
    T* FindComponentAs(const std::string& AName) const
    {
        return dynamic_cast<T*>(FindComponent(AName));
    }

    // Frees every owned component, newest first. Classes that are also Qt widgets call
    // this at the start of their own destructor, while their members still live.
    void DestroyComponents();

    // True while a form description is being read into this component or its owner.
    bool Loading() const;
    void SetLoading(bool Value) { FLoading = Value; }
    // Runs once after a form description has been read completely.
    virtual void Loaded() {}

    // Event handlers that form descriptions bind by name (see FormReader.h). The stored
    // value is a std::function of the event's own type.
    const std::any* FindHandler(const std::string& HandlerName) const;
    void AddHandler(const std::string& HandlerName, TNotifyEvent Handler);
    template <class Sig>
    void AddTypedHandler(const std::string& HandlerName, std::function<Sig> Handler)
    {
        SetHandler(HandlerName, std::any(std::move(Handler)));
    }

private:
    void InsertComponent(TComponent* Component);
    void RemoveComponent(TComponent* Component);
    void SetHandler(const std::string& HandlerName, std::any Handler);

    TComponent* FOwner = nullptr;
    std::string FName;
    std::vector<TComponent*> FComponents;
    std::vector<std::pair<std::string, std::any>> FHandlers;
    bool FLoading = false;
};

// Case-insensitive comparison of ASCII names, as names and properties are matched.
bool SameName(const std::string& A, const std::string& B);
