#pragma once
// Small look-ups the bosses make on the objects they drive and the parts they make.

#include "core/Handle.h"
#include "core/Object.h"
#include "core/Transform.h"
#include "physics/RigidBody.h"

namespace QX::EnemyParts {

/// The simulation body of the object's RigidBody; null without one.
inline Phys::RigidBody* SimBodyOf(const Object& o) {
    const RigidBody* body = o.GetComponent<RigidBody>();
    return body != nullptr ? body->GetSimBody() : nullptr;
}

/// Component T of the live object h refers to; null when either is missing.
template <class T>
T* ComponentOf(const GameObjHandle& h) {
    const Object* o = h.Get();
    return o != nullptr ? o->GetComponent<T>() : nullptr;
}

inline TransformHandle TransformHandleOf(const GameObjHandle& h) {
    const Transform* t = ComponentOf<Transform>(h);
    return t != nullptr ? t->GetHandle() : TransformHandle();
}

/// Puts the live object h refers to at p; nothing for a dead handle.
inline void PlaceAt(const GameObjHandle& h, glm::vec2 p) {
    if (Transform* t = ComponentOf<Transform>(h)) t->SetWorldTranslation(p);
}

/// Deletes the object h refers to, if it still lives.
inline void DeleteObject(const GameObjHandle& h) {
    if (Object* o = h.Get()) o->Delete();
}

}  // namespace QX::EnemyParts
