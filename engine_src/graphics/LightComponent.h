#pragma once

#include <glm/vec3.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 8.
class LightComponent : public Component, public HandleFuncs<LightComponent> {
public:
    static constexpr ComponentType StaticType = ComponentType::LightComponent;

    ComponentType component_id = StaticType;
    int depth = 0;
    glm::vec3 color{1.0f, 1.0f, 1.0f};
    float intensity = 1.0f;
    float quadratic_vs_linear = 1.0f;
    float radius = 10.0f;  // world units
    unsigned int type = 0;  // 0: point light
    float color_intensity = 1.0f;
};

}  // namespace QX
