/*
 * Runs the whole Jack encounter from one Update. It waits for the player and the level's pieces,
 * holds the box still until the player is near, then plays intro, fight and death as values of
 * state: 0, 2, -1, and -5 once over. UpdateFight directs the fight: it begins attacks through
 * StartAttack, later raises AttackEndRequested, and moves on once the attack has brought
 * AttackStep back to 0. Order inside Update matters, because UpdateBody measures the vectors
 * between pieces that later calls read, and a hit noted in UpdateWeakSpots lasts only until that
 * update ends.
 */
#include "gameplay/enemies/bosses/jack/JackHead.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "audio/AudioEmitter.h"
#include "audio/AudioScatter.h"
#include "audio/AudioSystem.h"
#include "audio/CuePool.h"
#include "core/Events.h"
#include "core/Object.h"
#include "core/Random.h"
#include "core/SessionServices.h"
#include "core/Space.h"
#include "core/TagSystem.h"
#include "core/Tnt.h"
#include "core/Transform.h"
#include "gameplay/HandleLookups.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/enemies/FlyTowardTarget.h"
#include "gameplay/enemies/WeakSpot.h"
#include "gameplay/level/effects/Feedback.h"
#include "gameplay/level/breaking/Fracturing.h"
#include "gameplay/level/machinery/NodeTrail.h"
#include "gameplay/player/CameraController.h"
#include "gameplay/player/PlayerController.h"
#include "graphics/ParticleSystemData.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"
#include "physics/Phys/Body.h"
#include "physics/RigidBody.h"
#include "ui/HudPopUpType.h"

namespace QX {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kSpikeCount = 6;
constexpr int kBirdCount = 30;
// Where a harmless spike's collider waits.
constexpr glm::vec2 kOutOfReach{9999.0f, 9999.0f};

// The box's own surface: heavy, dead and grippy. Shared by every box, so it
// outlives any of them.
const Phys::PhysicsMaterial kBoxMaterial{.density = 2.0f, .restitution = 0.0f, .friction = 2.0f, .hp = false};

void Place(const TransformHandle& t, glm::vec2 at) {
    if (Transform* transform = t.Get()) transform->SetWorldTranslation(at);
}

void PlaceObject(const GameObjHandle& o, glm::vec2 at) {
    if (auto* t = ComponentOf<Transform>(o)) t->SetWorldTranslation(at);
}

// Tagged objects without a live transform are passed over, so the result is either usable at once
// or an empty handle, as it also is without a session.
TransformHandle FirstTagged(GameSession* session, const std::string& tag) {
    if (session == nullptr) return {};
    for (const GameObjHandle& o : SessionServices::Tags(*session).Get(tag))
        if (TransformHandle t = TransformOf(o); t.Get() != nullptr) return t;
    return {};
}

}  // namespace

// The body is looked up on each call rather than kept, and the result can be null, so callers test
// it.
Phys::RigidBody* JackHead::BoxBody() const {
    auto* body = ComponentOf<RigidBody>(Box);
    return body != nullptr ? body->GetSimBody() : nullptr;
}

PlayerController* JackHead::Player() const { return ComponentOf<PlayerController>(PlayerTransform); }

// Zero while gravity points down and a half turn while it points up. UpdateBody rotates by the
// negative to turn local offsets into world ones, and by the angle itself to bring the player's
// direction into the local frame.
float JackHead::GravityAngle() const { return tnt::AngleBetween({0.0f, -1.0f}, GravityDirection); }

glm::vec2 JackHead::HeadPosition() const { return PositionOf(OwnTransform); }

glm::vec2 JackHead::BoxPosition() const { return PositionOf(BoxTransform); }

void JackHead::PlayHeadPoolCue(const char* cue) {
    auto* emitter = GetOwner()->GetComponent<AudioEmitter>();
    AudioSystem* audio = GetSpace()->GetSoundSpace();
    if (emitter == nullptr || audio == nullptr) return;
    emitter->SetCurrentCue(audio->GetCuePool()->GetCue(cue));
    emitter->Play();
}

// Gravity stays as it is, so the dying roll may begin on the ceiling; UpdateDying allows for that.
void JackHead::OnKillBossOnCheats(const KillBossOnCheatsEvent*) {
    state = -1;
    // Else the running attack never ends and the dead head hovers and fires on.
    AttackEndRequested = true;
}

// The early returns form a ladder: no player, player's transform not yet held, set-up incomplete,
// not engaged. Nothing below a rung runs until it is passed, so the later code can count on the
// handles SetUp filled.
void JackHead::Update(float dt) {
    Space* space = GetSpace().Get();
    Object* player = space->GetObjectByName("Player").Get();
    if (player == nullptr) return;
    if (PlayerTransform.Get() == nullptr) {
        if (auto* t = player->GetComponent<Transform>()) PlayerTransform = t->GetHandle();
        return;
    }
    if (!IsSetUp) {
        if (!SetUp()) return;
        IsSetUp = true;
    }
    if (!IsEngaged) {
        TestEngagement();
        if (IsEngaged) Engage();
        return;
    }
    // TestEngagement takes the grapple away and Engage the input; both return together five
    // seconds into the encounter. The timer advances only past the engagement return, so time
    // spent approaching does not count.
    if (!ControlsRestored) {
        ControlsTimer += dt;
        if (ControlsTimer > 5.0f) {
            if (PlayerController* controller = Player()) {
                controller->InputEnabled = true;
                controller->grappleEnabled = true;
            }
            ControlsRestored = true;
        }
    }
    if (Shirt.Get() != nullptr) {
        // The shirt sits 40 percent of the way from head to box. BoxFromHead is still last
        // update's vector here, since UpdateBody has not run yet.
        Place(Shirt, HeadPosition() + 0.4f * BoxFromHead);
        tnt::SetForward(Shirt, BoxFromHead, true);
    }
    if (Phys::RigidBody* body = BoxBody()) {
        const glm::vec2 v = body->GetVelocity();
        // The limit is per axis, so a diagonal can reach about 113. It applies before this
        // update's attacks and gravity, which may push the speed slightly past 80 until the next
        // update.
        body->SetVelocity(glm::clamp(v, glm::vec2(-80.0f), glm::vec2(80.0f)));
    }
    // Below phase 3 the bound copied at set-up holds, so a change made to rightPosition in the
    // meantime takes effect only from phase 3.
    RightPosition = FightPhase >= 3 ? rightPosition : rightPosition_moving;
    UpdateBody(dt);
    if (state == 2) UpdateSpikes();
    // Comes before UpdateFight and the attacks because both must see HitThisFrame in the update
    // that sets it; the flag is cleared at the end.
    UpdateWeakSpots();
    switch (state) {
        case 0:
            UpdateIntro();
            break;
        case 2:
            UpdateFight();
            break;
        case -1:
            UpdateDying();
            break;
        default:
            break;
    }
    switch (Attack) {
        case At_OuterShoot:
            UpdateOuterShot();
            break;
        case At_InnerShoot:
            UpdateInnerShot(dt);
            break;
        case At_Jumping:
            UpdateJumping();
            break;
        default:
            break;
    }
    UpdateSlam(dt);
    // The box's own gravity, added last so that it also acts on velocities the jump and slam have
    // just set. At 60 updates a second it adds about 2.3 along GravityDirection each time.
    if (Phys::RigidBody* body = BoxBody()) body->AddVelocity(tnt::normalize(GravityDirection) * GravityStrength * dt);
    HitThisFrame = false;
}

// Called on every update until it succeeds. Nothing but Missing changes before the check passes,
// so a failed try can be repeated, and the event connection and the spikes are made once.
bool JackHead::SetUp() {
    Space* space = GetSpace().Get();
    GameObjHandle camera = space->GetObjectByName("Camera");
    GameObjHandle box = space->GetObjectByName("JackBox");
    GameObjHandle shirt = space->GetObjectByName("JackShirt");
    TransformHandle left = FirstTagged(GetGameSession(), "JackHandLeft");
    TransformHandle right = FirstTagged(GetGameSession(), "JackHandRight");
    const char* missing = camera.Get() == nullptr || ComponentOf<CameraController>(camera) == nullptr ? "object \"Camera\""
                          : box.Get() == nullptr || ComponentOf<RigidBody>(box) == nullptr ? "object \"JackBox\""
                          : shirt.Get() == nullptr ? "object \"JackShirt\""
                          : left.Get() == nullptr ? "object tagged \"JackHandLeft\""
                          : right.Get() == nullptr ? "object tagged \"JackHandRight\""
                                                   : nullptr;
    if (missing != nullptr) {
        // Comparing with the last reported name keeps the log to one message until a different
        // piece is the first one missing.
        if (Missing != missing) {
            Missing = missing;
            std::cerr << "JackHead on \"" << GetOwner()->name << "\": waiting for an " << missing << std::endl;
        }
        return false;
    }
    // Copied here rather than at construction, so bounds assigned to the component before set-up
    // are the ones kept.
    leftPosition_moving = leftPosition;
    rightPosition_moving = rightPosition;
    space->Connect(this, &JackHead::OnKillBossOnCheats);
    OwnTransform = GetOwner()->GetComponent<Transform>()->GetHandle();
    CameraControl = ComponentOf<CameraController>(camera)->GetHandle();
    Box = box;
    BoxTransform = TransformOf(box);
    // The engine's gravity is switched off for the box because Update applies GravityDirection
    // itself, which is what lets the fight turn it upward.
    ComponentOf<RigidBody>(box)->vpropSetGravityMult(0.0f);
    if (Phys::RigidBody* body = BoxBody()) {
        body->LockRotation();
        body->SetMaterial(&kBoxMaterial);
        // Follows SetMaterial so that the mass is worked out with the box material's density.
        body->ComputeMass();
    }
    LeftHand = left;
    RightHand = right;
    // One number is enough because Hover later sets a uniform scale around it.
    BaseScale = OwnTransform.Get()->GetWorldScale().x;
    for (int i = 0; i < kSpikeCount; ++i)
        Spikes.push_back(TransformOf(
            MadeAtRunTime(ObjectPresets::CreatePresetObject(ObjectPresets::_Spike, GetSpace(), "BoxSpike"))));
    for (const GameObjHandle& o : SessionServices::Tags(*GetGameSession()).Get("JackBody"))
        if (TransformHandle t = TransformOf(o); t.Get() != nullptr) BodyParts.push_back(t);
    Shirt = TransformOf(shirt);
    ComponentOf<RigidBody>(box)->vpropSetAllowSleep(false);
    state = 0;
    return true;
}

// Runs on every update before the fight. The box is held in place, and the player has to be both
// within 28 units of the head and less than 10 above or below it.
void JackHead::TestEngagement() {
    const glm::vec2 player = PositionOf(PlayerTransform);
    const glm::vec2 head = HeadPosition();
    // Height alone decides this, whatever the horizontal distance. Nothing here gives the grapple
    // back if the player leaves again; that waits for the five seconds in Update.
    if (std::abs(player.y - head.y) < 5.0f)
        if (PlayerController* controller = Player()) controller->grappleEnabled = false;
    if (Phys::RigidBody* body = BoxBody()) body->LockPosition();
    IsEngaged = glm::distance(player, head) < 28.0f && std::abs(player.y - head.y) < 10.0f;
    // Restarted on each waiting update, so at engagement these timers read from that moment and
    // not from level load.
    AttackTimer.Reset();
    FightTimer.Reset();
    ShotTimer.Reset();
}

void JackHead::Engage() {
    // Undoes the lock TestEngagement placed earlier in this same update.
    if (Phys::RigidBody* body = BoxBody()) body->UnlockPosition();
    using namespace ObjectPresets;
    HeadWeakSpot = MadeAtRunTime(CreatePresetObject(_WeakSpot, GetSpace(), "JackWeakSpot", 0.0f, 0.0f, 4.0f, 4.0f));
    PlaceObject(HeadWeakSpot, HeadPosition());
    if (auto* spot = ComponentOf<WeakSpot>(HeadWeakSpot)) {
        spot->SetMaxHealth(1, true);
        // The head's spot starts closed; UpdateWeakSpots opens it only after both hands are dead.
        spot->Active = false;
    }
    LeftHandWeakSpot = MadeAtRunTime(CreatePresetObject(_WeakSpot, GetSpace(), "JackWeakSpot", 0.0f, 0.0f, 2.5f, 2.5f));
    PlaceObject(LeftHandWeakSpot, PositionOf(LeftHand));
    RightHandWeakSpot =
        MadeAtRunTime(CreatePresetObject(_WeakSpot, GetSpace(), "JackWeakSpot", 0.0f, 0.0f, 2.5f, 2.5f));
    PlaceObject(RightHandWeakSpot, PositionOf(RightHand));
    for (const GameObjHandle& hand : {LeftHandWeakSpot, RightHandWeakSpot})
        if (auto* spot = ComponentOf<WeakSpot>(hand)) spot->SetMaxHealth(1, true);
    for (TransformHandle& beam : Beams) {
        GameObjHandle o = MadeAtRunTime(CreatePresetObject(_Beam, GetSpace(), "Jack_Beam", 0.0f, 0.0f, 2.0f, 6.0f));
        if (auto* sprite = ComponentOf<Sprite>(o)) sprite->SetTint({1.0f, 0.3f, 0.3f, 1.0f});
        beam = TransformOf(o);
    }
    if (Space* hud = SessionServices::SpaceByName(*GetGameSession(), "HUD").Get()) {
        HudPopUpEvent popUp;
        popUp.m_Type = HudPopUpType::BOSS_JACK;
        hud->Dispatch(&popUp);
    }
    if (PlayerController* controller = Player()) controller->InputEnabled = false;
    const ConstructObjectEvent rebuild;
    for (const GameObjHandle& barrier : GetSpace()->FindObjectsByName("BossBarrier"))
        if (Object* o = barrier.Get()) o->Dispatch(&rebuild);
}

// Eases the head toward the box plus HeadOffset, and the hands toward the head plus their offsets,
// then measures the vectors between the pieces. The attacks steer the boss mostly by writing those
// offsets, which take effect on the next update.
void JackHead::UpdateBody(float dt) {
    const float g = GravityAngle();
    Transform* own = OwnTransform.Get();
    const glm::vec2 box = BoxPosition();
    HeadOffsetWorld = tnt::RotateVector(HeadOffset, -g);
    glm::vec2 head = own->GetWorldTranslation();
    // The speed is 15 times the remaining gap, with the gap capped at 6, so at most 90 units a
    // second: a gap of 2 gives 30, a gap of 10 gives 90. With following off the head stays put and
    // the offset is measured instead, which UpdateSlam relies on while the box moves over a
    // planted head.
    if (FollowX)
        own->AddWorldTranslation({dt * 15.0f * std::clamp(box.x + HeadOffsetWorld.x - head.x, -6.0f, 6.0f), 0.0f});
    else
        HeadOffset.x = head.x - box.x;
    head = own->GetWorldTranslation();
    if (FollowY)
        own->AddWorldTranslation({0.0f, dt * 15.0f * std::clamp(box.y + HeadOffsetWorld.y - head.y, -6.0f, 6.0f)});
    else
        HeadOffset.y = head.y - box.y;
    const float n = static_cast<float>(BodyParts.size());
    // The first piece lies in the box and the others are spaced toward the head without reaching
    // it: four pieces sit at 0, 1/4, 1/2 and 3/4 of the way. The vector used is last update's.
    for (std::size_t i = 0; i < BodyParts.size(); ++i)
        Place(BodyParts[i], box - BoxFromHead * (static_cast<float>(i) / n));
    LeftHandOffsetWorld = tnt::RotateVector(LeftHandOffset, -g);
    RightHandOffsetWorld = tnt::RotateVector(RightHandOffset, -g);
    head = own->GetWorldTranslation();
    Transform* left = LeftHand.Get();
    Transform* right = RightHand.Get();
    if (left != nullptr && right != nullptr) {
        for (auto [hand, offset] : {std::pair{left, LeftHandOffsetWorld}, std::pair{right, RightHandOffsetWorld}}) {
            const glm::vec2 d = head + offset - hand->GetWorldTranslation();
            hand->AddWorldTranslation(dt * 15.0f * glm::vec2(std::clamp(d.x, -6.0f, 6.0f), std::clamp(d.y, -3.0f, 3.0f)));
        }
    }
    // Measured after all moves, so the spikes, weak spots and attacks that follow see this
    // update's positions.
    BoxFromHead = box - head;
    LeftHandFromHead = PositionOf(LeftHand) - head;
    RightHandFromHead = PositionOf(RightHand) - head;
    PlayerFromHead = PositionOf(PlayerTransform) - head;
    PlayerFromHeadLocal = tnt::RotateVector(PlayerFromHead, g);
}

// Steps: 0 releases the swarm, 1 waits until it is gone, 2 to 4 are three booms, and 5 starts the
// music and hands over to the fight.
void JackHead::UpdateIntro() {
    const glm::vec2 head = HeadPosition();
    switch (FightStep) {
        case 0: {
            FightTimer.Reset();
            HeadOffset = LeftHandOffset = RightHandOffset = {0.0f, 0.0f};
            FightStep = 1;
            for (int i = 0; i < kBirdCount; ++i) {
                glm::vec2 offset{0.0f, 0.0f};
                // Draws again until the bird starts at least 40 units out, so none appears on top
                // of the head, where step 1 would kill it at once.
                do {
                    offset.x = tnt::randBetween(-150.0f, 150.0f);
                    offset.y = tnt::randBetween(-150.0f, 150.0f);
                } while (glm::length(offset) < 40.0f);
                GameObjHandle bird = MadeAtRunTime(ObjectPresets::CreatePresetObject(
                    ObjectPresets::_FlyingProjectile_NoHeart, GetSpace(), "SwarmingBird", 0.0f, 0.0f));
                PlaceObject(bird, head + offset);
                if (auto* trail = ComponentOf<NodeTrail>(bird)) {
                    trail->length = tnt::randBetween_int(3, 5);
                    trail->followDistance = 0.3f;
                    trail->followSpeed = 40.0f;
                    trail->NodesHaveWings = false;
                    trail->NodesHaveSpikes = false;
                }
                if (auto* fly = ComponentOf<FlyTowardTarget>(bird)) {
                    fly->MinimumSpeed = 15.0f;
                    fly->MaximumSpeed = 40.0f;
                    fly->acceleration = 90.0f;
                    fly->SetTarget(OwnTransform);
                }
                if (auto* fracturing = ComponentOf<Fracturing>(bird)) fracturing->SetSlices(2, 2);
                Birds.push_back(bird);
            }
            break;
        }
        case 1: {
            if (auto* feedback = ComponentOf<Feedback>(Box)) feedback->Shake(20.0f, 1.0f, 0.1f);
            if (auto* scatter = GetOwner()->GetComponent<AudioScatter>()) {
                scatter->SetEnabled(true);
                scatter->constDuration = 0.6f;
                auto* emitter = GetOwner()->GetComponent<AudioEmitter>();
                if (AudioSystem* audio = GetSpace()->GetSoundSpace(); emitter != nullptr && audio != nullptr)
                    emitter->SetCurrentCue(audio->GetCuePool()->GetCue("SmallExplode"));
            }
            // A living bird clears this flag even if it is killed just below, so the intro moves
            // on only in an update that finds every handle empty.
            bool allGone = true;
            const KillYourselfEvent kill;
            for (const GameObjHandle& bird : Birds) {
                Object* o = bird.Get();
                if (o == nullptr) continue;
                allGone = false;
                if (const auto* t = o->GetComponent<Transform>(); t != nullptr && glm::distance(t->GetWorldTranslation(), head) < 5.0f)
                    o->Dispatch(&kill);
            }
            if (allGone) ++FightStep;
            break;
        }
        case 2:
        case 3:
        case 4:
            // Float division: 1.1, 0.9 and 0.7 s.
            if (FightTimer.GetTime() > 1.5f - static_cast<float>(FightStep) / 5.0f) {
                if (auto* scatter = GetOwner()->GetComponent<AudioScatter>()) scatter->SetEnabled(true);
                PlayHeadPoolCue("SonicBoom");
                if (auto* feedback = ComponentOf<Feedback>(Box)) feedback->Shake(50.0f, 1.5f, 0.2f);
                FightTimer.Reset();
                ++FightStep;
            }
            break;
        case 5:
            if (auto* scatter = GetOwner()->GetComponent<AudioScatter>()) scatter->SetEnabled(false);
            if (AudioSystem* audio = GetSpace()->GetSoundSpace()) audio->PlayMusic("DocInABoss.ogg", 0.35f, 3.0f);
            // FightStep is shared with UpdateFight, so it has to be 0 again before state 2 takes
            // over.
            FightStep = 0;
            state = 2;
            break;
        default:
            break;
    }
}

// Keeps the spikes on a ring of radius 6 that turns with the box, evenly spread: six spikes stand
// 60 degrees apart.
void JackHead::UpdateSpikes() {
    const std::size_t n = Spikes.size();
    const Transform* box = BoxTransform.Get();
    if (box == nullptr || n == 0) return;
    // While hovering, the head aims at 19 to 25 units from the box, so the spikes are harmless
    // then; they become dangerous when the head is drawn in for rolls, inner shots and jumps.
    const bool dangerous = glm::length(BoxFromHead) < 18.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const float angle = box->GetWorldRotation() + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
        Place(Spikes[i], box->GetWorldTranslation() + tnt::RotateVector({1.0f, 0.0f}, angle) * 6.0f);
        if (auto* collider = ComponentOf<Collider>(Spikes[i])) collider->vpropSetTlateOff(dangerous ? glm::vec2(0.0f) : kOutOfReach);
        if (auto* particles = ComponentOf<ParticleSystemData>(Spikes[i])) {
            particles->SetEmissionRate(dangerous ? 300 : 0);
            if (dangerous && FightPhase >= 3) {
                particles->SetEffectIntensity(4.0f);
                particles->SetMaxSize(1.8f);
                particles->SetMinSize(1.3f);
            }
        }
    }
}

// The hands have to die before the head can be hurt, and a dead head counts as one hit. The death
// test comes first, ahead of the later SetMaxHealth call on the head, so a kill is noticed before
// its health is set again.
void JackHead::UpdateWeakSpots() {
    auto* head = ComponentOf<WeakSpot>(HeadWeakSpot);
    auto* left = ComponentOf<WeakSpot>(LeftHandWeakSpot);
    auto* right = ComponentOf<WeakSpot>(RightHandWeakSpot);
    if (head != nullptr && head->IsDead()) {
        OnHeadHit();
        for (WeakSpot* spot : {head, left, right})
            if (spot != nullptr) spot->SetMaxHealth(1, true);
        head->Active = false;
    }
    const bool handsDead = left != nullptr && right != nullptr && left->IsDead() && right->IsDead();
    if (handsDead && head != nullptr) head->SetMaxHealth(1, true);
    const int n = static_cast<int>(BodyParts.size());
    const float T = GetSpace()->GetElapsedTime();
    // Slides the spot back and forth along the neck. With 9 pieces, sin = 0 gives (0 + 1) * 8 *
    // 0.5 = 4, the middle piece, and the extremes give 0 and 8.
    const int k = static_cast<int>(std::trunc((std::sin(2.0f * T) + 1.0f) * static_cast<float>(n - 1) * 0.5f));
    // Without body pieces the spot sits on the head.
    PlaceObject(HeadWeakSpot, n > 0 ? PositionOf(BodyParts[static_cast<std::size_t>(std::clamp(k, 0, n - 1))]) : HeadPosition());
    PlaceObject(LeftHandWeakSpot, PositionOf(LeftHand));
    PlaceObject(RightHandWeakSpot, PositionOf(RightHand));
    // Attack keeps its value after an attack ends, so the distance test is what closes the spots
    // once the head is back in the box.
    const bool open = Attack == At_OuterShoot && glm::length(BoxFromHead) > 5.0f;
    for (WeakSpot* hand : {left, right})
        if (hand != nullptr) hand->Active = open;
    // Only pieces with index above 2 count, so the spot is closed while near the box. With three
    // pieces or fewer k never gets that high.
    if (head != nullptr) head->Active = open && handsDead && k > 2;
}

void JackHead::OnHeadHit() {
    // Hits within two seconds of the last counted one are ignored, so a single opening cannot cost
    // two phases.
    if (HitTimer.GetTime() <= 2.0f) return;
    if (CameraController* camera = CameraControl.Get()) camera->Shake(1.0f, 1.2f, 1.4f);
    if (auto* feedback = GetOwner()->GetComponent<Feedback>()) {
        feedback->ShakeScale(10.0f, 0.6f, 1.0f);
        feedback->Flash(5.0f, {1.0f, 0.5f, 0.5f, 0.7f}, 1.0f);
    }
    tnt::PlayCue(GetOwner()->GetComponent<AudioEmitter>(), {"ImpactWhack0.ogg", "ImpactWhack1.ogg"}, false, 0.9f);
    HitThisFrame = true;
    HitTimer.Reset();
}

// Phase 1 cycles through outer shot, roll, inner shot and jumps, steps 2 to 5. From phase 2 step 3
// flips gravity, so the shots are played once with gravity up before it flips back and the jumps
// follow. A hit breaks into the cycle through steps 999 and 1000.
void JackHead::UpdateFight() {
    if (HitThisFrame && FightStep != 999) {
        FightStep = 999;
        FightTimer.Reset();
    }
    FightPhase = std::min(FightPhase, 4);
    const float phase = static_cast<float>(FightPhase);
    switch (FightStep) {
        case 0:
            FightStep = 1;
            break;
        case 1:
            FightTimer.Reset();
            // Three counted hits end the fight: the phase goes from 1 to 2, to 3, and at 4 the
            // boss dies.
            FightPhase = 1;
            FightStep = 2;
            break;
        case 2:
            if (FightTimer.GetTime() < 9.0f) {
                // The gaps shrink with the phase: about 2.86 and 1.26 seconds in phase 1, 2.57 and
                // 0.97 in phase 3.
                OuterShotInterval = 3.0f - phase / 7.0f;
                OuterShotInterval2 = 1.4f - phase / 7.0f;
                StartAttack(At_OuterShoot);
                if (FightPhase >= 2) Roll();
            } else {
                // The attack finishes its round before it stops. A round is 4 plus 2 seconds, so a
                // request at 9 seconds is met at about 12.
                AttackEndRequested = true;
                if (AttackStep == 0) {
                    FightTimer.Reset();
                    FightStep = 3;
                }
            }
            break;
        case 3:
            if (FightTimer.GetTime() > 0.5f) Roll();
            // With gravity up there is no separate roll: the step ends at once and turns gravity
            // down again.
            if (FightTimer.GetTime() > 5.0f || GravityDirection.y > 0.0f) {
                FightTimer.Reset();
                if (FightPhase >= 2) GravityDirection = -GravityDirection;
                FightStep = 4;
            }
            break;
        case 4:
            if (FightTimer.GetTime() < 3.0f) {
                InnerShotInterval = 1.0f - phase / 6.0f;
                StartAttack(At_InnerShoot);
            } else {
                AttackEndRequested = true;
                if (AttackStep == 0) {
                    FightTimer.Reset();
                    // The exact comparison works because gravity is only ever negated or set back
                    // to straight down. Jumps need the floor, since the slam measures against
                    // groundPosition.
                    FightStep = GravityDirection == glm::vec2(0.0f, -1.0f) ? 5 : 2;
                }
            }
            break;
        case 5:
            if (FightTimer.GetTime() < 5.0f) {
                StartAttack(At_Jumping);
            } else {
                AttackEndRequested = true;
                if (AttackStep == 0) {
                    FightTimer.Reset();
                    FightStep = 2;
                }
            }
            break;
        case 999:
            AttackEndRequested = true;
            // Brings the box back to the floor before the next roll, wherever the hit caught it.
            GravityDirection = {0.0f, -1.0f};
            if (AttackStep == 0) {
                FightPhase += 1;
                if (FightPhase >= 4) {
                    state = -1;
                    FightStep = 0;
                } else {
                    AttackTimer.Reset();
                    FightStep = 1000;
                }
            }
            break;
        case 1000:
            if (AttackTimer.GetTime() > 2.0f) {
                // FightTimer has run since the hit, so the roll starts without its half-second
                // delay and is shorter: after about 2.5 seconds of recoil and waiting, some 2.5 of
                // the 5 remain.
                FightStep = 3;
                // 5.5 in phase 2 and 6.5 in phase 3, up from the initial 4.
                RollSpeed = static_cast<float>(FightPhase) + 3.5f;
                AttackTimer.Reset();
            }
            break;
        default:
            break;
    }
}

// Rolls the box until the head reaches the middle of the arena, then destroys box and spikes.
// State -5 matches no case in Update, so this happens once.
void JackHead::UpdateDying() {
    RollSpeed = 5.0f;
    // The arena's own bounds: after a move the right bound in use would still
    // be the first arena's, whose middle lies between the two arenas.
    const float middle = (rightPosition + leftPosition) / 2.0f;
    const float x = HeadPosition().x;
    // Toward the middle on the floor and, with gravity up, on the ceiling too.
    const bool rollRight = middle > x;
    // A positive speed rolls right on the floor but left on the ceiling, hence the comparison of
    // the two conditions.
    SpinBox((rollRight == (GravityDirection.y <= 0.0f)) ? 5.0f : -5.0f);
    const int side = x < middle ? -1 : 1;
    // The head moves up to 1.5 a frame: the update that crosses the middle counts.
    const bool crossed = DyingSide != 0 && side != DyingSide;
    DyingSide = side;
    // With bounds 42 and 84 the middle is 63. A step from 62.2 to 63.7 misses the 0.1 window on
    // both sides, and the change of side catches it.
    if (std::abs(x - middle) < 0.1f || crossed) {
        const KillYourselfEvent kill;
        if (Object* box = Box.Get()) box->Dispatch(&kill);
        for (const TransformHandle& spike : Spikes)
            if (const Transform* t = spike.Get())
                if (Object* o = t->GetOwner().Get()) o->Delete();
        Spikes.clear();
        state = -5;
    }
}

}  // namespace QX
