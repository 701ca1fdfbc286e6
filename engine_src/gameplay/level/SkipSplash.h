/*
 * Plain data naming a level to go to, with an input delay of 0.125, an eighth of a second if
 * counted in seconds.
 */
#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 80.
class SkipSplash : public Component, public HandleFuncs<SkipSplash> {
public:
    static constexpr ComponentType StaticType = ComponentType::SkipSplash;

    ComponentType component_id = StaticType;
    std::string NextLevel;
    float InputDelay = 0.125f;
};

}  // namespace QX
