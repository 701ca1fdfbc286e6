#pragma once

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "core/Timer.h"

namespace QX {

/// Component type 45: hangs where it was placed, sways around that point and
/// every 3 s spits a spike at the object named "Player"; it dies through its
/// EnemyHealth when its weak spot is destroyed.
class Spider : public Component, public HandleFuncs<Spider> {
public:
    static constexpr ComponentType StaticType = ComponentType::Spider;

    static constexpr float kShotInterval = 3.0f;

    void Initialize() override;
    void Update(float dt);

    ComponentType component_id = StaticType;
    // A placed or preset spider attacks; a record without the key reads false.
    bool Attacks = true;
    float StringScale = 0.5f;

    bool started = false;
    bool complained = false;
    float bulletSpeed = 10.0f;
    Timer shotTimer;
    glm::vec2 anchor{0.0f, 0.0f};
    TransformHandle ownTransform;
    TransformHandle playerTransform;
    GameObjHandle stringObject;
    GameObjHandle weakSpotObject;

private:
    bool Start();
    void Shoot(glm::vec2 direction, glm::vec2 position);
};

}  // namespace QX
