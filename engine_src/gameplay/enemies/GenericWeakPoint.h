#pragma once

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 138.
class GenericWeakPoint : public Component, public HandleFuncs<GenericWeakPoint> {
public:
    static constexpr ComponentType StaticType = ComponentType::GenericWeakPoint;

    ComponentType component_id = StaticType;
    glm::vec2 offset{0.0f, 0.0f};
    glm::vec2 weakPointSize{2.0f, 2.0f};
    bool DeleteObjectOnHit = false;
};

}  // namespace QX
