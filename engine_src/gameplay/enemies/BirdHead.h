/*
 * Carries three speed settings, zero until set, which BirdHeadFields lists by name for the record;
 * the class adds no behaviour.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 13.
class BirdHead : public Component, public HandleFuncs<BirdHead> {
public:
    static constexpr ComponentType StaticType = ComponentType::BirdHead;

    ComponentType component_id = StaticType;
    float speed = 0.0f;
    float acceleration = 0.0f;
    float minimumSpeed = 0.0f;
};

}  // namespace QX
