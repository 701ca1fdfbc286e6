/*
 * Holds a level name, empty at first, and a delay that starts at -1, below any real waiting time.
 */
#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 79.
class ForceLoadLevel : public Component, public HandleFuncs<ForceLoadLevel> {
public:
    static constexpr ComponentType StaticType = ComponentType::ForceLoadLevel;

    ComponentType component_id = StaticType;
    float Delay = -1.0f;
    std::string LevelName;
};

}  // namespace QX
