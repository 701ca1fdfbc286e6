/*
 * Takes control of the player on a trigger event, walks it to the owner's x position and gives
 * control back on a later event. Two flags carry the state: walkingPlayer lasts from the trigger
 * until the player touches the owner, while holdingPlayer lasts until the reconstruct-over event.
 * Touching the owner therefore ends the walk but not the hold.
 */
#include "gameplay/enemies/bosses/crow/BossReconstructSafe.h"

#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/HandleLookups.h"
#include "gameplay/level/effects/GlobalFeedback.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerWalk.h"

namespace QX {

void BossReconstructSafe::Initialize() {
    if (Object* owner = GetOwner().Get()) owner->Connect(this, &BossReconstructSafe::OnCollision);
    if (Space* space = GetSpace().Get()) {
        space->Connect(this, &BossReconstructSafe::OnTriggered);
        space->Connect(this, &BossReconstructSafe::OnReconstructOver);
    }
}

void BossReconstructSafe::Update(float) {
    if (framesAlive < kWarmUpFrames) {
        ++framesAlive;
        return;
    }
    // Set again on every Update, so invincibility switched off elsewhere during the hold comes
    // back.
    if (holdingPlayer)
        if (auto* controller = ComponentOf<PlayerController>(player)) controller->SetInvincible(true);
    if (!walkingPlayer) return;
    // A lost player is looked up again here, and walking resumes on the next Update.
    if (player.Get() == nullptr) {
        player = GetSpace()->GetObjectByName("Player");
        return;
    }
    auto* controller = ComponentOf<PlayerController>(player);
    if (controller == nullptr) return;
    const float safeX = GetOwner()->GetComponent<Transform>()->GetWorldTranslation().x;
    const float playerX = PositionOf(TransformOf(player)).x;
    // Only the sign of the x distance counts: a safe at 10 and a player at 4 give 1.0.
    tnt::WalkPlayer(*controller, safeX > playerX ? 1.0f : -1.0f);
}

// Reacts only to a trigger carrying the owner's own name, and not to events flagged m_SetUp.
void BossReconstructSafe::OnTriggered(const EnvironmentTriggerEvent* event) {
    if (framesAlive < kWarmUpFrames || event->triggerName != GetOwner()->name || event->m_SetUp) return;
    walkingPlayer = true;
    player = GetSpace()->GetObjectByName("Player");
    if (GlobalFeedback* feedback = GetSpace()->GetGlobalFeedback()) feedback->FocusVinyetting({0.5f, 0.0f}, 1.0f);
    if (auto* controller = ComponentOf<PlayerController>(player)) {
        controller->DontClearInput = true;
        controller->InputEnabled = false;
    }
    holdingPlayer = true;
}

void BossReconstructSafe::OnCollision(const CollisionEvent* event) {
    if (framesAlive < kWarmUpFrames || !walkingPlayer) return;
    if (auto* controller = ComponentOf<PlayerController>(event->other_object)) {
        // Input stays disabled after arrival; OnReconstructOver is what enables it again.
        controller->DontClearInput = false;
        walkingPlayer = false;
    }
}

void BossReconstructSafe::OnReconstructOver(const BossReconstructOverEvent*) {
    auto* controller = ComponentOf<PlayerController>(player);
    if (controller == nullptr) return;
    controller->InputEnabled = true;
    controller->DontClearInput = false;
    // The invincibility the hold gave ends with it (one given by anything else stays).
    if (holdingPlayer) controller->SetInvincible(false);
    holdingPlayer = false;
    if (GlobalFeedback* feedback = GetSpace()->GetGlobalFeedback()) feedback->FocusVinyetting({1.0f, 0.0f}, 1.0f);
}

}  // namespace QX
