#pragma once
// A space's particle systems in a table by id (a deleted system leaves an
// empty slot; ids are never reused until Reset), the six particle programs,
// and the lists of systems added and removed since the space last handed
// them to its renderer. Operations on an id outside the table or on an
// emptied slot do nothing. Without a GL context the cache builds no programs
// and no systems: ids are still handed out, their slots stay empty.
#include <memory>
#include <string>
#include <vector>

#include "graphics/ParticleSystemData.h"

namespace QX {

class GLProgram;
class ParticleSystem;
class Space;

class ParticleCache {
 public:
  /// Where a failure to build the shared programs is reported; by default
  /// both texts go to standard error. Tests replace it.
  using ProgramFailureHook = void (*)(const char* text, const char* caption);
  static ProgramFailureHook SetProgramFailureHook(ProgramFailureHook hook);

  explicit ParticleCache(Space* space);
  ~ParticleCache();
  ParticleCache(const ParticleCache&) = delete;
  ParticleCache& operator=(const ParticleCache&) = delete;

  /// Builds and links the six programs, stopping at the first that fails.
  void CompileShaders();
  unsigned AddSystem(ParticleSystemData& settings);
  void DeleteSystem(unsigned id);
  void ReuploadParticleSystem(unsigned id, int zlayer, int numParticles);
  void UpdateSystemSettings(const ParticleSystemData& settings);
  void ChangeParticleTypeOnSystem(unsigned id, ParticleShapeType shape, bool useTexture);
  void SetCustomBehaviorOnSystem(unsigned id, std::string shaderPath, std::string behaviorName);
  void PauseSystem(unsigned id);
  void UnpauseSystem(unsigned id);
  void RestartSystem(unsigned id);
  void SetTextureOnSystem(unsigned id, std::string name);
  void SetMaterialOnSystem(unsigned id, std::string name);
  /// Destroys every system the table and the lists hold, each once.
  void Reset();
  void Update(float dt);

  GLProgram* BindAndGetComputeShader();
  GLProgram* BindAndGetComputeUpdateShader();
  GLProgram* GetUpdateProgram() const { return updateProgram.get(); }
  GLProgram* GetRenderProgram(ParticleShapeType shape, bool useTexture) const;
  /// The update source with its prelude; custom programs start from it.
  static std::string UpdateSource();

  /// The system of that id; null for an id outside the table or an empty slot.
  ParticleSystem* GetSystem(unsigned id) const;
  const std::vector<ParticleSystem*>& GetSystems() const { return systems; }
  std::vector<ParticleSystem*>& PendingAdd() { return pendingAdd; }
  std::vector<ParticleSystem*>& PendingRemoval() { return pendingRemoval; }
  Space* GetSpace() const { return space; }

 private:
  std::vector<ParticleSystem*> systems;
  std::vector<ParticleSystem*> pendingAdd;
  std::vector<ParticleSystem*> pendingRemoval;
  // [shape][0: textured, 1: colour only]
  std::unique_ptr<GLProgram> renderPrograms[2][2];
  std::unique_ptr<GLProgram> spawnProgram;
  std::unique_ptr<GLProgram> updateProgram;
  Space* space;
  bool hasGL = false;
};

}  // namespace QX
