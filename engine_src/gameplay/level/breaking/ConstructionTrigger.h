#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "gameplay/level/breaking/TriggerTargetNames.h"

namespace QX {

/// Component type 70: rebuilds the named objects when the player touches it.
class ConstructionTrigger : public Component, public HandleFuncs<ConstructionTrigger>,
                          public TriggerTargetNames {
public:
    static constexpr ComponentType StaticType = ComponentType::ConstructionTrigger;

    void Initialize() override;
    void OnCollisionTrigger(const CollisionEvent* event);
    void SetTargetObject(GameObjHandle object) { target = object; }

    ComponentType component_id = StaticType;
};

}  // namespace QX
