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
#include "graphics/LightingManager.h"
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

  // Screen effects: each writes one uniform of the composite program, where
  // the value lives.
  void SetChromaticRed(glm::vec2 offset);
  void SetChromaticGreen(glm::vec2 offset);
  void SetChromaticBlue(glm::vec2 offset);
  void SetFilmGrainAmount(float amount);
  void SetVignette(glm::vec2 values);
  glm::vec2 GetVignette() const { return settings.vignette; }

  /// The light volume: a unit 15-gon with six per-instance buffers.
  VAOWrapper& GetCircleWrapper() { return lightVolume; }
  LightingManager& GetLightingManager() { return lighting_manager; }

  ForwardRenderer& GetOpaque() { return opaque; }
  RenderObject& GetTransparent() { return transparent; }
  GLProgram& GetForwardProgram() { return forwardProgram; }
  GLProgram& GetCompositeProgram() { return compositeProgram; }
  FramebufferWrapper& GetOutputTarget() { return outputTarget; }
  RendererSettings& Settings() { return settings; }

 private:
  void RenderForward(const glm::mat4& world, const glm::mat4& view);
  void Composite();
  template <class Write>
  void SetCompositeUniform(const char* name, Write write);
  void BuildLightVolume();

  ForwardRenderer opaque;
  GLProgram compositeProgram{"composite"};
  GLProgram forwardProgram{"forward sprites"};
  FramebufferWrapper outputTarget;
  VAOWrapper screenQuad;
  VAOWrapper lightVolume;
  RenderObject transparent;
  RendererSettings& settings;
  LightingManager lighting_manager;  // after the light volume it draws
};

}  // namespace QX
