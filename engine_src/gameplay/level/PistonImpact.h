/*
 * Plain data for one component, with no methods of its own: two asset names that start empty and a
 * delay that starts at 0.3.
 */
#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 130.
class PistonImpact : public Component, public HandleFuncs<PistonImpact> {
public:
    static constexpr ComponentType StaticType = ComponentType::PistonImpact;

    ComponentType component_id = StaticType;
    std::string _BreakSprite;
    std::string _RubbleParticle;
    float _ConstructDelay = 0.3f;
};

}  // namespace QX
