/*
 * Catches an attacking player on contact, pins it in place and releases it into a redirected dash.
 * OnCollision goes from idle to holding, OnChargeDone from holding to cooling down, and Update
 * back to idle once the time is up. Input and gravity are switched off at the catch and must be
 * switched back on at release, or the player stays stuck and weightless.
 */
#include "gameplay/player/DashRedirect.h"

#include <cmath>
#include <string>
#include <vector>

#include "audio/AudioEmitter.h"
#include "core/Events.h"
#include "core/Object.h"
#include "core/Tnt.h"
#include "core/Transform.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerSkeletonController.h"
#include "physics/Phys/Body.h"
#include "physics/RigidBody.h"

namespace QX {
namespace {

Phys::RigidBody* BodyOf(Object& o) {
    RigidBody* rigid = o.GetComponent<RigidBody>();
    return rigid != nullptr ? rigid->GetSimBody() : nullptr;
}

}  // namespace

void DashRedirect::Initialize() { GetOwner()->Connect(this, &DashRedirect::OnCollision); }

void DashRedirect::HoldInPlace(Object& held) const {
    Transform* own = GetOwner()->GetComponent<Transform>();
    Transform* t = held.GetComponent<Transform>();
    if (own != nullptr && t != nullptr) t->SetWorldTranslation(own->GetWorldTranslation() - glm::vec2(0.0f, 2.0f));
    if (Phys::RigidBody* body = BodyOf(held)) body->SetVelocity(glm::vec2(0.0f));
}

void DashRedirect::OnCollision(const CollisionEvent* event) {
    Object* other = event->other_object.Get();
    if (other == nullptr) return;
    PlayerController* controller = other->GetComponent<PlayerController>();
    if (controller == nullptr) return;
    player = event->other_object;
    if (!controller->attacking || holding || coolingDown) return;
    Transform* own = GetOwner()->GetComponent<Transform>();
    Transform* t = other->GetComponent<Transform>();
    if (own == nullptr || t == nullptr) return;
    const glm::vec2 d = t->GetWorldTranslation() - own->GetWorldTranslation();
    // Compares squares, so the reach is 5 units: an offset of (3, 4) is still caught, (4, 4) is
    // not.
    if (d.x * d.x + d.y * d.y > 25.0f) return;
    holding = true;
    controller->InputEnabled = false;
    if (Phys::RigidBody* body = BodyOf(*other)) body->ignoreGravity = true;
    // Pins at once rather than at the next Update, so the dash's velocity does not carry the
    // player on.
    HoldInPlace(*other);
}

void DashRedirect::Update(float dt) {
    if (coolingDown) {
        cooldownElapsed += dt;
        if (cooldownElapsed > _CoolDown) coolingDown = false;
        return;
    }
    if (!holding) return;
    Object* held = player.Get();
    PlayerController* controller = held != nullptr ? held->GetComponent<PlayerController>() : nullptr;
    // The player or its controller is gone, so there is nothing to give back and no cooldown
    // starts.
    if (controller == nullptr) {
        holding = false;
        return;
    }
    // Repeated on each update, since one placement would not hold against later movement.
    HoldInPlace(*held);
    if (PlayerSkeletonController* skeleton = held->GetComponent<PlayerSkeletonController>()) skeleton->Dash(true);
    // Stamina is only watched here, not refilled; the tolerance avoids an exact float comparison.
    if (std::fabs(controller->GetStamina() - controller->maxStamina) < 0.001f) OnChargeDone();
}

void DashRedirect::OnChargeDone() {
    cooldownElapsed = 0.0f;
    coolingDown = true;
    Object* held = player.Get();
    PlayerController* controller = held != nullptr ? held->GetComponent<PlayerController>() : nullptr;
    holding = false;
    if (controller == nullptr) return;
    controller->InputEnabled = true;
    if (Phys::RigidBody* body = BodyOf(*held)) body->ignoreGravity = false;
    controller->attacking = false;
    tnt::PlayCue(held->GetComponent<AudioEmitter>(), std::vector<std::string>{"Dash.ogg"}, false, 0.4f);
    // The dash is not made here: the flag and direction are left on the controller.
    controller->RedirectedDash = true;
    controller->RedirectedDashDirection = _ShootDirection;
}

}  // namespace QX
