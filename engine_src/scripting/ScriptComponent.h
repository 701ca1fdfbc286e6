#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 0.
class ScriptComponent : public Component, public HandleFuncs<ScriptComponent> {
public:
    static constexpr ComponentType StaticType = ComponentType::ScriptComponent;

    ComponentType component_id = StaticType;
};

}  // namespace QX
