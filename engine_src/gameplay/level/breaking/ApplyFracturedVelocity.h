#pragma once

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class PostDestructionEvent;

/// The direction ranges a break's fragments are flung in.
enum class FractureVelocityType : int { NO_VELOCITY = 0, RANDOM = 1, UP = 2, DOWN = 3, LEFT = 4, RIGHT = 5 };

/// Component type 69: flings its object's fragments in a box of
/// directions given by `m_VelType`, before Fracturing adds its own velocity.
class ApplyFracturedVelocity : public Component, public HandleFuncs<ApplyFracturedVelocity> {
public:
    static constexpr ComponentType StaticType = ComponentType::ApplyFracturedVelocity;

    void Initialize() override;
    void OnPostFracturing(const PostDestructionEvent* event);
    void SetVelocityType(FractureVelocityType t) { m_VelType = static_cast<int>(t); }
    void SetVelocityRange(float min, float max) { m_VelRange = {min, max}; }
    void SetGravityMultiplier(float m) { m_GravMull = m; }

    ComponentType component_id = StaticType;
    int m_VelType = 0;
    glm::vec2 m_VelRange{0.0f, 0.0f};
    float m_GravMull = 1.0f;
};

}  // namespace QX
