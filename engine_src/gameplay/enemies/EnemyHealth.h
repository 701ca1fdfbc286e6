#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// How an enemy dies.
enum class EnemyType : unsigned { SPIDER = 0, DEFAULT = 1, NONE = 2 };

/// Component type 118.
class EnemyHealth : public Component, public HandleFuncs<EnemyHealth> {
public:
    static constexpr ComponentType StaticType = ComponentType::EnemyHealth;

    ComponentType component_id = StaticType;
    int m_StartingHealth = 1;
    EnemyType m_MyEnemyType = EnemyType::NONE;
};

}  // namespace QX
