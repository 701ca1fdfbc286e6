/*
 * Picks the receivers of a trigger's event: none unless the other object carries a
 * PlayerController, otherwise the cached target plus the objects matching the second name.
 */
#include "gameplay/level/breaking/TriggerTargetNames.h"

#include "core/Space.h"
#include "gameplay/player/PlayerController.h"

namespace QX {

void TriggerTargetNames::FindTarget(Space& space) {
  if (!m_ObjectName.empty()) target = space.GetObjectByName(m_ObjectName);
}

std::vector<GameObjHandle> TriggerTargetNames::Receivers(Space& space, const CollisionEvent& contact) {
  const Object* other = contact.other_object.Get();
  if (other == nullptr || other->GetComponent<PlayerController>() == nullptr) return {};
  if (!target.Get()) FindTarget(space);
  std::vector<GameObjHandle> out;
  if (target.Get()) out.push_back(target);
  // Duplicates stay in: a target that also bears this name is listed twice.
  if (!_ThroughSpaceName.empty())
    for (const GameObjHandle& named : space.FindObjectsByName(_ThroughSpaceName)) out.push_back(named);
  return out;
}

}  // namespace QX
