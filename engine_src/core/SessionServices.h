#pragma once
// What the object model asks of the session that owns its spaces. The session
// is only named here; these are defined with it (core/session/SessionServices.cpp).
#include <string>

#include <glm/vec2.hpp>

namespace QX {

class AudioSystem;
class GameSession;
class ResourceManager;
class TagSystem;

// The session created last; timers, the resource manager and input read it.
extern GameSession* gGameSession;
// The window's client size as last forced or applied.
extern int gWindowWidth;
extern int gWindowHeight;

namespace SessionServices {

AudioSystem* SoundSpace(const GameSession& session);
void WindowSize(const GameSession& session, int* width, int* height);
glm::vec2 MouseScreenPos(const GameSession& session);
int PixelsPerUnit(const GameSession& session);
glm::vec2 PixelScale(const GameSession& session);
/// Both rumble motors to nothing, as while a space is paused.
void StopRumble(GameSession& session);
TagSystem& Tags(GameSession& session);
ResourceManager& Resources(GameSession& session);
std::string AssetDirectory(const GameSession& session);
float ElapsedTime(const GameSession& session);
float LastFrameTime(const GameSession& session);

}  // namespace SessionServices
}  // namespace QX
