// The lit frame: sprites in the G-buffer lit by ambient and point lights,
// transparent layers, bloom, tone map and composite, read back from a
// 64 x 64 target; the renderer's settings, setters, tables and templates.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <json/json.h>

#include "../sprites/SpriteSceneSupport.h"
#include "editor/EditorInterfaceManager.h"
#include "graphics/LightComponent.h"
#include "graphics/TgaImage.h"
#include "graphics/Window.h"
#include "graphics/shaders/ShaderSources.h"

namespace QX {
namespace {

using testing::Frame;
using testing::Rgba;

namespace fs = std::filesystem;

constexpr int kSize = 64;
// 8 x 8 world units over the target: 8 pixels a unit, the origin at pixel 32.
const glm::mat4 kWorld = glm::ortho(-4.0f, 4.0f, -4.0f, 4.0f, -1.0f, 1.0f);
int Pixel(float world) { return int(32.0f + world * 8.0f); }

// The tone map of an ambient-lit white sprite: h = 0.1 at exposure 0.1.
float ToneMap(float h) {
  const float x = std::max(0.0f, h - 0.004f);
  return x * (6.2f * x + 0.5f) / (x * (6.2f * x + 1.7f) + 0.06f);
}

class DeferredRendererTest : public testing::SpriteScene {
 protected:
  void SetUp() override {
    SpriteScene::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    RendererSettings& s = space->rendererSettings;
    // Every key a level would write.
    s.oldRenderer = false;
    s.clearcolor = {0, 0, 0, 1};
    s.ambientLight = {0.1f, 0.1f, 0.1f, 1.0f};
    s.AmbientLightIntensity = 100.0f;
    s.exposure = 0.1f;
    s.bloom_passes = 5;
    s.bloom_threshold = 1.0f;
    s.bloom_intensity = 1.0f;
    Renderer().GetLightingManager().cam_bounding = Phys::AABB({-4, -4}, {4, 4});
    Renderer().SetVignette({0, 0});  // as a level without a vignette loads
    assets = fs::temp_directory_path() / "quill-lit-assets" /
             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(assets);
    fs::create_directories(assets);
    session->GetConfig()["ASSET_DIR"] = assets.string();
  }
  void TearDown() override {
    if (session != nullptr && session->GetEditorInterface() != nullptr) {
      delete session->GetEditorInterface();
      session->SetEditorInterface(nullptr);
    }
    SpriteScene::TearDown();
  }

  Sprite* Wall(glm::vec2 at = {0, 0}, glm::vec2 scale = {8, 8}, int layer = 0) {
    return MakeSprite(at, scale, layer, testing::FixtureTexture("white_8x8.png"));
  }
  LightComponent* Lamp(glm::vec2 at, glm::vec4 colour, float radius, float intensity) {
    GameObjHandle object = space->CreateObject("lamp");
    object->CreateComponent<Transform>()->SetLocalTranslation(at);
    auto* lamp = object->CreateComponent<LightComponent>();
    lamp->radius = radius;
    object->InitializeObject();
    lamp->SetColor(colour);
    lamp->SetIntensity(intensity);
    lamp->SetDepth(1);  // in front of the sprites at depth 0
    lamp->flubdate(0.0f);
    return lamp;
  }
  Frame Draw() { return DrawScene(kSize, {0, 0, 0, 1}, kWorld); }

  fs::path assets;
};

const int kAmbient = int(std::lround(ToneMap(0.1f) * 255.0f));

TEST_F(DeferredRendererTest, TheTenProgramsBuildAndTheLitFrameIsReady) {
  EXPECT_TRUE(Renderer().LitFrameReady());
  EXPECT_NE(Renderer().GetCompositeProgram().GetID(), 0u);
  EXPECT_NE(Renderer().GetAmbientProgram().GetID(), 0u);
  EXPECT_EQ(Renderer().GetCircleWrapper().GetEBO().GetElementCount(), 48u);
  EXPECT_EQ(Renderer().GetCircleWrapper().GetVBOCount(), 7u);
}

TEST_F(DeferredRendererTest, ASmallSceneIsRedUnderARedLightFallingOffToAmbient) {
  Wall();
  Lamp({-2, 0}, {1, 0, 0, 1}, 2.0f, 250.0f);
  const Frame frame = Draw();
  const Rgba centre = frame.At(Pixel(-2), Pixel(0));
  const Rgba near = frame.At(Pixel(-1), Pixel(0));
  EXPECT_GT(centre.r, 200) << centre;
  EXPECT_NEAR(centre.g, kAmbient, 4) << centre;
  EXPECT_NEAR(centre.b, kAmbient, 4) << centre;
  EXPECT_LT(near.r, centre.r) << near;
  EXPECT_GT(near.r, kAmbient + 10) << near;
  // Beyond the light's disc only the ambient light is left.
  EXPECT_TRUE(frame.PixelNear(Pixel(3), Pixel(0), Rgba{kAmbient, kAmbient, kAmbient, 255}, 3));
  EXPECT_TRUE(frame.PixelNear(Pixel(3), Pixel(3.5f), Rgba{kAmbient, kAmbient, kAmbient, 255}, 3));
}

TEST_F(DeferredRendererTest, RadiusZeroAndEqualVignetteEdgesLeaveTheAmbientFrame) {
  Wall();
  Lamp({0, 0}, {1, 1, 1, 1}, 0.0f, 250.0f);
  Renderer().SetVignette({0, 0});
  const Frame frame = Draw();
  const Rgba ambient{kAmbient, kAmbient, kAmbient, 255};
  EXPECT_EQ(frame.CountNear(ambient, 3), kSize * kSize);
}

TEST_F(DeferredRendererTest, AMovedCameraDrawsTheLitFrameOverTheWholeTargetWhereTheUnlitFrameIs) {
  // A camera far from the origin, as in a level walked through: the frame's
  // matrices carry its place as the space hands them on.
  const glm::vec2 camera(37.0f, -21.0f);
  const glm::mat4 toCamera = glm::translate(glm::mat4(1.0f), glm::vec3(-camera, 0.0f));
  const glm::vec4 camPos(camera, 100.0f, 1.0f);
  Renderer().GetLightingManager().cam_bounding = Phys::AABB(camera - glm::vec2(4), camera + glm::vec2(4));
  // The left half of the view is a wall with a red lamp before it.
  Wall(camera + glm::vec2(-2, 0), {4, 8});
  Lamp(camera + glm::vec2(-2, 0), {1, 0, 0, 1}, 2.0f, 250.0f);
  const glm::vec4 green(0, 1, 0, 1);
  const Frame lit = DrawScene(kSize, green, kWorld * toCamera, camPos, toCamera);
  space->rendererSettings.oldRenderer = true;
  const Frame unlit = DrawScene(kSize, green, kWorld * toCamera, camPos, toCamera);

  // The lit frame covers every pixel of the target: none keeps its clear colour.
  EXPECT_EQ(lit.CountNear(Rgba{0, 255, 0, 255}, 8), 0);
  // The unlit frame leaves the target's green beside the wall; the lit wall
  // covers exactly the same pixels.
  int wallPixels = 0, mismatches = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const bool unlitWall = !unlit.At(x, y).Near(Rgba{0, 255, 0, 255}, 8);
      const bool litWall = lit.At(x, y).g >= kAmbient - 4;
      wallPixels += unlitWall;
      mismatches += unlitWall != litWall;
    }
  EXPECT_EQ(wallPixels, kSize * kSize / 2);
  EXPECT_EQ(mismatches, 0);
  // The lamp's light falls where the lamp is on screen.
  const Rgba centre = lit.At(Pixel(-2), Pixel(0));
  EXPECT_GT(centre.r, 200) << centre;
  EXPECT_NEAR(centre.g, kAmbient, 4) << centre;
  EXPECT_TRUE(lit.PixelNear(Pixel(-3.9f), Pixel(3.9f), Rgba{kAmbient, kAmbient, kAmbient, 255}, 3));  // beyond the disc
  EXPECT_TRUE(lit.PixelNear(Pixel(2), Pixel(0), Rgba{0, 0, 0, 255}, 2));
}

TEST_F(DeferredRendererTest, TheAmbientColourIsScaledByItsPercentWithAlphaOne) {
  space->rendererSettings.ambientLight = {0.2f, 0.2f, 0.2f, 0.5f};
  space->rendererSettings.AmbientLightIntensity = 100.0f;
  Wall();
  Draw();
  const glm::vec4 sent = Renderer().GetAmbientSent();
  EXPECT_NEAR(sent.r, 0.2f, 1e-6f);
  EXPECT_NEAR(sent.a, 1.0f, 1e-6f);
  EXPECT_FLOAT_EQ(space->rendererSettings.ambientLight.a, 1.0f);
}

TEST_F(DeferredRendererTest, BloomSpreadsABrightSpriteUnlessThereAreNoPasses) {
  space->rendererSettings.bloom_threshold = 0.05f;
  Wall({0, 0}, {2, 2});
  const Frame blurred = Draw();
  space->rendererSettings.bloom_passes = 0;
  const Frame plain = Draw();
  // Just outside the sprite: the blurred bloom reaches it, the unblurred one not.
  EXPECT_GT(blurred.At(Pixel(1.1f), Pixel(0)).r, 5);
  EXPECT_LE(plain.At(Pixel(1.1f), Pixel(0)).r, 1);
  EXPECT_GT(plain.At(Pixel(0), Pixel(0)).r, blurred.At(Pixel(3), Pixel(3)).r);
}

TEST_F(DeferredRendererTest, ATransparentSpriteIsDrawnAfterEveryOpaqueOneEvenOnALowerLayer) {
  Wall({-2, 0}, {2, 2}, 5);
  Wall({2, 0}, {2, 2}, 2);
  Sprite* glass = Wall({0, 0}, {2, 2}, -3);
  glass->vprop_SetTransparencySorted(true);
  ASSERT_TRUE(glass->transparent_layer);
  // In one lit pass over all lights, and layer by layer through the G-buffer.
  for (bool layerByLayer : {false, true}) {
    space->rendererSettings.deferred_transparent_pass = layerByLayer;
    const Frame frame = Draw();
    const std::vector<int> expected{5, 2, -3 + DeferredRenderer::kTransparentMark};
    EXPECT_EQ(Renderer().GetLastLayerOrder(), expected) << layerByLayer;
    EXPECT_TRUE(frame.PixelNear(Pixel(0), Pixel(0), Rgba{kAmbient, kAmbient, kAmbient, 255}, 4))
        << "the transparent sprite is lit by the ambient light; layer by layer: " << layerByLayer;
    EXPECT_TRUE(frame.PixelNear(Pixel(-2), Pixel(0), Rgba{kAmbient, kAmbient, kAmbient, 255}, 4)) << layerByLayer;
  }
}

TEST_F(DeferredRendererTest, WithoutTablesColoursPassAndHalfwayBetweenTwoTablesAverages) {
  Wall();
  const Frame untouched = Draw();
  EXPECT_EQ(Renderer().GetColorLUT1(), nullptr);
  EXPECT_TRUE(untouched.PixelNear(Pixel(0), Pixel(0), Rgba{kAmbient, kAmbient, kAmbient, 255}, 3));

  // Table 2 maps everything to black; table 1 is missing, so the identity.
  ASSERT_TRUE(SaveTga((assets / "black.tga").string(), 1024, 32, std::vector<unsigned char>(1024 * 32 * 4, 0)));
  Renderer().ColorCorrectionInput1_set("missing.tga");
  Renderer().ColorCorrectionInput2_set("black.tga");
  Renderer().ClearColorCorrectionLookupCache();
  ASSERT_NE(Renderer().GetColorLUT1(), nullptr);
  ASSERT_NE(Renderer().GetColorLUT2(), nullptr);
  EXPECT_EQ(Renderer().GetLookupCacheSize(), 2u);
  const int first = Draw().At(Pixel(0), Pixel(0)).r;
  space->rendererSettings.interp_cclut = 1.0f;
  EXPECT_LE(Draw().At(Pixel(0), Pixel(0)).r, 2);
  space->rendererSettings.interp_cclut = 0.5f;
  EXPECT_NEAR(Draw().At(Pixel(0), Pixel(0)).r, first / 2.0, 2.0);
  // A reload takes the cached table.
  CorrectionTexture* cached = Renderer().GetColorLUT2();
  Renderer().ReloadColorCorrection2();
  EXPECT_EQ(Renderer().GetColorLUT2(), cached);
}

// The merged frame (ambient light written with the G-buffer, the tone map
// done by the composite) against every pass on its own, on a scene with
// coloured lights, a transparent sprite, bloom, two blended grading tables,
// grain and a vignette.
TEST_F(DeferredRendererTest, TheMergedFrameIsTheFrameOfSeparatePasses) {
  space->rendererSettings.ambientLight = {0.3f, 0.25f, 0.2f, 1.0f};
  space->rendererSettings.exposure = 0.2f;
  space->rendererSettings.bloom_threshold = 0.15f;
  space->rendererSettings.clearcolor = {0.05f, 0.02f, 0.1f, 1.0f};
  Wall({0, 0}, {6, 6}, 0);
  Wall({-2, 1}, {2, 2}, 4)->SetTint({0.9f, 0.4f, 0.2f, 1.0f});
  Wall({2, -1}, {3, 1}, 2)->SetTint({0.2f, 0.6f, 1.0f, 1.0f});
  Sprite* glass = Wall({1, 1}, {2, 2}, 6);
  glass->SetTint({0.5f, 1.0f, 0.5f, 0.5f});
  glass->vprop_SetTransparencySorted(true);
  Lamp({-2, 0}, {1, 0.3f, 0.2f, 1}, 2.5f, 200.0f);
  Lamp({2, 1}, {0.2f, 0.5f, 1, 1}, 3.0f, 150.0f);
  Lamp({0, -2}, {1, 1, 0.6f, 1}, 1.5f, 400.0f);
  // Two tables that change every colour, half way between them.
  std::vector<unsigned char> warm(1024 * 32 * 4), cold(1024 * 32 * 4);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 1024; ++x) {
      const std::size_t i = (std::size_t(y) * 1024 + std::size_t(x)) * 4;
      const auto r = static_cast<unsigned char>((x % 32) * 8), g = static_cast<unsigned char>(y * 8),
                 b = static_cast<unsigned char>((x / 32) * 8);
      warm[i] = static_cast<unsigned char>(std::min(255, r + 40)), warm[i + 1] = g, warm[i + 2] = b / 2, warm[i + 3] = 255;
      cold[i] = r / 2, cold[i + 1] = g, cold[i + 2] = static_cast<unsigned char>(std::min(255, b + 60)), cold[i + 3] = 255;
    }
  ASSERT_TRUE(SaveTga((assets / "warm.tga").string(), 1024, 32, warm));
  ASSERT_TRUE(SaveTga((assets / "cold.tga").string(), 1024, 32, cold));
  Renderer().ColorCorrectionInput1_set("warm.tga");
  Renderer().ColorCorrectionInput2_set("cold.tga");
  Renderer().ClearColorCorrectionLookupCache();
  space->rendererSettings.interp_cclut = 0.3f;
  Renderer().SetVignette({0.2f, 0.7f});
  Renderer().SetFilmGrainAmount(0.1f);

  const auto compare = [&](const char* what, bool toneMapMerges) {
    SCOPED_TRACE(what);
    Renderer().SetMergedPasses(false);
    const Frame separate = Draw();
    EXPECT_FALSE(Renderer().LastFrameMergedAmbient());
    EXPECT_FALSE(Renderer().LastFrameMergedToneMap());
    Renderer().SetMergedPasses(true);
    const Frame merged = Draw();
    EXPECT_TRUE(Renderer().LastFrameMergedAmbient());
    EXPECT_EQ(Renderer().LastFrameMergedToneMap(), toneMapMerges);
    EXPECT_EQ(merged.Count([&](int x, int y, Rgba colour) { return !colour.Near(separate.At(x, y), 2); }), 0);
    // The scene is neither flat nor black: lights, bloom and grading show.
    EXPECT_GT(merged.Count([&](int, int, Rgba colour) { return !colour.Near(merged.At(32, 32), 30); }), 500);
  };
  compare("the whole frame", true);
  // Aberration reads the tone-mapped frame between texels: the tone map keeps its pass.
  Renderer().SetChromaticRed({0.02f, 0.0f});
  compare("with aberration", false);
  Renderer().SetChromaticRed({0.0f, 0.0f});
  // Layer by layer transparency.
  space->rendererSettings.deferred_transparent_pass = true;
  compare("transparent layers through the G-buffer", true);
}

// "HD Lights" off: the lit scene is drawn into targets of half the window's
// width and height and the composite brings each texel up to a 2 x 2 block
// of pixels, close to the full frame; on again, the frame is the full one
// exactly. Through every way the lit frame can go.
TEST_F(DeferredRendererTest, WithHDLightsOffTheSceneIsDrawnAtHalfSizeAndOnAgainAsBefore) {
  // As the options screen's Save leaves the session, without a new window.
  const auto lightsHQ = [&](bool on) {
    session->GetConfig()["Lights_HQ"] = on ? "true" : "false";
    session->SetGeneralSettings();
  };
  RendererSettings& settings = space->rendererSettings;
  settings.ambientLight = {0.3f, 0.25f, 0.2f, 1.0f};
  settings.exposure = 0.2f;
  settings.bloom_threshold = 0.5f;
  Wall({0, 0}, {6, 6}, 0);
  Wall({-2, 1}, {2, 2}, 4)->SetTint({0.9f, 0.4f, 0.2f, 1.0f});
  Sprite* glass = Wall({1, 1}, {2, 2}, 6);
  glass->SetTint({0.5f, 1.0f, 0.5f, 0.5f});
  glass->vprop_SetTransparencySorted(true);
  Lamp({-2, 0}, {1, 0.3f, 0.2f, 1}, 2.5f, 200.0f);
  Lamp({2, 1}, {0.2f, 0.5f, 1, 1}, 3.0f, 150.0f);
  struct Case {
    const char* what;
    bool merged, layerByLayer;
    glm::vec2 aberration;
  };
  const Case cases[] = {
      {"merged passes", true, false, {0, 0}},
      {"every pass on its own", false, false, {0, 0}},
      {"transparent layers through the G-buffer", true, true, {0, 0}},
      {"the tone map's own pass (aberration)", true, false, {0.01f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Renderer().SetMergedPasses(c.merged);
    settings.deferred_transparent_pass = c.layerByLayer;
    Renderer().SetChromaticRed(c.aberration);
    const Frame full = Draw();
    EXPECT_EQ(Renderer().LastFrameSceneDivisor(), 1);
    EXPECT_EQ(Renderer().GetSceneTarget().GetWidth(), kSize);

    lightsHQ(false);
    const Frame half = Draw();
    EXPECT_EQ(Renderer().LastFrameSceneDivisor(), 2);
    EXPECT_EQ(Renderer().GetSceneTarget().GetWidth(), kSize / 2);
    EXPECT_EQ(Renderer().GetSceneTarget().GetHeight(), kSize / 2);
    EXPECT_EQ(Renderer().GetGBuffer().GetWidth(), kSize / 2);
    EXPECT_EQ(Renderer().GetOutputTarget().GetWidth(), kSize);
    // Without aberration each 2 x 2 block of pixels is one texel of the scene.
    if (c.aberration == glm::vec2(0.0f)) {
      EXPECT_EQ(half.Count([&](int x, int y, Rgba colour) { return !colour.Near(half.At(x & ~1, y & ~1), 0); }), 0);
    }
    // Near the full frame: the edges of sprites and discs move by a pixel.
    long long error = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const Rgba a = half.At(x, y), b = full.At(x, y);
        error += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
      }
    EXPECT_LE(double(error) / double(kSize * kSize * 3), 6.0);
    EXPECT_GT(half.Count([&](int, int, Rgba colour) { return !colour.Near(half.At(32, 32), 30); }), 500);

    lightsHQ(true);
    const Frame again = Draw();
    EXPECT_EQ(Renderer().LastFrameSceneDivisor(), 1);
    EXPECT_EQ(Renderer().GetSceneTarget().GetWidth(), kSize);
    EXPECT_EQ(again.Count([&](int x, int y, Rgba colour) { return !colour.Near(full.At(x, y), 0); }), 0);
  }
  Renderer().SetChromaticRed({0, 0});
  // A level's own composite may read the scene by window pixel: full size.
  settings.deferred_vert = Shaders::screen_vert.source;
  settings.deferred_frag = Shaders::composite_frag.source;
  ASSERT_TRUE(Renderer().Initialize());
  const Frame own = Draw();
  lightsHQ(false);
  EXPECT_EQ(Draw().Count([&](int x, int y, Rgba colour) { return !colour.Near(own.At(x, y), 0); }), 0);
  EXPECT_EQ(Renderer().LastFrameSceneDivisor(), 1);
}

// The merged frame blurs only the box around the bright texels, grown by the
// blur's reach; its frame is the one blurred over the whole target: at the
// target's edge, for spots far apart, for one pass, for nothing bright, and
// with an earlier frame's bloom left elsewhere in the blur's targets.
TEST_F(DeferredRendererTest, TheBlurKeptToTheBrightTexelsBoxIsTheBlurOverTheWholeTarget) {
  RendererSettings& settings = space->rendererSettings;
  settings.bloom_threshold = 0.05f;
  settings.bloom_intensity = 20.0f;  // the blur's faint edges show
  Sprite* earlier = Wall({-3, 3}, {1, 1});
  Sprite* corner = Wall({-3.5f, -3.5f}, {0.5f, 0.5f});
  Sprite* far = Wall({3.5f, 3.5f}, {0.5f, 0.5f});
  Sprite* middle = Wall({0.5f, 0}, {0.5f, 0.5f});
  const glm::vec4 dark{0, 0, 0, 1}, white{1, 1, 1, 1};
  struct Case {
    const char* what;
    bool corner, far, middle;
    int passes;
    float threshold;
    bool boxed;  // smaller than the target
  };
  const Case cases[] = {
      {"a spot at the corner", true, false, false, 5, 0.05f, true},
      {"one pass", true, false, false, 1, 0.05f, true},
      {"spots at opposite corners", true, true, false, 5, 0.05f, false},
      {"a spot in the middle", false, false, true, 2, 0.05f, true},
      {"nothing bright", true, true, true, 5, 5.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    settings.bloom_passes = c.passes;
    settings.bloom_threshold = c.threshold;
    corner->SetTint(c.corner ? white : dark);
    far->SetTint(c.far ? white : dark);
    middle->SetTint(c.middle ? white : dark);
    // An earlier frame blooms in the other corner, so both blur targets hold
    // its bloom; then that spot goes dark.
    earlier->SetTint(white);
    Draw();
    earlier->SetTint(dark);
    Renderer().SetMergedPasses(false);
    const Frame whole = Draw();
    EXPECT_EQ(Renderer().LastFrameBlurBox().z, 0);
    earlier->SetTint(white);
    Draw();
    earlier->SetTint(dark);
    Renderer().SetMergedPasses(true);
    const Frame boxed = Draw();
    const glm::ivec4 box = Renderer().LastFrameBlurBox();
    if (c.threshold > 1.0f) {
      EXPECT_EQ(box.z, 0);
    } else {
      EXPECT_GT(box.z, 0);
      EXPECT_EQ(box.z < kSize && box.w < kSize, c.boxed) << box.x << " " << box.y << " " << box.z << " " << box.w;
    }
    EXPECT_EQ(boxed.Count([&](int x, int y, Rgba colour) { return !colour.Near(whole.At(x, y), 1); }), 0);
    // The bloom shows beside a bright spot (it is not lost).
    if (c.threshold < 1.0f && c.corner) {
      EXPECT_GT(boxed.At(Pixel(-3.5f) + 4, Pixel(-3.5f)).r, 20);
    }
  }
}

TEST_F(DeferredRendererTest, OutputColorWritesOneTemplateAtTheNextFrameAndThenNone) {
  Wall();
  Renderer().ColorCorrectionOutput_set("graded");
  Renderer().OutputColor();
  Draw();
  const fs::path written = assets / "graded.tga";
  ASSERT_TRUE(fs::exists(written));
  fs::remove(written);
  Draw();
  EXPECT_FALSE(fs::exists(written));

  Renderer().ColorCorrectionOutput_set("../escaped");
  Renderer().OutputColor();
  ::testing::internal::CaptureStderr();
  Draw();
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("../escaped"), std::string::npos) << said;
  EXPECT_FALSE(fs::exists(assets.parent_path() / "escaped.tga"));
}

TEST(DeferredRendererPaths, TemplateNamesStayBelowTheAssetFolder) {
  struct Case {
    const char* name;
    const char* path;
  } cases[] = {{"x", "/a/x.tga"},       {"grade/t.tga", "/a/grade/t.tga"}, {"t.png", "/a/t.png.tga"},
               {"../x", ""},           {"a/../../x", ""},                 {"/etc/x", ""},
               {"", ""},               {"a\\..\\x", ""}};
  for (const Case& c : cases) EXPECT_EQ(DeferredRenderer::OutputColorPath("/a", c.name), c.path) << c.name;
}

TEST_F(DeferredRendererTest, EffectSettersWriteTheCompositeUniforms) {
  Renderer().SetChromaticRed({0.01f, 0.02f});
  Renderer().SetChromaticGreen({0.03f, 0.04f});
  Renderer().SetChromaticBlue({0.05f, 0.06f});
  Renderer().SetFilmGrainAmount(0.25f);
  Renderer().SetVignette({0.7f, 0.2f});
  struct Case {
    const char* uniform;
    int count;
    float values[2];
  } cases[] = {{"rOffset", 2, {0.01f, 0.02f}}, {"gOffset", 2, {0.03f, 0.04f}}, {"bOffset", 2, {0.05f, 0.06f}},
               {"fg_intensity", 1, {0.25f, 0}}, {"vignette_values", 2, {0.7f, 0.2f}}};
  const GLuint program = Renderer().GetCompositeProgram().GetID();
  for (const Case& c : cases) {
    float read[2] = {0, 0};
    glGetUniformfv(program, glGetUniformLocation(program, c.uniform), read);
    for (int i = 0; i < c.count; ++i) EXPECT_FLOAT_EQ(read[i], c.values[i]) << c.uniform;
  }
  EXPECT_EQ(Renderer().GetVignette(), glm::vec2(0.7f, 0.2f));
  EXPECT_EQ(space->rendererSettings.vignette, glm::vec2(0.7f, 0.2f)) << "saved with the level";
}

TEST_F(DeferredRendererTest, ScreenEffectsShowWhileOnAndLeaveTheFrameAsBeforeWhenOff) {
  // A 4 x 4 wall in the middle (pixels 16-47), black around it.
  Wall({0, 0}, {4, 4});
  const Frame plain = Draw();
  const Rgba ambient{kAmbient, kAmbient, kAmbient, 255};
  ASSERT_TRUE(plain.PixelNear(Pixel(0), Pixel(0), ambient, 3));
  struct Case {
    const char* name;
    std::function<void(bool)> turn;
    std::function<void(const Frame&)> check;
  } cases[] = {
      {"vignette", [&](bool on) { Renderer().SetVignette(on ? glm::vec2(0.1f, 0.3f) : glm::vec2(0.0f)); },
       [&](const Frame& f) {
         EXPECT_LE(f.At(32, 32).r, 2) << "dark in the middle";
         EXPECT_TRUE(f.PixelNear(17, 17, ambient, 3)) << "untouched past the outer edge";
       }},
      {"red aberration", [&](bool on) { Renderer().SetChromaticRed(on ? glm::vec2(0.1f, 0.0f) : glm::vec2(0.0f)); },
       [&](const Frame& f) {
         // Pixel 50 takes its red from pixel 44, inside the wall.
         EXPECT_NEAR(f.At(50, 32).r, kAmbient, 3) << f.At(50, 32);
         EXPECT_LE(f.At(50, 32).g, 2) << f.At(50, 32);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.turn(true);
    c.check(Draw());
    c.turn(false);
    const Frame after = Draw();
    EXPECT_EQ(after.Count([&](int x, int y, Rgba colour) { return !colour.Near(plain.At(x, y), 0); }), 0);
  }
}

TEST_F(DeferredRendererTest, InitializeWithoutALevelCompositeRestoresTheBuiltInOne) {
  EXPECT_FALSE(Renderer().Initialize());
  EXPECT_NE(Renderer().GetCompositeProgram().GetID(), 0u);
  space->rendererSettings.deferred_vert = "#version 430\nvoid main() { gl_Position = vec4(0); }\n";
  space->rendererSettings.deferred_frag = "#version 430\nthis is not glsl\n";
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(Renderer().Initialize());
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("deferred_frag"), std::string::npos) << said;
  EXPECT_NE(Renderer().GetCompositeProgram().GetID(), 0u);
  Wall();
  EXPECT_TRUE(Draw().PixelNear(Pixel(0), Pixel(0), Rgba{kAmbient, kAmbient, kAmbient, 255}, 3));
}

TEST_F(DeferredRendererTest, AnEditorHostGetsTheFinalCompositeIn1280By720) {
  session->SetEditorInterface(new EditorInterfaceManager(session));
  Wall();
  Draw();
  EXPECT_EQ(WindowViewport.x, 0);
  EXPECT_EQ(WindowViewport.y, 0);
  EXPECT_EQ(WindowViewport.width, 1280);
  EXPECT_EQ(WindowViewport.height, 720);
  WindowViewport = ViewportRect{0, 0, kSize, kSize};
}

TEST_F(DeferredRendererTest, TheSpaceHandsTheCameraRectangleAndTheLevelsVignetteOn) {
  space->Update(1.0f / 60.0f);
  const Phys::AABB& camera = space->getCameraAABB();
  const Phys::AABB& lights = Renderer().GetLightingManager().cam_bounding;
  EXPECT_EQ(lights.minX, camera.minX);
  EXPECT_EQ(lights.maxY, camera.maxY);

  Json::Value level;
  level["renderer"]["vignette_internal"]["x"] = 0.5;
  level["renderer"]["vignette_internal"]["y"] = 0.25;
  Space::ReadLevel(level, space.get());
  EXPECT_EQ(Renderer().GetVignette(), glm::vec2(0.5f, 0.25f));
  float read[2] = {0, 0};
  const GLuint program = Renderer().GetCompositeProgram().GetID();
  glGetUniformfv(program, glGetUniformLocation(program, "vignette_values"), read);
  EXPECT_FLOAT_EQ(read[0], 0.5f);
  EXPECT_FLOAT_EQ(read[1], 0.25f);
}

}  // namespace
}  // namespace QX
