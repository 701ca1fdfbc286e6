#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 29.
class Camera : public Component, public HandleFuncs<Camera> {
public:
    static constexpr ComponentType StaticType = ComponentType::Camera;

    ComponentType component_id = StaticType;
};

}  // namespace QX
