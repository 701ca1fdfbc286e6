// The Jack boss's attacks and the motions they share: the hover, rolling and
// spinning the box, the hands' spikes, and the head slam of every jump.
#include <cmath>

#include "audio/AudioEmitter.h"
#include "audio/AudioSystem.h"
#include "audio/CuePool.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Timer.h"
#include "core/Tnt.h"
#include "core/Transform.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/enemies/Bullet.h"
#include "gameplay/HandleLookups.h"
#include "gameplay/enemies/bosses/jack/JackHead.h"
#include "gameplay/level/effects/Feedback.h"
#include "gameplay/player/CameraController.h"
#include "graphics/ParticleSystemData.h"
#include "physics/Phys/Body.h"
#include "physics/RigidBody.h"

namespace QX {
namespace {

constexpr float kHalfPi = 1.57079632679f;

Phys::RigidBody* BodyOf(const GameObjHandle& o) {
    Object* object = o.Get();
    auto* body = object != nullptr ? object->GetComponent<RigidBody>() : nullptr;
    return body != nullptr ? body->GetSimBody() : nullptr;
}

// Shakes the hand's scale as a sign that it is about to shoot.
void WarnHand(const TransformHandle& hand) {
    if (Object* o = ObjectOf(hand))
        if (auto* feedback = o->GetComponent<Feedback>()) feedback->ShakeScale(20.0f, 0.5f, 0.3f);
}

}  // namespace

// Ignored while an attack is running, so UpdateFight can call it on every update. Clearing the end
// request matters because the previous attack's request is still raised, and the new attack would
// otherwise stop at its first chance.
void JackHead::StartAttack(AttackType type) {
    if (AttackStep != 0) return;
    tnt::PlayCue(GetOwner()->GetComponent<AudioEmitter>(), {"DocBoxPop0.ogg", "DocBoxPop1.ogg", "DocBoxPop2.ogg"},
                 false, 0.2f);
    Attack = type;
    AttackStep = 1;
    AttackEndRequested = false;
}

// Writes targets only; UpdateBody moves the pieces there later. The head sways around a point 22
// units above the box in the local frame, vertically at half the horizontal rate. The hands stand
// to either side by 0.3 of the neck's length, about 6.6 at 22 units, and lean toward the player by
// 0.4 of c, so 3 units for 7.5.
void JackHead::Hover(float a, float b, float c, float d) {
    const float t = CurrentTime();
    HeadOffset = {b * std::sin(a * t), 22.0f + b * std::cos(a * t / 2.0f)};
    const float L = 0.3f * glm::length(BoxFromHead);
    const glm::vec2 n = tnt::normalize(PlayerFromHeadLocal);
    LeftHandOffset = n * c * 0.4f + glm::vec2(-L, 0.0f);
    RightHandOffset = n * c * 0.4f + glm::vec2(L, 0.0f);
    if (Transform* own = OwnTransform.Get()) own->SetWorldScale(BaseScale + std::sin(a * t) * d);
}

void JackHead::SpinBox(float speed) {
    const Transform* box = BoxTransform.Get();
    if (box != nullptr && LandingCueTimer.GetTime() > 0.4f) {
        const float r = box->GetWorldRotation() / kHalfPi;
        // The fraction of a quarter turn past the last flat side: 2.03 gives 0.03 and sounds the
        // landing, 2.5 does not. The 0.4-second gap keeps one landing from sounding on several
        // updates.
        if (r - std::trunc(r) < 0.04f) {
            if (Object* o = Box.Get()) tnt::PlayCue(o->GetComponent<AudioEmitter>(), {"BoxHit.ogg"}, true, 0.7f);
            LandingCueTimer.Reset();
        }
    }
    if (Phys::RigidBody* body = BodyOf(Box)) {
        // SetUp locked the rotation, so it has to be released before the spin can act.
        body->UnlockRotation();
        body->SetAngularVelocity(-speed);
    }
}

// The sign of RollSpeed holds the direction between calls. Outside the bounds it is set outright
// through std::abs, not flipped, so the boss keeps heading back however many updates it spends out
// there. On the ceiling the same spin travels the other way, so the signs swap.
void JackHead::Roll() {
    SpinBox(RollSpeed * 0.85f);
    const float x = PositionOf(OwnTransform).x;
    const bool down = GravityDirection.y < 0.0f;
    if (x < leftPosition)
        RollSpeed = down ? std::abs(RollSpeed) : -std::abs(RollSpeed);
    else if (x > RightPosition)
        RollSpeed = down ? -std::abs(RollSpeed) : std::abs(RollSpeed);
}

void JackHead::Fire(glm::vec2 position, glm::vec2 direction, float speed) {
    if (CameraController* camera = CameraControl.Get()) camera->Shake(0.6f, 0.4f, 0.3f);
    GameObjHandle handle = MadeAtRunTime(ObjectPresets::CreatePresetObject(
        ObjectPresets::_SpikeBullet, GetSpace(), "Bullet", position.x, position.y, 2.0f, 2.0f));
    Object* bullet = handle.Get();
    if (bullet == nullptr) return;
    if (auto* b = bullet->GetComponent<Bullet>()) {
        b->direction = direction;  // the bullet normalizes it itself
        b->speed = speed;
    }
    tnt::PlayCue(bullet->GetComponent<AudioEmitter>(), {"Fireball.ogg"}, true, 0.3f);
    if (FightPhase >= 3)
        if (auto* particles = bullet->GetComponent<ParticleSystemData>()) {
            particles->SetEffectIntensity(7.0f);
            particles->SetDuration(0.4f);
        }
}

void JackHead::FireFromHands() {
    const glm::vec2 player = PositionOf(PlayerTransform);
    const glm::vec2 left = PositionOf(LeftHand);
    const glm::vec2 right = PositionOf(RightHand);
    // The hand nearer the player shoots straight out from the head, the other sideways toward the player.
    if (glm::distance(player, right) > glm::distance(player, left)) {
        Fire(left, LeftHandFromHead, 25.0f);
        Fire(right, tnt::PerpendicularTowards(RightHandFromHead, PlayerFromHead), 25.0f);
    } else {
        Fire(left, tnt::PerpendicularTowards(LeftHandFromHead, PlayerFromHead), 25.0f);
        Fire(right, RightHandFromHead, 25.0f);
    }
}

// Alternates a slow step of 4 seconds with a quicker one of 2, and looks at the end request only
// after the quick one. A hit overrides any step with the recoil, 999.
void JackHead::UpdateOuterShot() {
    if (HitThisFrame) {
        AttackStep = 999;
        AttackTimer.Reset();
    }
    // One hover-and-shoot step: 2 and 3 differ in their sway and interval.
    auto hoverAndShoot = [this](float amplitude, float interval) {
        Hover(8.0f / interval, amplitude, 7.5f, 0.0f);
        // ShotTimer is shared with the inner shot and not reset between steps, so a wait already
        // longer than the new interval fires at once. In the last quarter second before a shot the
        // hands shake instead.
        if (ShotTimer.GetTime() > interval) {
            FireFromHands();
            ShotTimer.Reset();
        } else if (ShotTimer.GetTime() > interval - 0.25f) {
            WarnHand(LeftHand);
            WarnHand(RightHand);
        }
    };
    switch (AttackStep) {
        case 1:
            AttackTimer.Reset();
            LeftHandOffset = RightHandOffset = {0.0f, 0.0f};
            AttackStep = 2;
            break;
        case 2:
            hoverAndShoot(2.0f, OuterShotInterval);
            if (AttackTimer.GetTime() > 4.0f) {
                AttackTimer.Reset();
                AttackStep = 3;
            }
            break;
        case 3:
            hoverAndShoot(3.0f, OuterShotInterval2);
            if (AttackTimer.GetTime() > 2.0f) {
                AttackTimer.Reset();
                AttackStep = AttackEndRequested ? 4 : 2;
            }
            break;
        case 4:
            HeadOffset = RightHandOffset = LeftHandOffset = {0.0f, 0.0f};
            AttackStep = 0;
            break;
        case 999:
            // The scale swings by 1 around BaseScale while the hands draw in to the sides. The
            // recoil lasts at least half a second and ends when the scale is near or below its
            // base, so that restoring it does not show as a jump from a swollen head.
            Hover(70.0f, 1.5f, 0.0f, 1.0f);
            if (Transform* own = OwnTransform.Get();
                own != nullptr && AttackTimer.GetTime() > 0.5f && own->GetWorldScale().x < BaseScale + 0.1f) {
                own->SetWorldScale(BaseScale);
                AttackStep = 4;
            }
            break;
        default:
            break;
    }
}

// The hands circle the head as mirror images at 2 radians a second, firing outward as they go, and
// reverse at the end of each sweep.
void JackHead::UpdateInnerShot(float dt) {
    switch (AttackStep) {
        case 1:
            AttackTimer.Reset();
            SweepCount = 0;
            LeftHandOffset = {-5.0f, 0.0f};
            RightHandOffset = {5.0f, 0.0f};
            AttackStep = 2;
            break;
        case 2: {
            if (ShotTimer.GetTime() > InnerShotInterval) {
                Fire(PositionOf(LeftHand), LeftHandFromHead, 20.0f);
                Fire(PositionOf(RightHand), RightHandFromHead, 20.0f);
                ShotTimer.Reset();
            }
            const bool odd = SweepCount % 2 != 0;
            const float s = odd ? -1.0f : 1.0f;
            const glm::vec2 n = tnt::normalize(LeftHandOffset);
            // Measures how far the sweep has come. The start direction (-1, 0) gives -1, and the
            // largest possible value is about 1.8. With y at or above 0 it cannot exceed 1, so the
            // 1.4 limit is met only below the head in the local frame. Odd sweeps mirror x, which
            // puts their turning point on the other side.
            const float q = (odd ? -n.x : n.x) - 1.5f * n.y;
            LeftHandOffset = tnt::RotateVector(LeftHandOffset, -2.0 * dt * s);
            RightHandOffset = tnt::RotateVector(RightHandOffset, 2.0 * dt * s);
            if (q > 1.4f) {
                // An end request waits for the end of the current sweep.
                if (!AttackEndRequested) {
                    ++SweepCount;
                } else {
                    AttackTimer.Reset();
                    AttackStep = 3;
                }
            }
            break;
        }
        case 3:
            HeadOffset = RightHandOffset = LeftHandOffset = {0.0f, 0.0f};
            AttackStep = 0;
            break;
        default:
            break;
    }
}

// Starts a new slam whenever the last one is over, and leaves the attack only between slams, so a
// jump is never cut off halfway.
void JackHead::UpdateJumping() {
    switch (AttackStep) {
        case 1:
            AttackTimer.Reset();
            SweepCount = 0;
            AttackStep = 2;
            break;
        case 2: {
            if (AttackEndRequested) {
                if (SlamStep == 0) AttackStep = 0;
                break;
            }
            const bool starting = SlamStep == 0;
            if (starting) {
                const glm::vec2 toPlayer = PositionOf(PlayerTransform) - PositionOf(OwnTransform);
                // Sideways to gravity, toward the player, at a random speed for each jump.
                JumpVelocity = tnt::normalize(tnt::PerpendicularTowards(GravityDirection, toPlayer)) *
                               tnt::randBetween(1.0f, 25.0f);
                auto* emitter = GetOwner()->GetComponent<AudioEmitter>();
                if (AudioSystem* audio = GetSpace()->GetSoundSpace(); emitter != nullptr && audio != nullptr) {
                    emitter->SetCurrentCue(audio->GetCuePool()->GetCue("JumperJump"));
                    emitter->Play();
                }
            }
            const float x = PositionOf(BoxTransform).x;
            // Only motion out of the arena is stopped; a box beyond a bound may still move back
            // in.
            if ((x < leftPosition && JumpVelocity.x < 0.0f) || (x > RightPosition && JumpVelocity.x > 0.0f))
                JumpVelocity.x = 0.0f;
            // Set on every update, but UpdateSlam runs later and replaces it in steps 3 and 4, so
            // this drift shows only around the leap.
            if (Phys::RigidBody* body = BodyOf(Box)) body->SetVelocity({JumpVelocity.x, body->GetVelocity().y});
            if (starting) SlamStep = 1;
            break;
        }
        default:
            break;
    }
}

// Plays one jump: the head drops to the floor, stays planted while the box is thrown up, is
// carried along, lands, and lets the box come down on it. It runs whatever the attack is and does
// nothing while SlamStep is 0.
void JackHead::UpdateSlam(float dt) {
    Transform* own = OwnTransform.Get();
    if (own == nullptr) return;
    const glm::vec2 box = PositionOf(BoxTransform);
    if (SlamStep != 0) {
        // The hands hide in the box.
        for (const TransformHandle& hand : {LeftHand, RightHand})
            if (Transform* t = hand.Get()) t->SetWorldTranslation(box);
    }
    Phys::RigidBody* body = BodyOf(Box);
    auto onTheGround = [&] { own->SetWorldTranslation({own->GetWorldTranslation().x, groundPosition}); };
    switch (SlamStep) {
        case 1:
            FollowX = FollowY = true;
            SlamStep = 2;
            break;
        case 2:
            HeadOffset += glm::vec2(0.0f, -75.0f * dt);
            if (own->GetWorldTranslation().y < groundPosition) {
                SlamStep = 3;
                SlamTimer.Reset();
                onTheGround();
            }
            break;
        case 3:
            // With following off, UpdateBody records the growing distance as the box rises, so the
            // head later hangs below the box by that much.
            FollowX = FollowY = false;
            // Renewed on each update for 0.3 seconds, so gravity hardly slows the climb until the
            // next step.
            if (body != nullptr) body->SetVelocity({0.0f, 54.0f});
            onTheGround();
            // Aimed anew until take-off; the last value decides which way the leap goes.
            SlamDirection = tnt::GetSign(PositionOf(PlayerTransform).x - own->GetWorldTranslation().x);
            if (SlamTimer.GetTime() > 0.3f) {
                SlamStep = 4;
                SlamTimer.Reset();
            }
            break;
        case 4:
            FollowX = FollowY = true;
            if (body != nullptr) body->SetVelocity({10.0f * static_cast<float>(SlamDirection), body->GetVelocity().y});
            // The minimum of 0.46 seconds keeps the take-off, when the head is still at floor
            // level, from counting as the landing. The 3-second limit ends a leap that never gets
            // back down.
            if ((SlamTimer.GetTime() > 0.46f && own->GetWorldTranslation().y < groundPosition) ||
                SlamTimer.GetTime() > 3.0f) {
                FollowX = FollowY = false;
                SlamStep = 5;
                SlamTimer.Reset();
                onTheGround();
            }
            break;
        case 5:
            // The head is planted again and the offset shrinks as the box falls toward it. Below
            // 4.5 the box counts as landed, and the 2-second limit covers a box that is held up.
            if (std::abs(HeadOffset.y) < 4.5f || SlamTimer.GetTime() > 2.0f) {
                FollowX = FollowY = true;
                HeadOffset = {0.0f, 0.0f};
                // Lets UpdateJumping begin the next jump or end the attack.
                SlamStep = 0;
            }
            break;
        default:
            break;
    }
}

}  // namespace QX
