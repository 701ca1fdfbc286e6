// The space's drawing, kept with the renderers it calls so that core needs
// none of their headers.
#include <GL/glew.h>

#include "core/SessionServices.h"
#include "core/Space.h"
#include "graphics/DeferredRenderer.h"
#include "graphics/ParticleCache.h"
#include "graphics/ParticleSystem.h"
#include "graphics/Texture.h"
#include "graphics/debugRenderer.h"

namespace QX {

debugRenderer* NewDebugRenderer() { return new debugRenderer(); }

void DebugRendererDeleter::operator()(debugRenderer* renderer) const noexcept { delete renderer; }

ParticleCache* NewParticleCache(Space* owner) { return new ParticleCache(owner); }

void ResetParticleCache(ParticleCache* cache) { cache->Reset(); }

void UpdateParticleCache(ParticleCache* cache, float dt) { cache->Update(dt); }

void ParticleCacheDeleter::operator()(ParticleCache* cache) const noexcept { delete cache; }

DeferredRenderer* NewDeferredRenderer(const RendererSettings& initial) {
  // Spaces made without a window (tools, core tests) draw nothing.
  if (!HasCurrentGLContext()) return nullptr;
  return new DeferredRenderer(initial);
}

RendererSettings& SettingsOf(DeferredRenderer* renderer) { return *renderer; }

void ResetDeferredRenderer(DeferredRenderer* renderer) {
  if (renderer != nullptr) renderer->Reset();
}

void SetLightCullingBounds(DeferredRenderer* renderer, const Phys::AABB& bounds) {
  if (renderer != nullptr) renderer->GetLightingManager().cam_bounding = bounds;
}

void SetRendererVignette(DeferredRenderer* renderer, glm::vec2 vignette) {
  if (renderer != nullptr) renderer->SetVignette(vignette);
}

void DeferredRendererDeleter::operator()(DeferredRenderer* renderer) const noexcept { delete renderer; }

void Space::addSpriteToRender(Sprite* sprite) {
  if (renderer) renderer->AddSpriteToRender(sprite);
}

void Space::removeSpriteFromRender(Sprite* sprite) {
  if (renderer) renderer->RemoveSpriteFromAddQueue(sprite);
}

void Space::UpdateRendererWithParticleSystems() {
  std::vector<ParticleSystem*>& added = particleCache->PendingAdd();
  for (ParticleSystem* system : added)
    if (system != nullptr && renderer) renderer->AddParticleSystemToRender(system);
  added.clear();
  std::vector<ParticleSystem*>& removed = particleCache->PendingRemoval();
  for (ParticleSystem* system : removed) {
    if (renderer) renderer->RemoveParticleSystemFromRender(system);
    delete system;
  }
  removed.clear();
}

void Space::RenderSpace() {
  glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
  if (renderer) {
    renderer->Update();
    const float p = session != nullptr ? static_cast<float>(SessionServices::PixelsPerUnit(*session)) : 1.0f;
    renderer->RenderFrame(ortho * viewMat, glm::vec4(-viewPos.x / p, -viewPos.y / p, 100.0f, 1.0f), actual_view);
  }
  if (debugDraw) debugDraw->Render(ortho * viewMat);
}

}  // namespace QX
