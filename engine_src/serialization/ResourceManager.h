#pragma once
// The session's asset cache: archetypes, collider shapes, physics materials,
// materials and textures, each found by name below its folder and loaded once.

namespace QX {

class GameSession;

class ResourceManager {
 public:
  enum AssetIds { ARCHETYPE = 0, COLLIDER, PHYSICSMATERIAL, MATERIAL, TEXTURE };

  explicit ResourceManager(GameSession* session);
  ~ResourceManager();
  ResourceManager(const ResourceManager&) = delete;
  ResourceManager& operator=(const ResourceManager&) = delete;

  void setup();
  void clear();

 private:
  GameSession* session;
};

}  // namespace QX
