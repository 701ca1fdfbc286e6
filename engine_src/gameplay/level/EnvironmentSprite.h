#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 115.
class EnvironmentSprite : public Component, public HandleFuncs<EnvironmentSprite> {
public:
    static constexpr ComponentType StaticType = ComponentType::EnvironmentSprite;

    ComponentType component_id = StaticType;
};

}  // namespace QX
