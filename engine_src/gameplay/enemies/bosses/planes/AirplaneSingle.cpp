/*
 * Runs a single large plane through a fight of several rounds. It lies still until the player
 * comes near, then each frame steers the body, advances the phase and runs the attack state, in
 * that order. Phases set how hard the attacks are and when the main weak spot opens: all corners
 * must fall first, and killing the main spot leads to an angry interlude or, after the last round,
 * to death. Between rounds the arena turns about the top marker and the corners are revived. Phase
 * and attack each keep their own step counter and timer, and entering a phase forces the attack
 * back to idle.
 */
#include "gameplay/enemies/bosses/planes/AirplaneSingle.h"

#include <cmath>
#include <iostream>

#include "audio/AudioEmitter.h"
#include "core/Events.h"
#include "core/Object.h"
#include "core/SessionServices.h"
#include "core/Space.h"
#include "core/Tnt.h"
#include "core/Transform.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/enemies/bosses/BossParts.h"
#include "gameplay/enemies/Bullet.h"
#include "gameplay/enemies/WeakSpot.h"
#include "gameplay/level/effects/Feedback.h"
#include "gameplay/player/PlayerController.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteAnimation.h"
#include "physics/Collider.h"
#include "physics/Phys/Body.h"
#include "physics/RigidBody.h"
#include "ui/HudPopUpType.h"

namespace QX {
namespace {

using namespace BossParts;

constexpr float kPi = 3.14159265358979f;
// Shares its order with kCornerSigns: SetUp reads both with one index, so a name and its pair of
// signs have to move together.
constexpr const char* kCornerNames[] = {"Airplane_TopLeft", "Airplane_TopRight", "Airplane_BottomLeft",
                                        "Airplane_BottomRight"};
constexpr int kCornerSigns[][2] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
// The idle draw stops only when a draw repeats the last attack; a run of
// differing draws that long is never expected.
constexpr int kMostDraws = 64;

enum Look : int { kIdleLook = 0, kAttackLook = 1, kLaserLook = 2 };

struct BodyLook {
    glm::vec2 scale;
    const char* texture;
    int divX, divY;
    unsigned end;
};
// Indexed by Look, so the rows must stay in the order idle, attack, laser.
constexpr BodyLook kLooks[] = {
    {{15.0f, 15.0f}, "Ratboss_Idle.png", 17, 11, 180},
    {{16.2f, 15.0f}, "Ratboss_Attack.png", 7, 6, 40},
    {{16.0f, 15.0f}, "Ratboss_Lazer.png", 10, 5, 40},
};

WeakSpot* SpotOf(const GameObjHandle& o) { return ComponentOf<WeakSpot>(o); }

}  // namespace

glm::vec2 AirplaneSingle::Position() const { return PositionOf(OwnTransform); }

int AirplaneSingle::FallenCorners() const {
    int n = 0;
    for (const Corner& corner : Corners) n += corner.Fallen ? 1 : 0;
    return n;
}

// With no corners at all this is true, as zero equals zero. SetUp fills the list before any phase
// can ask.
bool AirplaneSingle::AllCornersFallen() const { return FallenCorners() == static_cast<int>(Corners.size()); }

// Only the phase changes here; the death events go out from the next Update that reaches
// UpdatePhase. A plane that has not started fighting keeps waiting for the player first.
void AirplaneSingle::OnCheatsKill(const KillBossOnCheatsEvent*) { Phase = PHASE_DEAD; }

void AirplaneSingle::Destroy() { Corners.clear(); }

bool AirplaneSingle::SetUp() {
    Space* space = GetSpace().Get();
    if (space->GetObjectByName("Player").Get() == nullptr) return false;
    std::string missing;
    auto* body = GetOwner()->GetComponent<RigidBody>();
    // Each check is skipped once something is missing, so the first gap is the one reported. As
    // Update retries this every frame, nothing is created or connected until all checks pass;
    // otherwise each retry would add more corners and another cheat handler.
    if (body == nullptr || body->GetSimBody() == nullptr) missing = "RigidBody on its own object";
    for (const char* name : {"Airplane_Top", "Airplane_DeathCenter", "Plane_LeftWall", "Plane_RightWall", "RatBossEnt"})
        if (missing.empty() && space->GetObjectByName(name).Get() == nullptr) missing = std::string("object \"") + name + "\"";
    for (const char* name : kCornerNames)
        if (missing.empty() && ComponentOf<RigidBody>(space->GetObjectByName(name)) == nullptr)
            missing = std::string("object \"") + name + "\" with a RigidBody";
    if (!missing.empty()) {
        if (Missing != missing) {
            Missing = missing;
            std::cerr << "AirplaneSingle on \"" << GetOwner()->name << "\": waiting for its " << missing << std::endl;
        }
        return false;
    }
    Body = body->GetSimBody();
    OwnTransform = GetOwner()->GetComponent<Transform>()->GetHandle();
    OwnTransform.Get()->SetWorldScale({15.0f, 15.0f});
    PlayerTransform = NamedTransform(*space, "Player");
    SetLook(kIdleLook);
    space->Connect(this, &AirplaneSingle::OnCheatsKill);
    LeftWall = NamedTransform(*space, "Plane_LeftWall");
    RightWall = NamedTransform(*space, "Plane_RightWall");
    TopMarker = NamedTransform(*space, "Airplane_Top");
    Corners.reserve(std::size(kCornerNames));
    for (int i = 0; i < static_cast<int>(std::size(kCornerNames)); ++i) {
        Corner corner(kCornerSigns[i][0], kCornerSigns[i][1]);
        // Corners start as fallen, with their spots parked far away at 9999. Steer updates each
        // corner before UpdatePhase counts the fallen ones.
        corner.Fallen = true;
        corner.CornerTransform = NamedTransform(*space, kCornerNames[i]);
        corner.WeakSpotObject = MadeAtRunTime(ObjectPresets::CreatePresetObject(
            ObjectPresets::_WeakSpot, GetSpace(), "PLANE_WeakSpot", 9999.0f, 9999.0f, 3.5f, 3.5f));
        Corners.push_back(std::move(corner));
    }
    for (Corner& corner : Corners) corner.Build(*this);
    // Goes round the corners once per segment, so each corner has its first before any gets a
    // second.
    for (int pass = 0; pass < Corner::kArmSegments; ++pass)
        for (Corner& corner : Corners) corner.AddArmSegment(*this);
    DeathCenter = NamedTransform(*space, "Airplane_DeathCenter");
    Restart(RetargetTimer, tnt::randBetween(3.0f, 8.0f));
    Target = PlayerTransform;
    Phase = PHASE_HORISONTAL;
    PhaseTimer.Reset();
    PhaseStep = 0;
    MainWeakSpot = MadeAtRunTime(ObjectPresets::CreatePresetObject(ObjectPresets::_WeakSpot, GetSpace(),
                                                                   "PLANE_WeakSpot", 9999.0f, 9999.0f, 4.0f, 4.0f));
    // The main spot stays shut and far off until OpenWhenAllFallen activates it and WatchMainSpot
    // brings it to the plane.
    if (WeakSpot* spot = SpotOf(MainWeakSpot)) spot->Active = false;
    BossEntity = space->GetObjectByName("RatBossEnt");
    // The boss entity is made passable and hidden while the plane waits; StartFight undoes both.
    if (auto* collider = ComponentOf<Collider>(BossEntity)) collider->setGhost(true);
    if (auto* sprite = ComponentOf<Sprite>(BossEntity)) sprite->SetVisible(false);
    IsSetUp = true;
    return true;
}

// Called once, since it sets the flag that Update tests. The beam is built here, before the first
// phase step, because ChangeState stops it even when no laser has been fired.
void AirplaneSingle::StartFight() {
    IsActive = true;
    CameraTriggerEvent camera(1.0f, OwnTransform, 0.5f, 2.6f, 0.0f, nullptr, tnt::BOTH_AXES);
    SessionServices::Events(*GetGameSession()).Dispatch(&camera);
    BossBeam.Construct(GetSpace(), 300.0f, Beam::BT_Hazardous);
    BossBeam.SetCastingObject(OwnTransform);
    if (auto* collider = ComponentOf<Collider>(BossEntity)) collider->setGhost(false);
    if (auto* sprite = ComponentOf<Sprite>(BossEntity)) sprite->SetVisible(true);
    if (Space* hud = SessionServices::SpaceByName(*GetGameSession(), "HUD").Get()) {
        HudPopUpEvent popUp;
        popUp.m_Type = HudPopUpType::BOSS_PLANES;
        hud->Dispatch(&popUp);
    }
}

void AirplaneSingle::Update(float dt) {
    if (!IsSetUp && !SetUp()) return;
    if (!IsActive) {
        // Repeated on each waiting frame, so a push or gravity can't move the plane before the
        // player is within 50 units.
        if (Body != nullptr) Body->SetVelocity({0.0f, 0.0f});
        if (auto* body = GetOwner()->GetComponent<RigidBody>()) body->vpropSetIgnoreGravity(true);
        if (glm::distance(PositionOf(PlayerTransform), Position()) < 50.0f) StartFight();
        return;
    }
    FrameTime = dt;
    // Steering has to come before the phases because it also updates the corners they count. The
    // phase in turn has to come before the attacks: the first one sets AttackLevel to 1, and the
    // missile state divides by it.
    Steer(dt);
    UpdatePhase(dt);
    // From the kill request on the death sequence steers the body: the attack
    // states would reset its target and speeds and cast the destroyed beam.
    if (Phase != PHASE_DEAD) UpdateAttacks(dt);
}

void AirplaneSingle::Steer(float dt) {
    const float t = CurrentTime();
    const glm::vec2 at = Position();
    GoalPoint = PositionOf(Target);
    // The factor stays between 0 and 1, so the goal slides slowly along the line from Target to
    // the offset point and never passes either end.
    if (OffsetPoint.Get() != nullptr)
        GoalPoint += (PositionOf(OffsetPoint) - PositionOf(Target)) *
                     (0.5f + 0.25f * std::sin(0.15f * t) + 0.25f * std::sin(0.352f * t));
    const glm::vec2 desired = DesiredDirection(FlightPattern, GoalPoint - at);
    Heading = tnt::normalize(Heading + desired * TurnRate * dt);
    for (Corner& corner : Corners) corner.Update(*this);
    // Each standing corner pulls the plane towards itself, more strongly with distance: at 40
    // units and 60 frames a second it adds about 0.047 to the heading. Fallen corners let go, so
    // the plane roams more freely as they drop.
    for (const Corner& corner : Corners)
        if (!corner.Fallen) Heading += dt * (corner.Position() - at) * 0.07f;
    // This pull is permanent and over twice as strong per unit as a corner's. The heading isn't
    // normalized again afterwards, so the pulls change the speed as well as the direction.
    Heading += dt * (PositionOf(TopMarker) - at) * 0.15f;
    const float n = static_cast<float>(FallenCorners());
    // Each attack level adds 3 to the speed, so the last round at level 3 flies 9 faster than the
    // base. The last term slows the plane while it faces away from its goal.
    const float s = 2.0f * std::sin(2.4f * t) + 3.0f * std::sin(0.84f * t) + BaseSpeed +
                    3.0f * static_cast<float>(AttackLevel) + (10.0f * glm::dot(Heading, desired) - 5.0f);
    if (Body != nullptr) Body->SetVelocity(Heading * s + glm::vec2(0.25f * n, 0.25f * n));
}

// Scale, texture and sprite grid are changed together, because each sheet has its own number of
// columns, rows and frames.
void AirplaneSingle::SetLook(int look) {
    const BodyLook& l = kLooks[look];
    if (Transform* own = GetOwner()->GetComponent<Transform>()) own->SetWorldScale(l.scale);
    if (auto* sprite = GetOwner()->GetComponent<Sprite>()) sprite->SetTexture(l.texture);
    if (auto* animation = GetOwner()->GetComponent<SpriteAnimation>()) animation->SetAnimation(l.divX, l.divY, 0.0166f, 0, l.end);
}

// --- attack states ---

void AirplaneSingle::ChangeState(OPStates state) {
    // Idle is not recorded, so LastAttack still names the previous attack when the next one is
    // drawn.
    if (OPState != OP_Idle) LastAttack = OPState;
    OPState = state;
    OPStep = 0;
    OPTimer.Reset();
    OPTimer.Start();
    OffsetPoint = TransformHandle();
    // The laser state has no ending of its own. Stopping the beam here covers both the normal end
    // and a phase change that cuts the attack short.
    BossBeam.StopCasting();
}

void AirplaneSingle::ChooseAttack() {
    // The laser becomes the upper bound of the draw only after a phase has unlocked it.
    const int most = LaserUnlocked ? OP_Laser : OP_ShootMissiles;
    auto draw = [&] { return static_cast<OPStates>(tnt::randBetween_int(OP_Charging, most)); };
    ChangeState(draw());
    // Each redraw goes through ChangeState, which makes the draw just dropped the new LastAttack.
    // After a charge, the draws missiles, charge, charge would end on the third, as the first two
    // each differ from the one before.
    for (int n = 1; AttackLevel > 0 && OPState != LastAttack && n < kMostDraws; ++n) ChangeState(draw());
}

void AirplaneSingle::UpdateAttacks(float dt) {
    const float r = glm::distance(Position(), PositionOf(Target));
    const float level = static_cast<float>(AttackLevel);
    switch (OPState) {
        case OP_Setup:
            FlightPattern = Toward;
            OPState = OP_Idle;
            OffsetPoint = TransformHandle();
            break;
        case OP_Idle:
            if (r < 15.0f) FlightPattern = Circle;
            if (r > 30.0f) FlightPattern = Toward;
            if (RetargetTimer.GetTime() > RetargetTimer.endTime) {
                Restart(RetargetTimer, tnt::randBetween(2.0f, 4.0f));
                OffsetPoint = TopMarker;
                Target = PlayerTransform;
            }
            BaseSpeed = 16.0f;
            TurnRate = 2.0f;
            if (OPStep == 0) {
                // IdleTime comes from the current phase: 4 seconds in the first round, 2 in the
                // later ones and 0.5 in the angry interludes.
                Restart(OPTimer, IdleTime);
                OPStep = 1;
                SetLook(kIdleLook);
            } else if (OPTimer.GetTime() > OPTimer.endTime) {
                ChooseAttack();
            }
            break;
        case OP_Charging:
            if (OPStep == 0) {
                OPStep = 1;
                OPTimer.Reset();
                SpearCount = 0;
                SetLook(kAttackLook);
            } else if (OPStep <= 3) {
                FlightPattern = Toward;
                if (r < 30.0f && OPTimer.GetTime() > 2.0f) {
                    Target = Target == PlayerTransform ? TopMarker : PlayerTransform;
                    ++OPStep;
                    SpearCount = 0;
                    OPTimer.Reset();
                }
                // Spears are thrown only on passes at the player. The gap shrinks with the level:
                // 0.675 seconds at level 1, 0.55 at 2 and 0.425 at 3.
                if (Target == PlayerTransform && SpearTimer.GetTime() > 0.8f - 0.125f * level) {
                    SpearTimer.Reset();
                    ThrowSpear();
                    ++SpearCount;
                    PlaySonicBoom();
                }
                BaseSpeed = 18.0f;
                TurnRate = 4.0f;
            } else {
                ChangeState(OP_Idle);
            }
            break;
        case OP_ShootMissiles:
            if (r < 15.0f) FlightPattern = Circle;
            if (r > 30.0f) FlightPattern = Toward;
            if (RetargetTimer.GetTime() > RetargetTimer.endTime) {
                Restart(RetargetTimer, tnt::randBetween(3.0f, 5.0f));
                Target = PlayerTransform;
                OffsetPoint = TopMarker;
            }
            BaseSpeed = 15.0f;
            TurnRate = 2.5f;
            if (OPStep == 0) {
                Restart(OPTimer, 1.0f);
                OPStep = 1;
                SetLook(kAttackLook);
            }
            // Fires eight missiles per level: at level 1, steps 1 to 8 fire one each and step 9
            // goes back to idle. Tested before the timer, so the pause set after the last missile
            // is not waited out.
            if (OPStep > 8 * AttackLevel) {
                ChangeState(OP_Idle);
            } else if (OPTimer.GetTime() > OPTimer.endTime) {
                FireMissile();
                PlaySonicBoom();
                // The modulo needs a level of at least 1, which the first phase has set by now. At
                // level 2 the gap is 0.35 seconds, with a 2 second pause after the eighth missile.
                Restart(OPTimer, OPStep % (4 * AttackLevel) == 0 ? 2.0f : 0.7f / level);
                ++OPStep;
            }
            break;
        case OP_Laser:
            if (OPStep == 0) {
                // The beam starts pointing directly away from the player, which leaves time to
                // move before it sweeps round.
                LaserDirection = -tnt::normalize(PositionOf(PlayerTransform) - Position());
                OPStep = 1;
                SetLook(kLaserLook);
            }
            // The turn speeds up with the level. Over the 5 seconds it adds up to 4 at level 2 and
            // 6 at level 3; level 1 has no laser.
            LaserDirection = tnt::RotateVector(LaserDirection, level * dt * 0.4f);
            BossBeam.SetStopperTags({"RatStopper", "Player"});
            BossBeam.SetCastDirection(LaserDirection);
            BossBeam.Cast(dt);
            if (OPTimer.GetTime() > 5.0f) ChangeState(OP_Idle);
            break;
        default:
            break;
    }
}

void AirplaneSingle::PlaySonicBoom() { tnt::PlayPoolCue(GetOwner()->GetComponent<AudioEmitter>(), "SonicBoom"); }

void AirplaneSingle::ThrowSpear() {
    const glm::vec2 at = Position();
    GameObjHandle spear = MadeAtRunTime(
        ObjectPresets::CreatePresetObject(ObjectPresets::_Spear, GetSpace(), "EnemySpear", at.x, at.y, 1.0f, 1.0f));
    if (auto* bullet = ComponentOf<Bullet>(spear)) {
        // The spears form a fan that ignores where the player is. The first pass starts at 1 + 0.2
        // = 1.2 and goes on to 1.4 and 1.6, while a pass at step 3 starts at 1.6.
        const float angle = 1.0f + 0.2f * static_cast<float>(OPStep) + 0.2f * static_cast<float>(SpearCount);
        bullet->direction = tnt::RotateVector({1.0f, 0.0f}, angle);
        bullet->speed = 45.0f;
        bullet->changeDirection.rate = 0.5f;
        bullet->DamageTags = {"Player"};
        bullet->StopperTags = {"RatStopper", "Player"};
    }
    if (auto* sprite = ComponentOf<Sprite>(spear)) sprite->SetZlayer(40);
}

void AirplaneSingle::FireMissile() {
    const glm::vec2 at = Position();
    GameObjHandle missile = MadeAtRunTime(
        ObjectPresets::CreatePresetObject(ObjectPresets::_SpikeBullet, GetSpace(), "Missile", at.x, at.y, 1.0f, 1.0f));
    if (auto* bullet = ComponentOf<Bullet>(missile)) {
        bullet->changeDirection.active = true;
        bullet->changeDirection.target = PlayerTransform;
        bullet->changeDirection.rate = 2.5f;
        bullet->direction = Heading;
        // Homing missiles get faster with the level: 31, 37 and 43 for levels 1 to 3.
        bullet->speed = 25.0f + 6.0f * static_cast<float>(AttackLevel);
        bullet->DamageTags = {"Player"};
        bullet->StopperTags = {"RatStopper", "Player"};
    }
    if (auto* sprite = ComponentOf<Sprite>(missile)) sprite->SetZlayer(40);
}

// --- phases ---

void AirplaneSingle::ReviveCorners() {
    for (Corner& corner : Corners)
        if (WeakSpot* spot = SpotOf(corner.WeakSpotObject)) spot->SetMaxHealth(1, true);
}

// Health is set again both when shutting and when opening. The spot died to end the last round,
// and WatchMainSpot would end the new one on its first frame if it still read as dead.
void AirplaneSingle::OpenMainSpot(bool active) {
    if (WeakSpot* spot = SpotOf(MainWeakSpot)) {
        spot->SetMaxHealth(1, true);
        spot->Active = active;
    }
}

// Moves the spot along with the plane and leaves the phase once it is dead. It is called only in
// step 3, so outside that step the spot stays where it was last put.
void AirplaneSingle::WatchMainSpot(Phases next) {
    PlaceObject(MainWeakSpot, Position());
    if (const WeakSpot* spot = SpotOf(MainWeakSpot); spot != nullptr && spot->IsDead()) NextPhase(next);
}

void AirplaneSingle::NextPhase(Phases phase) {
    Phase = phase;
    PhaseTimer.Reset();
    PhaseStep = 0;
}

void AirplaneSingle::TurnArena(float dt) {
    if (Transform* top = TopMarker.Get()) top->AddRotation(0.5f * dt);
}

// Tells whether the top marker has reached the angle. It snaps back any overshoot from the last
// frame, so each turn starts from an exact quarter. A missing marker never arrives, and the phase
// keeps waiting.
bool AirplaneSingle::TurnedTo(float angle) {
    Transform* top = TopMarker.Get();
    if (top == nullptr || top->GetWorldRotation() < angle) return false;
    top->SetRotation(angle);
    return true;
}

void AirplaneSingle::Shake(float duration) {
    if (auto* feedback = GetOwner()->GetComponent<Feedback>()) feedback->Shake(50.0f, 0.5f, duration);
}

void AirplaneSingle::BounceOffWalls(bool on) {
    if (auto* controller = ComponentOf<PlayerController>(PlayerTransform)) controller->bounceOffRatWall = on;
}

// First step of each fighting phase. It cuts off the running attack, so the new idle time applies
// at once, and moves to step 1 so that it runs only once. An attack level of 0 keeps the current
// one, which the angry phases use.
void AirplaneSingle::EnterPhase(float idleTime, bool laser, int attackLevel) {
    ChangeState(OP_Idle);
    IdleTime = idleTime;
    LaserUnlocked = laser;
    if (attackLevel > 0) AttackLevel = attackLevel;
    PhaseStep = 1;
}

// Turns the arena a little per call and returns true on the call that finishes. At 0.5 radians a
// second, a quarter turn takes about 3.1 seconds. Corners are revived only then, with the main
// spot shut, so they have to be beaten again.
bool AirplaneSingle::TurnForNextRound(float angle, float dt) {
    if (!TurnedTo(angle)) {
        BounceOffWalls(true);
        TurnArena(dt);
        Shake(0.1f);
        return false;
    }
    PhaseStep = 2;
    ReviveCorners();
    OpenMainSpot(false);
    return true;
}

// Goes to step 3 from whichever step waits for the corners: step 1 in the first round, which has
// no turn, and step 2 in the later ones.
void AirplaneSingle::OpenWhenAllFallen() {
    if (!AllCornersFallen()) return;
    PhaseStep = 3;
    OpenMainSpot(true);
}

void AirplaneSingle::UpdatePhase(float dt) {
    // Cleared on each frame before the switch, and set again below by the steps that turn the
    // arena. In these phases the player therefore bounces off walls only on frames when they move.
    if (Phase == PHASE_VERTICAL || Phase == PHASE_ANGRY_2 || Phase == PHASE_SPINNING) BounceOffWalls(false);
    switch (Phase) {
        case PHASE_HORISONTAL:
            if (PhaseStep == 0) {
                EnterPhase(4.0f, false, 1);
            } else if (PhaseStep == 1) {
                OpenWhenAllFallen();
            } else if (PhaseStep == 3) {
                WatchMainSpot(PHASE_ANGRY_1);
            }
            break;
        case PHASE_ANGRY_1:
            if (PhaseStep == 0) {
                EnterPhase(0.5f, false, 0);
            } else if (PhaseStep == 1) {
                Shake(2.0f);
                // Two seconds of shaking, then 7 more with FallenOrbit set, before the next round.
                // The timer is reset in between so that the 7 seconds are counted from the end of
                // the shaking.
                if (PhaseTimer.GetTime() > 2.0f) {
                    PhaseTimer.Reset();
                    FallenOrbit = true;
                    PhaseStep = 2;
                }
            } else if (PhaseStep == 2 && PhaseTimer.GetTime() > 7.0f) {
                NextPhase(PHASE_VERTICAL);
            }
            break;
        case PHASE_VERTICAL:
            if (PhaseStep == 0) {
                EnterPhase(2.0f, true, 2);
            } else if (PhaseStep == 1) {
                if (TurnForNextRound(kPi / 2.0f, dt)) {
                    PhaseTimer.Reset();
                    FallenOrbit = false;
                }
            } else if (PhaseStep == 2) {
                OpenWhenAllFallen();
            } else if (PhaseStep == 3) {
                WatchMainSpot(PHASE_ANGRY_2);
            }
            break;
        case PHASE_ANGRY_2:
            if (PhaseStep == 0) {
                EnterPhase(0.5f, true, 0);
            } else if (PhaseStep == 1) {
                Shake(2.0f);
                TurnArena(dt);
                BounceOffWalls(true);
                // The previous round left the marker at a quarter turn, so this covers the second
                // quarter while the plane goes on attacking.
                if (TurnedTo(kPi)) {
                    PhaseTimer.Reset();
                    FallenOrbit = true;
                    PhaseStep = 2;
                }
            } else if (PhaseStep == 2 && PhaseTimer.GetTime() > 7.0f) {
                NextPhase(PHASE_SPINNING);
            }
            break;
        case PHASE_SPINNING:
            if (PhaseStep == 0) {
                EnterPhase(2.0f, true, 3);
                FallenOrbit = true;
            } else if (PhaseStep == 1) {
                TurnForNextRound(3.0f * kPi / 2.0f, dt);
            } else if (PhaseStep == 2) {
                // It keeps turning while it idles.
                if (OPState == OP_Idle) {
                    // The arena turns only between attacks in this step. Once all corners are down
                    // and step 3 begins, it stays still while the main spot is open.
                    Shake(0.5f);
                    TurnArena(dt);
                    BounceOffWalls(true);
                }
                OpenWhenAllFallen();
            } else if (PhaseStep == 3) {
                WatchMainSpot(PHASE_DEAD);
            }
            break;
        case PHASE_DEAD:
            // The phase stays here on later frames, so the flag keeps the kill from being sent
            // again and the beam from being destroyed twice. Update already skips the attacks by
            // now, which would otherwise go on casting it.
            if (!DeathSent) {
                DeathSent = true;
                const KillYourselfEvent kill;
                GetOwner()->Dispatch(&kill);
                BossBeam.StopCasting();
                BossBeam.Destroy();
            }
            break;
    }
}

}  // namespace QX
