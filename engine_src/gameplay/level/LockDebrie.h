/*
 * Data for a component whose one setting is a lock time, 5 unless something overwrites it.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 75.
class LockDebrie : public Component, public HandleFuncs<LockDebrie> {
public:
    static constexpr ComponentType StaticType = ComponentType::LockDebrie;

    ComponentType component_id = StaticType;
    float m_TimeToLock = 5.0f;
};

}  // namespace QX
