/*
 * Runs the tank boss as a state machine that is stepped once per update. After a set-up that is
 * retried until the player exists, it either idles with optional laser and bombs until a side spot
 * is damaged, or goes straight to rolling after the player. Rolling leads at random to a volley of
 * bombs or a sweeping beam, and both lead back to rolling. StateStep and StateTimer are shared by
 * the states, so what one leaves in the timer matters to the next. Killing both side spots brings
 * out a third, whose death removes the tank.
 */
#include "gameplay/enemies/bosses/tank/Tank.h"

#include <cstdlib>
#include <iostream>

#include <glm/geometric.hpp>

#include "core/Events.h"
#include "core/Object.h"
#include "core/Random.h"
#include "core/Space.h"
#include "core/Tnt.h"
#include "core/Transform.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/enemies/Bomb.h"
#include "gameplay/enemies/EnemyParts.h"
#include "gameplay/enemies/WeakSpot.h"
#include "graphics/Sprite.h"
#include "physics/Phys/Body.h"

namespace QX {
namespace {

using EnemyParts::ComponentOf;

constexpr glm::vec4 kSpotTint{1.0f, 0.3f, 0.3f, 0.8f};

// The spot is made at the origin and stays there until PlaceSpots first runs, in the update after
// set-up.
GameObjHandle MakeSpot(const SpaceHandle& space, const char* name, float sx, float sy) {
    GameObjHandle made =
        MadeAtRunTime(ObjectPresets::CreatePresetObject(ObjectPresets::_WeakSpot, space, name, 0.0f, 0.0f, sx, sy));
    if (Object* o = made.Get()) {
        o->AddTag("Enemy");
        o->AddTag("Tank");
        if (Sprite* sprite = o->GetComponent<Sprite>()) sprite->SetTint(kSpotTint);
    }
    return made;
}

bool SpotDamaged(const GameObjHandle& h) {
    const WeakSpot* spot = ComponentOf<WeakSpot>(h);
    return spot != nullptr && spot->IsDamaged();
}

// A spot that no longer exists counts as not dead, so PlaceSpots moves on only when it can still
// read the health of both side spots.
bool SpotDead(const GameObjHandle& h) {
    const WeakSpot* spot = ComponentOf<WeakSpot>(h);
    return spot != nullptr && spot->IsDead();
}

}  // namespace

glm::vec2 Tank::Position() const {
    const Transform* own = OwnTransform.Get();
    return own != nullptr ? own->GetWorldTranslation() : glm::vec2(0.0f);
}

// The checks that can fail come before anything is created, so trying again in each update leaves
// no duplicate spots or beams. A missing player is waited for silently; a missing Transform is
// reported once.
bool Tank::SetUp() {
    Object* self = GetOwner().Get();
    Space* space = GetSpace().Get();
    const Object* player = space->GetObjectByName("Player").Get();
    if (player == nullptr) return false;
    const Transform* target = player->GetComponent<Transform>();
    const Transform* own = self->GetComponent<Transform>();
    if (target == nullptr || own == nullptr) {
        if (!complained)
            std::cerr << "Tank on \"" << self->name << "\" needs a Transform, and \"Player\" one too; it waits\n";
        complained = true;
        return false;
    }
    StateTimer.Reset();
    // Paused until a state's step 0 starts it, so time spent before the first state does not
    // count.
    StateTimer.Pause();
    PlayerTransform = target->GetHandle();
    OwnTransform = own->GetHandle();
    Body = EnemyParts::SimBodyOf(*self);
    // Without a body it fights where it stands.
    if (Body == nullptr)
        std::cerr << "Tank on \"" << self->name << "\" has no RigidBody: it does not roll\n";
    LeftWeakSpot = MakeSpot(GetSpace(), "Tank_LeftWeakSpot", 2.0f, 6.0f);
    RightWeakSpot = MakeSpot(GetSpace(), "Tank_RightWeakSpot", 2.0f, 6.0f);
    TankBeam = MadeAtRunTime(
        ObjectPresets::CreatePresetObject(ObjectPresets::_Beam, GetSpace(), "Tank_Beam", 0.0f, 0.0f, 2.0f, 6.0f));
    if (Sprite* sprite = ComponentOf<Sprite>(TankBeam)) {
        sprite->SetTint({1.0f, 0.3f, 0.3f, 0.0f});
        // The preset hides its sprite, which would leave the laser that hurts unseen; its alpha hides it
        // instead. The beam is stretched both ways from the tank: the picture's left half is empty.
        sprite->SetVisible(true);
        sprite->SetTexture("Tank_Laser.png");
    }
    if (!Idle_BehaviorUntilFirstHit) State = Moving;
    IsSetUp = true;
    return true;
}

// Restarts the steps and hides the beam, but leaves StateTimer and MoveDirection alone.
// ShootingStep relies on the old time, and MovingStep has to stop the tank itself before leaving.
void Tank::ChangeState(States s) {
    State = s;
    StateStep = 0;
    SetBeamAlpha(0.0f);
}

// Changes only the picture; whether the beam hurts is decided by the argument to CastLaser.
void Tank::SetBeamAlpha(float a) {
    if (Sprite* sprite = ComponentOf<Sprite>(TankBeam)) sprite->SetTint({1.0f, 0.0f, 0.0f, a});
}

// Casts from the tank's centre, also when harmless, so the aiming beam follows the same path as
// the firing one. When it hurts, a hit is sent in every update the beam touches its target; no
// pause between hits is kept here.
void Tank::CastLaser(bool hurts) {
    const Transform* beam = ComponentOf<Transform>(TankBeam);
    if (beam == nullptr) return;
    const glm::vec2 direction = FlipLaser ? -LaserDirection : LaserDirection;
    glm::vec2 hitPoint(0.0f);
    GameObjHandle hit;
    tnt::CastBeam(GetSpace(), beam->GetHandle(), direction, Position(), kLaserWidth, &BeamStopTags, &hitPoint, &hit,
                  kLaserLength);
    // What stops the beam and what it hurts are separate tag lists, so it can end on something
    // without damaging it.
    if (!hurts || hit.Get() == nullptr || !tnt::HasTagInVector(hit, HurtTags)) return;
    GotHitEvent event;
    event.ContactPoint = hitPoint;
    event.Damage = kLaserDamage;
    hit->Dispatch(&event);
}

// The direction is used at the length given, so the launch speed is that length times speed: (0,
// 2) at 10 flies at 20.
void Tank::ThrowBomb(glm::vec2 direction, float speed) {
    const glm::vec2 at = Position();
    GameObjHandle made = MadeAtRunTime(
        ObjectPresets::CreatePresetObject(ObjectPresets::_Bomb, GetSpace(), "Bomb", at.x, at.y, 2.0f, 2.0f));
    Object* bomb = made.Get();
    if (bomb == nullptr) return;
    if (Bomb* b = bomb->GetComponent<Bomb>()) {
        // The bomb starts in the tank's centre, right among weak spots tagged "Enemy", and
        // explodes on contact.
        b->IgnoreTags.push_back("Enemy");
        b->ExplodeOnCollide = true;
        b->DamageTags = HurtTags;
    }
    if (Phys::RigidBody* body = EnemyParts::SimBodyOf(*bomb)) body->SetVelocity(direction * speed);
}

void Tank::Update(float dt) {
    // The update that sets it up does nothing else.
    if (!IsSetUp) {
        SetUp();
        return;
    }
    FrameTime = dt;
    const glm::vec2 position = Position();
    const Transform* player = PlayerTransform.Get();
    // With the player gone this is zero, which the states read as a distance of 0 and not as out
    // of range.
    const glm::vec2 toPlayer = player != nullptr ? player->GetWorldTranslation() - position : glm::vec2(0.0f);
    switch (State) {
        case Idle:
            if (Idle_LaserOn) IdleLaserStep(dt);
            if (Idle_BombsOn) IdleBombStep();
            // Damage to either side spot ends the idling for good, as no state changes back to
            // Idle. ChangeState also hides the idle laser.
            if (SpotDamaged(LeftWeakSpot) || SpotDamaged(RightWeakSpot)) ChangeState(Moving);
            break;
        case Moving:
            MovingStep(toPlayer);
            break;
        case Shooting:
            ShootingStep(toPlayer);
            break;
        case Beam:
            BeamStep(toPlayer, dt);
            break;
    }
    if (Body != nullptr)
        Body->SetVelocity({static_cast<float>(MoveDirection) * MoveSpeed, Body->GetVelocity().y});
    // Has to stay last, because it may delete the tank.
    PlaceSpots(position);
}

// Step 1 waits for the player to come near, and step 2 rolls after them. An attack needs more than
// 3 seconds in range without a break, as leaving range restarts the count.
void Tank::MovingStep(glm::vec2 toPlayer) {
    const float d = glm::length(toPlayer);
    switch (StateStep) {
        case 0:
            StateTimer.Reset();
            StateTimer.Start();
            StateStep = 1;
            break;
        case 1:
            MoveDirection = 0;
            if (d < ActivateDistance) {
                StateStep = 2;
                StateTimer.Reset();
            }
            break;
        case 2:
            MoveDirection = d <= kStopDistance ? 0 : tnt::GetSign(toPlayer.x);
            if (d > ActivateDistance) {
                StateStep = 1;
                // The reset also keeps the 3-second check below from starting an attack in the
                // update in which the player got away.
                StateTimer.Reset();
            }
            if (StateTimer.GetTime() > 3.0f) {
                // Update applies MoveDirection in all states, so without this the tank would go on
                // rolling during its attack.
                MoveDirection = 0;
                ChangeState(Rand() % 2 != 0 ? Shooting : Beam);
            }
            break;
        default:
            break;
    }
}

// Throws three bombs, one per step, and goes back to rolling after a last wait of half a second.
// The aim is taken once in step 0, so the volley does not follow a player who moves.
void Tank::ShootingStep(glm::vec2 toPlayer) {
    if (StateStep == 0) {
        ShootDirection = tnt::normalize(toPlayer);
        ShootSign = ShootDirection.x < 0.0f ? -1 : 1;
    }
    // The timer still runs from the roll, well past 0.5 s: the first bomb goes at once.
    if (StateTimer.GetTime() <= 0.5f) return;
    if (StateStep > 2) {
        ChangeState(Moving);
        return;
    }
    // Steps 0, 1 and 2 turn the aim by 0, 0.4 and 0.8 radians, about 0, 23 and 46 degrees.
    // ShootSign mirrors the turn so the fan opens the same way on both sides.
    ThrowBomb(tnt::RotateVector(ShootDirection, static_cast<double>(ShootSign) * 0.4 * StateStep), FireSpeed);
    StateTimer.Reset();
    ++StateStep;
}

// The cast comes before the switch and so uses the step and direction left by the previous update.
// Steps 2 and 3 hurt, steps 0 and 1 do not.
void Tank::BeamStep(glm::vec2 toPlayer, float dt) {
    CastLaser(StateStep > 1);
    switch (StateStep) {
        case 0:
            StateTimer.Reset();
            StateTimer.Start();
            SetBeamAlpha(0.0f);
            // Height is dropped, so the sweep starts from level towards the player's side, tilted
            // back 0.4 radians by the turn below, however high the player is.
            LaserDirection = tnt::normalize(glm::vec2(toPlayer.x, 0.0f));
            BeamSign = tnt::GetSign(LaserDirection.x);
            LaserDirection = tnt::RotateVector(LaserDirection, -0.4 * BeamSign);
            StateStep = 1;
            break;
        case 1:  // aiming: fades in, harmless
            // The timer serves as the alpha, so the beam fades in to 0.75 and then jumps to full
            // as it starts to hurt.
            SetBeamAlpha(StateTimer.GetTime());
            if (StateTimer.GetTime() > 0.75f) {
                StateTimer.Reset();
                StateStep = 2;
                SetBeamAlpha(1.0f);
            }
            break;
        case 2:  // firing: sweeps up through the player
            if (StateTimer.GetTime() < 2.0f) {
                // Over 2 seconds at 1.2 radians a second the beam turns 2.4, from 0.4 below level
                // to about 2.0 above it, which is past the vertical.
                LaserDirection = tnt::RotateVector(LaserDirection, static_cast<double>(BeamSign) * dt * 1.2);
            } else {
                StateStep = 3;
                StateTimer.Reset();
            }
            break;
        // The beam stands still at the end of its sweep and goes on hurting for another half
        // second.
        case 3:
            if (StateTimer.GetTime() > 0.5f) {
                SetBeamAlpha(0.0f);
                ChangeState(Moving);
            }
            break;
        default:
            break;
    }
}

// Sweeps between two angles, in degrees from straight up, resting at each end. The beam is visible
// and hurts throughout, the rests included. Limits of -30 and 30 at a speed of 20 make a sweep of
// 3 seconds.
void Tank::IdleLaserStep(float dt) {
    LaserDirection = tnt::RotateVector({0.0f, 1.0f}, tnt::DegToRad(LaserAngle));
    SetBeamAlpha(1.0f);
    CastLaser(true);
    const float lower = Idle_MinMaxLaserAngleDegrees.x;
    const float upper = Idle_MinMaxLaserAngleDegrees.y;
    switch (StateStep) {
        case 0:
            StateTimer.Reset();
            StateTimer.Start();
            LaserAngle = lower;
            LaserSweepUp = true;
            StateStep = 1;
            break;
        case 1:
            LaserAngle += (LaserSweepUp ? 1.0f : -1.0f) * Idle_LaserMoveSpeed * dt;
            // Each limit is tested only in the direction that leads to it. The angle ends slightly
            // past the limit, and testing both would stop the way back at its first step.
            if ((LaserSweepUp && LaserAngle > upper) || (!LaserSweepUp && LaserAngle < lower)) {
                StateStep = 2;
                StateTimer.Reset();
            }
            break;
        case 2:
            if (StateTimer.GetTime() > Idle_LaserPauseTime) {
                StateStep = 1;
                LaserSweepUp = !LaserSweepUp;
            }
            break;
        default:
            break;
    }
}

// Shares StateStep with the idle laser: with both on, bombs fly only while the
// laser sweeps, and BombTimer runs from the tank's construction.
void Tank::IdleBombStep() {
    switch (StateStep) {
        // Reached only with the idle laser off: IdleLaserStep runs first in the update and has
        // already moved on from step 0.
        case 0:
            BombTimer.Reset();
            BombTimer.Start();
            StateStep = 1;
            break;
        case 1:
            if (BombTimer.GetTime() > Idle_BombThrowDelay) {
                ThrowBomb(Idle_BombThrowDirection, Idle_BombThrowForce);
                BombTimer.Reset();
            }
            break;
        default:
            break;
    }
}

// The spots are separate objects, so they are carried along by hand in each update, dead or not.
void Tank::PlaceSpots(glm::vec2 position) {
    EnemyParts::PlaceAt(LeftWeakSpot, position + glm::vec2(-kSideSpotOffset, 0.0f));
    EnemyParts::PlaceAt(RightWeakSpot, position + glm::vec2(kSideSpotOffset, 0.0f));
    if (!SpotDead(LeftWeakSpot) || !SpotDead(RightWeakSpot)) return;
    // The empty handle makes sure the third spot is created once, in the first update that finds
    // both side spots dead.
    if (UpWeakSpot.Get() == nullptr) {
        UpWeakSpot = MakeSpot(GetSpace(), "Tank_UpWeakSpot", 2.0f, 2.0f);
        if (WeakSpot* spot = ComponentOf<WeakSpot>(UpWeakSpot)) spot->SetMaxHealth(3, true);
    }
    EnemyParts::PlaceAt(UpWeakSpot, position);
    if (!SpotDead(UpWeakSpot)) return;
    // The parts are objects of their own in the space and would be left behind if only the tank
    // were deleted.
    for (const GameObjHandle& part : {LeftWeakSpot, RightWeakSpot, UpWeakSpot, TankBeam}) EnemyParts::DeleteObject(part);
    GetOwner()->Delete();
}

}  // namespace QX
