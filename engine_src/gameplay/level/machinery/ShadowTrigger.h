#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class CollisionEvent;

/// Component type 113: wakes the shadow named `ShadowName` when the player
/// touches it, sending it to `NextNodeName`, then deletes itself. The story
/// flags are stored only.
class ShadowTrigger : public Component, public HandleFuncs<ShadowTrigger> {
public:
    static constexpr ComponentType StaticType = ComponentType::ShadowTrigger;

    void Initialize() override;
    void OnCollision(const CollisionEvent* event);

    ComponentType component_id = StaticType;
    std::string ShadowName;
    std::string NextNodeName;
    float WaitTime = 0.0f;
    float NextSpeed = 5.0f;
    std::string WakeSFX;
    bool AngerShadow = false;
    bool StartPlayerStoryState = false;
    bool StopPlayerStoryState = false;
    bool fired = false;  // deleted by its touch: later contacts of that frame do nothing
};

}  // namespace QX
