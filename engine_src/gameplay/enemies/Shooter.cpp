#include "gameplay/enemies/Shooter.h"

#include "audio/AudioEmitter.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Tnt.h"
#include "core/Transform.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/enemies/Bullet.h"

namespace QX {

void Shooter::FindTarget() {
    const Object* named = GetSpace()->GetObjectByName(targetTag).Get();
    const Transform* t = named != nullptr ? named->GetComponent<Transform>() : nullptr;
    target = t != nullptr ? t->GetHandle() : TransformHandle();
}

void Shooter::Start() {
    if (const Transform* own = GetOwner()->GetComponent<Transform>())
        ownTransform = own->GetHandle();
    FindTarget();
    shotTimer.Reset();
    shotTimer.SetEndTime(shootDelay);
}

void Shooter::Update(float) {
    if (!started) {
        Start();
        started = true;
    }
    // The first update can come before the player is made (its spawner updates
    // later in the frame): looked up again until found.
    if (!target)
        FindTarget();
    if (!shotTimer.Ended())
        return;
    shotTimer.Reset();
    // Spread both ways (the bounds were once both -0.5 v, a constant).
    shotTimer.SetEndTime(shootDelay + tnt::randBetween(-0.5f * shootDelayVariance, 0.5f * shootDelayVariance));
    const Transform* own = ownTransform.Get();
    if (own == nullptr)
        return;
    const glm::vec2 from = own->GetWorldTranslation();
    if (const Transform* goal = target.Get())
        direction = goal->GetWorldTranslation() - from;  // the bullet normalises it
    GameObjHandle made = MadeAtRunTime(ObjectPresets::CreatePresetObject(ObjectPresets::_JackBullet, GetSpace(),
                                                                         "Bullet", from.x, from.y, 2.0f, 2.0f));
    Object* bullet = made.Get();
    if (bullet == nullptr)
        return;
    if (Bullet* b = bullet->GetComponent<Bullet>()) {
        b->direction = direction;
        b->speed = bulletSpeed;
        b->spinSpeed = 50.0f;
    }
    tnt::PlayCue(bullet->GetComponent<AudioEmitter>(), {"Fireball.ogg"}, true, 0.3f, false);
}

}  // namespace QX
