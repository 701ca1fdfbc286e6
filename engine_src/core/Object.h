#pragma once
// The game object: a named entity of one space with one slot per component type
// and its own event lists.

#include <array>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/ComponentType.h"
#include "core/EventFunctors.h"
#include "core/EventSys.h"
#include "core/Handle.h"

namespace QX {

class Component;

/// Lives in its space's object pool. Destroying it removes every connection its
/// components made, on whatever owner they were made.
class Object : public HandleFuncs<Object>, public EventSys<Object> {
public:
    Object() = default;
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    SpaceHandle GetSpace() const { return space; }

    /// The slot for `type`; null when it is empty or `type` is not 0..147.
    Component* GetComponent(ComponentType type) const;
    Component* GetComponent(int type) const { return GetComponent(static_cast<ComponentType>(type)); }

    /// The slot of T's type, as a T.
    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(components[static_cast<int>(T::StaticType)]);
    }

    void AddEventFunctorHandle(EventFunctors::FunctorHandle handle);

    bool HasTag(const std::string& tag) const { return tags.count(tag) != 0; }

    std::string name = "UNSET";
    SpaceHandle space;
    std::array<Component*, COMPONENT_NUM> components{};
    std::vector<EventFunctors::FunctorHandle> EventFunctorHandles;
    /// Changed only by TagSystem::Add and TagSystem::Remove.
    std::unordered_set<std::string> tags;
};

}  // namespace QX
