/*
 * Answers a switch event on the owner by sending the door to its open or closed position through
 * MoveObject. Unless the event is marked as setup, StartCutScene first points the camera at the
 * door and holds the player. Update then keeps the player invincible and counts busyTimer until
 * the scene is over and HoldPlayer gives control back.
 */
#include "gameplay/level/machinery/SwitchDoor.h"

#include <iostream>
#include <vector>

#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/level/effects/GlobalFeedback.h"
#include "gameplay/level/machinery/MoveObject.h"
#include "gameplay/player/PlayerController.h"
#include "physics/RigidBody.h"

namespace QX {

namespace {

constexpr float kDoorWait = 0.75f;  // seconds between the switch and the door's start
constexpr float kFocusMoveTime = 2.5f;

}  // namespace

void SwitchDoor::Initialize() {
    if (Object* self = GetOwner().Get()) self->Connect(this, &SwitchDoor::OnSwitchChangeEvent);
}

void SwitchDoor::OnSwitchChangeEvent(const SwitchChangeEvent* event) {
    // Stored first because MoveDoor picks its target from it.
    _CurrentState = event->NewState;
    if (!event->IsSetup) StartCutScene();
    MoveDoor();
}

void SwitchDoor::StartCutScene() {
    const float hold = _TimeToMove * 1.5f;
    if (GlobalFeedback* feedback = GetSpace()->GetGlobalFeedback()) {
        const Transform* door = GetOwner()->GetComponent<Transform>();
        feedback->FocusCamera(door != nullptr ? door->GetWorldTranslation() : glm::vec2(0.0f), kFocusMoveTime, hold);
        feedback->VinyetteInAndOut({0.5f, 0.0f}, hold, {1.0f, 0.0f}, kFocusMoveTime);
    }
    // A change during a running scene starts the count again, so the player is held for a full
    // scene from the latest change.
    busy = true;
    busyTimer = 0.0f;
    player = GetSpace()->GetObjectByName("Player");
    HoldPlayer(true);
}

void SwitchDoor::MoveDoor() {
    Object* self = GetOwner().Get();
    MoveObject* mover = self->GetComponent<MoveObject>();
    const Transform* door = self->GetComponent<Transform>();
    if (mover == nullptr || door == nullptr) {
        if (!warned)
            std::cerr << "SwitchDoor: object \"" << self->name << "\" has no " << (mover == nullptr ? "MoveObject" : "Transform")
                      << "; the door does not move" << std::endl;
        warned = true;
        return;
    }
    const glm::vec2 target = _CurrentState ? _OpenPosition : _ClosedPosition;
    // The first leg stays where the door is: a wait before it slides.
    mover->SetMovement({door->GetWorldTranslation(), target}, {kDoorWait, _TimeToMove}, MoveObjectType::POSITION, false,
                       false);
    mover->Triggered = true;
}

void SwitchDoor::HoldPlayer(bool hold) {
    Object* p = player.Get();
    if (p == nullptr) return;
    if (auto* controller = p->GetComponent<PlayerController>()) {
        controller->InputEnabled = !hold;
        if (!hold) controller->SetInvincible(false);
    }
    if (auto* body = p->GetComponent<RigidBody>()) {
        // Without input the player could still fall or slide on, so gravity is ignored and the
        // velocity zeroed.
        body->vpropSetIgnoreGravity(hold);
        if (hold) body->SetVelocity(glm::vec2(0.0f));
    }
}

void SwitchDoor::Update(float dt) {
    if (!busy) return;
    Object* p = player.Get();
    // Comes before the time test, so on the last frame the release in HoldPlayer has the final
    // word.
    if (auto* controller = p != nullptr ? p->GetComponent<PlayerController>() : nullptr) controller->SetInvincible(true);
    busyTimer += dt;
    // For _TimeToMove 2 the scene ends past 3 + 2.5 = 5.5 seconds, while the door, with its 0.75
    // wait, needs 2.75.
    if (busyTimer > _TimeToMove * 1.5f + kFocusMoveTime) {
        HoldPlayer(false);
        busy = false;
    }
}

}  // namespace QX
