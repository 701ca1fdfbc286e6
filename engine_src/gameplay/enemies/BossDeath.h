#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Which boss a death sequence belongs to.
enum class BossType : unsigned { DOCTOR = 0, PLANE = 1, SNAKE = 2 };

/// Component type 125.
class BossDeath : public Component, public HandleFuncs<BossDeath> {
public:
    static constexpr ComponentType StaticType = ComponentType::BossDeath;

    ComponentType component_id = StaticType;
    BossType m_DeathType = BossType::DOCTOR;
};

}  // namespace QX
