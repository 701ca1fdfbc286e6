#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "core/Timer.h"

namespace QX {

class KillYourselfEvent;

/// How an enemy dies.
enum class EnemyType : unsigned { SPIDER = 0, DEFAULT = 1, NONE = 2 };

/// Component type 118: the death of an enemy on its first KillYourselfEvent.
class EnemyHealth : public Component, public HandleFuncs<EnemyHealth> {
public:
    static constexpr ComponentType StaticType = ComponentType::EnemyHealth;

    EnemyHealth() = default;
    EnemyHealth(EnemyType type, int startingHealth)
        : m_StartingHealth(startingHealth), m_MyEnemyType(type), currentHealth(startingHealth) {}

    void Initialize() override;
    void Update(float) {}
    void TimeToDie(const KillYourselfEvent* event);
    /// Breaks the owner into fragments when it has a Fracturing.
    void Explode();
    /// The owner's Feedback scale shake, when it has one.
    void Shake(float speed, float magnitude, float duration);
    void TimeThenDelete(float seconds);

    EnemyType GetDeathType() const { return m_MyEnemyType; }
    void SetEnemyType(EnemyType type) { m_MyEnemyType = type; }
    int GetStartingHealth() const { return m_StartingHealth; }
    /// The current health is not touched.
    void SetStartingHealth(int health) { m_StartingHealth = health; }
    int GetCurrentHealth() const { return currentHealth; }
    bool IsDying() const { return dying; }

    ComponentType component_id = StaticType;
    int m_StartingHealth = 1;
    EnemyType m_MyEnemyType = EnemyType::NONE;

    int currentHealth = 1;
    bool dying = false;
    Timer timer;
};

}  // namespace QX
