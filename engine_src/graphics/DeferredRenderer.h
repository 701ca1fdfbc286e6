#pragma once
// A space's renderer: its opaque and transparent render objects, its lights,
// the programs and targets of the lit frame, the colour-grading tables, and
// the level's render values (its own members, filled by the level reader).
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/RendererSettings.h"
#include "graphics/CorrectionTexture.h"
#include "graphics/ForwardRenderer.h"
#include "graphics/FramebufferWrapper.h"
#include "graphics/GLProgram.h"
#include "graphics/LightingManager.h"
#include "graphics/RenderObject.h"
#include "graphics/VAOWrapper.h"

namespace rtti {
class rtti_container;
namespace content {
void RegisterDeferredRenderer(rtti_container& db);
}
}  // namespace rtti

namespace QX {

class ParticleSystem;
class Sprite;

class DeferredRenderer : public RendererSettings {
 public:
  /// Starts from `initial`'s values; from then on the renderer holds the
  /// level's values itself, as members an editor reads at their offsets. It
  /// makes no GL object: Initialize does, once a context is current.
  explicit DeferredRenderer(const RendererSettings& initial = {});
  ~DeferredRenderer();
  DeferredRenderer(const DeferredRenderer&) = delete;
  DeferredRenderer& operator=(const DeferredRenderer&) = delete;

  void AddSpriteToRender(Sprite* sprite);
  void RemoveSpriteFromAddQueue(Sprite* sprite);
  /// To the transparent object when the system is transparency-sorted, else the opaque one.
  void AddParticleSystemToRender(ParticleSystem* system);
  /// Searched in both objects.
  void RemoveParticleSystemFromRender(ParticleSystem* system);
  void Update();
  void InitializeNewObjects();
  /// Draws the space's frame into the bound back buffer: lit, or unlit when
  /// the level asks for the old renderer or a lit-frame program failed.
  void RenderFrame(const glm::mat4& world, glm::vec4 camPos, const glm::mat4& view);
  /// Destroys every layer of both render objects, their batches with them.
  void Reset();
  /// The first call with a GL context current makes the targets, buffers and
  /// built-in programs (false without a context); a later call, or a first
  /// one when the level names its own, rebuilds the composite from the
  /// level's "deferred_vert" and "deferred_frag"; when they do not make a
  /// program the built-in one comes back and the result is false.
  bool Initialize();
  /// True once Initialize has made the GL objects; before that nothing is
  /// drawn and the space hands the renderer nothing.
  bool HasGLObjects() const { return gl != nullptr; }

  // Screen effects: each writes one uniform of the composite program, where
  // the value lives.
  void SetChromaticRed(glm::vec2 offset);
  void SetChromaticGreen(glm::vec2 offset);
  void SetChromaticBlue(glm::vec2 offset);
  void SetFilmGrainAmount(float amount);
  void SetVignette(glm::vec2 values);
  glm::vec2 GetVignette() const { return vignette; }

  // Colour grading.
  /// Writes the next frame, with an identity table under it, as a grading
  /// template to "ColorCorrectionOutput" below the asset folder.
  void OutputColor() { outputColorRequested = true; }
  void ReloadColorCorrection();
  void ReloadColorCorrection2();
  void ClearColorCorrectionLookupCache();
  std::string ColorCorrectionOutput_get() const { return ColorCorrectionOutput; }
  void ColorCorrectionOutput_set(std::string name) { ColorCorrectionOutput = std::move(name); }
  std::string ColorCorrectionInput_get() const { return ColorCorrectionInput; }
  void ColorCorrectionInput1_set(std::string name) { ColorCorrectionInput = std::move(name); }
  std::string ColorCorrectionInput2_get() const { return ColorCorrectionInput2; }
  void ColorCorrectionInput2_set(std::string name) { ColorCorrectionInput2 = std::move(name); }
  CorrectionTexture* GetColorLUT1() const { return colorLUT1; }
  CorrectionTexture* GetColorLUT2() const { return colorLUT2; }
  std::size_t GetLookupCacheSize() const { return lutCache.size(); }
  /// The file a grading template named `name` goes to under `assetDirectory`;
  /// empty for an absolute name or one with a ".." part. ".tga" is forced.
  static std::string OutputColorPath(const std::string& assetDirectory, const std::string& name);

  /// The light volume: a unit 15-gon with six per-instance buffers (made by Initialize).
  VAOWrapper& GetCircleWrapper() { return gl->lightVolume; }
  LightingManager& GetLightingManager() { return lighting_manager; }
  /// False when a program of the lit frame failed to build; the forward
  /// frame is drawn instead.
  bool LitFrameReady() const { return litReady; }

  // Per-pass GPU times of the lit frame (timer queries), for benchmarks.
  void SetPassTiming(bool on) { passTiming = on; }
  struct PassTime {
    const char* name;
    double milliseconds;
  };
  /// The passes of the last frame drawn with timing on.
  const std::vector<PassTime>& GetPassTimes() const { return passTimes; }

  ForwardRenderer& GetOpaque() { return opaque; }
  RenderObject& GetTransparent() { return transparent; }
  GLProgram& GetForwardProgram() { return forwardProgram; }
  GLProgram& GetCompositeProgram() { return compositeProgram; }
  GLProgram& GetAmbientProgram() { return ambientProgram; }
  FramebufferWrapper& GetOutputTarget() { return gl->outputTarget; }
  FramebufferWrapper& GetSceneTarget() { return gl->sceneTarget; }
  FramebufferWrapper& GetGBuffer() { return gl->gbuffer; }
  RendererSettings& Settings() { return *this; }
  /// The colour the last lit frame's ambient pass was given.
  glm::vec4 GetAmbientSent() const { return ambientSent; }
  /// The layers the last lit frame drew, in order: the opaque ones, then the
  /// transparent ones (as layer + 1,000,000, to tell them apart).
  const std::vector<int>& GetLastLayerOrder() const { return layerOrder; }
  static constexpr int kTransparentMark = 1000000;

  /// On (the default), the lit frame writes the ambient light in the G-buffer
  /// pass and tone-maps in the composite wherever the result is the same
  /// within rounding; off, every pass runs on its own as the programs above
  /// describe. For comparing the two.
  void SetMergedPasses(bool on) { mergePasses = on; }
  /// Whether the last lit frame merged the ambient and the tone-map pass.
  bool LastFrameMergedAmbient() const { return mergedAmbient; }
  bool LastFrameMergedToneMap() const { return mergedToneMap; }
  /// The target texels (x, y, width, height) the last lit frame's blur ran
  /// over when it was kept to the box around the bright texels; zero width
  /// when it was not (nothing bright, no blur, or the passes not merged).
  glm::ivec4 LastFrameBlurBox() const { return blurBox; }
  /// What the window's size was divided by for the last lit frame's scene:
  /// 2 while the session's "HD Lights" is off (the G-buffer, lights,
  /// transparent layers and bloom at half the width and height, brought up
  /// to the window by the composite), else 1.
  int LastFrameSceneDivisor() const { return sceneDivisor; }

 private:
  // The registration takes where these members lie.
  friend void rtti::content::RegisterDeferredRenderer(rtti::rtti_container& db);

  void BuildPrograms();
  void SetSamplers();
  void BuildCompositeFromBuiltIn();
  void RenderForward(const glm::mat4& world, const glm::mat4& view);
  void RenderLit(const glm::mat4& world, glm::vec4 camPos, const glm::mat4& view);
  void BindLookupTables(GLProgram& composite);
  GLProgram& CompositeForFrame(bool toneMapped = false);
  bool OpaqueHasParticles();
  void BindGBufferWithScene();
  void ReadCompositeEffects();
  void Composite();
  void DrawScreenQuad();
  void AmbientPass();
  void LightPass(const glm::mat4& world, glm::vec4 camPos, const glm::mat4& view);
  void WriteGradingTemplate();
  CorrectionTexture* CachedTable(const std::string& name);
  template <class Write>
  void SetCompositeUniform(const char* name, Write write);
  void BuildLightVolume();
  void BindScene();
  void BrightPassAndBlur();
  void BlurOverBox(const int box[4]);
  void BlurPasses();
  int BlurPassCount() const;
  void BeginPass(const char* name);
  void EndPasses();
  void SizeSceneTargets();
  FramebufferWrapper& ToneMapTarget();

  ForwardRenderer opaque;
  // The ten programs.
  GLProgram ambientProgram{"ambient"};
  GLProgram compositeProgram{"composite"};
  GLProgram lightProgram{"light"};
  GLProgram gbufferProgram{"G-buffer"};
  GLProgram forwardProgram{"forward sprites"};
  GLProgram blurProgram{"blur"};
  GLProgram brightPassProgram{"bright pass"};
  GLProgram toneMapProgram{"tone map"};
  GLProgram copyProgram{"copy"};
  GLProgram transparentLitProgram{"transparent lighting"};
  // Not a program of its own in the list above: the G-buffer program that
  // also writes the ambient-lit scene, for the merged frame.
  GLProgram gbufferAmbientProgram{"G-buffer with ambient light"};
  // Nor this: the bright pass that also gathers the box of the bright texels.
  GLProgram brightBoxProgram{"bright pass with its box"};
  // The built-in composite without the steps that are off, by the set of
  // steps left out; built when first needed.
  std::array<std::unique_ptr<GLProgram>, 32> compositeVariants;
  bool customComposite = false;  // the level's own: used as it is
  // The composite program's effect values, for its variants.
  glm::vec2 aberration[3]{};
  float filmGrain = 0.0f;
  float compositeTime = 0.0f;
  glm::vec2 compositeVignette{0.0f};
  // The GL objects Initialize makes: the eight targets (half-float colour at
  // window size, or half of it), the screen quad, the light volume, the bright-pixel query and
  // the merged frame's framebuffer.
  struct GLObjects {
    GLObjects();
    ~GLObjects();
    GLObjects(const GLObjects&) = delete;
    GLObjects& operator=(const GLObjects&) = delete;
    FramebufferWrapper sceneTarget{0, 2, true, 0, 0};
    FramebufferWrapper gbuffer{0, 4, true, 0, 0};
    FramebufferWrapper transparentGBuffer{0, 4, true, 0, 0};
    FramebufferWrapper transparentLitTarget{0, 1, false, 0, 0};
    FramebufferWrapper bloomTargetA{0, 1, false, 0, 0};
    FramebufferWrapper bloomTargetB{0, 1, false, 0, 0};
    FramebufferWrapper outputTarget{0, 1, false, 0, 0};
    // The tone map's target while the scene is drawn at half size (the
    // output target stays at the window's, for the unlit frame).
    FramebufferWrapper halfOutputTarget{0, 1, false, 0, 0};
    VAOWrapper screenQuad;
    VAOWrapper lightVolume;
    unsigned brightQuery = 0;  // any bright pixel this frame
    // The G-buffer's targets with the lit scene's colour, for the merged frame.
    unsigned gbufferWithScene = 0;
    unsigned brightBox = 0;  // four ints the bright pass gathers its box in
  };
  void MakeGLObjects();
  CorrectionTexture* colorLUT1 = nullptr;  // in lutCache
  CorrectionTexture* colorLUT2 = nullptr;
  RenderObject transparent;
  bool outputColorRequested = false;
  std::unordered_map<std::string, std::unique_ptr<CorrectionTexture>> lutCache;
  std::string ColorCorrectionOutput;
  LightingManager lighting_manager;  // its buffers come with the GL objects
  bool litReady = false;
  glm::vec4 ambientSent{0.0f};
  std::vector<int> layerOrder;
  std::unique_ptr<GLObjects> gl;  // declared last, so it goes first

  bool passTiming = false;
  std::vector<unsigned> timerQueries;
  std::vector<const char*> timedPasses;
  std::vector<PassTime> passTimes;

  // Whether the lit frame may merge passes, and what the last one merged.
  bool mergePasses = true;
  bool mergedAmbient = false;
  bool mergedToneMap = false;
  glm::ivec4 blurBox{0};
  int sceneDivisor = 1;
};

}  // namespace QX
