#pragma once
// The batches of one z-layer, grouped by the texture they share. The layer
// owns its batches: an empty one goes at the next update, and a layer that is
// destroyed takes its batches with it, releasing the sprites still in them.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "graphics/Batch.h"

namespace QX {

class ParticleSystem;
class RenderObject;
class Sprite;
class TextureAsset;

class ZLayerBatchContainer {
 public:
  using BatchList = std::vector<std::unique_ptr<Batch>>;
  using ParticleList = std::vector<ParticleSystem*>;

  explicit ZLayerBatchContainer(int zlayer) : layer(zlayer) {}
  ZLayerBatchContainer(ZLayerBatchContainer&&) noexcept = default;
  ZLayerBatchContainer& operator=(ZLayerBatchContainer&&) noexcept = default;

  void AddSprite(Sprite* sprite, RenderObject* owner);
  void UpdateBatches();
  /// Particle systems are not owned; they are drawn before the layer's batches.
  void AddParticleSystemToZlayer(ParticleSystem* system);
  /// Nothing when the layer does not hold the system.
  void RemoveParticleSystem(ParticleSystem* system);
  void Render(const glm::mat4& world, const glm::mat4& view, bool useCurrentProgram);
  int GetLayer() const { return layer; }
  /// Grows lo/hi by where the layer's batches draw (Batch::DrawnBounds);
  /// false when that is not known, or the layer holds particle systems.
  bool GrowDrawnBounds(glm::vec3& lo, glm::vec3& hi) const;

  const std::unordered_map<TextureAsset*, BatchList>& GetBatches() const { return batches; }
  std::size_t BatchCount() const;
  const std::unordered_map<std::string, ParticleList>& GetParticleSystems() const { return particleSystems; }

 private:
  std::unordered_map<TextureAsset*, BatchList> batches;
  std::unordered_map<std::string, ParticleList> particleSystems;
  int layer;
};

}  // namespace QX
