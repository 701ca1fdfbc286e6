#pragma once
// One particle effect living in GPU storage: a ring of particle slots in
// double buffers that an update pass ages and a spawn pass refills, drawn
// with one instanced quad draw. Owned by its space's particle cache; keeps a
// copy of its settings component's fields.
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "graphics/DoubleBufferSSBOWrapper.h"
#include "graphics/GLProgram.h"
#include "graphics/ParticleSystemData.h"
#include "graphics/SSBOWrapper.h"
#include "graphics/VAOWrapper.h"

namespace QX {

class Material;
class Space;
class TextureAsset;

/// A list of points handed to a particle system's update, and its length.
struct UpdateData {
  unsigned int dataSize = 0;
  const std::vector<glm::vec3>* data = nullptr;
};

class ParticleSystem {
 public:
  ParticleSystem(const ParticleSystemData& settings, Space* space);
  ~ParticleSystem();
  ParticleSystem(const ParticleSystem&) = delete;
  ParticleSystem& operator=(const ParticleSystem&) = delete;

  /// The frame's step: cull, update pass, and a spawn pass when particles are due.
  void UpdateSystem(float dt);
  void UpdateParticles();
  void ComputeNewParticles();
  /// `world` takes a particle to clip space, `view` to the G-buffer's positions.
  void Render(const glm::mat4& world, const glm::mat4& view);

  /// Stores both; with a custom behaviour, builds the system's own update program.
  void ChangeParticleType(ParticleShapeType shape, bool useTexture);
  void SetCustomBehavior(std::string shaderPath, std::string behaviorName);
  void SetTexture(const char* name);
  void SetMaterial(const char* name);
  void Pause() { active = false; }
  void Unpause() { active = true; }
  /// Counts from zero again; particles alive live on.
  void Restart();

  /// A run of ring slots a draw covers: [first, first + count).
  struct SlotRun {
    int first = 0;
    int count = 0;
  };
  /// What the draw covers, in slot order: the slots spawned within a
  /// particle's lifetime (two runs when they wrap past the ring's end), or
  /// every slot when a custom behaviour or a spawn below age zero may keep a
  /// particle alive longer.
  std::array<SlotRun, 2> DrawnRuns() const;
  /// What a spawn pass of newParticles does to that account: the ring's head
  /// moves on and the batch starts its age. The spawn pass calls it; storage
  /// filled by other means is drawn once noted so.
  void NoteSpawn();
  void _setParticleShader(GLProgram* program) { renderProgram = program; }
  void _setParticleUpdateShader(GLProgram* program) { updateProgram = program; }
  bool GetTransparencySorted() const { return settings.TransparencySorted; }
  /// Takes the component's settings; a custom behaviour that failed to build
  /// stays replaced by the built-in one.
  void CopySettings(const ParticleSystemData& data);
  bool HasOwnUpdateProgram() const { return ownUpdateProgram != nullptr; }
  /// True once a custom behaviour failed to build and the built-in one took over.
  bool CustomFailed() const { return customFailed; }
  /// A rebuilt system keeps its predecessor's failed custom behaviour replaced.
  void KeepCustomFallback(std::string shaderPath, std::string behaviorName) {
    customShaderPath = std::move(shaderPath);
    customBehaviorName = std::move(behaviorName);
    customFailed = true;
  }

  // Buffers, by block name.
  DoubleBufferSSBOWrapper& Offsets() { return offsets; }
  DoubleBufferSSBOWrapper& StartPositions() { return startPositions; }
  DoubleBufferSSBOWrapper& Size() { return sizes; }
  DoubleBufferSSBOWrapper& Duration() { return durations; }
  DoubleBufferSSBOWrapper& SpinBuffer() { return spins; }
  DoubleBufferSSBOWrapper& SpinIntensity() { return spinIntensities; }
  DoubleBufferSSBOWrapper& ParticleCount() { return particleCount; }
  SSBOWrapper& InterpolationColors() { return interpolationColors; }

  GLProgram* updateProgram = nullptr;
  GLProgram* renderProgram = nullptr;
  bool active = true;
  bool culled = false;
  bool finished = false;
  Space* space;
  std::string customShaderPath;
  std::string customBehaviorName;
  TextureAsset* texture = nullptr;
  Material* material = nullptr;
  ParticleSystemData settings;
  unsigned emittedCount = 0;
  int capacity = 0;      // the ring's slots in use
  int fullCapacity = 0;  // the slots its buffers hold
  int newParticles = 0;
  float elapsedSinceSpawn = 0.0f;
  float lastDt = 0.0f;
  int zlayer = 0;
  std::string texture_name;
  bool updateIntColors = false;
  unsigned id = 0;

 private:
  void UploadColors();
  /// The emission values both the spawn and the render programs take, each
  /// only when the program has it.
  void SetEmissionUniforms(GLProgram& program) const;
  /// Binds the update program with its behaviour selected.
  void BindUpdateProgram();
  /// Carries the ring's head over to this frame's write buffer when no
  /// spawn pass does.
  void CarryHead();
  /// Halves the ring (and the rate) while the session's "HD Particles" is off.
  void FollowParticleQuality();
  /// Mirrors an update pass: batches age; those past their particles' lifetime go.
  void AgeBatches(float dt);

  /// Particles spawned by one pass, with the age the update passes gave them.
  struct SpawnBatch {
    float age;
    float lifetime;
    int count;
  };
  std::deque<SpawnBatch> batches;  // oldest first
  int front = 0;                   // the ring's head, as the spawn pass advances it
  bool unagedSpawned = false;      // a particle spawned below age zero is never aged, nor dies

  DoubleBufferSSBOWrapper offsets;
  DoubleBufferSSBOWrapper startPositions;
  DoubleBufferSSBOWrapper sizes;
  DoubleBufferSSBOWrapper durations;
  DoubleBufferSSBOWrapper spins;
  DoubleBufferSSBOWrapper spinIntensities;
  DoubleBufferSSBOWrapper particleCount;
  SSBOWrapper interpolationColors;
  VAOWrapper quad;
  std::unique_ptr<GLProgram> ownUpdateProgram;
  bool customFailed = false;
};

}  // namespace QX
