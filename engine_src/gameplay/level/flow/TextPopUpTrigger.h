#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "ui/HudPopUpType.h"

namespace QX {

class CollisionEvent;

/// Component type 87: the player's touch sends a pop-up of `_PopType` to the
/// space "HUD"; with `_killYourself` the trigger then deletes itself.
class TextPopUpTrigger : public Component, public HandleFuncs<TextPopUpTrigger> {
public:
    static constexpr ComponentType StaticType = ComponentType::TextPopUpTrigger;

    void Initialize() override;
    void OnCollision(const CollisionEvent* event);

    ComponentType component_id = StaticType;
    HudPopUpType _PopType = HIDETEXT;
    bool _killYourself = false;

private:
    // Several physics sub-steps report the same touch in one frame; a
    // self-deleting trigger acts on the first only.
    bool spent = false;
};

}  // namespace QX
