#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 50.
class PauseManager : public Component, public HandleFuncs<PauseManager> {
public:
    static constexpr ComponentType StaticType = ComponentType::PauseManager;

    ComponentType component_id = StaticType;
};

}  // namespace QX
