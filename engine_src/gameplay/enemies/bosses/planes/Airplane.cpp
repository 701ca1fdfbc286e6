/*
 * Runs one plane of a two-plane fight, frame by frame. Until the player, partner and markers
 * exist, a frame only retries the set-up. After that it steers, carries the weak spots and riding
 * pilots along, checks for deaths, then lets the current state choose Target, OffsetPoint,
 * FlightPattern and speeds, which steering reads on the next frame. A plane that loses both side
 * spots only marks itself destroyed; its partner notices, takes its pilot, deletes it and goes on
 * alone through a cycle of attacks. The death of the lone plane's extra spot deletes its parts and
 * reports the boss dead.
 */
#include "gameplay/enemies/bosses/planes/Airplane.h"

#include <cmath>
#include <iostream>

#include "core/Events.h"
#include "core/Object.h"
#include "core/Random.h"
#include "core/Space.h"
#include "core/Tnt.h"
#include "core/Transform.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/enemies/bosses/BossParts.h"
#include "gameplay/enemies/Bullet.h"
#include "gameplay/enemies/WeakSpot.h"
#include "graphics/Sprite.h"
#include "physics/Phys/Body.h"
#include "physics/RigidBody.h"

namespace QX {
namespace {

using namespace BossParts;

constexpr glm::vec4 kLaserOn{1.0f, 0.3f, 0.3f, 1.0f};
// The same red at zero alpha. A laser is put out by tinting it, which keeps its object alive for
// the next cast.
constexpr glm::vec4 kLaserOff{1.0f, 0.3f, 0.3f, 0.0f};
constexpr glm::vec4 kSpotTint{1.0f, 0.3f, 0.3f, 0.8f};

// A spot that is gone or was never made counts as not dead, so an empty ExtraWeakSpot or a deleted
// part can't trigger a death by itself.
bool SpotDead(const GameObjHandle& spot) {
    const auto* s = ComponentOf<WeakSpot>(spot);
    return s != nullptr && s->IsDead();
}

// Makes a spot at the origin; Update has to place it each frame. The null checks let the plane go
// on without a spot if the preset gives no object or no WeakSpot.
GameObjHandle MakeSpot(SpaceHandle space, const char* name, float scale, int health) {
    GameObjHandle spot = MadeAtRunTime(
        ObjectPresets::CreatePresetObject(ObjectPresets::_WeakSpot, space, name, 0.0f, 0.0f, scale, scale));
    if (Object* o = spot.Get()) {
        o->AddTag("Enemy");
        o->AddTag("Airplane");
    }
    SetTint(spot, kSpotTint);
    if (auto* s = ComponentOf<WeakSpot>(spot)) s->SetMaxHealth(health, true);
    return spot;
}

}  // namespace

glm::vec2 Airplane::Position() const { return PositionOf(OwnTransform); }

bool Airplane::SetUp() {
    Space* space = GetSpace().Get();
    // A missing player is waited for silently, unlike the objects below, which are named in the
    // log.
    if (space->GetObjectByName("Player").Get() == nullptr) return false;
    Object* partner = space->GetObjectByName(PartnerName).Get();
    auto* body = GetOwner()->GetComponent<RigidBody>();
    // The chain stops at the first thing missing, so the partner is known to exist before its
    // Airplane is looked up. Nothing is created or stored above the return: Update calls this
    // again every frame until it succeeds, and anything made earlier would be made again on each
    // retry.
    const char* missing = body == nullptr || body->GetSimBody() == nullptr ? "RigidBody on its own object"
                          : partner == nullptr                             ? "partner object"
                          : partner->GetComponent<Airplane>() == nullptr   ? "Airplane on its partner"
                          : !NamedTransform(*space, "Airplane_Top").Get()  ? "object \"Airplane_Top\""
                          : !NamedTransform(*space, "Airplane_TopLeft").Get()  ? "object \"Airplane_TopLeft\""
                          : !NamedTransform(*space, "Airplane_TopRight").Get() ? "object \"Airplane_TopRight\""
                                                                               : nullptr;
    if (missing != nullptr) {
        // Remembers the last reported name so a long wait logs one line instead of one per frame.
        // If that object turns up and another is missing, the new name is logged.
        if (Missing != missing) {
            Missing = missing;
            std::cerr << "Airplane on \"" << GetOwner()->name << "\": waiting for its " << missing;
            if (partner == nullptr && Missing == "partner object") std::cerr << " \"" << PartnerName << "\"";
            std::cerr << std::endl;
        }
        return false;
    }
    Body = body->GetSimBody();
    // Has to be set before Position() is used below, since that reads this handle.
    OwnTransform = GetOwner()->GetComponent<Transform>()->GetHandle();
    PlayerTransform = NamedTransform(*space, "Player");
    Partner = TransformOf(partner->GetHandle());
    TopMarker = NamedTransform(*space, "Airplane_Top");
    TopLeftMarker = NamedTransform(*space, "Airplane_TopLeft");
    TopRightMarker = NamedTransform(*space, "Airplane_TopRight");
    Restart(RetargetTimer, tnt::randBetween(3.0f, 8.0f));
    Restart(PatternTimer, tnt::randBetween(4.0f, 6.0f));
    Target = PlayerTransform;
    IsSparky = GetOwner()->HasTag("Sparky");
    using namespace ObjectPresets;
    const glm::vec2 here = Position();
    for (GameObjHandle* beam : {&Beam1, &Beam2}) {
        *beam = MadeAtRunTime(CreatePresetObject(_Beam, GetSpace(), "Airplane_Beam", here.x, here.y, 2.0f, 6.0f));
        // The laser is its sprite, stretched both ways from where it is cast
        // (the picture's left half is empty) and white for the tint; hidden
        // until its first cast.
        if (Sprite* sprite = ComponentOf<Sprite>(*beam)) sprite->SetTexture("Tank_Laser.png");
        SetTint(*beam, kLaserOn);
    }
    LeftWeakSpot = MakeSpot(GetSpace(), "Tank_LeftWeakSpot", 2.0f, 14);
    RightWeakSpot = MakeSpot(GetSpace(), "Tank_RightWeakSpot", 2.0f, 14);
    // The pilot is created at the partner's place, but that doesn't last: Pilot1Riding starts
    // true, so the same Update moves it beside this plane.
    const glm::vec2 at = PositionOf(Partner);
    GameObjHandle pilot =
        MadeAtRunTime(CreatePresetObject(_Airplane_Pilot, GetSpace(), "Pilot", at.x, at.y, 2.0f, 2.0f));
    SetTint(pilot, {0.0f, 1.0f, 1.0f, 1.0f});
    Pilot1 = TransformOf(pilot);
    // Set last, so that Update goes past the set-up only when the handles, beams, spots and pilot
    // are in place.
    IsSetUp = true;
    return true;
}

void Airplane::Update(float dt) {
    if (DeathSent) return;
    if (!IsSetUp && !SetUp()) return;
    FrameTime = dt;
    // Steering comes first so that the spots and pilots below are placed with this frame's
    // Heading. Goals chosen further down take effect on the next frame.
    Steer(dt);
    const glm::vec2 at = Position();
    // The spots ride on the line of flight, the right one 4 units ahead and the left one 4 behind,
    // and swing round as the plane turns.
    Place(TransformOf(RightWeakSpot), at + 4.0f * Heading);
    Place(TransformOf(LeftWeakSpot), at - 4.0f * Heading);
    if (ExtraWeakSpot.Get() != nullptr) {
        PlaceObject(ExtraWeakSpot, at);
        // Nothing else watches the lone plane's last spot: its death ends the fight.
        if (SpotDead(ExtraWeakSpot)) {
            Die();
            return;
        }
    }
    // Only a plane that still has a partner can become a wreck. TakeWreck gives the survivor an
    // extra spot, so from then on losing both side spots changes nothing and the extra spot alone
    // decides its death.
    if (SpotDead(LeftWeakSpot) && SpotDead(RightWeakSpot) && ExtraWeakSpot.Get() == nullptr) {
        IsDestroyed = true;
        Pilot1Riding = false;
    }
    const glm::vec2 side = tnt::Perpendicular(Heading);
    if (Pilot1Riding) Place(Pilot1, at + Heading + 4.0f * side);
    if (Pilot2Riding) Place(Pilot2, at + 4.0f * side - 2.0f * Heading);
    // A wreck takes no partner: it is the one taken.
    if (!IsDestroyed)
        if (auto* partner = ComponentOf<Airplane>(Partner); partner != nullptr && partner->IsDestroyed) TakeWreck(*partner);
    // Runs before UpdateMovement, so a pattern picked here is carried out in the same frame.
    switch (PlaneState) {
        case BothAlive:
            if (PatternTimer.GetTime() > PatternTimer.endTime) {
                // The remainder is 0, 1 or 2, which are Idle, PairUp and Charge.
                // MovementPattern_Num is 3 and is never drawn; it stands for no pattern at all.
                MovementPattern = static_cast<MovementPatterns>(Rand() % 3);
                Restart(PatternTimer, MovementPattern == Idle ? tnt::randBetween(2.0f, 4.0f) : tnt::randBetween(4.0f, 8.0f));
                // Leaving PairUp also ends the casting, so the beam has to be blanked here or it
                // would stay in view where it last was.
                SetTint(Beam1, MovementPattern == PairUp ? kLaserOn : kLaserOff);
            }
            break;
        case CatchingPilot:
            Target = Pilot2;
            OffsetPoint = TransformHandle();
            TurnRate = 3.0f;
            BaseSpeed = 12.0f;
            // The wreck's pilot sinks at 4 units a second while the plane flies at it with a base
            // speed of 12, and counts as caught within 3 units.
            if (Transform* pilot = Pilot2.Get()) pilot->AddWorldTranslation({0.0f, -4.0f * dt});
            // Sends UpdateMovement to its default branch, so it can't overwrite the target and
            // speeds set for the chase.
            MovementPattern = MovementPattern_Num;
            FlightPattern = Toward;
            if (glm::distance(PositionOf(Pilot2), Position()) < 3.0f) {
                Target = PlayerTransform;
                Pilot2Riding = true;
                PlaneState = OnlyPlane;
            }
            break;
        case OnlyPlane:
            UpdateAttacks(dt);
            break;
    }
    UpdateMovement(dt);
}

void Airplane::Steer(float dt) {
    const float t = CurrentTime();
    const glm::vec2 at = Position();
    GoalPoint = PositionOf(Target);
    // The factor swings between 0.5 and 1.5. At 1 the goal is the offset point itself; at 0.5 it
    // is halfway from Target to it, and at 1.5 half as far again beyond it. With no offset point
    // the plane heads for Target alone.
    if (OffsetPoint.Get() != nullptr)
        GoalPoint += (PositionOf(OffsetPoint) - PositionOf(Target)) *
                     (1.0f + 0.25f * std::sin(-3.95f * t) + 0.25f * std::sin(8.34f * t));
    const glm::vec2 desired = DesiredDirection(FlightPattern, GoalPoint - at);
    // Turns by blending instead of snapping. With TurnRate 2 and a frame of 1/60 s, 1/30 of the
    // desired direction is added, so a unit heading at right angles to a unit goal turns by about
    // 2 degrees in that frame. Normalizing keeps the length from creeping into the speed.
    Heading = tnt::normalize(Heading + desired * dt * TurnRate);
    // The two sines sway the speed by up to 5. For a unit desired direction the last term adds 5
    // when facing it and takes off 15 when facing away, so a plane with base speed 16 flies at 16
    // to 26 when lined up and slows down to turn.
    const float s = 2.0f * std::sin(12.4f * t) + 3.0f * std::sin(8.4f * t) + BaseSpeed +
                    (10.0f * glm::dot(Heading, desired) - 5.0f);
    // Closes a share of the gap to the wanted velocity, 6 * dt, which is a tenth at 60 frames a
    // second. The plane therefore drifts through turns and regains its course gradually after a
    // knock.
    if (Body != nullptr) Body->AddVelocity((Heading * s - Body->GetVelocity()) * dt * 6.0f);
    if (Transform* own = OwnTransform.Get()) own->SetRotation(tnt::AngleFromVec(Heading));
}

void Airplane::TakeWreck(Airplane& wreck) {
    // The pilot's handle has to be copied while the wreck still exists. The pilot is a separate
    // object and is left out of the deletions below, because this plane is about to catch it.
    Pilot2 = wreck.Pilot1;
    Pilot2Riding = false;
    PlaneState = CatchingPilot;
    // The wreck's lasers and spots go with it, and the pair's link goes dark:
    // else they hang where they were last placed.
    for (const GameObjHandle* part : {&wreck.Beam1, &wreck.Beam2, &wreck.LeftWeakSpot, &wreck.RightWeakSpot})
        DeleteObject(*part);
    SetTint(Beam1, kLaserOff);
    // The wreck reference belongs to this object, so nothing may read it from here on. Clearing
    // the handle afterwards makes the partner checks in Update and UpdateMovement take their
    // lone-plane path.
    DeleteObject(Partner);
    Partner = TransformHandle();
    ExtraWeakSpot = MakeSpot(GetSpace(), "Tank_LeftWeakSpot", 1.0f, 9);
}

void Airplane::Die() {
    // Set before any event goes out. Update returns at once when it is true, so the parts are
    // deleted and both events sent a single time.
    DeathSent = true;
    for (const GameObjHandle* part : {&Beam1, &Beam2, &LeftWeakSpot, &RightWeakSpot, &ExtraWeakSpot}) DeleteObject(*part);
    DeleteObject(Pilot1);
    DeleteObject(Pilot2);
    const KillYourselfEvent kill;
    GetOwner()->Dispatch(&kill);
    const BossDeadEvent dead;
    GetSpace()->Dispatch(&dead);
}

// Aims the beam, shows it and hurts what it touches. It works for one frame, so a lasting laser
// needs a call on each update, and each call that meets a hurtable object sends 10 damage again.
void Airplane::CastLaser(const GameObjHandle& beam, glm::vec2 from, glm::vec2 direction,
                         const std::vector<std::string>& stopTags) {
    const TransformHandle t = TransformOf(beam);
    if (t.Get() == nullptr) return;
    glm::vec2 hitPoint(0.0f);
    GameObjHandle hit;
    tnt::CastBeam(GetSpace(), t, direction, from, 0.5f, &stopTags, &hitPoint, &hit, 300.0f);
    if (Sprite* sprite = ComponentOf<Sprite>(beam)) sprite->SetVisible(true);
    // What stops the beam and what it hurts are separate lists. PairUp stops at the partner's tag
    // too, but HurtTags holds only the player by default, so the link does not damage the other
    // plane.
    if (Object* o = hit.Get(); o != nullptr && tnt::HasTagInVector(hit, HurtTags)) {
        GotHitEvent event;
        event.ContactPoint = hitPoint;
        event.Damage = 10;
        o->Dispatch(&event);
    }
}

TransformHandle Airplane::RandomMarker() const {
    switch (Rand() % 3) {
        case 0:
            return TopMarker;
        case 1:
            return TopRightMarker;
        default:
            return TopLeftMarker;
    }
}

void Airplane::UpdateMovement(float) {
    const float r = glm::distance(Position(), PositionOf(Target));
    switch (MovementPattern) {
        case Idle:
            // Between 15 and 30 units the current pattern is kept. Without that gap a plane near a
            // single limit would flip between circling and approaching.
            if (r < 15.0f) FlightPattern = Circle;
            if (r > 30.0f) FlightPattern = Toward;
            if (RetargetTimer.GetTime() > RetargetTimer.endTime) {
                Restart(RetargetTimer, tnt::randBetween(3.0f, 8.0f));
                // While the pair lives, the target alternates between player and partner, which
                // keeps bringing the planes back together.
                if (Partner.Get() != nullptr)
                    Target = Target == PlayerTransform ? Partner : PlayerTransform;
                else
                    Target = PlayerTransform;
            }
            BaseSpeed = 16.0f;
            TurnRate = 2.0f;
            break;
        case PairUp: {
            // The beam has to stop at the other plane of the pair, so each plane lists the tag it
            // does not carry itself.
            const std::vector<std::string> stopTags =
                IsSparky ? std::vector<std::string>{"Player", "Boof"} : std::vector<std::string>{"Player", "Sparky"};
            if (PatternEntered == 0) {
                // The pair takes different roles: the Sparky plane flies at the player with its
                // partner as offset, while the other circles its partner with the player as
                // offset. That tends to draw the link across the player.
                if (IsSparky) {
                    FlightPattern = Toward;
                    Target = PlayerTransform;
                    OffsetPoint = Partner;
                    TurnRate = 2.5f;
                    BaseSpeed = 17.0f;
                } else {
                    FlightPattern = Circle;
                    Target = Partner;
                    OffsetPoint = PlayerTransform;
                    TurnRate = 4.0f;
                    BaseSpeed = 15.0f;
                }
                PatternEntered = 1;
            }
            const glm::vec2 toPartner = PositionOf(Partner) - Position();
            // At 30 units or more the link breaks: it is blanked and not cast, so it can't hurt
            // either. It returns as soon as the planes are close enough again.
            if (Partner.Get() == nullptr || glm::length(toPartner) >= 30.0f) {
                SetTint(Beam1, kLaserOff);
            } else {
                CastLaser(Beam1, Position(), toPartner, stopTags);
                SetTint(Beam1, kLaserOn);
            }
            break;
        }
        case Charge:
            if (PatternEntered == 0) {
                PatternEntered = 1;
                SpearTimer.Reset();
                SpearTimer.Start();
                break;
            }
            FlightPattern = Toward;
            // Within 10 units the plane breaks off to one of the three markers, and on reaching
            // that turns back to the player. Restarting the timer here puts the first spear at
            // least half a second after each turn.
            if (r < 10.0f) {
                Target = Target == PlayerTransform ? RandomMarker() : PlayerTransform;
                SpearTimer.Reset();
                SpearTimer.Start();
            }
            if (Target == PlayerTransform && SpearTimer.GetTime() > 0.5f) {
                SpearTimer.Reset();
                SpearTimer.Start();
                ThrowSpear();
            }
            BaseSpeed = 18.0f;
            TurnRate = 4.0f;
            break;
        default:
            break;
    }
}

// Each attack counts its steps from zero and starts with a fresh timer. The offset and pattern are
// cleared so that the last state's steering does not leak into the next one.
void Airplane::ChangeState(OPStates state) {
    OPState = state;
    OPStep = 0;
    OPTimer.Reset();
    OPTimer.Start();
    OffsetPoint = TransformHandle();
    MovementPattern = MovementPattern_Num;
}

void Airplane::UpdateAttacks(float dt) {
    switch (OPState) {
        case OP_Setup:
            FlightPattern = Toward;
            MovementPattern = MovementPattern_Num;
            OffsetPoint = TransformHandle();
            OPState = OP_Idle;
            break;
        case OP_Idle:
            // The lone plane's idle time is spent ramming: UpdateMovement carries out Charge while
            // the four seconds run.
            MovementPattern = Charge;
            if (OPStep == 0) {
                Restart(OPTimer, 4.0f);
                OPStep = 1;
            } else if (OPTimer.GetTime() > OPTimer.endTime) {
                // The bounds 2 and 3 are OP_DroppingPilots and OP_ShootMissiles, so this depends
                // on the order of OPStates.
                ChangeState(static_cast<OPStates>(tnt::randBetween_int(2, 3)));
            }
            break;
        case OP_ShootMissiles: {
            const float r = glm::distance(Position(), PositionOf(Target));
            if (r < 15.0f) FlightPattern = Circle;
            if (r > 30.0f) FlightPattern = Toward;
            if (RetargetTimer.GetTime() > RetargetTimer.endTime) {
                Restart(RetargetTimer, tnt::randBetween(3.0f, 5.0f));
                Target = PlayerTransform;
                OffsetPoint = RandomMarker();
            }
            BaseSpeed = 15.0f;
            TurnRate = 2.5f;
            if (OPStep == 0) {
                Restart(OPTimer, 1.0f);
                OPStep = 1;
            } else if (OPStep >= 10) {
                ChangeState(OP_Idle);
            } else if (OPTimer.GetTime() > OPTimer.endTime) {
                FireMissile();
                // OPStep runs from 1 to 9, one missile each, with a 2 second pause after the third
                // and sixth and half a second between the others. The ninth raises it to 10, and
                // the next frame goes back to idling without waiting.
                Restart(OPTimer, OPStep % 3 == 0 ? 2.0f : 0.5f);
                ++OPStep;
            }
            break;
        }
        case OP_DroppingPilots:
            DropPilots(dt);
            break;
        default:
            break;
    }
}

void Airplane::DropPilots(float dt) {
    const std::vector<std::string> stopTags{"Player", "Wall"};
    struct Falling {
        bool riding;
        TransformHandle pilot;
        glm::vec2* direction;
        GameObjHandle beam;
    };
    for (const Falling& f : {Falling{Pilot1Riding, Pilot1, &Pilot1BeamDirection, Beam1},
                             Falling{Pilot2Riding, Pilot2, &Pilot2BeamDirection, Beam2}}) {
        // A riding pilot is moved by Update instead. One that has been dropped sinks while its
        // beam turns. This loop runs before the steps below, so a pilot let go in step 2 starts
        // firing on the next frame.
        if (f.riding) continue;
        if (Transform* pilot = f.pilot.Get()) pilot->AddWorldTranslation({0.0f, -4.0f * dt});
        *f.direction = tnt::RotateVector(*f.direction, 0.8f * dt);
        CastLaser(f.beam, PositionOf(f.pilot), *f.direction, stopTags);
    }
    // Measured to the target held at the start of the frame; a step that swaps Target sees the new
    // distance on the next update.
    const float d = glm::distance(Position(), PositionOf(Target));
    switch (OPStep) {
        case 0:
            Target = Rand() % 2 != 0 ? TopRightMarker : TopLeftMarker;
            FlightPattern = Toward;
            BaseSpeed = 14.0f;
            TurnRate = 5.0f;
            // The beams start out pointing opposite ways. They are set before either pilot is
            // dropped, because the loop above only turns the direction it finds.
            Pilot1BeamDirection = {1.0f, 0.0f};
            Pilot2BeamDirection = {-1.0f, 0.0f};
            OPStep = 1;
            break;
        case 1:
            if (d < 3.0f) {
                Target = Target == TopLeftMarker ? TopRightMarker : TopLeftMarker;
                OPStep = 2;
                BaseSpeed = 17.0f;
            }
            break;
        case 2:
            if (d < 3.0f) {
                Target = PlayerTransform;
                TurnRate = 1.0f;
                BaseSpeed = 17.0f;
                FlightPattern = Circle;
                OPStep = 3;
                OPTimer.Reset();
                OPTimer.Start();
            } else if (d < 10.0f && Pilot1Riding) {
                Pilot1Riding = false;
                SetTint(Beam1, kLaserOn);
            } else if (d < 30.0f && Pilot2Riding) {
                Pilot2Riding = false;
                SetTint(Beam2, kLaserOn);
            }
            break;
        case 3:
            if (OPTimer.GetTime() > 3.5f) OPStep = 4;
            break;
        case 4:
            // Pilots are collected in turn, 1 and then 2. Each beam goes dark once its pilot rides
            // again, since the loop above then no longer casts it.
            Target = Pilot1;
            FlightPattern = Toward;
            TurnRate = 4.0f;
            BaseSpeed = 16.0f;
            if (d < 3.0f) {
                Pilot1Riding = true;
                OPStep = 5;
                SetTint(Beam1, kLaserOff);
            }
            break;
        case 5:
            Target = Pilot2;
            FlightPattern = Toward;
            TurnRate = 4.0f;
            BaseSpeed = 16.0f;
            if (d < 3.0f) {
                Pilot2Riding = true;
                ChangeState(OP_Idle);
                SetTint(Beam2, kLaserOff);
            }
            break;
        default:
            break;
    }
}

void Airplane::ThrowSpear() {
    const glm::vec2 at = Position();
    GameObjHandle spear = MadeAtRunTime(
        ObjectPresets::CreatePresetObject(ObjectPresets::_Spear, GetSpace(), "EnemySpear", at.x, at.y, 1.0f, 1.0f));
    if (auto* bullet = ComponentOf<Bullet>(spear)) {
        // The spear leaves along the plane's heading without homing. At 40 it outruns the charging
        // plane, whose speed tops out near 28.
        bullet->direction = Heading;
        bullet->speed = 40.0f;
        bullet->DamageTags = {"Player"};
    }
}

void Airplane::FireMissile() {
    const glm::vec2 at = Position();
    GameObjHandle missile = MadeAtRunTime(
        ObjectPresets::CreatePresetObject(ObjectPresets::_Missile, GetSpace(), "Missile", at.x, at.y, 1.0f, 1.0f));
    if (auto* bullet = ComponentOf<Bullet>(missile)) {
        bullet->changeDirection.active = true;
        bullet->changeDirection.rate = 4.0f;
        // Unlike the spear, the missile follows the player. It starts along the heading and bends
        // from there, so it can be thrown while the plane faces elsewhere.
        bullet->changeDirection.target = PlayerTransform;
        bullet->direction = Heading;
        bullet->speed = 27.0f;
        bullet->DamageTags.push_back("Player");
    }
}

}  // namespace QX
