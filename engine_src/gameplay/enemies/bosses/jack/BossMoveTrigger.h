#pragma once

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class CollisionEvent;

/// Component type 89: the first touch by the player moves the Jack boss to
/// the second arena and straight into its fight.
class BossMoveTrigger : public Component, public HandleFuncs<BossMoveTrigger> {
public:
    static constexpr ComponentType StaticType = ComponentType::BossMoveTrigger;

    /// Where the head and the box go, and the arena's floor and bounds.
    static constexpr glm::vec2 kArenaPosition{360.73f, 0.75f};
    static constexpr float kGround = -4.27f;
    static constexpr float kLeft = 330.0f;
    static constexpr float kRight = 380.0f;

    void Initialize() override;
    void OnCollision(const CollisionEvent* event);

    ComponentType component_id = StaticType;
    bool Triggered = false;
};

}  // namespace QX
