/*
 * Two durations as plain data: the colliding time of 0.5 is by default a quarter of the 2.0 fade
 * time.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 67.
class WallDestruction : public Component, public HandleFuncs<WallDestruction> {
public:
    static constexpr ComponentType StaticType = ComponentType::WallDestruction;

    ComponentType component_id = StaticType;
    float m_FadeTime = 2.0f;
    float m_CollidingTime = 0.5f;
};

}  // namespace QX
