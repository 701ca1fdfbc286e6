/*
 * Drives the spider as a state machine laid over a body that is pulled towards a moving target
 * point. Update sets up once, handles death and triggering, then finds the ground, places the legs
 * and advances the jump, in that order. The steps share bodyHeightOffset, the height of the foot
 * points above the body: raising it sinks the body, lowering it pushes the body up. The foot
 * points are the upper ends of the legs, which hang down from them by legLength. The landed flag
 * decides whether the feet hold the body or the body carries the feet.
 */
#include "gameplay/enemies/Jumper.h"

#include <cmath>
#include <iostream>
#include <utility>

#include <glm/geometric.hpp>

#include "audio/AudioEmitter.h"
#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Tnt.h"
#include "core/Transform.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/enemies/Bullet.h"
#include "gameplay/enemies/WeakSpot.h"
#include "graphics/Sprite.h"
#include "physics/Phys/Body.h"
#include "physics/RigidBody.h"

namespace QX {
namespace {

// About 1.571 radians, or 90 degrees: the limit at which RISING stops swinging the legs outwards.
constexpr float kHalfTurn = 3.14159265f / 2.0f;

struct DifficultyRow {
    EnemyDifficulty difficulty;
    float spearInterval, jumpSpeed, legLength, footSpread;
};

constexpr DifficultyRow kDifficulties[] = {
    {EnemyDifficulty::GREEN, 1.0f, 50.0f, 4.0f, 2.5f},
    {EnemyDifficulty::YELLOW, 0.5f, 70.0f, 7.0f, 4.5f},
    {EnemyDifficulty::RED, 0.35f, 82.0f, 11.0f, 5.5f},
    {EnemyDifficulty::BLACK, 0.35f, 82.0f, 11.0f, 5.5f},
};

// Null when the object has no RigidBody or that component has no simulation body, so one test
// covers both cases.
Phys::RigidBody* SimBodyOf(const Object& o) {
    const RigidBody* body = o.GetComponent<RigidBody>();
    return body != nullptr ? body->GetSimBody() : nullptr;
}

GameObjHandle MakeLeg(const SpaceHandle& space, const char* name, const char* texture, float length) {
    GameObjHandle leg = MadeAtRunTime(
        ObjectPresets::CreatePresetObject(ObjectPresets::_Default, space, name, 0.0f, 0.0f, 1.0f, length));
    if (Object* o = leg.Get()) {
        o->AddTag("PlayerBulletStopper");
        if (Sprite* sprite = o->GetComponent<Sprite>()) {
            sprite->SetTexture(texture);
            sprite->vprop_SetTransparencySorted(true);
            sprite->scale_offset = {2.6f, 1.3f};
        }
    }
    return leg;
}

// Gives an empty handle when the object is gone or has no Transform, which is why the leg code
// tests each handle before use.
TransformHandle TransformHandleOf(const GameObjHandle& h) {
    const Object* o = h.Get();
    const Transform* t = o != nullptr ? o->GetComponent<Transform>() : nullptr;
    return t != nullptr ? t->GetHandle() : TransformHandle();
}

}  // namespace

// Update calls this again each frame until it returns true. All checks that can fail come before
// the connection and the part creation, so a retry neither connects twice nor makes extra legs.
bool Jumper::Start() {
    Object* self = GetOwner().Get();
    Space* space = GetSpace().Get();
    Object* player = space->GetObjectByName("Player").Get();
    if (player == nullptr)
        return false;
    Transform* own = self->GetComponent<Transform>();
    Transform* target = player->GetComponent<Transform>();
    if (SimBodyOf(*self) == nullptr || own == nullptr || target == nullptr) {
        if (!complained)
            std::cerr << "Jumper on \"" << self->name << "\" needs a Transform and a RigidBody, and \"Player\" a "
                      << "Transform; it stays still\n";
        complained = true;
        return false;
    }
    // The matching row replaces the field defaults, including the weak spot health, which becomes
    // 1. A difficulty without a row keeps the defaults. This must run before the legs and the weak
    // spot are made, since they use legLength and weakSpotHealth.
    for (const DifficultyRow& row : kDifficulties)
        if (row.difficulty == Difficulty) {
            spearTimer.SetEndTime(row.spearInterval);
            jumpSpeed = row.jumpSpeed;
            legLength = row.legLength;
            footSpread = row.footSpread;
            weakSpotHealth = 1;
        }
    playerTransform = target->GetHandle();
    ownTransform = own->GetHandle();
    space->Connect(this, &Jumper::OnEnvironmentTrigger);
    if (Sprite* sprite = self->GetComponent<Sprite>()) {
        sprite->SetTexture("Spider_Body_New.png");
        sprite->scale_offset = {1.3f, 1.3f};
        sprite->vprop_SetTransparencySorted(true);
        sprite->SetTint({1.0f, 1.0f, 1.0f, 1.0f});
    }
    spearTimer.Reset();
    groundTimer.Reset();
    leftLeg = TransformHandleOf(MakeLeg(GetSpace(), "Jump_LeftLeg_Beam", "Spider_Leg_Left.png", legLength));
    rightLeg = TransformHandleOf(MakeLeg(GetSpace(), "Jump_RightLeg_Beam", "Spider_Leg.png", legLength));
    groundTags = {"Wall"};
    triggered = StartTriggered;
    SimBodyOf(*self)->gravityMultiplier = 6.5f;
    weakSpotObject = MadeAtRunTime(ObjectPresets::CreatePresetObject(ObjectPresets::_WeakSpot, GetSpace(),
                                                                     "RollerWeakSpot", 0.0f, 0.0f, 1.0f, 1.0f));
    if (Object* spot = weakSpotObject.Get()) {
        if (Transform* t = spot->GetComponent<Transform>())
            t->SetWorldScale(glm::vec2(2.0f, 2.0f));
        if (WeakSpot* weak = spot->GetComponent<WeakSpot>())
            weak->SetMaxHealth(weakSpotHealth, true);
        // The spot is a separate object that follows the body every frame, so it is hidden and the
        // body sprite is what shows.
        if (Sprite* sprite = spot->GetComponent<Sprite>())
            sprite->SetVisible(false);
    }
    return true;
}

// An empty TriggerName matches no event, so such a spider depends on StartTriggered or
// TriggerDistance.
void Jumper::OnEnvironmentTrigger(const EnvironmentTriggerEvent* event) {
    if (!TriggerName.empty() && TriggerName == event->triggerName)
        triggered = true;
}

void Jumper::Update(float dt) {
    if (!started) {
        started = Start();
        if (!started)
            return;
    }
    Object* self = GetOwner().Get();
    Transform* own = ownTransform.Get();
    Phys::RigidBody* body = SimBodyOf(*self);
    if (own == nullptr || body == nullptr)
        return;
    const glm::vec2 position = own->GetWorldTranslation();
    if (Object* spot = weakSpotObject.Get()) {
        if (Transform* t = spot->GetComponent<Transform>())
            t->SetWorldTranslation(position);
        const WeakSpot* weak = spot->GetComponent<WeakSpot>();
        // Death is tested before the trigger check, so a spider that is still waiting can be
        // killed too.
        if (weak != nullptr && weak->IsDead()) {
            // The legs are objects of their own and would stay in the space if the body alone were
            // deleted.
            for (const TransformHandle& leg : {leftLeg, rightLeg})
                if (Transform* t = leg.Get())
                    t->GetOwner()->Delete();
            self->Delete();
            return;
        }
    }
    const Transform* player = playerTransform.Get();
    // A TriggerDistance of 0 turns the range test off. The frame that sets the flag still returns,
    // so the spider begins to act on the next update.
    if (!triggered) {
        if (TriggerDistance > 0.0f && player != nullptr)
            triggered = glm::distance(position, player->GetWorldTranslation()) < TriggerDistance;
        return;
    }
    frameTime = dt;
    // Limits falling speed and keeps the sideways part: a velocity of (5, -35) becomes (5, -20).
    if (body->GetVelocity().y < kFallCap)
        body->SetVelocity({body->GetVelocity().x, kFallCap});
    // The sign scales the sideways speed of the leap. Equal x or a lost player counts as right,
    // and 0 makes the leap go straight up.
    if (MovesHorizontally)
        directionSign = (player == nullptr || position.x <= player->GetWorldTranslation().x) ? 1 : -1;
    else
        directionSign = 0;
    if (groundTimer.GetTime() > 2.0f && jumpState == NOT_JUMPING && landed)
        jumpState = SETUP;
    // On the ground the right foot stays fixed and the gap to the standing point is added to the
    // velocity, so a change of bodyHeightOffset moves the body. In the air the foot follows the
    // body instead and looks for ground.
    if (landed) {
        standingPoint = {rightFoot.x - footSpread, rightFoot.y - bodyHeightOffset};
        body->AddVelocity(standingPoint - position);
    } else {
        ProbeGround(position);
    }
    // The left foot starts level with the right one, then its own ray fits it to uneven ground.
    // With legLength 4 and ground 5 below, it moves by 4 - 5 = -1 and ends 4 above that ground.
    leftFoot = {rightFoot.x - 2.0f * footSpread, rightFoot.y};
    if (landed) {
        glm::vec2 hitPoint(0.0f);
        GameObjHandle hit;
        tnt::CastRay(GetSpace(), {0.0f, -1.0f}, leftFoot, &groundTags, &hitPoint, &hit, 16.0f);
        // A miss leaves the foot where it is (it used to measure to (0, 0)).
        if (hit.Get() != nullptr)
            leftFoot.y += legLength - glm::distance(leftFoot, hitPoint);
    }
    PlaceLegs(dt);
    RunJump(dt);
}

// Runs while not landed. Ground closer than legLength lifts the foot until the leg just fits: with
// legLength 4 and a hit at 3, the offset grows by 1 and the foot sits 4 above the ground.
void Jumper::ProbeGround(glm::vec2 position) {
    rightFoot = position + glm::vec2(footSpread, bodyHeightOffset);
    glm::vec2 hitPoint(0.0f);
    GameObjHandle hit;
    tnt::CastRay(GetSpace(), {0.0f, -1.0f}, rightFoot, &groundTags, &hitPoint, &hit, legLength);
    // A miss is no landing (it used to measure to (0, 0) and could land in mid-air).
    if (hit.Get() == nullptr)
        return;
    const float d = glm::distance(rightFoot, hitPoint);
    if (d >= legLength)
        return;
    bodyHeightOffset += legLength - d;
    rightFoot = position + glm::vec2(footSpread, bodyHeightOffset);
    groundTimer.Reset();
    landed = true;
    // Set after the foot is fixed, so it changes the body's target and not the foot. For GREEN the
    // offset becomes 4 * 0.5 - 2 = 0, which holds the body 4 above the ground.
    bodyHeightOffset = legLength * 0.5f - 2.0f;
    standingPoint = {rightFoot.x - footSpread, rightFoot.y - bodyHeightOffset};
}

// Eases each leg's centre to half a leg length from its foot point, along "down" turned by plus or
// minus legAngle. At a dt of 1/60 the position closes about 42 percent of its gap and the rotation
// about 17 percent.
void Jumper::PlaceLegs(float dt) {
    const glm::vec2 r = tnt::RotateVector({0.0f, -1.0f}, legAngle);
    const glm::vec2 l = tnt::RotateVector({0.0f, -1.0f}, -legAngle);
    const float e = legLength * 0.5f;
    if (Transform* right = rightLeg.Get()) {
        right->AddWorldTranslation((rightFoot + e * r - right->GetWorldTranslation()) * dt * 25.0f);
        right->AddRotation((legAngle - right->GetWorldRotation()) * dt * 10.0f);
    }
    if (Transform* left = leftLeg.Get()) {
        left->AddWorldTranslation((leftFoot + e * l - left->GetWorldTranslation()) * dt * 25.0f);
        left->AddRotation((-legAngle - left->GetWorldRotation()) * dt * 10.0f);
    }
}

// Handles one state per call; a new state takes effect on the next update, after Update has
// recomputed standingPoint from the changed offset.
void Jumper::RunJump(float dt) {
    Object* self = GetOwner().Get();
    Transform* own = ownTransform.Get();
    Phys::RigidBody* body = SimBodyOf(*self);
    switch (jumpState) {
        case NOT_JUMPING:
            break;
        case SETUP:
            groundTimer.Reset();
            groundTimer.Start();
            jumpState = CROUCHING;
            break;
        case CROUCHING:
            // For GREEN the offset climbs from 0 to 6 at 4 per second, about 1.5 seconds, and the
            // body's target sinks from 4 above the ground to 2 below it.
            if (legLength + 2.0f > bodyHeightOffset) {
                bodyHeightOffset += 4.0f * dt;
                own->AddRotation(50.0f * dt);
            } else {
                bodyHeightOffset = -4.0f;
                jumpState = LEAPING;
            }
            break;
        case LEAPING:
            bodyHeightOffset = -4.0f;
            // The offset of -4 puts standingPoint 4 above the foot point, so the body springs up
            // first and leaves the ground once it is within 1 of that height.
            if (std::abs(own->GetWorldTranslation().y - standingPoint.y) < 1.0f) {
                landed = false;
                // For GREEN this is 50 upwards and a random 0 to 25 sideways.
                body->SetVelocity(
                    {tnt::randBetween(0.0f, 0.5f * jumpSpeed) * static_cast<float>(directionSign), jumpSpeed});
                spearTimer.Reset();
                if (AudioEmitter* emitter = self->GetComponent<AudioEmitter>())
                    tnt::PlayPoolCue(emitter, "JumperJump");
                jumpState = RISING;
            }
            break;
        case RISING:
            // ProbeGround runs earlier in the same update and may find the ground just left, so
            // the flag is cleared until the body starts to fall.
            landed = false;
            if (legAngle < kHalfTurn)
                legAngle += 2.0f * dt;
            if (body->GetVelocity().y < 0.0f)
                jumpState = FALLING;
            break;
        case FALLING:
            if (spearTimer.Ended()) {
                spearTimer.Reset();
                ThrowSpears();
            }
            if (landed)
                jumpState = LANDING;
            break;
        case LANDING:
            // PlaceLegs eases the legs back to vertical from here rather than snapping them.
            legAngle = 0.0f;
            jumpState = NOT_JUMPING;
            break;
    }
}

// Makes one spear at each foot point, flying outwards. If one cannot be made, the other is still
// thrown.
void Jumper::ThrowSpears() {
    for (const auto& [foot, direction] : {std::pair{rightFoot, glm::vec2(1.0f, 0.0f)},
                                          std::pair{leftFoot, glm::vec2(-1.0f, 0.0f)}}) {
        GameObjHandle made = MadeAtRunTime(ObjectPresets::CreatePresetObject(ObjectPresets::_Spear, GetSpace(),
                                                                             "EnemySpear", foot.x, foot.y, 1.0f, 1.0f));
        Object* spear = made.Get();
        if (spear == nullptr)
            continue;
        if (Bullet* b = spear->GetComponent<Bullet>()) {
            b->direction = direction;
            b->speed = kSpearSpeed;
            b->DamageTags.push_back("Player");
        }
        tnt::PlayPoolCue(spear->GetComponent<AudioEmitter>(), "SonicBoom");
    }
}

}  // namespace QX
