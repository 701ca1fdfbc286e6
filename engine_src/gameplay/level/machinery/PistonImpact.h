#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class CollisionEvent;

/// Component type 130: sits on what a piston hits. A hazard's touch breaks a
/// named object, bursts a named rubble emitter and shakes the camera; the
/// broken object is rebuilt once the hazard has left.
class PistonImpact : public Component, public HandleFuncs<PistonImpact> {
public:
    static constexpr ComponentType StaticType = ComponentType::PistonImpact;

    void Initialize() override;
    /// Finds the break object, the rubble emitter and "Player".
    void Start();
    void OnCollision(const CollisionEvent* event);
    void OnPistonDown();
    void Update(float dt);

    ComponentType component_id = StaticType;
    std::string _BreakSprite;
    std::string _RubbleParticle;
    float _ConstructDelay = 0.3f;  // seconds

    bool touchedThisFrame = false;
    bool touchedLastFrame = false;
    bool rebuildPending = false;
    float rebuildTimer = 0.0f;
    bool started = false;
    GameObjHandle breakObject;
    GameObjHandle rubbleObject;
    GameObjHandle playerObject;
};

}  // namespace QX
