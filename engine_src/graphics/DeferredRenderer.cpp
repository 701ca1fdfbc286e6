#include "graphics/DeferredRenderer.h"

#include <GL/glew.h>

#include <algorithm>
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
    : outputTarget(0, 1, false, 0, 0), settings(levelSettings) {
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

void DeferredRenderer::SetVignette(glm::vec2 values) {
  vignette = values;
  if (compositeProgram.HasUniform("vignette_values")) {
    GLProgram* bound = GLProgram::GetCurrentlyBoundProgram_ptr();
    compositeProgram.Bind();
    compositeProgram.GetUniform("vignette_values").SetVec2(values);
    if (bound != nullptr) bound->Bind();
  }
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
