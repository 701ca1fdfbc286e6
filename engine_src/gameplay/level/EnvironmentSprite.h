/*
 * Pairs the name of an activator with the name of a new sprite; both are plain strings that start
 * empty.
 */
#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 115.
class EnvironmentSprite : public Component, public HandleFuncs<EnvironmentSprite> {
public:
    static constexpr ComponentType StaticType = ComponentType::EnvironmentSprite;

    ComponentType component_id = StaticType;
    std::string ActivatorName;
    std::string NewSprite;
};

}  // namespace QX
