#pragma once

#include <glm/vec4.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 57: a light shaft sprite that waits, fades out, waits, fades
/// back in, with random waits and fade lengths.
class GodRay : public Component, public HandleFuncs<GodRay> {
public:
    static constexpr ComponentType StaticType = ComponentType::GodRay;

    void Initialize() override;
    void Update(float dt);

    ComponentType component_id = StaticType;
    glm::vec4 initialColor{0.0f, 0.0f, 0.0f, 0.0f};
    float FadeDelay = 0.0f;
    float FadeRate = 0.0f;
    bool ShouldFadeIn = false;
    bool ReadyReRoll = false;
    float minDelay = 1.0f;
    float maxDelay = 5.0f;
    float minFadeTime = 2.0f;
    float maxFadeTime = 3.0f;
};

}  // namespace QX
