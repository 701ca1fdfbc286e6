/*
 * Moves the elevator cabin together with its rider. Update waits until a player object exists,
 * sets up once, and from then on runs at most one mode a frame: the credits ride, the fall or the
 * ordinary ride. The ordinary ride combines two inputs: the latches give the direction, and events
 * from the collision checkers say whether the player is inside and the way is clear. The jitter,
 * walking and input helpers serve the ending sequences, which share the cabin and player handles
 * with the ride.
 */
#include "gameplay/level/flow/ElevatorBody.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioEmitter.h"
#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Tnt.h"
#include "core/Transform.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/level/objects/HoldCollisionInfo.h"
#include "gameplay/level/flow/LevelSwitchManager.h"
#include "gameplay/player/Latch.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerWalk.h"

namespace QX {
namespace {

Transform* TransformOf(const GameObjHandle& handle) {
    Object* object = handle.Get();
    return object != nullptr ? object->GetComponent<Transform>() : nullptr;
}

void PlaceAt(const GameObjHandle& handle, glm::vec2 at) {
    if (Transform* t = TransformOf(handle)) t->SetWorldTranslation(at);
}

bool LatchHoldsPlayer(const GameObjHandle& handle) {
    Object* object = handle.Get();
    const Latch* latch = object != nullptr ? object->GetComponent<Latch>() : nullptr;
    return latch != nullptr && latch->WasOnPlayer;
}

GameObjHandle MakeLatch(SpaceHandle space, const char* name) {
    // Made at the origin, since Ride moves both latches to the cabin on each ordinary frame.
    GameObjHandle made =
        MadeAtRunTime(ObjectPresets::CreatePresetObject(ObjectPresets::_Latch, std::move(space), name, 0.0f, 0.0f));
    if (Object* object = made.Get())
        if (Latch* latch = object->GetComponent<Latch>()) {
            latch->LaunchPast = false;
            latch->IsStationary = true;
        }
    return made;
}

bool AnyWith(const std::vector<GameObjHandle>& objects, bool (*test)(const Object&)) {
    return std::any_of(objects.begin(), objects.end(), [&](const GameObjHandle& h) {
        // A handle whose object is gone counts as no contact.
        const Object* o = h.Get();
        return o != nullptr && test(*o);
    });
}

}  // namespace

void ElevatorBody::Initialize() {
    if (Space* space = GetSpace().Get()) {
        space->Connect(this, &ElevatorBody::OnCheckPointCollision);
        space->Connect(this, &ElevatorBody::OnHoldCollisionInfo);
        space->Connect(this, &ElevatorBody::OnBossDead);
    }
    cabinPosition = CabinAt();
    rideSpeed = 15.0f;
    // The rest is left to SetUp, because the player may not be in the space yet when this runs.
    setUp = false;
}

glm::vec2 ElevatorBody::CabinAt() const {
    const Object* owner = GetOwner().Get();
    const Transform* t = owner != nullptr ? owner->GetComponent<Transform>() : nullptr;
    return t != nullptr ? t->GetWorldTranslation() : glm::vec2(0.0f);
}

PlayerController* ElevatorBody::Controller() const {
    Object* object = player.Get();
    return object != nullptr ? object->GetComponent<PlayerController>() : nullptr;
}

void ElevatorBody::SetUp() {
    setUp = true;
    Space* space = GetSpace().Get();
    player = space->GetObjectByName("Player");
    if (!IsCreditsElevator) {
        upLatch = MakeLatch(GetSpace(), "Elevator_UpLatch");
        downLatch = MakeLatch(GetSpace(), "Elevator_DownLatch");
        direction = 0;
    } else {
        PlaceCredits();
    }
    // A collision event may already have filled in the player checker, so only empty handles are
    // looked up.
    if (!playerChecker) playerChecker = space->GetObjectByName("ElevatorPlayerChecker");
    if (!topChecker) topChecker = space->GetObjectByName("ElevatorTopChecker");
    if (!bottomChecker) bottomChecker = space->GetObjectByName("ElevatorBottomChecker");
}

void ElevatorBody::Update(float dt) {
    if (!setUp) {
        Space* space = GetSpace().Get();
        if (space != nullptr && space->GetObjectByName("Player")) SetUp();
        return;
    }
    if (IsCreditsElevator) {
        if (sequenceRunning) CreditsStep(dt);
        return;
    }
    if (jitter.active) JitterStep(dt);
    if (sequenceRunning) {
        FallStep(dt);
        return;
    }
    if (!ended) Ride(dt);
}

void ElevatorBody::Ride(float dt) {
    // Read back from the transform, because the cabin may have been moved since the last ride
    // step, and the new step is added to this position.
    cabinPosition = CabinAt();
    const float x = cabinPosition.x, y = cabinPosition.y;
    // The latches and checkers are placed anew from the cabin each frame. With the cabin at (10,
    // 20) the up latch sits at (12.5, 23.5) and the down latch at (7.5, 23.5).
    PlaceAt(upLatch, {x + 2.5f, y + 3.5f});
    PlaceAt(downLatch, {x - 2.5f, y + 3.5f});
    PlaceAt(playerChecker, {x, y + 4.3f});
    PlaceAt(topChecker, {x, y + 10.0f});
    PlaceAt(bottomChecker, {x, y - 0.3f});

    Object* owner = GetOwner().Get();
    AudioEmitter* emitter = owner->GetComponent<AudioEmitter>();
    const bool up = LatchHoldsPlayer(upLatch), down = LatchHoldsPlayer(downLatch);
    // Both branches run only on a change of the moving flag, so the cues play once per start or
    // stop. The direction is chosen at the start, up winning if both latches hold the player, and
    // stays until both are released.
    if (!up && !down && moving) {
        moving = false;
        direction = 0;
        tnt::PlayCue(emitter, {"Elevator_Bell.ogg"}, true, 0.2f, false);
        tnt::PlayCue(emitter, {"Elevator_DoorsOpen.ogg"}, true, 0.2f, false);
    } else if ((up || down) && !moving) {
        moving = true;
        direction = up ? 1 : -1;
        tnt::PlayCue(emitter, {"Elevator_DoorsCloseAndStarts.ogg"}, false, 0.2f, false);
    }

    // A blocked end stops only travel toward it, so the cabin can still leave the other way. With
    // direction 0 the code goes on with a step of zero.
    if (!playerInside || (direction == 1 && !upClear) || (direction == -1 && !downClear)) return;
    const float step = rideSpeed * static_cast<float>(direction) * dt;
    const float before = cabinPosition.y;
    // Example: at y = 133.9 going up with dt = 0.016 the step is 15 * 0.016 = 0.24, but the clamp
    // stops at 134, so cabin and player both rise by 0.1.
    cabinPosition.y = std::clamp(before + step, kLowestY, kHighestY);
    // The player goes as far as the cabin: at an end of the shaft it would
    // otherwise be carried on through the floor or the roof.
    if (Transform* t = TransformOf(player)) t->AddWorldTranslation({0.0f, cabinPosition.y - before});
    if (Transform* t = owner->GetComponent<Transform>()) t->SetWorldTranslation(cabinPosition);
}

void ElevatorBody::OnCheckPointCollision(const CheckpointCollisionEvent*) {
    Object* owner = GetOwner().Get();
    Space* space = GetSpace().Get();
    if (owner == nullptr || space == nullptr) return;
    // Filed under the owner's name, so the cabin's object needs a name no other reloaded object
    // uses.
    space->GetLevelSwitchManager()->AddObjectPositionToReload(owner->name, CabinAt());
}

void ElevatorBody::OnHoldCollisionInfo(const HoldCollisionInfoEvent* event) {
    // The event carries the contacts; the checker's own lists were handed over to it.
    const std::vector<GameObjHandle>& touching = event->m_CollidingObjects;
    auto isPlayer = [](const Object& o) { return o.GetComponent<PlayerController>() != nullptr; };
    auto isStopper = [](const Object& o) { return o.HasTag("ElevatorStopper"); };
    // Checkers are told apart by their object's name. Each report replaces the old state, so an
    // empty contact list means the player is outside or that end is clear. Both clear flags start
    // false, which keeps the cabin still in a direction until its checker has reported.
    if (event->m_OwnerName == "ElevatorPlayerChecker") {
        if (!playerChecker) playerChecker = GetSpace()->GetObjectByName("ElevatorPlayerChecker");
        playerInside = AnyWith(touching, isPlayer);
    } else if (event->m_OwnerName == "ElevatorTopChecker") {
        upClear = !AnyWith(touching, isStopper);
    } else if (event->m_OwnerName == "ElevatorBottomChecker") {
        downClear = !AnyWith(touching, isStopper);
    }
}

void ElevatorBody::StartJitter(float interval, float magnitude, float duration, int axis) {
    // A running jitter is left alone; a second start would take a shaken position as the rest
    // position.
    if (jitter.active) return;
    jitter.burstInterval = interval;
    jitter.magnitude = magnitude;
    jitter.duration = duration;
    jitter.axis = axis;
    jitter.elapsed = 0.0f;
    jitter.active = true;
    if (Transform* t = GetOwner()->GetComponent<Transform>()) {
        jitter.cabin = t->GetHandle();
        jitter.rest = t->GetWorldTranslation();
    }
}

void ElevatorBody::JitterStep(float dt) {
    Transform* cabin = jitter.cabin.Get();
    jitter.elapsed += dt;
    if (jitter.burstTimer < 0.2f) {
        jitter.burstTimer += dt;
        const float r1 = tnt::randBetween(0.0f, 1.0f), r2 = tnt::randBetween(0.0f, 1.0f);
        glm::vec2 offset(0.0f);
        if (jitter.axis == 0)
            offset = {r1 * jitter.magnitude, 0.0f};
        else if (jitter.axis == 1)
            offset = {0.0f, r2 * jitter.magnitude};
        else if (jitter.axis == 2)
            offset = {r1 * jitter.magnitude, r2 * jitter.magnitude};
        // Measured from the rest position and not from the current one, so the random offsets
        // cannot add up to a drift.
        if (cabin != nullptr) cabin->SetWorldTranslation(jitter.rest + offset);
    }
    if (jitter.elapsed > jitter.nextBurst) {
        jitter.burstTimer = 0.0f;
        jitter.nextBurst += jitter.burstInterval;
    }
    if (jitter.elapsed > jitter.duration) {
        jitter.active = false;
        if (cabin != nullptr) cabin->SetWorldTranslation(jitter.rest);
    }
}

// Cabin and player get the same shift, so the player keeps its place inside.
void ElevatorBody::MoveCabinAndPlayer(glm::vec2 by) {
    if (Transform* t = GetOwner()->GetComponent<Transform>()) t->AddWorldTranslation(by);
    if (Transform* t = TransformOf(player)) t->AddWorldTranslation(by);
}

void ElevatorBody::TakePlayerInput() {
    if (PlayerController* controller = Controller()) {
        // Autoplay would go on steering the player the ending holds.
        controller->SetAutoplay(false);
        // WalkTo clears DontClearInput on arrival, while InputEnabled is not switched back on by
        // this class.
        controller->DontClearInput = true;
        controller->InputEnabled = false;
    }
}

// Called once a frame until it returns true. False means either still walking or no player to
// walk, so callers check Controller() to tell the two apart.
bool ElevatorBody::WalkTo(float targetX, float speed, float within) {
    PlayerController* controller = Controller();
    Transform* t = TransformOf(player);
    if (controller == nullptr || t == nullptr) return false;
    const float x = t->GetWorldTranslation().x;
    // Chosen anew on each call, so a player who overshoots the target is turned round.
    walkDirection = x < targetX ? 1 : 0;
    tnt::WalkPlayer(*controller, walkDirection == 1 ? speed : -speed);
    if (std::abs(t->GetWorldTranslation().x - targetX) >= within) return false;
    // Only x is snapped. With a target of 126.6915 and within = 0.2, a player at 126.55 is 0.14
    // away and lands exactly on the target.
    t->SetWorldTranslation({targetX, t->GetWorldTranslation().y});
    controller->DontClearInput = false;
    // Zero input ends the walk; otherwise the last walking input could go on pushing the player.
    tnt::WalkPlayer(*controller, 0.0f);
    return true;
}

}  // namespace QX
