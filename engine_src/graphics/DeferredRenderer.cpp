#include "graphics/DeferredRenderer.h"

#include <GL/glew.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <vector>

#include "core/SessionServices.h"
#include "core/Settings.h"
#include "graphics/ParticleSystem.h"
#include "graphics/Sprite.h"
#include "graphics/Texture.h"
#include "graphics/Window.h"
#include "graphics/shaders/ShaderSources.h"
#include "qx_os/FileSystem.h"

namespace QX {

namespace {

bool BuildProgram(GLProgram& program, const EmbeddedShader& vertex, const EmbeddedShader& fragment) {
  program.ClearShaders();
  program.AddShader(vertex, GL_VERTEX_SHADER);
  program.AddShader(fragment, GL_FRAGMENT_SHADER);
  return program.Initialize();
}

void SetSampler(GLProgram& program, const char* name, int unit) {
  if (!program.HasUniform(name)) return;
  program.Bind();
  program.GetUniform(name).SetInt(unit);
}

void SetIfPresent(GLProgram& program, const char* name, float value) {
  if (program.HasUniform(name)) program.GetUniform(name).SetFloat(value);
}

void BindUnit(int unit, GLenum target, GLuint texture) {
  glActiveTexture(GLenum(GL_TEXTURE0 + unit));
  glBindTexture(target, texture);
}

void BindColourTargets(const FramebufferWrapper& target, int count) {
  for (int i = 0; i < count; ++i) BindUnit(i, GL_TEXTURE_2D, target.GetColorTarget(i).GetID());
}

// Steps of the composite a variant leaves out (its "WITHOUT_" names).
constexpr unsigned kNoAberration = 1, kNoGrain = 2, kNoGrading = 4, kNoVignette = 8;
// Not a step left out: the variant that tone-maps the lit scene itself.
constexpr unsigned kToneMapped = 16;

// Where the bright pass gathers its box ("bright.frag").
constexpr GLuint kBrightBoxBinding = 9;
// Each blur pass spreads a texel by four texels along its axis.
constexpr int kBlurReach = 4;

// A built-in source with defines after its "#version" line, which must come first.
std::string WithDefines(const char* source, const std::string& defines) {
  std::string text = source;
  const std::size_t line = text.find('\n');
  text.insert(line == std::string::npos ? text.size() : line + 1, defines);
  return text;
}

std::string CompositeVariantSource(unsigned leftOut) {
  std::string defines;
  if (leftOut & kToneMapped) defines += "#define WITH_TONE_MAP\n";
  if (leftOut & kNoAberration) defines += "#define WITHOUT_ABERRATION\n";
  if (leftOut & kNoGrain) defines += "#define WITHOUT_GRAIN\n";
  if (leftOut & kNoGrading) defines += "#define WITHOUT_GRADING\n";
  if (leftOut & kNoVignette) defines += "#define WITHOUT_VIGNETTE\n";
  return WithDefines(Shaders::composite_frag.source, defines);
}

// The window pixels a box (before the world matrix) can cover, with a margin
// for the rasteriser's rounding, within the viewport. False when the box
// cannot be placed (not affine).
bool PixelRect(const glm::mat4& world, glm::vec3 lo, glm::vec3 hi, const GLint viewport[4], GLint rect[4]) {
  if (!TransformBox(world, lo, hi)) return false;
  if (lo.x > hi.x || lo.y > hi.y) {
    rect[0] = rect[1] = rect[2] = rect[3] = 0;
    return true;
  }
  const auto pixels = [](float ndc, GLint origin, GLint size, double margin) {
    const double at = double(origin) + (double(ndc) + 1.0) * 0.5 * double(size) + margin;
    return GLint(std::clamp(margin < 0 ? std::floor(at) : std::ceil(at), double(origin), double(origin + size)));
  };
  const GLint x0 = pixels(lo.x, viewport[0], viewport[2], -2.0), x1 = pixels(hi.x, viewport[0], viewport[2], 2.0);
  const GLint y0 = pixels(lo.y, viewport[1], viewport[3], -2.0), y1 = pixels(hi.y, viewport[1], viewport[3], 2.0);
  rect[0] = x0;
  rect[1] = y0;
  rect[2] = std::max(x1 - x0, 0);
  rect[3] = std::max(y1 - y0, 0);
  return true;
}

bool EditorHostsEngine() { return gGameSession != nullptr && SessionServices::Editor(*gGameSession) != nullptr; }

}  // namespace

DeferredRenderer::DeferredRenderer(const RendererSettings& initial)
    : RendererSettings(initial), lighting_manager(*this) {}

DeferredRenderer::~DeferredRenderer() {
  if (gl && !timerQueries.empty()) glDeleteQueries(GLsizei(timerQueries.size()), timerQueries.data());
}

DeferredRenderer::GLObjects::GLObjects() {
  glGenQueries(1, &brightQuery);
  glGenFramebuffers(1, &gbufferWithScene);
  glCreateBuffers(1, &brightBox);
  glNamedBufferData(brightBox, 4 * sizeof(GLint), nullptr, GL_DYNAMIC_READ);
}

DeferredRenderer::GLObjects::~GLObjects() {
  glDeleteBuffers(1, &brightBox);
  glDeleteFramebuffers(1, &gbufferWithScene);
  glDeleteQueries(1, &brightQuery);
}

void DeferredRenderer::MakeGLObjects() {
  // Making the targets binds them; the caller's framebuffer comes back at the end.
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  gl = std::make_unique<GLObjects>();
  gl->halfOutputTarget.SetDivisor(2);
  const std::vector<glm::vec2> corners{{-1.0f, 1.0f}, {-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}};
  const std::vector<glm::vec2> texCoords{{0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}};
  const std::vector<unsigned> quad{0, 3, 2, 2, 1, 0};
  gl->screenQuad.Bind();
  gl->screenQuad.AddVBO(VBOWrapper(corners, VBOType::StaticVec2), 0);
  gl->screenQuad.AddVBO(VBOWrapper(texCoords, VBOType::StaticVec2), 1);
  VAOWrapper::Unbind();
  gl->screenQuad.AttachEBO(EBOWrapper(quad, EBOUsageType::Dynamic));
  BuildLightVolume();
  lighting_manager.MakeBuffers(gl->lightVolume);
  glFinish();
  BuildPrograms();
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
}

void DeferredRenderer::BuildPrograms() {
  // The composite and the light program fall back to the built-in sources
  // once; any other failure is reported (by the program, with its log) and
  // the frame is drawn unlit, since a driver refusing a shader must not end
  // the game.
  if (!BuildProgram(compositeProgram, Shaders::screen_vert, Shaders::composite_frag)) BuildCompositeFromBuiltIn();
  bool ready = BuildProgram(lightProgram, Shaders::light_vert, Shaders::light_frag) ||
               BuildProgram(lightProgram, Shaders::light_vert, Shaders::light_frag);
  ready = BuildProgram(gbufferProgram, Shaders::sprite_lit_vert, Shaders::gbuffer_frag) && ready;
  ready = BuildProgram(ambientProgram, Shaders::screen_vert, Shaders::ambient_frag) && ready;
  const bool forward = BuildProgram(forwardProgram, Shaders::sprite_vert, Shaders::forward_frag);
  ready = BuildProgram(blurProgram, Shaders::screen_vert, Shaders::blur_frag) && ready;
  ready = BuildProgram(brightPassProgram, Shaders::screen_vert, Shaders::bright_frag) && ready;
  ready = BuildProgram(toneMapProgram, Shaders::screen_vert, Shaders::tonemap_frag) && ready;
  ready = BuildProgram(copyProgram, Shaders::screen_vert, Shaders::copy_frag) && ready;
  ready = BuildProgram(transparentLitProgram, Shaders::sprite_lit_vert, Shaders::transparent_lit_frag) && ready;
  litReady = ready && forward;
  // Without it the frame keeps its own ambient pass.
  gbufferAmbientProgram.ClearShaders();
  gbufferAmbientProgram.AddShader(Shaders::sprite_lit_vert, GL_VERTEX_SHADER);
  gbufferAmbientProgram.AddShader(WithDefines(Shaders::gbuffer_frag.source, "#define WITH_AMBIENT\n").c_str(),
                                  GL_FRAGMENT_SHADER);
  gbufferAmbientProgram.Initialize();
  // Without it the blur runs over the whole target.
  brightBoxProgram.ClearShaders();
  brightBoxProgram.AddShader(Shaders::screen_vert, GL_VERTEX_SHADER);
  brightBoxProgram.AddShader(WithDefines(Shaders::bright_frag.source, "#define WITH_BOX\n").c_str(), GL_FRAGMENT_SHADER);
  brightBoxProgram.Initialize();
  ReadCompositeEffects();
  if (!ready)
    std::cerr << "The lit frame's programs did not all build; levels are drawn unlit.\n";
  SetSamplers();
  GLProgram* bound = GLProgram::GetCurrentlyBoundProgram_ptr();
  if (bound != nullptr) bound->Unbind();
  glUseProgram(0);
}

void DeferredRenderer::BuildCompositeFromBuiltIn() {
  customComposite = false;
  compositeProgram.Release();
  compositeProgram.SetName("composite");
  BuildProgram(compositeProgram, Shaders::screen_vert, Shaders::composite_frag);
}

void DeferredRenderer::ReadCompositeEffects() {
  // A new program holds its source's defaults.
  const GLuint id = compositeProgram.GetID();
  const auto read = [&](const char* name, float* values) {
    if (id != 0 && compositeProgram.HasUniform(name))
      glGetUniformfv(id, compositeProgram.GetUniform(name).GetLocation(), values);
  };
  for (glm::vec2& offset : aberration) offset = glm::vec2(0.0f);
  filmGrain = compositeTime = 0.0f;
  compositeVignette = glm::vec2(0.0f);
  read("rOffset", &aberration[0].x);
  read("gOffset", &aberration[1].x);
  read("bOffset", &aberration[2].x);
  read("fg_intensity", &filmGrain);
  read("gameTime", &compositeTime);
  read("vignette_values", &compositeVignette.x);
}

void DeferredRenderer::SetSamplers() {
  SetSampler(lightProgram, "diff_col", 0);
  SetSampler(lightProgram, "spec_norm", 1);
  SetSampler(lightProgram, "position_tex", 2);
  SetSampler(compositeProgram, "ccLUT", 1);
  SetSampler(compositeProgram, "ccLUT2", 2);
  for (GLProgram* program : {&gbufferProgram, &transparentLitProgram, &gbufferAmbientProgram}) {
    SetSampler(*program, "Specular", 1);
    SetSampler(*program, "Normal", 2);
    SetSampler(*program, "Emissive", 3);
  }
  SetSampler(ambientProgram, "normals", 1);
  SetSampler(ambientProgram, "emissive", 3);
  SetSampler(toneMapProgram, "scene", 1);
}

bool DeferredRenderer::Initialize() {
  if (!gl) {
    // Spaces made without a window (tools, core tests) draw nothing.
    if (!HasCurrentGLContext()) return false;
    MakeGLObjects();
    if (deferred_vert.empty() && deferred_frag.empty()) return true;
  }
  GLProgram* bound = GLProgram::GetCurrentlyBoundProgram_ptr();
  compositeProgram.Release();
  compositeProgram.SetName("the level's renderer record (\"deferred_vert\", \"deferred_frag\")");
  compositeProgram.AddShader(deferred_vert.c_str(), GL_VERTEX_SHADER);
  compositeProgram.AddShader(deferred_frag.c_str(), GL_FRAGMENT_SHADER);
  const bool built = compositeProgram.Initialize();
  customComposite = built;
  if (!built) BuildCompositeFromBuiltIn();
  ReadCompositeEffects();
  // A new program starts from its defaults: the tables' units and the level's
  // vignette go to it again.
  SetSampler(compositeProgram, "ccLUT", 1);
  SetSampler(compositeProgram, "ccLUT2", 2);
  SetVignette(vignette);
  if (bound != nullptr && bound != &compositeProgram) bound->Bind();
  return built;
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
  gl->lightVolume.Bind();
  gl->lightVolume.AddVBO(VBOWrapper(points, VBOType::StaticVec2), 0);
  gl->lightVolume.AddVBO(VBOWrapper(std::vector<glm::vec4>(), VBOType::StaticVec4), 1, 1);
  gl->lightVolume.AddVBO(VBOWrapper(std::vector<int>(), VBOType::StaticInt), 2, 1);
  gl->lightVolume.AddVBO(VBOWrapper(std::vector<glm::vec4>(), VBOType::StaticVec4), 3, 1);
  gl->lightVolume.AddVBO(VBOWrapper(std::vector<float>(), VBOType::StaticFloat), 4, 1);
  gl->lightVolume.AddVBO(VBOWrapper(std::vector<float>(), VBOType::StaticFloat), 5, 1);
  gl->lightVolume.AddVBO(VBOWrapper(std::vector<glm::mat4>(), VBOType::NonStatic4x4MatArray), 6, 1);
  VAOWrapper::Unbind();
  gl->lightVolume.AttachEBO(EBOWrapper(indices, EBOUsageType::Dynamic));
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

void DeferredRenderer::AddParticleSystemToRender(ParticleSystem* system) {
  if (system->GetTransparencySorted())
    transparent.AddParticleSystemToRender(system);
  else
    opaque.AddParticleSystemToRender(system);
}

void DeferredRenderer::RemoveParticleSystemFromRender(ParticleSystem* system) {
  transparent.RemoveParticleSystem(system);
  opaque.RemoveParticleSystem(system);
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

template <class Write>
void DeferredRenderer::SetCompositeUniform(const char* name, Write write) {
  if (!compositeProgram.HasUniform(name)) return;
  GLProgram* bound = GLProgram::GetCurrentlyBoundProgram_ptr();
  compositeProgram.Bind();
  write(compositeProgram.GetUniform(name));
  if (bound != nullptr) bound->Bind();
}

void DeferredRenderer::SetChromaticRed(glm::vec2 offset) {
  aberration[0] = offset;
  SetCompositeUniform("rOffset", [&](Uniform& u) { u.SetVec2(offset); });
}

void DeferredRenderer::SetChromaticGreen(glm::vec2 offset) {
  aberration[1] = offset;
  SetCompositeUniform("gOffset", [&](Uniform& u) { u.SetVec2(offset); });
}

void DeferredRenderer::SetChromaticBlue(glm::vec2 offset) {
  aberration[2] = offset;
  SetCompositeUniform("bOffset", [&](Uniform& u) { u.SetVec2(offset); });
}

void DeferredRenderer::SetFilmGrainAmount(float amount) {
  filmGrain = amount;
  SetCompositeUniform("fg_intensity", [&](Uniform& u) { u.SetFloat(amount); });
}

void DeferredRenderer::SetVignette(glm::vec2 values) {
  vignette = values;  // saved with the level
  compositeVignette = values;
  SetCompositeUniform("vignette_values", [&](Uniform& u) { u.SetVec2(values); });
}

// Colour grading -------------------------------------------------------------

std::string DeferredRenderer::OutputColorPath(const std::string& assetDirectory, const std::string& name) {
  if (!OS::StaysInsideFolder(name) || name.find('\\') != std::string::npos) return {};
  const std::filesystem::path relative(name);
  std::filesystem::path path = std::filesystem::path(assetDirectory) / relative;
  if (path.extension() != ".tga") path += ".tga";
  return path.string();
}

CorrectionTexture* DeferredRenderer::CachedTable(const std::string& name) {
  const std::string assets = gGameSession != nullptr ? SessionServices::AssetDirectory(*gGameSession) : std::string();
  const std::string path = assets + "/" + name;
  if (!gl) return nullptr;  // the tables are textures
  auto& entry = lutCache[path];
  // An unreadable file gives the identity table, without a word.
  if (!entry) entry = std::make_unique<CorrectionTexture>(32, name.empty() ? std::string() : path);
  return entry.get();
}

void DeferredRenderer::ReloadColorCorrection() { colorLUT1 = CachedTable(ColorCorrectionInput); }

void DeferredRenderer::ReloadColorCorrection2() { colorLUT2 = CachedTable(ColorCorrectionInput2); }

void DeferredRenderer::ClearColorCorrectionLookupCache() {
  colorLUT1 = nullptr;
  colorLUT2 = nullptr;
  lutCache.clear();
  ReloadColorCorrection();
  ReloadColorCorrection2();
}

void DeferredRenderer::WriteGradingTemplate() {
  outputColorRequested = false;
  const std::string assets = gGameSession != nullptr ? SessionServices::AssetDirectory(*gGameSession) : std::string(".");
  const std::string path = OutputColorPath(assets, ColorCorrectionOutput);
  if (path.empty()) {
    std::cerr << "The colour template name \"" << ColorCorrectionOutput
              << "\" is not a file name below the asset folder; nothing written.\n";
    return;
  }
  ToneMapTarget().SaveToImage(path, true, colorLUT1);
}

void DeferredRenderer::BindLookupTables(GLProgram& composite) {
  BindUnit(1, colorLUT1 != nullptr ? GL_TEXTURE_3D : GL_TEXTURE_2D, colorLUT1 != nullptr ? colorLUT1->GetID() : 0);
  if (composite.HasUniform("tex1bound")) composite.GetUniform("tex1bound").SetBool(colorLUT1 != nullptr);
  BindUnit(2, colorLUT2 != nullptr ? GL_TEXTURE_3D : GL_TEXTURE_2D, colorLUT2 != nullptr ? colorLUT2->GetID() : 0);
  if (composite.HasUniform("tex2bound")) composite.GetUniform("tex2bound").SetBool(colorLUT2 != nullptr);
  if (composite.HasUniform("cclut_t")) composite.GetUniform("cclut_t").SetFloat(interp_cclut);
  glActiveTexture(GL_TEXTURE0);
}

GLProgram& DeferredRenderer::CompositeForFrame(bool toneMapped) {
  if (customComposite) return compositeProgram;
  // The same tests the shader makes, so a step left out is one that would
  // have changed nothing.
  unsigned leftOut = toneMapped ? kToneMapped : 0;
  if (aberration[0] == glm::vec2(0.0f) && aberration[1] == glm::vec2(0.0f) && aberration[2] == glm::vec2(0.0f))
    leftOut |= kNoAberration;
  if (filmGrain == 0.0f) leftOut |= kNoGrain;
  if (colorLUT1 == nullptr && colorLUT2 == nullptr) leftOut |= kNoGrading;
  if (compositeVignette.y - compositeVignette.x == 0.0f) leftOut |= kNoVignette;
  if (leftOut == 0) return compositeProgram;
  std::unique_ptr<GLProgram>& variant = compositeVariants[leftOut];
  if (!variant) {
    variant = std::make_unique<GLProgram>("composite");
    variant->AddShader(Shaders::screen_vert, GL_VERTEX_SHADER);
    variant->AddShader(CompositeVariantSource(leftOut).c_str(), GL_FRAGMENT_SHADER);
    variant->Initialize();  // a failure is reported; the full program serves
    SetSampler(*variant, "ccLUT", 1);
    SetSampler(*variant, "ccLUT2", 2);
    SetSampler(*variant, "blurred", 3);
  }
  if (variant->GetID() == 0) return compositeProgram;
  variant->Bind();
  const auto vec2 = [&](const char* name, glm::vec2 value) {
    if (variant->HasUniform(name)) variant->GetUniform(name).SetVec2(value);
  };
  vec2("rOffset", aberration[0]);
  vec2("gOffset", aberration[1]);
  vec2("bOffset", aberration[2]);
  vec2("vignette_values", compositeVignette);
  SetIfPresent(*variant, "fg_intensity", filmGrain);
  SetIfPresent(*variant, "gameTime", compositeTime);
  return *variant;
}

// Frames ---------------------------------------------------------------------

void DeferredRenderer::RenderFrame(const glm::mat4& world, glm::vec4 camPos, const glm::mat4& view) {
  // Without a window size there is no target to draw into, and sampling the
  // empty one would blacken the frame.
  if (!gl || gl->outputTarget.GetWidth() <= 0 || gl->outputTarget.GetHeight() <= 0) return;
  if (oldRenderer || !litReady)
    RenderForward(world, view);
  else
    RenderLit(world, camPos, view);
}

void DeferredRenderer::RenderForward(const glm::mat4& world, const glm::mat4& view) {
  forwardProgram.Bind();
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  gl->outputTarget.Bind();
  gl->outputTarget.Clear(glm::vec4(0.0f), 0);
  if (forwardProgram.HasUniform("world")) forwardProgram.GetUniform("world").SetMat4(world);

  // Both objects' layers in one ascending walk; on equal layers the
  // transparent one goes first.
  std::vector<ZLayerBatchContainer>& solid = opaque.GetLayers();
  std::vector<ZLayerBatchContainer>& clear = transparent.GetLayers();
  std::size_t s = 0, t = 0;
  glm::vec3 drawnLo(0.0f), drawnHi(-1.0f);
  bool bounded = true;
  while (s < solid.size() || t < clear.size()) {
    const bool takeClear = s == solid.size() || (t < clear.size() && clear[t].GetLayer() <= solid[s].GetLayer());
    ZLayerBatchContainer& layer = takeClear ? clear[t++] : solid[s++];
    layer.Render(world, view, false);
    bounded = layer.GrowDrawnBounds(drawnLo, drawnHi) && bounded;
  }
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnablei(GL_BLEND, 0);
  GLProgram& composite = CompositeForFrame();
  composite.Bind();
  BindUnit(0, GL_TEXTURE_2D, gl->outputTarget.GetColorTarget(0).GetID());
  BindLookupTables(composite);
  FramebufferWrapper::Bind_Backbuffer();
  glDisable(GL_DEPTH_TEST);
  // The built-in composite leaves every pixel whose texel is clear as it was,
  // so it need only run where the sprites drew: a full-screen pass costs
  // about as much as the sprites on a software rasteriser. That holds while
  // texel and pixel coincide (the viewport is the target) and no scissor of
  // the caller's is at work.
  GLint viewport[4] = {0, 0, 0, 0}, rect[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  const bool texelIsPixel = viewport[0] == 0 && viewport[1] == 0 && viewport[2] == gl->outputTarget.GetWidth() &&
                            viewport[3] == gl->outputTarget.GetHeight();
  const bool scissored = !customComposite && bounded && texelIsPixel && glIsEnabled(GL_SCISSOR_TEST) == GL_FALSE &&
                         PixelRect(world, drawnLo, drawnHi, viewport, rect);
  if (!scissored) {
    DrawScreenQuad();
  } else if (rect[2] > 0 && rect[3] > 0) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(rect[0], rect[1], rect[2], rect[3]);
    DrawScreenQuad();
    glDisable(GL_SCISSOR_TEST);
  }
}

void DeferredRenderer::DrawScreenQuad() {
  gl->screenQuad.Bind();
  gl->screenQuad.DrawElements(6);
  VAOWrapper::Unbind();
}

void DeferredRenderer::AmbientPass() {
  ambientProgram.Bind();
  ambientSent = ambientLight * (AmbientLightIntensity / 100.0f);
  ambientProgram.GetUniform("ambient_color").SetVec4(ambientSent);
  DrawScreenQuad();
  ambientProgram.Unbind();
}

void DeferredRenderer::LightPass(const glm::mat4& world, glm::vec4 camPos, const glm::mat4& view) {
  glBlendFunc(GL_ONE, GL_ONE);
  lightProgram.Bind();
  lighting_manager.RenderLights(world, camPos, view);
  lightProgram.Unbind();
}

void DeferredRenderer::RenderLit(const glm::mat4& world, glm::vec4 camPos, const glm::mat4& view) {
  layerOrder.clear();
  if (EditorHostsEngine()) WindowViewport = ViewportRect{0, 0, 1280, 720};
  SizeSceneTargets();
  FramebufferWrapper::Bind_Backbuffer();
  glViewport(0, 0, gl->sceneTarget.GetWidth(), gl->sceneTarget.GetHeight());
  glEnable(GL_BLEND);
  glDisablei(GL_BLEND, 1);
  glDisablei(GL_BLEND, 2);

  // The ambient light goes into the lit scene as the G-buffer is written,
  // unless particle systems draw there: their programs write the G-buffer
  // only, so the ambient pass must read it afterwards.
  mergedAmbient = mergePasses && gbufferAmbientProgram.GetID() != 0 && !OpaqueHasParticles();
  GLProgram& gbufferPass = mergedAmbient ? gbufferAmbientProgram : gbufferProgram;
  ambientLight.a = 1.0f;

  // G-buffer: opaque sprites front to back, so hidden fragments fail early.
  BeginPass("G-buffer");
  gbufferPass.Bind();
  lighting_manager.PrepareLights(world, camPos, view);
  if (gbufferPass.HasUniform("view")) gbufferPass.GetUniform("view").SetMat4(view);
  gbufferPass.GetUniform("transp").SetBool(false);
  if (mergedAmbient) {
    ambientSent = ambientLight * (AmbientLightIntensity / 100.0f);
    gbufferPass.GetUniform("ambient_color").SetVec4(ambientSent);
    gl->sceneTarget.Bind();
    gl->sceneTarget.Clear(clearcolor, 0);
    gl->sceneTarget.ClearDepth();
    BindGBufferWithScene();
  } else {
    gl->gbuffer.Bind();
    gl->gbuffer.ClearDepth();
  }
  gl->gbuffer.Clear(glm::vec4(0.0f), 0);
  gl->gbuffer.Clear(glm::vec4(0.0f), 1);
  gl->gbuffer.Clear(glm::vec4(0.0f, 0.0f, 0.0f, 1.0f), 2);
  opaque.Render(world, view, true, false);
  for (auto layer = opaque.GetLayers().rbegin(); layer != opaque.GetLayers().rend(); ++layer)
    layerOrder.push_back(layer->GetLayer());
  gbufferPass.Unbind();
  BindColourTargets(gl->gbuffer, 4);

  // Ambient light over the lit scene's clear colour, then every light added.
  if (!mergedAmbient) BeginPass("ambient");
  BindScene();
  if (!mergedAmbient) {
    gl->sceneTarget.Clear(clearcolor, 0);
    gl->sceneTarget.ClearDepth();
  }
  glDisable(GL_DEPTH_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  if (!mergedAmbient) AmbientPass();
  BeginPass("lights");
  LightPass(world, camPos, view);

  // Transparent layers over the lit scene, depth-tested against the opaque
  // sprites without writing depth.
  BeginPass("transparent");
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  gbufferProgram.Bind();
  gbufferProgram.GetUniform("transp").SetBool(true);
  gbufferProgram.Unbind();
  if (deferred_transparent_pass) {
    gl->transparentGBuffer.Bind();
    glDepthMask(GL_TRUE);  // the copied depth is written, then kept
    gl->transparentGBuffer.ClearDepth();
    (mergedAmbient ? gl->sceneTarget : gl->gbuffer).BlitDepthTo(gl->transparentGBuffer);
    glDepthMask(GL_FALSE);
    for (ZLayerBatchContainer& layer : transparent.GetLayers()) {
      layerOrder.push_back(layer.GetLayer() + kTransparentMark);
      gl->transparentGBuffer.Bind();
      for (int i = 0; i < 4; ++i) gl->transparentGBuffer.Clear(glm::vec4(0.0f), i);
      gbufferProgram.Bind();
      if (gbufferProgram.HasUniform("world")) gbufferProgram.GetUniform("world").SetMat4(world);
      layer.Render(world, view, true);
      gbufferProgram.Unbind();
      BindColourTargets(gl->transparentGBuffer, 4);
      gl->transparentLitTarget.Bind();
      gl->transparentLitTarget.Clear(glm::vec4(0.0f), 0);
      glBlendFunc(GL_ONE, GL_ONE);
      AmbientPass();
      LightPass(world, camPos, view);
      copyProgram.Bind();
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA, GL_ONE);
      BindUnit(0, GL_TEXTURE_2D, gl->transparentLitTarget.GetColorTarget(0).GetID());
      BindScene();
      glDisable(GL_DEPTH_TEST);
      DrawScreenQuad();
      copyProgram.Unbind();
    }
  } else if (!transparent.GetLayers().empty()) {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_BLEND);
    // The merged G-buffer pass drew the opaque depth there already.
    if (!mergedAmbient) {
      glDepthMask(GL_TRUE);
      gl->gbuffer.BlitDepthTo(gl->sceneTarget);
      glDepthMask(GL_FALSE);
    }
    BindScene();
    transparentLitProgram.Bind();
    transparentLitProgram.GetUniform("world").SetMat4(world);
    if (transparentLitProgram.HasUniform("view")) transparentLitProgram.GetUniform("view").SetMat4(view);
    transparentLitProgram.GetUniform("ambient_light")
        .SetVec4(ambientLight * (AmbientLightIntensity / 100.0f));
    transparentLitProgram.GetUniform("num_lights").SetInt(lighting_manager.GetLightCount());
    lighting_manager.BindBlocks();
    for (ZLayerBatchContainer& layer : transparent.GetLayers()) {
      layerOrder.push_back(layer.GetLayer() + kTransparentMark);
      layer.Render(world, view, true);
    }
    transparentLitProgram.Unbind();
  }
  glDepthMask(GL_TRUE);
  BindColourTargets(gl->sceneTarget, 2);

  BrightPassAndBlur();

  // The composite tone-maps each texel itself where nothing reads the
  // tone-mapped frame between texels (aberration) or as a whole (a level's
  // own composite, a grading template).
  if (gGameSession != nullptr) compositeTime = SessionServices::ElapsedTime(*gGameSession);
  GLProgram* toneMapping = nullptr;
  if (mergePasses && !customComposite && !outputColorRequested && aberration[0] == glm::vec2(0.0f) &&
      aberration[1] == glm::vec2(0.0f) && aberration[2] == glm::vec2(0.0f)) {
    GLProgram& variant = CompositeForFrame(true);
    if (&variant != &compositeProgram) toneMapping = &variant;
  }
  mergedToneMap = toneMapping != nullptr;
  if (!mergedToneMap) {
    // Tone map, added to the clear colour.
    BeginPass("tone map");
    BindUnit(0, GL_TEXTURE_2D, gl->bloomTargetA.GetColorTarget(0).GetID());
    BindUnit(1, GL_TEXTURE_2D, gl->sceneTarget.GetColorTarget(0).GetID());
    ToneMapTarget().Bind();
    ToneMapTarget().Clear(clearcolor, 0);
    toneMapProgram.Bind();
    SetIfPresent(toneMapProgram, "exposure", exposure);
    SetIfPresent(toneMapProgram, "bloomIntensity", bloom_intensity);
    DrawScreenQuad();
    toneMapProgram.Unbind();

    BindUnit(0, GL_TEXTURE_2D, ToneMapTarget().GetColorTarget(0).GetID());
    if (outputColorRequested) WriteGradingTemplate();
  }

  // Composite into the window's viewport.
  BeginPass("composite");
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  GLProgram& composite = mergedToneMap ? *toneMapping : CompositeForFrame();
  composite.Bind();
  if (mergedToneMap) {
    BindUnit(0, GL_TEXTURE_2D, gl->sceneTarget.GetColorTarget(0).GetID());
    BindUnit(3, GL_TEXTURE_2D, gl->bloomTargetA.GetColorTarget(0).GetID());
    SetIfPresent(composite, "exposure", exposure);
    SetIfPresent(composite, "bloomIntensity", bloom_intensity);
    if (composite.HasUniform("clear_colour")) composite.GetUniform("clear_colour").SetVec4(clearcolor);
  } else {
    BindUnit(0, GL_TEXTURE_2D, ToneMapTarget().GetColorTarget(0).GetID());
  }
  BindLookupTables(composite);
  if (composite.HasUniform("gameTime") && composite.GetUniform("gameTime").GetUniformType() == UniformType::Float &&
      gGameSession != nullptr)
    composite.GetUniform("gameTime").SetFloat(compositeTime);
  // The composite reads the scene's texel under each window pixel, whatever
  // the scene's size, so a half-size scene comes up to the window here.
  if (WindowViewport.width > 0 && WindowViewport.height > 0)
    glViewport(WindowViewport.x, WindowViewport.y, WindowViewport.width, WindowViewport.height);
  else
    glViewport(0, 0, gl->outputTarget.GetWidth(), gl->outputTarget.GetHeight());
  FramebufferWrapper::Bind_Backbuffer();
  glDisable(GL_DEPTH_TEST);
  DrawScreenQuad();
  EndPasses();

  BindUnit(3, GL_TEXTURE_2D, 0);
  BindUnit(2, GL_TEXTURE_3D, 0);
  BindUnit(1, GL_TEXTURE_3D, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, 0);
  composite.Unbind();
  glEnablei(GL_BLEND, 1);
  glEnablei(GL_BLEND, 2);
}

void DeferredRenderer::SizeSceneTargets() {
  // A software rasteriser pays for every pixel of every pass over the scene;
  // with "HD Lights" off the scene is drawn at a quarter of the pixels. A
  // level's own composite may read the scene by window pixel: it keeps the
  // full size.
  const bool lightsHQ = gGameSession == nullptr || SessionServices::General(*gGameSession).Lights_HQ;
  sceneDivisor = lightsHQ || customComposite ? 1 : 2;
  for (FramebufferWrapper* target : {&gl->sceneTarget, &gl->gbuffer, &gl->transparentGBuffer, &gl->transparentLitTarget,
                                     &gl->bloomTargetA, &gl->bloomTargetB})
    target->SetDivisor(sceneDivisor);
}

FramebufferWrapper& DeferredRenderer::ToneMapTarget() {
  return sceneDivisor > 1 ? gl->halfOutputTarget : gl->outputTarget;
}

void DeferredRenderer::BindScene() {
  gl->sceneTarget.Bind();
  // Its second target is read by no pass: drawing into the first alone spares
  // a software rasteriser a blended write of every fragment there.
  const GLenum first = GL_COLOR_ATTACHMENT0;
  glDrawBuffers(1, &first);
}

void DeferredRenderer::BrightPassAndBlur() {
  // Bloom: what is brighter than the threshold, blurred both ways. In the
  // merged frame the bright pass also gathers the box of its bright texels
  // and the blur runs over that box grown by its reach: outside it the blur
  // of the cleared target is nothing, as the cleared target there says.
  blurBox = glm::ivec4(0);
  const bool boxed = mergePasses && brightBoxProgram.GetID() != 0;
  GLProgram& bright = boxed ? brightBoxProgram : brightPassProgram;
  BeginPass("bright pass");
  bright.Bind();
  SetIfPresent(bright, "threshold", bloom_threshold);
  if (bright.HasUniform("discard_dark")) bright.GetUniform("discard_dark").SetBool(true);
  if (boxed) {
    const GLint empty[4] = {INT_MAX, INT_MAX, -1, -1};
    glNamedBufferSubData(gl->brightBox, 0, sizeof(empty), empty);
    glBindBufferBase(GL_SHADER_STORAGE_BUFFER, kBrightBoxBinding, gl->brightBox);
  }
  gl->bloomTargetA.Bind();
  gl->bloomTargetA.Clear(glm::vec4(0.0f), 0);
  // Only bright pixels are written into the cleared target, so blending
  // them on (one, one) is writing them; the query counts them.
  glDisablei(GL_BLEND, 0);
  if (!boxed) glBeginQuery(GL_ANY_SAMPLES_PASSED, gl->brightQuery);
  DrawScreenQuad();
  if (!boxed) glEndQuery(GL_ANY_SAMPLES_PASSED);
  bright.Unbind();
  glActiveTexture(GL_TEXTURE0);
  BeginPass("blur");
  blurProgram.Bind();
  if (boxed) {
    // Waits for the bright pass, as the conditional blur below does.
    glMemoryBarrier(GL_BUFFER_UPDATE_BARRIER_BIT);
    GLint box[4] = {0, 0, -1, -1};
    glGetNamedBufferSubData(gl->brightBox, 0, sizeof(box), box);
    glBindBufferBase(GL_SHADER_STORAGE_BUFFER, kBrightBoxBinding, 0);
    if (box[2] >= box[0] && box[3] >= box[1] && BlurPassCount() > 0) BlurOverBox(box);
  } else {
    // A blur of nothing is nothing: with no bright pixel the passes are
    // skipped on the GPU and the cleared target is the result.
    glBeginConditionalRender(gl->brightQuery, GL_QUERY_WAIT);
    BlurPasses();
    glEndConditionalRender();
  }
  glEnablei(GL_BLEND, 0);
  blurProgram.Unbind();
  glBlendFunc(GL_ONE, GL_ONE);
}

void DeferredRenderer::BlurOverBox(const int box[4]) {
  // The blur's reach over all its passes, each way; the box stays within the
  // target, whose edge texels the blur repeats outwards.
  const int width = gl->bloomTargetA.GetWidth(), height = gl->bloomTargetA.GetHeight();
  const auto grown = [&](int by) {
    const int x0 = std::max(box[0] - by, 0), y0 = std::max(box[1] - by, 0);
    const int x1 = std::min(box[2] + by, width - 1), y1 = std::min(box[3] + by, height - 1);
    return glm::ivec4(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
  };
  const int reach = std::min(BlurPassCount(), 1 << 20) * kBlurReach;
  blurBox = grown(reach);
  glEnable(GL_SCISSOR_TEST);
  // The vertical passes read the horizontal ones' target a reach beyond the
  // box: there it must hold the nothing it would hold unboxed.
  const glm::ivec4 read = grown(reach + kBlurReach);
  glScissor(read.x, read.y, read.z, read.w);
  gl->bloomTargetB.Bind();
  gl->bloomTargetB.Clear(glm::vec4(0.0f), 0);
  glScissor(blurBox.x, blurBox.y, blurBox.z, blurBox.w);
  BlurPasses();
  glDisable(GL_SCISSOR_TEST);
}

int DeferredRenderer::BlurPassCount() const {
  // Passes of one blur add up as variances: on a half-size scene, whose
  // texels are twice the pixels, a quarter of them spreads the bloom as far.
  if (sceneDivisor == 1 || bloom_passes <= 0) return bloom_passes;
  return std::max(1, int(std::lround(double(bloom_passes) / double(sceneDivisor * sceneDivisor))));
}

void DeferredRenderer::BlurPasses() {
  for (int i = 0, passes = BlurPassCount(); i < passes; ++i) {
    blurProgram.GetUniform("horizontal").SetBool(true);
    BindUnit(0, GL_TEXTURE_2D, gl->bloomTargetA.GetColorTarget(0).GetID());
    gl->bloomTargetB.Bind();
    DrawScreenQuad();
    blurProgram.GetUniform("horizontal").SetBool(false);
    BindUnit(0, GL_TEXTURE_2D, gl->bloomTargetB.GetColorTarget(0).GetID());
    gl->bloomTargetA.Bind();
    DrawScreenQuad();
  }
}

bool DeferredRenderer::OpaqueHasParticles() {
  for (const ZLayerBatchContainer& layer : opaque.GetLayers())
    for (const auto& [name, systems] : layer.GetParticleSystems())
      if (!systems.empty()) return true;
  return false;
}

void DeferredRenderer::BindGBufferWithScene() {
  glBindFramebuffer(GL_FRAMEBUFFER, gl->gbufferWithScene);
  // Attached again each frame: a new resolution makes new textures.
  for (int i = 0; i < 4; ++i)
    glFramebufferTexture2D(GL_FRAMEBUFFER, GLenum(GL_COLOR_ATTACHMENT0 + i), GL_TEXTURE_2D,
                           gl->gbuffer.GetColorTarget(i).GetID(), 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT4, GL_TEXTURE_2D,
                         gl->sceneTarget.GetColorTarget(0).GetID(), 0);
  // The lit scene's own depth: the transparent layers test against it, so
  // the opaque depth needs no copy there.
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                            gl->sceneTarget.GetDepthTarget()->GetID());
  // The emissive colour goes into the lit scene here and no later pass of
  // the merged frame reads it from the G-buffer, so it is not drawn there.
  const GLenum buffers[5] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1, GL_COLOR_ATTACHMENT2, GL_NONE,
                             GL_COLOR_ATTACHMENT4};
  glDrawBuffers(5, buffers);
  glEnable(GL_DEPTH_TEST);
}

// Pass timing ----------------------------------------------------------------

void DeferredRenderer::BeginPass(const char* name) {
  if (!passTiming) return;
  if (!timedPasses.empty()) glEndQuery(GL_TIME_ELAPSED);
  const std::size_t index = timedPasses.size();
  if (timerQueries.size() <= index) {
    timerQueries.push_back(0);
    glGenQueries(1, &timerQueries.back());
  }
  timedPasses.push_back(name);
  glBeginQuery(GL_TIME_ELAPSED, timerQueries[index]);
}

void DeferredRenderer::EndPasses() {
  if (!passTiming || timedPasses.empty()) return;
  glEndQuery(GL_TIME_ELAPSED);
  passTimes.clear();
  for (std::size_t i = 0; i < timedPasses.size(); ++i) {
    GLuint64 ns = 0;
    glGetQueryObjectui64v(timerQueries[i], GL_QUERY_RESULT, &ns);
    passTimes.push_back({timedPasses[i], double(ns) / 1e6});
  }
  timedPasses.clear();
}

}  // namespace QX
