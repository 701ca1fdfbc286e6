/*
 * Holds separate x and y scroll speeds, both 1 by default, so the two axes can be set
 * independently.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 43.
class Parallax : public Component, public HandleFuncs<Parallax> {
public:
    static constexpr ComponentType StaticType = ComponentType::Parallax;

    ComponentType component_id = StaticType;
    float x_scroll_speed = 1.0f;
    float y_scroll_speed = 1.0f;
};

}  // namespace QX
