/*
 * Fires bullets in one fixed direction at a steady pace, without looking for a target. Initialize
 * works out the direction once, Update adds up time through the initial delay and then between
 * shots, and ShootBullet makes each bullet at the owner's position. One timer serves both waits.
 */
#include "gameplay/enemies/Turrent.h"

#include <iostream>

#include "core/Object.h"
#include "core/Tnt.h"
#include "core/Transform.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/enemies/Bullet.h"
#include "graphics/Sprite.h"

namespace QX {

void Turrent::Initialize() {
    // An angle of 90 gives about (0, 1). A change to _AngleOfShot shows only after Initialize runs
    // again.
    shotDirection = tnt::RotateVector({1.0f, 0.0f}, _AngleOfShot * 3.14159265358979 / 180.0);
    shotTimer = 0.0f;
}

void Turrent::Update(float dt) {
    shotTimer += dt;
    if (!started) {
        if (shotTimer <= _InitialDelay)
            return;
        started = true;
        shotTimer = _Frequency;  // so the first shot comes on the next update
        return;
    }
    if (_Frequency <= 0.0f && !complained) {
        std::cerr << "Turrent on \"" << GetOwner()->name << "\" has a \"_Frequency\" of " << _Frequency
                  << ": it fires every update\n";
        complained = true;
    }
    if (shotTimer > _Frequency) {
        ShootBullet();
        // The overshoot is dropped, not carried over: with a _Frequency of 1 and updates of 0.4 s,
        // shots come every 1.2 s.
        shotTimer = 0.0f;
    }
}

void Turrent::ShootBullet() {
    const Transform* own = GetOwner()->GetComponent<Transform>();
    const glm::vec2 at = own != nullptr ? own->GetWorldTranslation() : glm::vec2(0.0f);
    GameObjHandle made = MadeAtRunTime(
        ObjectPresets::CreatePresetObject(ObjectPresets::_JackBullet, GetSpace(), "Bullet", at.x, at.y, 2.0f, 2.0f));
    Object* bullet = made.Get();
    if (bullet == nullptr)
        return;
    const Sprite* sprite = GetOwner()->GetComponent<Sprite>();
    if (Sprite* look = bullet->GetComponent<Sprite>(); look != nullptr && sprite != nullptr)
        look->SetZlayer(sprite->GetZlayer());
    if (Bullet* b = bullet->GetComponent<Bullet>()) {
        b->direction = shotDirection;
        b->speed = _SpeedOfShot * kSpeedFactor;
        b->spinSpeed = 10.0f;
    }
}

}  // namespace QX
