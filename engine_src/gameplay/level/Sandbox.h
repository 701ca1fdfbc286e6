#pragma once
// The game's start-up content and its per-frame hook.

namespace QX {

class GameSession;

namespace Sandbox {
void RunSetup(GameSession* session);
void RunLoop(GameSession* session, float dt);
}  // namespace Sandbox

}  // namespace QX
