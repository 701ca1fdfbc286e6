#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 145: deletes its object once its time is over. Code that adds
/// one sets `m_KillLength` after creating it; a level's always has 1 s.
class KillAfterTime : public Component, public HandleFuncs<KillAfterTime> {
public:
    static constexpr ComponentType StaticType = ComponentType::KillAfterTime;

    void Update(float dt);

    ComponentType component_id = StaticType;
    float m_Timer = 0.0f;
    float m_KillLength = 1.0f;  // seconds
};

}  // namespace QX
