/*
 * Sorts a layer's sprites into batches that can be drawn together and keeps the layer's particle
 * systems beside them. AddSprite fills or creates batches, UpdateBatches drops the empty ones and
 * rebuilds the rest, and Render draws what is there. Map entries outlive their contents, so a key
 * may hold an empty list.
 */
#include "graphics/ZLayerBatchContainer.h"

#include <algorithm>

#include "graphics/ParticleSystem.h"
#include "graphics/Sprite.h"

namespace QX {

void ZLayerBatchContainer::AddSprite(Sprite* sprite, RenderObject* owner) {
  BatchList& list = batches[sprite->texture];
  for (const auto& batch : list) {
    // A full batch never matches, so a run of equal sprites spills into a new one.
    if (batch->GetSprites().size() < Batch::kMaxSprites && batch->texture == sprite->texture &&
        batch->blendType == sprite->blendType && batch->material == sprite->material &&
        batch->depth == sprite->depth) {
      batch->AddSpriteToBatch(sprite);
      return;
    }
  }
  auto batch = std::make_unique<Batch>(sprite->renderMode, owner, sprite->blendType);
  batch->AddSpriteToBatch(sprite);
  batch->zlayer = sprite->zlayer;
  // Copied from the first sprite, as later ones are matched against these fields.
  batch->texture = sprite->texture;
  batch->material = sprite->material;
  batch->depth = sprite->depth;
  list.push_back(std::move(batch));
}

void ZLayerBatchContainer::UpdateBatches() {
  for (auto& [texture, list] : batches) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& b) { return b->GetSprites().empty(); }),
               list.end());
    for (const auto& batch : list) batch->Rebuild();
  }
}

void ZLayerBatchContainer::AddParticleSystemToZlayer(ParticleSystem* system) {
  particleSystems[system->texture_name].push_back(system);
}

void ZLayerBatchContainer::RemoveParticleSystem(ParticleSystem* system) {
  // Looked up by the current texture_name, which must still be the one it was added under.
  const auto list = particleSystems.find(system->texture_name);
  if (list == particleSystems.end()) return;
  const auto found = std::find(list->second.begin(), list->second.end(), system);
  if (found == list->second.end()) return;
  // Swapping with the last avoids shifting the list but changes the drawing order.
  std::swap(*found, list->second.back());
  list->second.pop_back();
}

void ZLayerBatchContainer::Render(const glm::mat4& world, const glm::mat4& view, bool useCurrentProgram) {
  for (auto& [name, list] : particleSystems)
    for (ParticleSystem* system : list) system->Render(world, view);
  // A caller that imposes its program is the G-buffer pass.
  for (auto& [texture, list] : batches)
    for (const auto& batch : list) batch->Render(useCurrentProgram);
}

// On false, lo and hi may already have grown by earlier batches, so the caller must discard them.
bool ZLayerBatchContainer::GrowDrawnBounds(glm::vec3& lo, glm::vec3& hi) const {
  for (const auto& [name, list] : particleSystems)
    if (!list.empty()) return false;
  for (const auto& [texture, list] : batches) {
    for (const auto& batch : list) {
      glm::vec3 batchLo, batchHi;
      if (batch->GetSprites().empty()) continue;  // not drawn
      if (!batch->DrawnBounds(batchLo, batchHi)) return false;
      UniteBox(lo, hi, batchLo, batchHi);
    }
  }
  return true;
}

std::size_t ZLayerBatchContainer::BatchCount() const {
  std::size_t count = 0;
  for (const auto& [texture, list] : batches) count += list.size();
  return count;
}

}  // namespace QX
