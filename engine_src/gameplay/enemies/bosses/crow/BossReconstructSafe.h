#pragma once
// A shelter for the player while the crow rebuilds the arena: the trigger of
// the safe's own name walks the player here and holds it, invincible, until
// the boss says the rebuilding is over.

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class BossReconstructOverEvent;
class CollisionEvent;
class EnvironmentTriggerEvent;

/// Component type 146.
class BossReconstructSafe : public Component, public HandleFuncs<BossReconstructSafe> {
public:
    static constexpr ComponentType StaticType = ComponentType::BossReconstructSafe;

    /// Updates during which the safe ignores everything.
    static constexpr int kWarmUpFrames = 10;

    void Initialize() override;
    void Update(float dt);
    void OnCollision(const CollisionEvent* event);
    void OnTriggered(const EnvironmentTriggerEvent* event);
    void OnReconstructOver(const BossReconstructOverEvent* event);

    ComponentType component_id = StaticType;
    int framesAlive = 0;
    bool walkingPlayer = false;
    GameObjHandle player;
    bool holdingPlayer = false;
};

}  // namespace QX
