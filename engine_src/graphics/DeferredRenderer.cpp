#include "graphics/DeferredRenderer.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "graphics/Sprite.h"
#include "graphics/shaders/ShaderSources.h"

namespace QX {

namespace {

void BuildProgram(GLProgram& program, const EmbeddedShader& vertex, const EmbeddedShader& fragment) {
  program.ClearShaders();
  program.AddShader(vertex, GL_VERTEX_SHADER);
  program.AddShader(fragment, GL_FRAGMENT_SHADER);
  program.Initialize();
}

void SetSampler(GLProgram& program, const char* name, int unit) {
  if (!program.HasUniform(name)) return;
  program.Bind();
  program.GetUniform(name).SetInt(unit);
}

void BindUnit(int unit, GLenum target, GLuint texture) {
  glActiveTexture(GLenum(GL_TEXTURE0 + unit));
  glBindTexture(target, texture);
}

}  // namespace

DeferredRenderer::DeferredRenderer(RendererSettings& levelSettings)
    : outputTarget(0, 1, false, 0, 0), settings(levelSettings), lighting_manager(*this) {
  // Making the target binds it; the caller's framebuffer comes back at the end.
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  const std::vector<glm::vec2> corners{{-1.0f, 1.0f}, {-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}};
  const std::vector<glm::vec2> texCoords{{0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}};
  const std::vector<unsigned> quad{0, 3, 2, 2, 1, 0};
  screenQuad.Bind();
  screenQuad.AddVBO(VBOWrapper(corners, VBOType::StaticVec2), 0);
  screenQuad.AddVBO(VBOWrapper(texCoords, VBOType::StaticVec2), 1);
  VAOWrapper::Unbind();
  screenQuad.AttachEBO(EBOWrapper(quad, EBOUsageType::Dynamic));
  BuildLightVolume();

  BuildProgram(compositeProgram, Shaders::screen_vert, Shaders::composite_frag);
  SetSampler(compositeProgram, "ccLUT", 1);
  SetSampler(compositeProgram, "ccLUT2", 2);
  BuildProgram(forwardProgram, Shaders::sprite_vert, Shaders::forward_frag);
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
}

void DeferredRenderer::AddSpriteToRender(Sprite* sprite) {
  if (sprite->transparent_layer) {
    transparent.AddSpriteToBatch(sprite);
    transparent.UpdateBatches();
  } else {
    if (!opaque.IsInitialized()) opaque.Initialize();
    opaque.AddSpriteToBatch(sprite);
    opaque.UpdateBatches();
  }
}

void DeferredRenderer::RemoveSpriteFromAddQueue(Sprite* sprite) {
  if (sprite->transparent_layer)
    transparent.RemoveSpriteFromAddQueue(sprite);
  else
    opaque.RemoveSpriteFromAddQueue(sprite);
}

void DeferredRenderer::Update() {
  for (RenderObject* object : {static_cast<RenderObject*>(&opaque), &transparent}) {
    if (!object->IsInitialized()) object->Initialize();
    object->UpdateBatches();
    object->UpdateBuffers();
  }
}

void DeferredRenderer::InitializeNewObjects() {
  transparent.Initialize();
  if (!opaque.IsInitialized()) opaque.Initialize();
  opaque.UpdateBatches();
  opaque.UpdateBuffers();
}

void DeferredRenderer::Reset() {
  opaque.Reset();
  transparent.Reset();
}

void DeferredRenderer::BuildLightVolume() {
  // Shared by every renderer: a fan from point 0 over the 15-gon inscribed in
  // the unit circle (point 15 repeats point 0; the first triangle is empty).
  static std::vector<glm::vec2> points;
  static std::vector<unsigned> indices;
  if (points.empty()) {
    const float a = 0.41887903f;
    for (int i = 0; i <= 15; ++i) points.emplace_back(std::cos(float(i) * a), std::sin(float(i) * a));
    for (unsigned i = 0; i < 15; ++i) indices.insert(indices.end(), {0u, i, i + 1});
    indices.insert(indices.end(), {0u, 15u, 1u});
  }
  lightVolume.Bind();
  lightVolume.AddVBO(VBOWrapper(points, VBOType::StaticVec2), 0);
  lightVolume.AddVBO(VBOWrapper(std::vector<glm::vec4>(), VBOType::StaticVec4), 1, 1);
  lightVolume.AddVBO(VBOWrapper(std::vector<int>(), VBOType::StaticInt), 2, 1);
  lightVolume.AddVBO(VBOWrapper(std::vector<glm::vec4>(), VBOType::StaticVec4), 3, 1);
  lightVolume.AddVBO(VBOWrapper(std::vector<float>(), VBOType::StaticFloat), 4, 1);
  lightVolume.AddVBO(VBOWrapper(std::vector<float>(), VBOType::StaticFloat), 5, 1);
  lightVolume.AddVBO(VBOWrapper(std::vector<glm::mat4>(), VBOType::NonStatic4x4MatArray), 6, 1);
  VAOWrapper::Unbind();
  lightVolume.AttachEBO(EBOWrapper(indices, EBOUsageType::Dynamic));
}

template <class Write>
void DeferredRenderer::SetCompositeUniform(const char* name, Write write) {
  if (!compositeProgram.HasUniform(name)) return;
  GLProgram* bound = GLProgram::GetCurrentlyBoundProgram_ptr();
  compositeProgram.Bind();
  write(compositeProgram.GetUniform(name));
  if (bound != nullptr) bound->Bind();
}

void DeferredRenderer::SetChromaticRed(glm::vec2 offset) {
  SetCompositeUniform("rOffset", [&](Uniform& u) { u.SetVec2(offset); });
}

void DeferredRenderer::SetChromaticGreen(glm::vec2 offset) {
  SetCompositeUniform("gOffset", [&](Uniform& u) { u.SetVec2(offset); });
}

void DeferredRenderer::SetChromaticBlue(glm::vec2 offset) {
  SetCompositeUniform("bOffset", [&](Uniform& u) { u.SetVec2(offset); });
}

void DeferredRenderer::SetFilmGrainAmount(float amount) {
  SetCompositeUniform("fg_intensity", [&](Uniform& u) { u.SetFloat(amount); });
}

void DeferredRenderer::SetVignette(glm::vec2 values) {
  settings.vignette = values;  // saved with the level
  SetCompositeUniform("vignette_values", [&](Uniform& u) { u.SetVec2(values); });
}

void DeferredRenderer::RenderFrame(const glm::mat4& world, glm::vec4, const glm::mat4& view) {
  // Without a window size there is no target to draw into, and sampling the
  // empty one would blacken the frame.
  if (outputTarget.GetWidth() <= 0 || outputTarget.GetHeight() <= 0) return;
  // The lit frame is not built yet: every level draws the forward frame.
  RenderForward(world, view);
}

void DeferredRenderer::RenderForward(const glm::mat4& world, const glm::mat4& view) {
  forwardProgram.Bind();
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  outputTarget.Bind();
  outputTarget.Clear(glm::vec4(0.0f), 0);
  if (forwardProgram.HasUniform("world")) forwardProgram.GetUniform("world").SetMat4(world);

  // Both objects' layers in one ascending walk; on equal layers the
  // transparent one goes first.
  std::vector<ZLayerBatchContainer>& solid = opaque.GetLayers();
  std::vector<ZLayerBatchContainer>& clear = transparent.GetLayers();
  std::size_t s = 0, t = 0;
  while (s < solid.size() || t < clear.size()) {
    const bool takeClear = s == solid.size() || (t < clear.size() && clear[t].GetLayer() <= solid[s].GetLayer());
    ZLayerBatchContainer& layer = takeClear ? clear[t++] : solid[s++];
    layer.Render(world, view, false);
  }
  Composite();
}

void DeferredRenderer::Composite() {
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnablei(GL_BLEND, 0);
  compositeProgram.Bind();
  BindUnit(0, GL_TEXTURE_2D, outputTarget.GetColorTarget(0).GetID());
  // Grading tables arrive with the lit frame; until then both pass colours through.
  BindUnit(1, GL_TEXTURE_2D, 0);
  if (compositeProgram.HasUniform("tex1bound")) compositeProgram.GetUniform("tex1bound").SetBool(false);
  BindUnit(2, GL_TEXTURE_2D, 0);
  if (compositeProgram.HasUniform("tex2bound")) compositeProgram.GetUniform("tex2bound").SetBool(false);
  if (compositeProgram.HasUniform("cclut_t"))
    compositeProgram.GetUniform("cclut_t").SetFloat(settings.colorCorrectionInterpolation);
  glActiveTexture(GL_TEXTURE0);
  FramebufferWrapper::Bind_Backbuffer();
  glDisable(GL_DEPTH_TEST);
  screenQuad.Bind();
  screenQuad.DrawElements(6);
  VAOWrapper::Unbind();
}

}  // namespace QX
