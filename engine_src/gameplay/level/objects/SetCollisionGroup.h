#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 86: every frame pins the object's body and moves its
/// collider from the default layer to the ghost layer, as a ghost.
class SetCollisionGroup : public Component, public HandleFuncs<SetCollisionGroup> {
public:
    static constexpr ComponentType StaticType = ComponentType::SetCollisionGroup;

    void Update(float dt);

    ComponentType component_id = StaticType;
    bool SetGhosted = true;  // stored and saved; the update does not read it
    bool complained = false;
};

}  // namespace QX
