#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class CollisionEvent;

/// What ends a forced walk: the distance covered or the time spent.
enum class ForceWalkType : unsigned { DISTANCE = 0, TIME = 1 };
/// The way a forced walk goes.
enum class ForceWalkDir : unsigned { LEFT = 0, RIGHT = 1 };

/// Component type 136: takes the player over when it touches and walks it
/// left or right for a time or until it is a distance from the trigger.
class ForceWalkTrigger : public Component, public HandleFuncs<ForceWalkTrigger> {
public:
    static constexpr ComponentType StaticType = ComponentType::ForceWalkTrigger;

    void Initialize() override;
    void OnCollisionTrigger(const CollisionEvent* event);
    void Update(float dt);
    void SetWalkTime(float seconds) { _WalkTime = seconds; }
    void SetWalkDistance(float units) { _WalkDistance = units; }
    void SetWalkType(ForceWalkType type) { _TriggerType = type; }

    ComponentType component_id = StaticType;
    ForceWalkType _TriggerType = ForceWalkType::DISTANCE;
    ForceWalkDir _WalkDirection = ForceWalkDir::RIGHT;
    float _WalkTime = 2.0f;  // seconds
    float _WalkDistance = 50.0f;  // world units from the trigger

    bool walking = false;
    float walkTimer = 0.0f;
    GameObjHandle player;

private:
    void Stop();
};

}  // namespace QX
