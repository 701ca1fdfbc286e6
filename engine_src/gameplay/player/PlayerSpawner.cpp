/*
 * Makes the player and then its camera at the spawner's own world position, on the first update
 * only; the flag that stops later updates is set before anything is made. Without a Transform that
 * position is the origin. The settings are written into the new objects' components afterwards, so
 * they replace the presets' values.
 */
#include "gameplay/player/PlayerSpawner.h"

#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/level/effects/GlobalFeedback.h"
#include "gameplay/level/flow/LevelSwitchManager.h"
#include "gameplay/player/CameraController.h"
#include "gameplay/player/PlayerController.h"

namespace QX {

void PlayerSpawner::Update(float) {
    if (spawned) return;
    spawned = true;
    const Transform* own = GetOwner()->GetComponent<Transform>();
    const glm::vec2 p = own != nullptr ? own->GetWorldTranslation() : glm::vec2(0.0f);
    const GameObjHandle player = MadeAtRunTime(
        ObjectPresets::CreatePresetObject(ObjectPresets::_Player, GetSpace(), "Player", p.x, p.y, 1.0f, 1.0f));
    const GameObjHandle camera = MadeAtRunTime(ObjectPresets::CreateCamera(GetSpace(), p.x, p.y));
    if (Object* object = camera.Get()) {
        if (auto* controller = object->GetComponent<CameraController>()) {
            // The camera's Initialize already copied its old default into the
            // zoom it eases to, the reload zoom and the feedback's default.
            controller->defaultZoom = controller->GoalZoom = controller->zoom = InitialCameraZoom;
            Space* space = GetSpace().Get();
            // A reload keeps the zoom its checkpoint recorded.
            if (!space->GetLevelSwitchManager()->GetIsReloading())
                space->GetLevelSwitchManager()->SetReloadCameraZoom(InitialCameraZoom);
            // Done on a reload too, since the camera is a new object the feedback cannot know yet.
            space->GetGlobalFeedback()->SetCamera(camera);
        }
    }
    if (Object* object = player.Get()) {
        if (auto* controller = object->GetComponent<PlayerController>()) {
            // These switches gate later input: with weaponOn false, PlayerWeapon::UpdateIdle
            // returns before it can start a throw.
            controller->grappleEnabled = HasGrapple;
            controller->weaponOn = HasWeapon;
            controller->attackingOn = HasDash;
        }
    }
}

}  // namespace QX
