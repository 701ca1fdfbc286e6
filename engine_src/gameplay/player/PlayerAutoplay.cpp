// The game playing itself: each update the autoplay state machine's state
// replaces the sampled input, which then runs through the normal steps.
#include <cfloat>

#include <glm/geometric.hpp>

#include "core/ComponentPool.h"
#include "core/Object.h"
#include "core/Random.h"
#include "core/SessionServices.h"
#include "core/Settings.h"
#include "core/Space.h"
#include "core/Tnt.h"
#include "core/Transform.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/enemies/WeakSpot.h"
#include "gameplay/player/CameraController.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerWeapon.h"
#include "graphics/Input.h"
#include "physics/Phys/Body.h"

namespace QX {
namespace {

using ID = AutoplayStateMachine::State_ID;

// One of the random velocity components of SpazzingOut.
float RandomSpeed() { return (static_cast<float>(Rand()) / static_cast<float>(kRandMax) - 0.5f) * 100.0f; }

bool Running(ID state) { return state == ID::RunningRight || state == ID::RunningLeft; }

TransformHandle NearestWeakSpot(Space& space, glm::vec2 player) {
    TransformHandle nearest;
    float best = FLT_MAX;
    auto* pool = static_cast<ComponentPool<WeakSpot>*>(space.GetComponentManager(ComponentType::WeakSpot));
    pool->ForEachOccupant([&](WeakSpot* spot) {
        Transform* t = spot->IsDead() ? nullptr : spot->GetOwner()->GetComponent<Transform>();
        if (t == nullptr) return;
        const float distance = glm::distance(t->GetWorldTranslation(), player);
        if (distance < best) {
            best = distance;
            nearest = t->GetHandle();
        }
    });
    return nearest;
}

// BeingAwesome drives the attack key up to this time into the state; later
// the key is the player's again.
constexpr float kLaunchKeyEnd = 1.95f;

// Gives the camera the speed the launch saved, once.
void RestoreCameraSpeed(PlayerController& c, AutoplayStateMachine& machine) {
    if (!machine.camSpeedSaved) return;
    machine.camSpeedSaved = false;
    if (CameraController* camera = c.GetCamera()) camera->speed = machine.cam_speed;
}

// The launch runs once a stay in the state: a real press of the attack key in
// the first 0.3 s would otherwise run it again and multiply the camera's
// speed by 4 every time.
void BeAwesome(PlayerController& c, AutoplayStateMachine& machine, float elapsed, glm::vec2 player) {
    GameSession* session = c.GetOwner()->GetGameSession();
    Input::Key* key = session != nullptr ? Input::GetKey(SessionServices::KeyControls(*session).AttackKey) : nullptr;
    if (key == nullptr) return;
    if (!key->IsHeld() && elapsed <= 0.3f && !machine.launched) {
        machine.launched = true;
        if (CameraController* camera = c.GetCamera()) {
            RestoreCameraSpeed(c, machine);
            machine.cam_speed = camera->speed;
            machine.camSpeedSaved = true;
            camera->speed *= 4.0f;
        }
        c.body->velocity = {0.0f, 80.0f};
        machine.tgt = NearestWeakSpot(*c.GetSpace(), player);
    }
    if (elapsed < 0.8f) {
        key->SetState(Input::Held);
        c.stamina = c.maxStamina;
        if (const Transform* target = machine.tgt.Get(); target != nullptr && c.GetWeapon() != nullptr)
            c.GetWeapon()->aimInput = tnt::normalize(target->GetWorldTranslation() - player);
    } else if (elapsed < 1.75f) {
        key->SetState(Input::Released);
        RestoreCameraSpeed(c, machine);
    } else if (elapsed < 1.85f) {
        key->SetState(Input::Pressed);
    } else if (elapsed < kLaunchKeyEnd) {
        key->SetState(Input::Released);
    } else if (PlayerWeapon* weapon = c.GetWeapon()) {
        weapon->FollowPlayer();
    }
}

}  // namespace

void PlayerController::SpawnHealthBuddy() {
    const Transform* own = GetOwner()->GetComponent<Transform>();
    const glm::vec2 at = own != nullptr ? own->GetWorldTranslation() : glm::vec2(0.0f);
    MadeAtRunTime(ObjectPresets::CreatePresetObject(ObjectPresets::_HealthBuddy, GetSpace(), "HealthBuddy", at.x, at.y,
                                                    1.0f, 1.0f));
}

void PlayerController::UpdateAutoplay(float dt) {
    AutoplayStateMachine& machine = autoplayMachine;
    machine.Update(dt);
    PlayerWeapon* held = GetWeapon();
    Transform* weaponTransform = held != nullptr ? held->weaponTransform.Get() : nullptr;
    if (machine.prev_state == ID::Jumping) {
        moveX = moveY = 0.0f;
    } else if (machine.prev_state == ID::SpazzingOut && machine.scl.x >= 0.05f) {
        if (weaponTransform != nullptr) weaponTransform->SetWorldScale(machine.scl);
        machine.scl = {0.0f, 0.0f};
    }
    if (Running(machine.prev_state) && !Running(machine.current_state)) machine.reset_time_jump = true;
    if (held == nullptr) {
        const glm::vec2 at = transform->GetWorldTranslation();
        if (Object* made = MadeAtRunTime(ObjectPresets::CreatePresetObject(ObjectPresets::_PlayerWeapon, GetSpace(),
                                                                           "PlayerWeapon", at.x, at.y, 1.0f, 1.0f))
                               .Get()) {
            held = made->GetComponent<PlayerWeapon>();
            if (held != nullptr) {
                weapon = held->GetHandle();
                held->autoplay = true;
            }
        }
    }

    const glm::vec2 player = transform->GetWorldTranslation();
    const int rnd = machine.some_random_per_state_val;
    const auto index = static_cast<std::size_t>(machine.current_state);
    // The weapon aims along the velocity; standing still leaves its aim alone.
    const float speed = glm::length(body->velocity);
    const auto aimAlongVelocity = [&] {
        if (held != nullptr && speed > 0.0f) held->aimInput = body->velocity / speed;
    };
    switch (machine.current_state) {
        case ID::Idle:
            jumpInput = false;
            grappleInput = tetherInput = moveX = moveY = 0.0f;
            aimAlongVelocity();
            break;
        case ID::Jumping:
            jumpInput = true;
            grappleInput = tetherInput = 0.0f;
            dashInput = 0;
            aimAlongVelocity();
            break;
        case ID::RunningRight:
        case ID::RunningLeft: {
            const bool right = machine.current_state == ID::RunningRight;
            const bool wall = right ? wallRight : wallLeft;
            if (rnd % 4 == 0 && held != nullptr) held->UpdateMelee();
            if (rnd % 2 != 0 && wall && machine.reset_time_jump) {
                // At a wall the run lasts 0.2 s longer and jumps.
                machine.reset_time_jump = false;
                machine.states[index].timer = -0.2f;
                jumpInput = true;
            } else if (!machine.reset_time_jump) {
                jumpInput = true;
            }
            grappleInput = tetherInput = 0.0f;
            aimAlongVelocity();
            moveX = right ? 1.0f : -1.0f;
            moveY = 0.0f;
            break;
        }
        case ID::Grappling:
            jumpInput = false;
            dashInput = 0;
            moveX = 0.2f;
            grappleInput = rnd % 2 != 0 ? 1.0f : 0.0f;
            tetherInput = rnd % 2 != 0 ? 0.0f : 1.0f;
            // With no latch in reach the state ends at the next update.
            if (!FindLatch()) machine.states[index].timer += 4.0f;
            moveY = 0.0f;
            break;
        case ID::DashingRight:
        case ID::DashingLeft:
            jumpInput = false;
            dashInput = 1;
            grappleInput = tetherInput = 0.0f;
            aimAlongVelocity();
            moveX = machine.current_state == ID::DashingRight ? 1.0f : -1.0f;
            moveY = 0.0f;
            break;
        case ID::SpazzingOut: {
            jumpInput = false;
            grappleInput = tetherInput = 0.0f;
            if (held != nullptr) held->aimInput = {0.0f, 0.0f};
            if (machine.states[index].timer > 0.03f || machine.scl.x > 0.05f) {
                if (weaponTransform != nullptr) weaponTransform->AddWorldScale(weaponTransform->GetWorldScale() * 0.25f * dt);
            } else {
                if (weaponTransform != nullptr) machine.scl = weaponTransform->GetWorldScale();
                moveX = -1.0f;
                dashInput = 0;
            }
            if (held != nullptr) held->UpdateMelee();
            const float x = RandomSpeed();
            const float y = RandomSpeed();
            body->velocity = {x, y};
            break;
        }
        case ID::BeingAwesome:
            BeAwesome(*this, machine, machine.states[index].timer, player);
            break;
        default:
            jumpInput = false;
            dashInput = 0;
            grappleInput = tetherInput = moveX = moveY = 0.0f;
            break;
    }

    // Buddies spawned where none can be collected would pile up without end.
    if (Buddies.empty() && GetMaxHealth() > 0) {
        const int count = 1 + Rand() % 4;
        for (int i = 0; i < count; ++i) SpawnHealthBuddy();
    }
}

void PlayerController::SetAutoplay(bool on) {
    const bool was = autoplay;
    autoplay = on;
    if (PlayerWeapon* weapon = GetWeapon()) weapon->autoplay = on;
    if (on || !was) return;
    // Off in the middle of a launch: the camera keeps its own speed.
    RestoreCameraSpeed(*this, autoplayMachine);
    jumpInput = false;
    dashInput = 0;
    grappleInput = tetherInput = moveX = moveY = 0.0f;
    // Only the launch's own key: one the player holds stays held.
    const bool launching = autoplayMachine.current_state == ID::BeingAwesome &&
                           autoplayMachine.states[static_cast<std::size_t>(ID::BeingAwesome)].timer < kLaunchKeyEnd;
    GameSession* session = GetOwner()->GetGameSession();
    Input::Key* key = session != nullptr ? Input::GetKey(SessionServices::KeyControls(*session).AttackKey) : nullptr;
    // A press set this frame would become held at the next key update.
    if (launching && key != nullptr && key->IsDown()) key->SetState(Input::Released);
}

}  // namespace QX
