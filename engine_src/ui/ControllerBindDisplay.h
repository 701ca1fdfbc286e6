#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 108.
class ControllerBindDisplay : public Component, public HandleFuncs<ControllerBindDisplay> {
public:
    static constexpr ComponentType StaticType = ComponentType::ControllerBindDisplay;

    ComponentType component_id = StaticType;
};

}  // namespace QX
