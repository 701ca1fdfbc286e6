/*
 * Turns key presses into debugging actions on the player and the level. Key events arrive through
 * the session's events: Ctrl+Tab flips cheatsOn, and while that is set a key press can run one
 * cheat. The frame update does what has to be polled or repeated, such as joystick buttons, the
 * autoplay key, invincibility and flight. The invincible and flying flags are static and outlast a
 * level, whereas cheatsOn and the checkpoint list belong to one instance.
 */
#include "gameplay/level/flow/CheatsController.h"

#include <algorithm>

#include "core/Events.h"
#include "core/Object.h"
#include "core/Settings.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/HandleLookups.h"
#include "core/SessionServices.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/level/flow/Checkpoint.h"
#include "gameplay/player/CameraController.h"
#include "gameplay/player/PlayerController.h"
#include "graphics/Input.h"
#include "graphics/Joystick.h"
#include "physics/RigidBody.h"
#include "ui/HudPopUpType.h"

namespace QX {
namespace {

// The level keys 0 to 3.
constexpr const char* kLevelKeys[] = {"Asylum_Intro.json", "Asylum_Sewers.json", "Forest_01.json",
                                      "CrowBossLevel.json"};
// GLFW's code for the 0 key. The digit codes follow one another, so key 50 gives 50 - 48 = 2 and
// loads "Forest_01.json".
constexpr int kFirstLevelKey = 48;
constexpr float kBuddyHeight = 3.0f;


// Returns a number so that two opposite keys subtract into an axis: right alone gives 1, left
// alone -1, both together 0. A key without a record counts as released.
float Held(int key) {
    const Input::Key* record = Input::GetKey(key);
    return record != nullptr && record->IsHeld() ? 1.0f : 0.0f;
}

}  // namespace

void CheatsController::Initialize() {
    SessionServices::Events(*GetGameSession()).Connect(this, &CheatsController::OnKeyDown);
    player = GetSpace()->GetObjectByName("Player");
}

void CheatsController::OnKeyDown(const KeyPressedEvent* event) {
    if (event->Control && event->Keycode == kTab) ToggleCheats();
    // The press that switches the cheats on gets here too, but Tab matches no case in RunKey and
    // lies outside the level keys, so it does nothing more.
    if (cheatsOn) RunKey(event->Keycode);
}

void CheatsController::ToggleCheats() {
    cheatsOn = !cheatsOn;
    Space* hud = SessionServices::SpaceByName(*GetGameSession(), "HUD").Get();
    // The flag has flipped already, so without a HUD space the cheats still work and only the
    // pop-up is lost.
    if (hud == nullptr) return;
    HudPopUpEvent popUp;
    popUp.m_Type = cheatsOn ? HudPopUpType::CHEATS : HudPopUpType::HIDE_CHEATS;
    hud->Dispatch(&popUp);
}

// A cheat whose object or component is missing does nothing.
void CheatsController::RunKey(int key) {
    Space* space = GetSpace().Get();
    auto* controller = ComponentOf<PlayerController>(player);
    switch (key) {
        case kKill: {
            KillBossOnCheatsEvent kill;
            space->Dispatch(&kill);
            break;
        }
        case kInvincible:
            // The flag flips even when the player has no controller. Update repeats only the
            // switching on, so this is the one place that tells the controller to switch off.
            invincible = !invincible;
            if (controller != nullptr) controller->SetInvincible(invincible);
            break;
        case kHurt:
            if (Object* p = player.Get()) {
                GotHitEvent hit;
                hit.ContactPoint = {0.0f, 0.0f};
                hit.Damage = 1;
                p->Dispatch(&hit);
            }
            break;
        case kFly:
            flying = !flying;
            // Only gravity is changed here; the movement comes from Fly, which Update calls each
            // frame while the cheats are on.
            if (auto* body = ComponentOf<RigidBody>(player)) body->vpropSetIgnoreGravity(flying);
            break;
        case kBuddy:
            if (auto* transform = ComponentOf<Transform>(player)) {
                const glm::vec2 at = transform->GetWorldTranslation();
                MadeAtRunTime(ObjectPresets::CreatePresetObject(ObjectPresets::_HealthBuddy, GetSpace(), "HealthBuddy",
                                                                at.x, at.y + kBuddyHeight, 1.0f, 1.0f));
            }
            break;
        case kNextCheckpoint:
            NextCheckpoint();
            break;
        case kDash:
            if (controller != nullptr) controller->attackingOn = !controller->attackingOn;
            break;
        case kGrapple:
            if (controller != nullptr) controller->grappleEnabled = !controller->grappleEnabled;
            break;
        case kWeapon:
            if (controller != nullptr) controller->weaponOn = !controller->weaponOn;
            break;
        default:
            // Queued: the load empties the space this handler's object lives in.
            if (key >= kFirstLevelKey && key < kFirstLevelKey + 4) space->LoadLevelFile(kLevelKeys[key - kFirstLevelKey]);
            break;
    }
}

void CheatsController::NextCheckpoint() {
    if (checkpointList.empty()) return;
    // The index advances before it is used and wraps at the end: with three checkpoints and a
    // start at 0, successive presses visit entries 1, 2 and 0.
    checkpointIndex = checkpointIndex + 1 >= static_cast<int>(checkpointList.size()) ? 0 : checkpointIndex + 1;
    auto* target = ComponentOf<Transform>(checkpointList[static_cast<std::size_t>(checkpointIndex)]);
    auto* self = ComponentOf<Transform>(player);
    if (target == nullptr || self == nullptr) return;
    const glm::vec2 at = target->GetWorldTranslation();
    self->SetWorldTranslation(at);
    GameObjHandle camera = GetSpace()->GetObjectByName("Camera");
    if (auto* cameraController = ComponentOf<CameraController>(camera)) {
        cameraController->defaultZoom = 1.0f;
        cameraController->PlaceAt(at);
    } else if (auto* cameraTransform = ComponentOf<Transform>(camera)) {
        // A camera object without a controller is still moved, through its bare transform.
        cameraTransform->SetWorldTranslation(at);
    }
}

void CheatsController::Update(float) {
    if (!cheatsOn) return;
    const KeyControlSettings& keys = SessionServices::KeyControls(*GetGameSession());
    auto* controller = ComponentOf<PlayerController>(GetSpace()->GetObjectByName("Player"));
    if (controller != nullptr && Input::Joystick::GetButton(1) != 0 && Input::Joystick::GetButton(3) != 0)
        controller->SpawnHealthBuddy();
    const Input::Key* autoplayKey = Input::GetKey(keys.AutoplayKey);
    if (controller != nullptr && autoplayKey != nullptr && autoplayKey->IsPressed())
        controller->SetAutoplay(!controller->autoplay);
    // The search runs each frame until it finds something, and the list is then kept. Until then
    // NextCheckpoint returns at once.
    if (checkpointList.empty()) FindCheckpoints();
    // Repeated each frame, because the static flag can be older than this level's player, whose
    // controller has not been told yet.
    if (invincible)
        if (auto* self = ComponentOf<PlayerController>(player)) self->SetInvincible(true);
    if (flying) Fly();
}

void CheatsController::FindCheckpoints() {
    std::vector<GameObjHandle> found = GetSpace()->FindObjectsByName("Checkpoint");
    // Objects that merely share the name are dropped first, because the sort below dereferences
    // the component without a check.
    std::erase_if(found, [](const GameObjHandle& h) { return ComponentOf<Checkpoint>(h) == nullptr; });
    std::sort(found.begin(), found.end(), [](const GameObjHandle& a, const GameObjHandle& b) {
        return ComponentOf<Checkpoint>(a)->CheckpointID < ComponentOf<Checkpoint>(b)->CheckpointID;
    });
    checkpointList = std::move(found);
}

void CheatsController::Fly() {
    auto* transform = ComponentOf<Transform>(player);
    if (transform == nullptr) return;
    const KeyControlSettings& keys = SessionServices::KeyControls(*GetGameSession());
    // Right and up together give (1, 1), so the player moves 0.5 along both axes, about 0.71 units
    // in all. Opposite keys cancel out.
    const glm::vec2 step{Held(keys.RightKey) - Held(keys.LeftKey), Held(keys.UpKey) - Held(keys.DownKey)};
    transform->AddWorldTranslation(step * kFlySpeed);
}

}  // namespace QX
