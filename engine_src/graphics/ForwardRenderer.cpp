/*
 * Initializes itself on first use, then updates the batches for each added sprite; the full update
 * refreshes the buffers after the batches.
 */
#include "graphics/ForwardRenderer.h"

namespace QX {

ForwardRenderer::ForwardRenderer(bool withTarget) {
  if (withTarget) target = std::make_unique<FramebufferWrapper>(4, 1, false, 0, 0);
}

void ForwardRenderer::AddSpriteToRender(Sprite* sprite) {
  if (!initialized) Initialize();
  AddSpriteToBatch(sprite);
  UpdateBatches();
}

void ForwardRenderer::Update() {
  if (!initialized) Initialize();
  UpdateBatches();
  UpdateBuffers();
}

}  // namespace QX
