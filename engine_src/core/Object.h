#pragma once
// The game object: a named entity of one space with one slot per component type,
// a parent and children, tags, a 128-bit identifier and its own event lists.

#include <array>
#include <new>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/EventFunctors.h"
#include "core/EventSys.h"
#include "core/Handle.h"
#include "core/MemoryManager.h"
#include "core/ObjectID.h"

struct lua_State;

namespace Json {
class Value;
}

namespace QX {

class ArchetypeAsset;
class GameSession;
class Space;

namespace detail {
/// The pool that `space` keeps for component type `type`.
Memory::Manager_base* ComponentManagerOf(Space* space, ComponentType type);
}  // namespace detail

/// Lives in its space's object pool and is made only by Space::CreateObject
/// (or CreateObjectForRecord).
/// Destroying it destroys its components in type order and removes every
/// connection they made, on whatever owner they were made.
/// Pushes the script called `name` of a script component, as
/// ScriptComponent::PushScript; defined with it (scripting/ScriptComponent.cpp).
void PushScriptOf(Component& scripts, lua_State* L, const std::string& name);

class Object : public HandleFuncs<Object>, public EventSys<Object> {
public:
    /// Draws a fresh random identifier.
    Object();
    /// For an object about to read a record, which sets its identifier: the
    /// draw would only be thrown away.
    struct IdFromRecord {};
    explicit Object(IdFromRecord);
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Editor properties.
    std::string SetName_vprop() const { return name; }
    void SetName_vprop(std::string newName) { SetName(std::move(newName)); }
    void SetArchetypeName_vprop(std::string value) { archetypeName = std::move(value); }
    std::string GetArchetypeName_vprop() const { return archetypeName; }
    std::string GetTagArgument_vprop() const { return tagArgument; }
    void GetTagArgument_vprop(std::string value) { tagArgument = std::move(value); }
    /// Stores this object as the archetype named by archetypeName and rebuilds
    /// the archetype's instances in the space; with no name the object stops
    /// being an instance.
    void UpdateArchetype();
    /// Replaces this instance by a fresh one of its archetype in its place.
    void ResetToArchetype();
    void PrintTags() {}
    /// Add or remove the tag held in tagArgument.
    void AddTag() { AddTag(tagArgument); }
    void RemoveTag() { RemoveTag(tagArgument); }

    /// Moves the object's entry in its space's name table to the new name.
    void SetName(std::string newName);
    SpaceHandle GetSpace() const { return space; }
    GameSession* GetGameSession() const;

    /// Runs every component's Initialize in type order.
    void InitializeObject();
    /// Unlinks the object from its parent, children and tags and queues it (and
    /// its subtree) for destruction at the start of its space's next update.
    void Delete();

    /// The slot for `type`; null when it is empty or `type` is not 0..147.
    Component* GetComponent(ComponentType type) const;
    Component* GetComponent(int type) const { return GetComponent(static_cast<ComponentType>(type)); }

    /// The slot of T's type, as a T.
    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(components[static_cast<int>(T::StaticType)]);
    }

    /// Attaches a child keeping its world placement. Refused for a dead child, a
    /// child with a RigidBody, an object without a Transform on either side, and
    /// for this object or one of its ancestors.
    void AddChild(GameObjHandle child);
    /// Attaches a child keeping its local values; the links are made even without
    /// Transforms. Refused for a dead child, a child with a RigidBody, and for this
    /// object or one of its ancestors.
    void AddChildLocal(GameObjHandle child);
    /// Detaches a child of this object; both need a Transform.
    void RemoveChild(GameObjHandle child);
    void CleanChildren() {}
    GameObjHandle GetParent() const { return parent; }
    /// The topmost ancestor, or this object's own handle when it has no parent.
    GameObjHandle FindRootParent() const;
    std::vector<GameObjHandle>& GetChildren() { return children; }

    void AddEventFunctorHandle(EventFunctors::FunctorHandle handle);

    /// Lua's fallback for a member the binding does not define (object at stack
    /// index 1, name at 2): the component of that class name, else the script of
    /// that name, else nil. Returns 1, the result being on top.
    int ComponentLookupExtensionProperty(lua_State* L);

    void AddTag(std::string tag);
    void RemoveTag(std::string tag);
    bool HasTag(const std::string& tag) const { return tags.count(tag) != 0; }

    const ArchetypeAsset* GetInstanceOf() const { return instanceOf; }

    /// Fills a fresh object of a space from its record: name, identifier and
    /// components (left uninitialised), then each child, read, joined to it
    /// with its stored local placement and initialised, one after the other.
    static void ReadRecord(const Json::Value& record, Object* object);
    /// The object's record with its children's; a non-serializable object
    /// leaves `record` as it was.
    static void WriteRecord(Json::Value& record, const Object* object);

    /// Creates a T in the space's pool for T, records it in T's slot and makes
    /// this object its owner. A component already in that slot is destroyed first.
    template <class T, class... Args>
    T* CreateComponent(Args&&... args) {
        T* component = Construct<T>(std::forward<Args>(args)...);
        component->SetOwner(GetHandle());
        return component;
    }

    /// Creation without the owner step; only for CreateComponent.
    template <class T>
    T* AllocateComponent() {
        return Construct<T>();
    }

    /// Ends a component of type T held in its slot: destructor, then pool slot back.
    template <class T>
    void DestroyComponent(Component* component) {
        T* typed = static_cast<T*>(component);
        typed->~T();
        detail::ComponentManagerOf(space.Get(), T::StaticType)->deleteblock(typed);
    }

    using ComponentDestroyer = void (Object::*)(Component*);
    /// Entry k destroys a component of type k: the destroy column of the
    /// component table (core/session/ComponentType.cpp).
    static const std::array<ComponentDestroyer, COMPONENT_NUM> componentDestroyers;

    const ArchetypeAsset* instanceOf = nullptr;
    std::string archetypeName;
    std::string tagArgument;
    std::string name = "UNSET";
    SpaceHandle space;
    Object_ID id;
    bool serializable = true;
    std::array<Component*, COMPONENT_NUM> components{};
    GameObjHandle parent;
    std::vector<GameObjHandle> children;
    std::vector<EventFunctors::FunctorHandle> EventFunctorHandles;
    /// Changed only by TagSystem::Add and TagSystem::Remove.
    std::unordered_set<std::string> tags;

private:
    template <class T, class... Args>
    T* Construct(Args&&... args) {
        constexpr int type = static_cast<int>(T::StaticType);
        if (components[type] != nullptr)
            DestroyHeldComponent(type);
        Memory::Manager_base* pool = detail::ComponentManagerOf(space.Get(), T::StaticType);
        void* slot = pool->getInstance_kek();
        T* component;
        try {
            component = new (slot) T(std::forward<Args>(args)...);
        } catch (...) {
            pool->deleteblock(slot);
            throw;
        }
        components[type] = component;
        return component;
    }

    void DestroyHeldComponent(int type);
    /// True when `candidate` is this object or one of its ancestors.
    bool IsSelfOrAncestor(const GameObjHandle& candidate) const;
    /// Takes the child out of the children of the parent it has now, if any.
    static void DetachFromParent(Object& child);
    static void EraseChild(std::vector<GameObjHandle>& list, const GameObjHandle& child);
};

/// Marks an object a component makes while its level runs, and gives it back:
/// its maker is saved and makes it again, so the level and archetype writers
/// leave it out (as any object that is not serializable).
GameObjHandle MadeAtRunTime(GameObjHandle object);

}  // namespace QX
