/*
 * Turns the first KillYourselfEvent on the owner into a death chosen by enemy type. TimeToDie
 * picks the case and uses Explode to break the owner through its Fracturing; the dying flag makes
 * later events do nothing. Shake and TimeThenDelete stand apart from that path.
 */
#include "gameplay/enemies/EnemyHealth.h"

#include "core/Events.h"
#include "core/Object.h"
#include "core/SessionServices.h"
#include "core/TagSystem.h"
#include "core/Transform.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/enemies/Spider.h"
#include "gameplay/level/effects/Feedback.h"
#include "gameplay/level/breaking/Fracturing.h"
#include "gameplay/player/PlayerController.h"

namespace QX {

void EnemyHealth::Initialize() { GetOwner()->Connect(this, &EnemyHealth::TimeToDie); }

void EnemyHealth::TimeToDie(const KillYourselfEvent*) {
  if (dying) return;
  Object* owner = GetOwner().Get();
  switch (m_MyEnemyType) {
    case EnemyType::SPIDER: {
      // A grapple latch where the spider hung.
      const Transform* t = owner->GetComponent<Transform>();
      const glm::vec2 at = t != nullptr ? t->GetWorldTranslation() : glm::vec2(0.0f);
      // Made before the controller is told to update, so the new latch already exists by then.
      // Without a session, player or controller the latch is still left behind.
      MadeAtRunTime(
          ObjectPresets::CreatePresetObject(ObjectPresets::_Latch, GetSpace(), "Latch", at.x, at.y, 1.0f, 1.0f));
      if (GameSession* session = GetGameSession()) {
        const std::vector<GameObjHandle> players = SessionServices::Tags(*session).Get("Player");
        const Object* player = players.empty() ? nullptr : players.front().Get();
        if (PlayerController* controller = player != nullptr ? player->GetComponent<PlayerController>() : nullptr)
          controller->UpdateLatchVector();
      }
      Explode();
      if (Spider* spider = owner->GetComponent<Spider>()) spider->Attacks = false;
      break;
    }
    case EnemyType::DEFAULT:
      Explode();
      break;
    // NONE breaks nothing, yet the enemy still counts as dying afterwards.
    default:
      break;
  }
  dying = true;
}

void EnemyHealth::Explode() {
  Object* owner = GetOwner().Get();
  Fracturing* fracturing = owner->GetComponent<Fracturing>();
  if (fracturing == nullptr) return;
  // Both flags go in before the event, so whatever handles the fracture finds them set.
  fracturing->SetKillOwnerOnFadeDone(true);
  fracturing->SetHideOwnerOnDestruct(true);
  const FractureObjectEvent event;
  owner->Dispatch(&event);
}

void EnemyHealth::Shake(float speed, float magnitude, float duration) {
  if (Feedback* feedback = GetOwner()->GetComponent<Feedback>())
    feedback->ShakeScale(speed, magnitude, duration, 2, "WHOLE_OBJECT");
}

void EnemyHealth::TimeThenDelete(float seconds) {
  timer.Reset();
  timer.Start();
  timer.SetEndTime(seconds);
}

}  // namespace QX
