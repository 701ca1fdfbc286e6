#include "gameplay/level/flow/LevelSwitchTrigger.h"

#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "gameplay/level/flow/LevelSwitchManager.h"
#include "gameplay/player/PlayerController.h"

namespace QX {

void LevelSwitchTrigger::Initialize() {
    if (Object* self = GetOwner().Get())
        self->Connect(this, &LevelSwitchTrigger::OnCollision);
}

void LevelSwitchTrigger::OnCollision(const CollisionEvent* event) {
    // A spawn point names no level: loading "" would empty the game.
    if (fired || _LoadLevelName.empty())
        return;
    Object* other = event->other_object.Get();
    Space* space = GetSpace().Get();
    if (other == nullptr || other->GetComponent<PlayerController>() == nullptr || space == nullptr)
        return;
    LevelSwitchManager* manager = space->GetLevelSwitchManager();
    if (manager == nullptr || manager->GetIsSwitchintg())
        return;  // touched while a switch runs: it can fire later
    fired = true;
    manager->LoadLevel(_LoadLevelName, _NextSpawnLocationName);
}

}  // namespace QX
