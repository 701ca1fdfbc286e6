#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 91: deletes its object once the object's animation has played.
class VisualEffect : public Component, public HandleFuncs<VisualEffect> {
public:
    static constexpr ComponentType StaticType = ComponentType::VisualEffect;

    void Update(float dt);

    ComponentType component_id = StaticType;
};

}  // namespace QX
