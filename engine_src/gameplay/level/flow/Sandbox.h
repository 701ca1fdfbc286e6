#pragma once
// The game's start-up content and its per-frame hook.
#include "core/Handle.h"

namespace QX {

class GameSession;

namespace Sandbox {
// The hooks the session calls; they forward to the current sandbox's.
void RunSetup(GameSession* session);
void RunLoop(GameSession* session, float dt);
/// The space "main" with the hidden mouse, the intro sting and the splash
/// level, its physics at 2 sub-steps.
void CurrSandboxSetup(GameSession* session);
void CurrSandboxLoop(GameSession* session, float dt);
/// The space the start-up made; null before it (and once it is gone).
SpaceHandle MainSpace();
}  // namespace Sandbox

}  // namespace QX
