#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "gameplay/level/breaking/TriggerTargetNames.h"

namespace QX {

/// Component type 68: breaks the named objects when the player touches it.
class FracturingTrigger : public Component, public HandleFuncs<FracturingTrigger>,
                          public TriggerTargetNames {
public:
    static constexpr ComponentType StaticType = ComponentType::FracturingTrigger;

    void Initialize() override;
    void OnCollisionTrigger(const CollisionEvent* event);
    void SetTargetName(std::string name) { m_ObjectName = std::move(name); }

    ComponentType component_id = StaticType;
};

}  // namespace QX
