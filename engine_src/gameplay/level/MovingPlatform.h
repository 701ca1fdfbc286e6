/*
 * Declares the platform component and its type tag; the collision and per-frame work is in
 * MovingPlatform.cpp.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 64.
class MovingPlatform : public Component, public HandleFuncs<MovingPlatform> {
public:
    static constexpr ComponentType StaticType = ComponentType::MovingPlatform;

    ComponentType component_id = StaticType;
};

}  // namespace QX
