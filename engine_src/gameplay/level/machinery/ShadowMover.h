#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 112: a shadow figure that drifts about a point and, once
/// woken, travels from one named ShadowNode to the next.
class ShadowMover : public Component, public HandleFuncs<ShadowMover> {
public:
    static constexpr ComponentType StaticType = ComponentType::ShadowMover;

    void Update(float dt);
    /// Registered; does nothing.
    void AngerExplosion() {}

    ComponentType component_id = StaticType;
    std::string NodeName;
    float WaitTime = -1.0f;  // exactly -1: drift for good
    float Speed = 5.0f;
    float DriftMagnitude = 3.0f;

    glm::vec2 driftTarget{0.0f, 0.0f};
    bool setUp = false;
    std::string missingNode;  // the node last named as missing, so it is named once

private:
    void PickDriftTarget(glm::vec2 around);
    void Drift(float dt);
    void Travel(float dt);
    /// Moves by d x |d| x rate, never past the point d leads to.
    void Approach(glm::vec2 d, float rate);
    glm::vec2 Position() const;
    void SetPosition(glm::vec2 p);
};

}  // namespace QX
