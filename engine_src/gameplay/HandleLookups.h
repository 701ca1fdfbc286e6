#pragma once
// Reaching a component through an object's or a transform's handle, null
// wherever the object (or the component) is gone.
#include <glm/vec2.hpp>

#include "core/Handle.h"
#include "core/Object.h"
#include "core/Transform.h"

namespace QX {

template <class T>
T* ComponentOf(const GameObjHandle& object) {
    Object* o = object.Get();
    return o != nullptr ? o->GetComponent<T>() : nullptr;
}

template <class T>
T* ComponentOf(const TransformHandle& transform) {
    const Transform* t = transform.Get();
    if (t == nullptr) return nullptr;
    Object* o = t->GetOwner().Get();
    return o != nullptr ? o->GetComponent<T>() : nullptr;
}

/// The object of a transform, null when either is gone.
inline Object* ObjectOf(const TransformHandle& transform) {
    const Transform* t = transform.Get();
    return t != nullptr ? t->GetOwner().Get() : nullptr;
}

inline TransformHandle TransformOf(const GameObjHandle& object) {
    auto* t = ComponentOf<Transform>(object);
    return t != nullptr ? t->GetHandle() : TransformHandle();
}

/// The world position, (0, 0) for a gone transform.
inline glm::vec2 PositionOf(const TransformHandle& transform) {
    const Transform* t = transform.Get();
    return t != nullptr ? t->GetWorldTranslation() : glm::vec2(0.0f);
}

}  // namespace QX
