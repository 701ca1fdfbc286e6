#pragma once

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 138: gives its object a weak spot at an offset; the spot's
/// death kills the object (a KillYourselfEvent every frame it stays dead).
class GenericWeakPoint : public Component, public HandleFuncs<GenericWeakPoint> {
public:
    static constexpr ComponentType StaticType = ComponentType::GenericWeakPoint;

    void Update(float dt);

    ComponentType component_id = StaticType;
    glm::vec2 offset{0.0f, 0.0f};
    glm::vec2 weakPointSize{2.0f, 2.0f};
    bool DeleteObjectOnHit = false;
    GameObjHandle myWeakPoint;

    bool started = false;
    TransformHandle ownerTransform;
};

}  // namespace QX
