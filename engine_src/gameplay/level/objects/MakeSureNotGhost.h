#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 84: keeps the object's collider solid, every frame.
class MakeSureNotGhost : public Component, public HandleFuncs<MakeSureNotGhost> {
public:
    static constexpr ComponentType StaticType = ComponentType::MakeSureNotGhost;

    void Update(float dt);

    ComponentType component_id = StaticType;
};

}  // namespace QX
