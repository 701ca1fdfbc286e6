#pragma once

#include "core/Timer.h"
#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class BossDeadEvent;

/// Component type 143: breaks its object once a boss has died: type 0
/// from 3 s after the death every frame, any other type once a second.
class FractureFromBoss : public Component, public HandleFuncs<FractureFromBoss> {
public:
    static constexpr ComponentType StaticType = ComponentType::FractureFromBoss;

    void Start();
    void Update(float dt);
    void OnBossDead(const BossDeadEvent* event);

    ComponentType component_id = StaticType;
    int type = 0;

    bool started = false;
    Timer timer;
};

}  // namespace QX
