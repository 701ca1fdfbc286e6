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
    float speed = 0.3f;
    float zoomSpeed = 1.0f;
    float defaultZoom = 1.25f;
    float defaultTilt = 0.0f;
    float GoalTilt = 0.0f;
    float CurrentTilt = 0.0f;
    float tiltSpeed = 0.4f;
    float PlayerTilt = 0.0f;
    float DefaultZoom = 0.0f;
    float GoalZoom = 1.25f;  // starts as defaultZoom
};

}  // namespace QX
