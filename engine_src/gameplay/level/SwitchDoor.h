/*
 * A door's two positions, its travel time and its state as plain data; by default both positions
 * are the origin, so there is nowhere to move.
 */
#pragma once

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 129.
class SwitchDoor : public Component, public HandleFuncs<SwitchDoor> {
public:
    static constexpr ComponentType StaticType = ComponentType::SwitchDoor;

    ComponentType component_id = StaticType;
    float _TimeToMove = 0.0f;  // from the level file
    bool _CurrentState = false;
    glm::vec2 _ClosedPosition{0.0f, 0.0f};
    glm::vec2 _OpenPosition{0.0f, 0.0f};
};

}  // namespace QX
