#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "core/Timer.h"

namespace QX {

class KillYourselfEvent;

/// Component type 132: one link of a chain of deaths. When its object gets a
/// KillYourselfEvent the next link's countdown runs; a link whose countdown
/// passes DeathTime kills its own object.
class DeathChain : public Component, public HandleFuncs<DeathChain> {
public:
    static constexpr ComponentType StaticType = ComponentType::DeathChain;

    void Update(float dt);
    /// Runs this link's own countdown.
    void BetterStartDying() { countdown.Start(); }
    void OnKillYourself(const KillYourselfEvent* event);

    ComponentType component_id = StaticType;
    std::string NextTarget;
    float DeathTime = 0.5f;
    bool DeleteObjectInThisScript = false;
    GameObjHandle NextTarget_obj;

    bool started = false;
    Timer countdown;
};

}  // namespace QX
