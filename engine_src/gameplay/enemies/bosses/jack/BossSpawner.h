#pragma once

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 78: builds the Jack boss's objects at its own position on
/// its first update, unless the space already holds a "JackHead".
class BossSpawner : public Component, public HandleFuncs<BossSpawner> {
public:
    static constexpr ComponentType StaticType = ComponentType::BossSpawner;

    void Update(float dt);
    /// The build; makes nothing while a "JackHead" exists.
    void Start();

    ComponentType component_id = StaticType;
    int state = 2;
    // The level file gives these; zero until then.
    float speed = 0.0f;
    float acceleration = 0.0f;
    float minimumSpeed = 0.0f;
    float groundPosition = 0.0f;
    float leftPosition = 0.0f;
    float rightPosition = 0.0f;
    float dropPositionY = 0.0f;
    float dropPositionX = 0.0f;
    glm::vec2 rubbleMinPosition{0.0f, 0.0f};
    glm::vec2 rubbleMaxPosition{0.0f, 0.0f};

    bool IsSetUp = false;
    TransformHandle OwnTransform;
};

}  // namespace QX
