#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 43: shifts its object's sprite against the space's camera
/// to fake depth; a speed of 1 keeps the sprite on its object, 0 on the camera.
class Parallax : public Component, public HandleFuncs<Parallax> {
public:
    static constexpr ComponentType StaticType = ComponentType::Parallax;

    void Update(float dt);

    ComponentType component_id = StaticType;
    float x_scroll_speed = 1.0f;
    float y_scroll_speed = 1.0f;
    bool warned = false;  // the missing sprite is named once
};

}  // namespace QX
