/*
 * Gives components do-nothing default hooks and finds their space and session through the owner.
 */
#include "core/Component.h"

#include "core/Object.h"
#include "core/Space.h"

namespace QX {

void Component::Initialize() {}

void Component::Destroy() {}

SpaceHandle Component::GetSpace() const { return owner->GetSpace(); }

GameSession* Component::GetGameSession() const { return owner->GetSpace()->GetSession(); }

}  // namespace QX
