#pragma once
// A space's renderer: its opaque and transparent render objects, the programs
// and targets of the frame, and the level's render settings (kept by the space,
// filled by the level reader).
#include <memory>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/RendererSettings.h"
#include "graphics/ForwardRenderer.h"
#include "graphics/FramebufferWrapper.h"
#include "graphics/GLProgram.h"
#include "graphics/RenderObject.h"
#include "graphics/VAOWrapper.h"

namespace QX {

class Sprite;

class DeferredRenderer {
 public:
  /// `settings` outlives the renderer (the space's own record).
  explicit DeferredRenderer(RendererSettings& settings);
  DeferredRenderer(const DeferredRenderer&) = delete;
  DeferredRenderer& operator=(const DeferredRenderer&) = delete;

  void AddSpriteToRender(Sprite* sprite);
  void RemoveSpriteFromAddQueue(Sprite* sprite);
  void Update();
  void InitializeNewObjects();
  /// Draws the space's frame into the bound back buffer.
  void RenderFrame(const glm::mat4& world, glm::vec4 camPos, const glm::mat4& view);
  /// Destroys every layer of both render objects, their batches with them.
  void Reset();

  void SetVignette(glm::vec2 values);
  glm::vec2 GetVignette() const { return vignette; }

  ForwardRenderer& GetOpaque() { return opaque; }
  RenderObject& GetTransparent() { return transparent; }
  GLProgram& GetForwardProgram() { return forwardProgram; }
  GLProgram& GetCompositeProgram() { return compositeProgram; }
  FramebufferWrapper& GetOutputTarget() { return outputTarget; }
  RendererSettings& Settings() { return settings; }

 private:
  void RenderForward(const glm::mat4& world, const glm::mat4& view);
  void Composite();

  ForwardRenderer opaque;
  GLProgram compositeProgram{"composite"};
  GLProgram forwardProgram{"forward sprites"};
  FramebufferWrapper outputTarget;
  VAOWrapper screenQuad;
  RenderObject transparent;
  glm::vec2 vignette{0.0f, 0.0f};
  RendererSettings& settings;
};

}  // namespace QX
