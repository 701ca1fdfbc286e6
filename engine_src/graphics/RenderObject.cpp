/*
 * Groups sprites and particle systems by z-layer and draws the layers in either direction. Sprites
 * wait in addQueue until UpdateBatches files them into layers, while particle systems go straight
 * into theirs. Both paths insert a missing layer at its sorted place, because the merge, the
 * binary search and the draw order rely on ascending layers.
 */
#include "graphics/RenderObject.h"

#include <GL/glew.h>

#include <algorithm>

#include "graphics/ParticleSystem.h"
#include "graphics/Sprite.h"
#include "graphics/shaders/ShaderSources.h"

namespace QX {

void RenderObject::Initialize() {
  if (initialized) return;
  MainShader.AddShader(Shaders::forward_frag, GL_FRAGMENT_SHADER);
  MainShader.AddShader(Shaders::sprite_vert, GL_VERTEX_SHADER);
  MainShader.Initialize();
  MainShader.Bind();
  initialized = true;
}

void RenderObject::UpdateBatches() {
  // The stable sort keeps sprites of one layer in the order they were queued.
  std::stable_sort(addQueue.begin(), addQueue.end(),
                   [](const Sprite* a, const Sprite* b) { return a->zlayer < b->zlayer; });
  // The index only moves forward, as queue and layers are both sorted. With layers 0 and 5 and
  // queued sprites 3, 3 and 7, a layer 3 goes in before 5, the second 3 reuses it, and 7 is
  // appended.
  std::size_t i = 0;
  for (Sprite* sprite : addQueue) {
    while (i < layers.size() && layers[i].GetLayer() < sprite->zlayer) ++i;
    if (i == layers.size() || layers[i].GetLayer() > sprite->zlayer)
      layers.insert(layers.begin() + std::ptrdiff_t(i), ZLayerBatchContainer(sprite->zlayer));
    layers[i].AddSprite(sprite, this);
  }
  addQueue.clear();
}

void RenderObject::UpdateBuffers() {
  for (ZLayerBatchContainer& layer : layers) layer.UpdateBatches();
}

void RenderObject::RemoveSpriteFromAddQueue(Sprite* sprite) {
  const auto found = std::find(addQueue.begin(), addQueue.end(), sprite);
  if (found == addQueue.end()) return;
  // Swapping with the last entry avoids shifting the queue, but moves that last sprite into the
  // removed one's place.
  std::swap(*found, addQueue.back());
  addQueue.pop_back();
}

void RenderObject::AddParticleSystemToRender(ParticleSystem* system) {
  auto layer = std::lower_bound(layers.begin(), layers.end(), system->zlayer,
                                [](const ZLayerBatchContainer& l, int z) { return l.GetLayer() < z; });
  if (layer == layers.end() || layer->GetLayer() != system->zlayer)
    layer = layers.insert(layer, ZLayerBatchContainer(system->zlayer));
  layer->AddParticleSystemToZlayer(system);
}

void RenderObject::RemoveParticleSystem(ParticleSystem* system) {
  for (ZLayerBatchContainer& layer : layers)
    if (layer.GetLayer() == system->zlayer) layer.RemoveParticleSystem(system);
}

void RenderObject::Render(const glm::mat4& world, const glm::mat4& view, bool useCurrentProgram, bool ascending) {
  GLProgram* program = GLProgram::GetCurrentlyBoundProgram_ptr();
  // The sprite program also steps in when the caller wants the current program and none is bound.
  if (!useCurrentProgram || program == nullptr) {
    MainShader.Bind();
    program = &MainShader;
  }
  if (program->HasUniform("world")) program->GetUniform("world").SetMat4(world);
  if (ascending)
    for (ZLayerBatchContainer& layer : layers) layer.Render(world, view, useCurrentProgram);
  else
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) layer->Render(world, view, useCurrentProgram);
}

void RenderObject::Reset() {
  layers.clear();
  addQueue.clear();
}

}  // namespace QX
