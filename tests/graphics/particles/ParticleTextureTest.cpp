// Textured particles: the image a system is given, at creation or by the
// setters later (as the object presets do), is what its quads show, and a
// rebuild for a new layer keeps it.
#include <gtest/gtest.h>

#include <SOIL/SOIL.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ParticleScene.h"
#include "gameplay/ObjectPresets.h"
#include "serialization/Assets.h"
#include "serialization/Material.h"

namespace QX::testing {
namespace {

// Checks that a particle system's image and material reach the quads it draws, whether they are
// named before the system is created, set on a running one, or carried through a rebuild. The
// fixture writes a small image with see-through corners, so one large particle tells the two cases
// apart: its corners are clear when the image is used and solid when it is not. Tests that draw
// get a system from the cache by id, fill its buffers with OneParticle, draw it and pass the frame
// to ExpectShape. The rest compare the system's settings, program, texture, material and layer
// directly.
class ParticleTextureTest : public ParticleScene {
 protected:
  void SetUp() override {
    ParticleScene::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so it has to be
    // tested here before the scene is used.
    if (IsSkipped() || HasFatalFailure()) return;
    // Saving the image does not create folders, so this one must exist first.
    std::filesystem::create_directories(dir / "assets" / "art");
    // 4 x 4 white, its four corner texels fully transparent.
    std::vector<std::uint8_t> pixels(4 * 4 * 4, 255);
    // Texels are counted row by row, four bytes each: corner 3 is the end of the first row and
    // clears bytes 12 to 15, corner 12 starts the last row and clears bytes 48 to 51.
    for (int corner : {0, 3, 12, 15})
      for (int c = 0; c < 4; ++c) pixels[std::size_t(corner * 4 + c)] = 0;
    ASSERT_TRUE(SOIL_save_image((dir / "assets" / "art" / "Corners.tga").c_str(), SOIL_SAVE_TYPE_TGA, 4, 4, 4,
                                pixels.data()));
  }

  // One red particle aged 0 of a lifetime 1, of size 2: it covers the target.
  static void OneParticle(ParticleSystem& system) {
    // One particle takes three floats of offset, two of size and one of lifetime; the count passed
    // with each array is in floats, not particles.
    const float offsets[3] = {0.0f, 0.0f, 0.0f};
    system.Offsets().UpdateSSBO(offsets, 3);
    const float sizes[2] = {2.0f, 2.0f};
    system.Size().UpdateSSBO(sizes, 2);
    const float lifetime[1] = {1.0f};
    system.Duration().UpdateSSBO(lifetime, 1);
    system.newParticles = 1;
    system.NoteSpawn();
    // Equal start and end colours, with the intermediate ones off, keep the particle red whatever
    // its age, so ExpectShape can test for one fixed colour.
    system.settings.startColor = system.settings.endColor = {1, 0, 0, 1};
    system.settings.activeIntermediateColors = false;
  }

  // Centre and corners: the image's shape, or the plain square.
  static void ExpectShape(const Frame& frame, bool textured) {
    EXPECT_TRUE(frame.RegionNear(4, 4, 8, 8, {255, 0, 0, 255}, 3));
    // Only the alpha: the disc mask leaves the colour under it.
    const int alpha = textured ? 0 : 255;
    // Over 16 pixels each texel of the 4 x 4 image spans 4, so pixels 0 and 15 fall within the
    // corner texels.
    for (int x : {0, 15})
      for (int y : {0, 15}) EXPECT_NEAR(frame.At(x, y).a, alpha, 3) << x << " " << y;
  }
};

TEST_F(ParticleTextureTest, AnImageGivenAtCreationShapesTheQuads) {
  for (ParticleShapeType shape : {ParticleShapeType::RECTANGLE, ParticleShapeType::CIRCLE})
    for (bool textured : {true, false}) {
      SCOPED_TRACE(std::to_string(int(shape)) + (textured ? " textured" : " plain"));
      ParticleSystemData data = Settings(1, 1, 1.0f);
      data.pst = shape;
      data.useTexture = textured;
      data.texture_name = "Corners.tga";
      data.id = Cache().AddSystem(data);
      ParticleSystem& system = *Cache().GetSystem(data.id);
      // Asserted for the plain cases too: the name alone loads the texture, and useTexture decides
      // only whether the quads show it.
      ASSERT_NE(system.texture, nullptr);
      OneParticle(system);
      const Frame frame = Draw(system);
      // The disc mask clears the corners of round particles either way.
      ExpectShape(frame, textured || shape == ParticleShapeType::CIRCLE);
    }
}

TEST_F(ParticleTextureTest, AnImageAndAMaterialWithLongNamesAreFoundAtCreation) {
  // Names longer than a string keeps inline: the look-up once read the
  // setting's buffer after replacing it (a use after free).
  const std::string image = "Corners_Of_A_Long_Image_Name.tga";
  std::filesystem::copy_file(dir / "assets" / "art" / "Corners.tga", dir / "assets" / "art" / image);
  std::filesystem::create_directories(dir / "assets" / "materials");
  const std::string material = "Corners_Of_A_Long_Material_Name.mat";
  // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
  // before AddSystem looks for it.
  std::ofstream(dir / "assets" / "materials" / material)
      << R"({"mat": {"diff_path": ")" << image << R"(", "emissiveness": 0.0, "normalness": 1.0, "shininess": 8.0,)"
      << R"( "specular_intensity": 0.0}})";
  ParticleSystemData data = Settings(1, 1, 1.0f);
  data.useTexture = true;
  data.texture_name = image;
  data.material_name = material;
  ::testing::internal::CaptureStderr();
  // Only the creation runs under the capture, so the text checked below holds just what the
  // look-ups reported.
  data.id = Cache().AddSystem(data);
  const std::string said = ::testing::internal::GetCapturedStderr();
  ParticleSystem& system = *Cache().GetSystem(data.id);
  EXPECT_NE(system.texture, nullptr);
  EXPECT_NE(system.material, nullptr);
  EXPECT_EQ(system.settings.texture_name, image);
  // A message containing "No " counts as a failed look-up and is printed with the failure.
  EXPECT_EQ(said.find("No "), std::string::npos) << said;
}

TEST_F(ParticleTextureTest, TheSettersAfterInitialisationTextureTheRunningSystemAndARebuildKeepsIt) {
  GameObjHandle object = MakeEffect({0.0f, 0.0f}, true, [](ParticleSystemData& data, ParticleEmitter*) {
    data.numParticles = 1;
    data.emissionRate = 1;
    data.duration = 1.0f;
  });
  ParticleSystemData& data = *object->GetComponent<ParticleSystemData>();
  ASSERT_NE(Cache().GetSystem(data.id), nullptr);
  // The plain program is the starting point; without this check the switch to the textured one
  // below would prove nothing.
  EXPECT_EQ(Cache().GetSystem(data.id)->renderProgram, Cache().GetRenderProgram(ParticleShapeType::RECTANGLE, false));
  OneParticle(*Cache().GetSystem(data.id));
  ExpectShape(Draw(*Cache().GetSystem(data.id)), false);

  data.SetUseTexture(true);
  data.SetTextureName("Corners.tga");
  // The system is looked up by id again after the setters instead of reusing an earlier pointer.
  ParticleSystem* running = Cache().GetSystem(data.id);
  EXPECT_EQ(running->renderProgram, Cache().GetRenderProgram(ParticleShapeType::RECTANGLE, true));
  OneParticle(*running);
  ExpectShape(Draw(*running), true);

  // From here on the pointer in running must not be used; the id stays valid and leads to the new
  // system.
  data.SetZLayer(3);  // a new system under the same id
  ParticleSystem* rebuilt = Cache().GetSystem(data.id);
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_EQ(rebuilt->zlayer, 3);
  EXPECT_EQ(rebuilt->settings.texture_name, "Corners.tga");
  EXPECT_EQ(rebuilt->renderProgram, Cache().GetRenderProgram(ParticleShapeType::RECTANGLE, true));
  // The rebuilt system is a different object, so the particle has to be written into its own
  // buffers before drawing.
  OneParticle(*rebuilt);
  ExpectShape(Draw(*rebuilt), true);
}

// The only image this test names is the material's diff_path, so clear corners in the drawn frame
// show that the material supplied it.
TEST_F(ParticleTextureTest, AMaterialGivenBySetterOutlivesARebuildAndIsTakenFromSavedSettings) {
  std::filesystem::create_directories(dir / "assets" / "materials");
  std::ofstream(dir / "assets" / "materials" / "Corners.mat")
      << R"({"mat": {"diff_path": "Corners.tga", "emissiveness": 0.0, "normalness": 1.0, "shininess": 8.0,)"
      << R"( "specular_intensity": 0.0}})";
  GameObjHandle object = MakeEffect({0.0f, 0.0f}, true, [](ParticleSystemData& data, ParticleEmitter*) {
    data.numParticles = 1;
    data.useTexture = true;
  });
  ParticleSystemData& data = *object->GetComponent<ParticleSystemData>();
  data.SetMaterialName("Corners.mat");
  ASSERT_NE(Cache().GetSystem(data.id)->material, nullptr);
  data.SetZLayer(2);
  ParticleSystem& rebuilt = *Cache().GetSystem(data.id);
  EXPECT_EQ(rebuilt.settings.material_name, "Corners.mat");
  ASSERT_NE(rebuilt.material, nullptr);
  OneParticle(rebuilt);
  ExpectShape(Draw(rebuilt), true);

  // A level's record names the material before the system exists.
  GameObjHandle loaded = MakeEffect({0.0f, 0.0f}, true, [](ParticleSystemData& saved, ParticleEmitter*) {
    saved.useTexture = true;
    saved.material_name = "Corners.mat";
  });
  // No setter is called on this object, so a material here can only come from the saved name.
  EXPECT_NE(Cache().GetSystem(loaded->GetComponent<ParticleSystemData>()->id)->material, nullptr);
}

TEST_F(ParticleTextureTest, LongTextureAndMaterialNamesGivenAtCreationAreFoundIntact) {
  // Names past the short-string buffer live on the heap: the system keeps them
  // readable while it stores them and looks them up.
  const std::string image = "ALongParticleCornersImage.tga", mat = "ALongParticleCornersMaterial.mat";
  // The image has a long name of its own while the material points to the short one, so the two
  // look-ups concern different files.
  std::filesystem::copy_file(dir / "assets" / "art" / "Corners.tga", dir / "assets" / "art" / image);
  std::filesystem::create_directories(dir / "assets" / "materials");
  std::ofstream(dir / "assets" / "materials" / mat)
      << R"({"mat": {"diff_path": "Corners.tga", "emissiveness": 0.0, "normalness": 1.0, "shininess": 8.0,)"
      << R"( "specular_intensity": 0.0}})";
  ParticleSystemData data = Settings(1, 1, 1.0f);
  data.useTexture = true;
  data.texture_name = image;
  data.material_name = mat;
  data.id = Cache().AddSystem(data);
  ParticleSystem& system = *Cache().GetSystem(data.id);
  EXPECT_EQ(system.settings.texture_name, image);
  EXPECT_EQ(system.settings.material_name, mat);
  ASSERT_NE(system.texture, nullptr);
  // Comparing the name held by the loaded texture, not just the setting, shows that the look-up
  // itself received the full name.
  EXPECT_EQ(system.texture->filename_or_path, image);
  ASSERT_NE(system.material, nullptr);
  EXPECT_EQ(system.material->filename_or_path, mat);
}

// Nothing is drawn here: each preset is judged by its system's settings, program, loaded image and
// layer.
TEST_F(ParticleTextureTest, TexturedParticlePresetsDrawTheirImages) {
  // The presets' own images, as the game ships them.
  for (const char* image : {"Particle_Lamp.png", "Smoke.png"})
    std::filesystem::copy_file(std::filesystem::path(QX_ASSETS_DIR) / "art" / image, dir / "assets" / "art" / image);
  struct Case {
    ObjectPresets::ObjectType type;
    const char* texture;
    int layer;
  };
  // The two images copied above serve all the cases: Smoke.png for the dash, Particle_Lamp.png for
  // the others.
  for (const Case& c : {Case{ObjectPresets::_PlayerWeapon, "Particle_Lamp.png", 5},
                        Case{ObjectPresets::_WeakSpot_OtherParticles, "Particle_Lamp.png", 99},
                        Case{ObjectPresets::_SpikeImageWithParticles, "Particle_Lamp.png", 0},
                        Case{ObjectPresets::_BubbleParticles, "Particle_Lamp.png", 0},
                        Case{ObjectPresets::_GenericParticles, "Particle_Lamp.png", 0},
                        Case{ObjectPresets::_GenericParticlesTemporary, "Particle_Lamp.png", 0},
                        Case{ObjectPresets::_DashParticles, "Smoke.png", 1005}}) {
    SCOPED_TRACE(c.type);
    GameObjHandle made = ObjectPresets::CreatePresetObject(c.type, space->GetHandle(), "Made");
    ASSERT_NE(made.Get(), nullptr);
    const ParticleSystemData& data = *made->GetComponent<ParticleSystemData>();
    ParticleSystem* system = Cache().GetSystem(data.id);
    ASSERT_NE(system, nullptr);
    // Read from the system, not the component, so a preset that changed only its component would
    // fail.
    EXPECT_TRUE(system->settings.useTexture);
    // The expected program follows the preset's own shape, so the table needs no column for it.
    EXPECT_EQ(system->renderProgram, Cache().GetRenderProgram(data.pst, true));
    EXPECT_EQ(system->settings.texture_name, c.texture);
    ASSERT_NE(system->texture, nullptr);
    // A texture object may exist without image data behind it, so both are checked.
    EXPECT_NE(system->texture->getTex(), nullptr);
    EXPECT_EQ(system->zlayer, c.layer);
  }
}

}  // namespace
}  // namespace QX::testing
