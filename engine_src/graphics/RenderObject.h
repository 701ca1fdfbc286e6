#pragma once
// Files the sprites handed to it by z-layer (layers kept in ascending order)
// and, inside a layer, into batches.
#include <vector>

#include <glm/mat4x4.hpp>

#include "graphics/GLProgram.h"
#include "graphics/ZLayerBatchContainer.h"

namespace QX {

class ParticleSystem;
class Sprite;

class RenderObject {
 public:
  RenderObject() = default;
  virtual ~RenderObject() = default;
  RenderObject(const RenderObject&) = delete;
  RenderObject& operator=(const RenderObject&) = delete;

  /// Builds the forward sprite program once.
  void Initialize();
  bool IsInitialized() const { return initialized; }
  void AddSpriteToBatch(Sprite* sprite) { addQueue.push_back(sprite); }
  void UpdateBatches();
  void UpdateBuffers();
  void RemoveSpriteFromAddQueue(Sprite* sprite);
  /// Into the layer of the system's zlayer, made at its sorted place when missing.
  void AddParticleSystemToRender(ParticleSystem* system);
  /// Nothing when no layer holds it.
  void RemoveParticleSystem(ParticleSystem* system);
  void Render(const glm::mat4& world, const glm::mat4& view, bool useCurrentProgram, bool ascending);
  /// Destroys every layer (with its batches) and empties the add queue.
  void Reset();

  std::vector<ZLayerBatchContainer>& GetLayers() { return layers; }
  const std::vector<Sprite*>& GetAddQueue() const { return addQueue; }

  GLProgram MainShader;

 protected:
  std::vector<Sprite*> addQueue;
  std::vector<ZLayerBatchContainer> layers;
  bool initialized = false;
};

}  // namespace QX
