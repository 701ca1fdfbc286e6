#pragma once
// A render object that can stand alone: it batches a sprite as soon as it is
// handed one.
#include <memory>

#include "graphics/FramebufferWrapper.h"
#include "graphics/RenderObject.h"

namespace QX {

class ForwardRenderer : public RenderObject {
 public:
  /// The multisampled target is made with the window size when one is wanted.
  explicit ForwardRenderer(bool withTarget = false);

  void AddSpriteToRender(Sprite* sprite);
  void Update();
  void InitializeNewObjects() { Update(); }
  /// The render object's own removal, by the renderer's name.
  void RemoveParticleSystemFromRender(ParticleSystem* system) { RemoveParticleSystem(system); }

  FramebufferWrapper* GetTarget() const { return target.get(); }

 private:
  std::unique_ptr<FramebufferWrapper> target;
};

}  // namespace QX
