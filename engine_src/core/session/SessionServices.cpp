// The session's side of what the object model asks of it (core/SessionServices.h).
#include "core/SessionServices.h"

#include "core/session/GameSession.h"

namespace QX::SessionServices {

AudioSystem* SoundSpace(const GameSession& session) { return session.GetSessionSoundSpace(); }
void WindowSize(const GameSession& session, int* width, int* height) { session.getWndSize(width, height); }
glm::vec2 MouseScreenPos(const GameSession& session) { return session.getMouseScreenPos(); }
int PixelsPerUnit(const GameSession& session) { return session.GetPixelsPerUnit(); }
glm::vec2 PixelScale(const GameSession& session) { return session.GetPixelsPerUnitVec2(); }
void StopRumble(GameSession& session) { session.GetRumbleManager().setBothMotorMult(0.0f); }
TagSystem& Tags(GameSession& session) { return *session.GetTagSystem(); }
ResourceManager& Resources(GameSession& session) { return session.GetResourceManager(); }
std::string AssetDirectory(const GameSession& session) { return session.GetAssetDirectory(); }
float ElapsedTime(const GameSession& session) { return session.GetElapsedTime(); }
float LastFrameTime(const GameSession& session) { return session.GetLastFrameTime(); }

}  // namespace QX::SessionServices
