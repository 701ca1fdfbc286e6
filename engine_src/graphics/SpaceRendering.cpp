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

// Created and deleted in this file, where the full type is visible; deleting through a forward
// declaration would skip a non-trivial destructor.
debugRenderer* NewDebugRenderer() { return new debugRenderer(); }

void DebugRendererDeleter::operator()(debugRenderer* renderer) const noexcept { delete renderer; }

// The space keeps room for both; a class that outgrows it stops the build here.
static_assert(sizeof(ParticleCache) <= ParticleCacheMember::kSize && alignof(ParticleCache) <= ParticleCacheMember::kAlign,
              "raise ParticleCacheMember's size or alignment in core/Space.h");
static_assert(sizeof(DeferredRenderer) <= DeferredRendererMember::kSize &&
                  alignof(DeferredRenderer) <= DeferredRendererMember::kAlign,
              "raise DeferredRendererMember's size or alignment in core/Space.h");

// Placement new builds the cache in storage the caller supplies, so End runs only the destructor
// and must not free the memory.
void InPlaceLife<ParticleCache>::Make(void* where, Space* owner) { new (where) ParticleCache(owner); }

void InPlaceLife<ParticleCache>::End(ParticleCache* cache) noexcept { cache->~ParticleCache(); }

// Initialize follows construction at once, so whoever makes the renderer has no second step to
// remember.
void InPlaceLife<DeferredRenderer>::Make(void* where) {
  DeferredRenderer* renderer = new (where) DeferredRenderer();
  renderer->Initialize();
}

void InPlaceLife<DeferredRenderer>::End(DeferredRenderer* renderer) noexcept { renderer->~DeferredRenderer(); }

void ResetParticleCache(ParticleCache* cache) { cache->Reset(); }

void UpdateParticleCache(ParticleCache* cache, float dt) { cache->Update(dt); }

// Returns a reference rather than a copy, so it must not outlive the renderer.
RendererSettings& SettingsOf(DeferredRenderer* renderer) { return *renderer; }

bool RendererDraws(const DeferredRenderer* renderer) { return renderer->HasGLObjects(); }

void ResetDeferredRenderer(DeferredRenderer* renderer) { renderer->Reset(); }

// Unlike SetRendererVignette, this needs a non-null renderer.
void SetLightCullingBounds(DeferredRenderer* renderer, const Phys::AABB& bounds) {
  renderer->GetLightingManager().cam_bounding = bounds;
}

// Callers may pass a space's GetRenderer(), which is null until the renderer has its GL objects.
void SetRendererVignette(DeferredRenderer* renderer, glm::vec2 vignette) {
  if (renderer != nullptr) renderer->SetVignette(vignette);
}

// With no renderer yet, the sprite is not remembered here for later.
void Space::addSpriteToRender(Sprite* sprite) {
  if (DeferredRenderer* drawing = GetRenderer()) drawing->AddSpriteToRender(sprite);
}

void Space::removeSpriteFromRender(Sprite* sprite) {
  if (DeferredRenderer* drawing = GetRenderer()) drawing->RemoveSpriteFromAddQueue(sprite);
}

// Additions go first, so a system in both lists is added, then taken out of the renderer before it
// is deleted. In the reverse order the renderer would be handed a freed pointer.
void Space::UpdateRendererWithParticleSystems() {
  DeferredRenderer* drawing = GetRenderer();
  std::vector<ParticleSystem*>& added = particleCache->PendingAdd();
  for (ParticleSystem* system : added)
    if (system != nullptr && drawing) drawing->AddParticleSystemToRender(system);
  added.clear();
  std::vector<ParticleSystem*>& removed = particleCache->PendingRemoval();
  for (ParticleSystem* system : removed) {
    if (drawing) drawing->RemoveParticleSystemFromRender(system);
    // The removal list owns its systems by now: they are deleted even when there is no renderer to
    // take them from.
    delete system;
  }
  removed.clear();
}

void Space::RenderSpace() {
  // This only sets the colour that a later glClear uses; it erases nothing itself.
  glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
  RenderSpaceNoClear();
}

void Space::RenderSpaceNoClear() {
  if (DeferredRenderer* drawing = GetRenderer()) {
    drawing->Update();
    // Converts the view position from pixels to units and negates it: at 50 pixels per unit, a
    // viewPos.x of 200 gives -4. Without a session the divisor is 1.
    const float p = session != nullptr ? static_cast<float>(SessionServices::PixelsPerUnit(*session)) : 1.0f;
    drawing->RenderFrame(ortho * viewMat, glm::vec4(-viewPos.x / p, -viewPos.y / p, 100.0f, 1.0f), actual_view);
  }
  // Comes after the frame and does not depend on the renderer, so debug shapes are still drawn
  // without one.
  if (debugDraw) debugDraw->Render(ortho * viewMat);
}

void Space::RenderGridlinesBack() {
  glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
  if (debugDraw) debugDraw->Render(ortho * viewMat);
}

}  // namespace QX
