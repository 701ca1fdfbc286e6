#include "gameplay/level/Sandbox.h"

#include "core/GameSession.h"
#include "core/Space.h"

namespace QX::Sandbox {

void RunSetup(GameSession* session) { session->CreateSpace("main"); }

void RunLoop(GameSession*, float) {}

}  // namespace QX::Sandbox
