#pragma once

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 5.
class SpriteAnimation : public Component, public HandleFuncs<SpriteAnimation> {
public:
    static constexpr ComponentType StaticType = ComponentType::SpriteAnimation;

    ComponentType component_id = StaticType;
    glm::vec2 currentUV{0.0f, 0.0f};
    glm::vec2 firstUV{0.0f, 0.0f};
    glm::vec2 frameSize{0.0f, 0.0f};
    float currentTime = 0.0f;
    float frameRate = 0.5f;
    unsigned int startframe = 1;
    unsigned int endframe = 3;
    unsigned int currentFrame = 1;
    bool playing = false;
    glm::vec2 frameDiv{1.0f, 1.0f};
    glm::vec2 pixOffset{0.0f, 0.0f};
    bool Loop = true;
};

}  // namespace QX
