#pragma once
// The game's start-up content and its per-frame hook.

namespace QX {

class GameSession;

namespace Sandbox {
// The hooks the session calls; they forward to the current sandbox's.
void RunSetup(GameSession* session);
void RunLoop(GameSession* session, float dt);
void CurrSandboxSetup(GameSession* session);
void CurrSandboxLoop(GameSession* session, float dt);
}  // namespace Sandbox

}  // namespace QX
