#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 5.
class SpriteAnimation : public Component, public HandleFuncs<SpriteAnimation> {
public:
    static constexpr ComponentType StaticType = ComponentType::SpriteAnimation;

    ComponentType component_id = StaticType;
};

}  // namespace QX
