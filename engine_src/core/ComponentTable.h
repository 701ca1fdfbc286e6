#pragma once
// What the object model calls for a component type without seeing its class:
// one entry per type, in type order. The entries are made where every class
// is complete (core/session/ComponentType.cpp) and are constant from load on;
// core reaches a class only through them, one indirect call a use.
#include <array>
#include <memory>

#include "core/ComponentType.h"

struct lua_State;

namespace QX {

class Component;
class Object;

namespace Memory {
class Manager_base;
}

/// Sees every component a space's frame step visits, with the time it is
/// given (Space::UpdateObserver and its context); `observe` may be null.
struct ComponentVisitor {
  void (*observe)(void* context, ComponentType type, Component* component, float dt);
  void* context;
};

struct ComponentTypeFunctions {
  /// The class's size in bytes: the slot size of its pool.
  int size;
  /// A new, empty pool for the class (ComponentPool).
  std::unique_ptr<Memory::Manager_base> (*makePool)();
  /// Adds a component of the class to the object, as Object::CreateComponent.
  Component* (*create)(Object& object);
  /// Walks the live components of the class's pool: each is shown to the
  /// visitor, then stepped by the step its row in QX_FOR_EACH_COMPONENT lists.
  void (*update)(Memory::Manager_base& pool, float dt, const ComponentVisitor& visitor);
  /// Whether `update` steps anything; without a visitor the frame skips it.
  bool steps;
  /// The same walk for the editor's frozen frame (EditorUpdate, time 0).
  void (*editorUpdate)(Memory::Manager_base& pool, const ComponentVisitor& visitor);
  bool editorSteps;
  /// Pushes a copy of the component's own handle, as a handle of the class.
  void (*pushToLua)(Component* component, lua_State* L);
};

/// Entry k is the type numbered k.
extern const std::array<ComponentTypeFunctions, COMPONENT_NUM> kComponentTypes;

inline const ComponentTypeFunctions& ComponentFunctions(ComponentType type) {
  return kComponentTypes[static_cast<int>(type)];
}

}  // namespace QX
