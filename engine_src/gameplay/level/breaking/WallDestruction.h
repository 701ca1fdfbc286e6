#pragma once

#include <vector>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class CollisionEvent;
class PostDestructionEvent;

/// Component type 67: a wall the attacking player smashes; its
/// rubble darkens and fades, then goes with the wall.
class WallDestruction : public Component, public HandleFuncs<WallDestruction> {
public:
    static constexpr ComponentType StaticType = ComponentType::WallDestruction;

    void Initialize() override;
    void Update(float dt);
    void OnCollision(const CollisionEvent* event);
    void OnPostFracturedEvent(const PostDestructionEvent* event);
    void SetFadeTime(float seconds) { m_FadeTime = seconds; }
    void SetCollidingTime(float seconds) { m_CollidingTime = seconds; }

    ComponentType component_id = StaticType;
    float m_FadeTime = 2.0f;
    float m_CollidingTime = 0.5f;

    float fadeClock = 0.0f;
    float collideClock = 0.0f;
    std::vector<GameObjHandle> fragments;
    std::vector<float> startAlphas;
    GameObjHandle striker;
    bool strikerIgnored = false;
};

}  // namespace QX
