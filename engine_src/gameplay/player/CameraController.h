#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 30.
class CameraController : public Component, public HandleFuncs<CameraController> {
public:
    static constexpr ComponentType StaticType = ComponentType::CameraController;

    ComponentType component_id = StaticType;
};

}  // namespace QX
