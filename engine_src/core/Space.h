#pragma once
// One loaded level or overlay ("GAMEPLAY", "PauseSpace", "MainMenu", ...) with
// its own pools, renderer, physics and time scale.
#include <memory>
#include <string>

#include "core/EventSys.h"
#include "core/Handle.h"

namespace QX {

class GameSession;
class ParticleCache;

class Space : public EventSys<Space>, public HandleFuncs<Space> {
 public:
  Space(std::string name, GameSession* session);
  virtual ~Space();
  Space(const Space&) = delete;
  Space& operator=(const Space&) = delete;

  void Update(float dt);
  void EditorUpdateFrozen();
  void RenderSpace();
  void Load();
  void LoadLevelFile(const std::string& levelName);

  const std::string& GetName() const { return name; }
  GameSession* GetSession() const { return session; }
  ParticleCache* GetParticleCache() const { return particleCache.get(); }
  bool IsPaused() const { return paused; }
  bool IsDead() const { return dead; }
  void MarkDead() { dead = true; }

 private:
  std::string name;
  GameSession* session;
  std::unique_ptr<ParticleCache> particleCache;
  bool paused = false;
  bool dead = false;
};

}  // namespace QX
