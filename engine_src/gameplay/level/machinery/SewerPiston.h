#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class EnvironmentTriggerEvent;

/// Component type 117: slams a piston head between its start and
/// `EndLocation` on a fixed rhythm once its trigger has switched it on.
class SewerPiston : public Component, public HandleFuncs<SewerPiston> {
public:
    static constexpr ComponentType StaticType = ComponentType::SewerPiston;

    void Initialize() override;
    void OnEnvironmentTrigger(const EnvironmentTriggerEvent* event);
    void Update(float dt);

    ComponentType component_id = StaticType;
    float delayTimer = 0.0f;
    glm::vec2 startLocation{0.0f, 0.0f};
    glm::vec2 goalPosition{0.0f, 0.0f};
    bool isMovingUp = false;  // from the level file
    bool StartActive = false;
    glm::vec2 EndLocation{0.0f, 0.0f};
    float MoveSpeed = 0.0f;  // fraction of the remaining distance per second
    std::string ActivatorName;
    float FullyOpenWaitTime = 1.0f;
    float FullyCloseWaitTime = 1.0f;
    std::string StartSFXName;
    float Volume = 1.0f;

    bool setUp = false;

private:
    void ChangePhase();
};

}  // namespace QX
