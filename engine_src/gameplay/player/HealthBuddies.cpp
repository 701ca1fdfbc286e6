/*
 * Makes a picked-up buddy trail its carrier and plays out its death, while a free one stays where
 * it was placed. Update waits for an object named Player, runs Start once to read the position and
 * connect the events, and from then on acts on the flags and timers that OnPickUp and
 * OnKillYourself set. Movement is worked out in the position field and then written to the
 * Transform; blinking and pulsing follow in the same update.
 */
#include "gameplay/player/HealthBuddies.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "core/Events.h"
#include "core/Object.h"
#include "core/Random.h"
#include "core/Space.h"
#include "core/Tnt.h"
#include "core/Transform.h"
#include "gameplay/level/effects/Feedback.h"
#include "gameplay/player/PlayerController.h"
#include "graphics/LightComponent.h"
#include "graphics/Sprite.h"
#include "graphics/debugRenderer.h"
#include "physics/Phys/Body.h"
#include "physics/RigidBody.h"

namespace QX {

int HealthBuddies::buddyCount = 0;

HealthBuddies::HealthBuddies() {
    // Both timers stand still until their event starts them, and a paused dyingTimer doubles as
    // the sign that the buddy is not dying.
    pickUpTimer.Pause();
    dyingTimer.Pause();
    wanderTimer.SetEndTime(1.0f);
}

void HealthBuddies::Destroy() {
    if (counted) {
        counted = false;
        --buddyCount;
    }
}

void HealthBuddies::Start() {
    blinkDelay = RandomRange(1.5f, 3.0f);
    Object* owner = GetOwner().Get();
    if (Transform* t = owner->GetComponent<Transform>()) {
        ownTransform = t->GetHandle();
        position = t->GetWorldTranslation();
    }
    owner->Connect(this, &HealthBuddies::OnPickUp);
    owner->Connect(this, &HealthBuddies::OnKillYourself);
}

// The count is raised before it is copied, so a pickup at a count of 0 gets index 1, the one that
// hovers and wanders in Update, and a pickup at 2 gets index 3.
void HealthBuddies::OnPickUp(const PickUpEvent* event) {
    followTransform = event->player;
    onPlayer = true;
    pickUpTimer.Reset();
    pickUpTimer.Start();
    ++buddyCount;
    counted = true;
    index = buddyCount;
}

void HealthBuddies::OnKillYourself(const KillYourselfEvent*) {
    isDying = true;
    dyingTimer.Reset();
    dyingTimer.Start();
    if (Feedback* feedback = GetOwner()->GetComponent<Feedback>()) {
        feedback->ShakeScale(10.0f, 2.0f, 1.0f, 2, "WHOLE_OBJECT");
        feedback->Flash(10.0f, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f), 1.0f, {1}, "WHOLE_OBJECT");
    }
    // Only a buddy that holds a place gives one back, so a second kill cannot lower the count twice.
    if (counted) {
        counted = false;
        --buddyCount;
    }
}

void HealthBuddies::Update(float dt) {
    Object* owner = GetOwner().Get();
    Space* space = GetSpace().Get();
    if (!started) {
        if (space->GetObjectByName("Player").Get() == nullptr) return;
        Start();
        started = true;
    }
    Transform* followed = followTransform.Get();
    if (onPlayer && followed != nullptr) {
        const glm::vec2 at = followed->GetWorldTranslation();
        Object* other = followed->GetOwner().Get();
        PlayerController* player = other != nullptr ? other->GetComponent<PlayerController>() : nullptr;
        if (index == 1) {
            target = at + followOffset;
            bool still = false;
            if (dyingTimer.IsPaused() && player != nullptr && player->IsGroundedDown()) {
                RigidBody* rigid = other->GetComponent<RigidBody>();
                const Phys::RigidBody* body = rigid != nullptr ? rigid->GetSimBody() : nullptr;
                still = body != nullptr && body->velocity.x < 0.05f;
            }
            if (still) {
                idleTime += dt;
                // Wandering needs more than 3 s of unbroken stillness, since a single update
                // without it sets idleTime back to 0.
                if (idleTime > 3.0f) {
                    if (wanderTimer.GetTime() > wanderTimer.endTime) {
                        wanderRadiusTarget = tnt::randBetween(5.0f, 15.0f);
                        wanderSpeedTarget = tnt::randBetween(-2.0f, 2.0f);
                        wanderTimer.SetEndTime(tnt::randBetween(2.0f, 4.0f));
                        wanderTimer.Reset();
                    }
                    // Speed and radius close about 4% of their gap per second, so a new random
                    // goal causes no jump: a radius of 0 with a goal of 10 grows by roughly 0.4 in
                    // the first second.
                    wanderSpeed += (wanderSpeedTarget - wanderSpeed) * dt * 0.04f;
                    wanderRadius += (wanderRadiusTarget - wanderRadius) * dt * 0.04f;
                    const float t = pickUpTimer.GetTime();
                    target += glm::vec2(std::cos(t * wanderSpeed), std::sin(t * wanderSpeed)) * wanderRadius;
                    const glm::vec2 away = target - position;
                    // Capping the target at 2 units away limits the step below to (2 - 1) * 6, or
                    // 6 units per second, however wide the circle is.
                    if (glm::length(away) > 2.0f) target = position + glm::normalize(away) * 2.0f;
                }
            } else {
                idleTime = 0.0f;
            }
            DrawDebugPoint(target, glm::vec3(1.0f, 0.0f, 0.0f), GetSpace(), 1.0f);
        } else {
            target = player != nullptr ? at + glm::vec2(0.0f, 1.5f) : at;
        }
        const glm::vec2 d = target - position;
        const float gap = glm::length(d);
        // The buddy stops 1 unit short of its target and moves faster the further it lags: with a
        // gap of 3 and a dt of 1/60 it moves 2 * 6 / 60 = 0.2 units. The test also keeps normalize
        // away from a zero vector.
        if (gap > 1.0f) position += glm::normalize(d) * (gap - 1.0f) * dt * 6.0f;
    }
    Transform* own = ownTransform.Get();
    if (own != nullptr) own->SetWorldTranslation(position);

    // Shrinking starts half a second into the death and takes 2.0 per second off both axes, about
    // 1.8 by the time the object is deleted at 1.4 s.
    if (own != nullptr && dyingTimer.GetTime() > 0.5f) own->SetWorldScale(own->GetWorldScale() - glm::vec2(2.0f * dt));
    if (dyingTimer.GetTime() > 1.4f) {
        owner->Delete();
        return;
    }
    Blink(dt);
    // Pulse holds the scale at 1.3 or more, so running it on a dying buddy would undo the
    // shrinking.
    if (!isDying) Pulse(dt);

    const bool following = onPlayer && !isDying;
    if (LightComponent* light = owner->GetComponent<LightComponent>())
        light->SetColor(following ? glm::vec4(1.0f, 0.1f, 0.1f, 1.0f) : glm::vec4(0.0f, 1.0f, 1.0f, 1.0f));
    if (Sprite* sprite = owner->GetComponent<Sprite>())
        sprite->SetTint(following ? glm::vec4(1.0f) : glm::vec4(0.5f, 1.0f, 1.0f, 1.0f));
}

// One countdown serves both phases: 1.5 to 3 s with the normal texture, then 0.2 to 0.4 s with the
// other. The phase changes even when there is no sprite.
void HealthBuddies::Blink(float dt) {
    blinkDelay -= dt;
    if (blinkDelay > 0.0f) return;
    Sprite* sprite = GetOwner()->GetComponent<Sprite>();
    if (!isBlinking) {
        isBlinking = true;
        if (sprite != nullptr) sprite->SetTexture("Prop_HealthBuddyEye.png");
        blinkDelay = RandomRange(0.2f, 0.4f);
    } else {
        if (sprite != nullptr) sprite->SetTexture("Prop_HealthBuddy.png");
        isBlinking = false;
        blinkDelay = RandomRange(1.5f, 3.0f);
    }
}

// Swings the scale between 1.3 and 1.7, falling in about 0.62 s and rising in about 0.15 s.
// Clamping at each end before turning round keeps a long frame from overshooting.
void HealthBuddies::Pulse(float dt) {
    Transform* own = ownTransform.Get();
    if (own == nullptr) return;
    float s = own->GetWorldScale().x;
    if (isPulsingDown) {
        s -= 0.65f * dt;
        if (s < 1.3f) {
            s = 1.3f;
            isPulsingDown = false;
        }
    } else {
        s += 2.6f * dt;
        if (s > 1.7f) {
            s = 1.7f;
            isPulsingDown = true;
        }
    }
    own->SetWorldScale(s);
}

}  // namespace QX
