/*
 * The two Run hooks pass straight through to the current sandbox, whose setup creates one space,
 * "main", and whose loop does nothing.
 */
#include "gameplay/level/Sandbox.h"

#include "core/SessionServices.h"
#include "core/Space.h"

namespace QX::Sandbox {

void RunSetup(GameSession* session) { CurrSandboxSetup(session); }

void RunLoop(GameSession* session, float dt) { CurrSandboxLoop(session, dt); }

void CurrSandboxSetup(GameSession* session) { SessionServices::CreateSpace(*session, "main"); }

void CurrSandboxLoop(GameSession*, float) {}

}  // namespace QX::Sandbox
