#include "gameplay/level/Sandbox.h"

#include "core/session/GameSession.h"
#include "core/Space.h"

namespace QX::Sandbox {

void RunSetup(GameSession* session) { CurrSandboxSetup(session); }

void RunLoop(GameSession* session, float dt) { CurrSandboxLoop(session, dt); }

void CurrSandboxSetup(GameSession* session) { session->CreateSpace("main"); }

void CurrSandboxLoop(GameSession*, float) {}

}  // namespace QX::Sandbox
