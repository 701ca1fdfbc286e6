// The settings component: defaults, setters and what they do to the system.
#include <gtest/gtest.h>

#include "ParticleScene.h"
#include "graphics/ColorConversion.h"

namespace QX::testing {
namespace {

// Checks how the settings component stores values and passes them to its system in the cache. An
// ordinary setter stores the value and marks the component, and the next space frame copies marked
// settings into the system. A change of particle type goes to the system at once, and a new layer
// replaces the system under the same id. The tests therefore compare component and system before
// and after a frame, and look the system up again after a rebuild.
class ParticleSystemDataTest : public ParticleScene {
 protected:
  ParticleSystemData* MakeData(glm::vec2 position = {0.0f, 0.0f}) {
    GameObjHandle object = MakeEffect(position, false, [](ParticleSystemData&, ParticleEmitter*) {});
    return object->GetComponent<ParticleSystemData>();
  }
  ParticleSystem* SystemOf(const ParticleSystemData* data) { return Cache().GetSystem(data->id); }
};

TEST(ParticleSystemDataDefaults, AreTheEffectsStartingPoint) {
  const ParticleSystemData d;
  EXPECT_EQ(d.duration, 10.0f);
  EXPECT_EQ(d.minDuration, 10.0f);
  EXPECT_EQ(d.numParticles, 10000);
  EXPECT_EQ(d.emissionRate, 1000u);
  EXPECT_EQ(d.startColor, glm::vec4(0, 1, 1, 1));
  EXPECT_EQ(d.endColor, glm::vec4(0, 1, 0, 0));
  EXPECT_EQ(d.startPosition, glm::vec2(1, 0));
  EXPECT_EQ(d.maxSize, glm::vec2(0.75f, 0.75f));
  EXPECT_EQ(d.speed, 10.0f);
  EXPECT_TRUE(d.looping);
  EXPECT_EQ(d.texture_name, "BirdHead.png");
  EXPECT_TRUE(d.TransparencySorted);
  EXPECT_EQ(d.effectIntensity, 1.0f);
  EXPECT_EQ(d.intColor2, glm::vec4(1, 1, 1, 1));
  EXPECT_EQ(d.depth, 1);
  EXPECT_EQ(d.update_every_x_frames, 1u);
  EXPECT_TRUE(d.isPlayingInEditor);
  EXPECT_EQ(d.transform, glm::mat4(1.0f));
  EXPECT_EQ(d.eso.shape, EmitterShape::POINT_EMITTER);
  EXPECT_FALSE(d.changed);
  EXPECT_EQ(d.id, ParticleSystemData::kNoSystem);
}

TEST(ParticleSystemDataDefaults, ColourConversionsWorkOnBytes) {
  // 0.5 becomes 127.5 on the byte scale and is rounded to 128, so the result is 128 / 255 and not
  // 0.5.
  const glm::vec3 grey = HsvToRgb({0.0f, 0.0f, 0.5f});
  EXPECT_NEAR(grey.r, 128.0f / 255.0f, 1e-6f);
  EXPECT_NEAR(grey.b, 128.0f / 255.0f, 1e-6f);
  const glm::vec3 red = RgbToHsv({1.0f, 0.0f, 0.0f});
  EXPECT_NEAR(red.x, 0.0f, 1e-6f);
  EXPECT_NEAR(red.y, 1.0f, 1e-6f);
  EXPECT_NEAR(red.z, 1.0f, 1e-6f);
}

TEST(ParticleSystemDataDefaults, SettersWithoutASpaceOnlyStore) {
  ParticleSystemData d;
  // The rate is unsigned, so without the clamp -5 would wrap to a huge number.
  d.SetEmissionRate(-5);
  EXPECT_EQ(d.emissionRate, 0u);
  d.SetNumParticles(0);
  EXPECT_EQ(d.numParticles, 1);
  d.SetZLayer(4);
  EXPECT_EQ(d.zlayer, 4);
  d.SetMaxRandSpeed(3.0f);
  EXPECT_TRUE(d.useRandomValues);
  d.SetMinSize(0.5f);
  EXPECT_EQ(d.minSize, glm::vec2(0.5f, 0.5f));
  EXPECT_TRUE(d.changed);
  d.SetParticleType(ParticleShapeType::CIRCLE);
  // The type setter clears the mark the earlier ones left, even with no system to send anything
  // to.
  EXPECT_FALSE(d.changed);
}

TEST_F(ParticleSystemDataTest, InitialiseMakesTheSystemAndDestroyDeletesIt) {
  ParticleSystemData* data = MakeData();
  ASSERT_NE(SystemOf(data), nullptr);
  EXPECT_EQ(data->id, 0u);
  EXPECT_TRUE(SystemOf(data)->GetTransparencySorted());
  EXPECT_NE(data->particleShape, nullptr);
  // Copied first, because the component goes away with its object.
  const unsigned id = data->id;
  data->GetOwner()->Delete();
  space->DestroyQueuedObjects();
  EXPECT_EQ(Cache().GetSystem(id), nullptr);
  // The id no longer resolves, while one entry still waits in the removal list.
  EXPECT_EQ(Cache().PendingRemoval().size(), 1u);
}

TEST_F(ParticleSystemDataTest, MarkedSettingsReachTheSystemAtTheNextUpdate) {
  ParticleSystemData* data = MakeData();
  ParticleSystem* system = SystemOf(data);
  data->SetSpeed(3.0f);
  EXPECT_EQ(system->settings.speed, 10.0f);
  SpaceFrame();
  EXPECT_EQ(system->settings.speed, 3.0f);

  data->SetParticleType(ParticleShapeType::CIRCLE);  // clears the mark
  EXPECT_EQ(system->renderProgram, Cache().GetRenderProgram(ParticleShapeType::CIRCLE, false));
  // A direct write leaves the mark clear, so the frame copies nothing and the system stays at 3.
  data->speed = 7.0f;
  SpaceFrame();
  EXPECT_EQ(system->settings.speed, 3.0f);
  data->SetStartColor({1, 0, 0, 1});
  // The setter flags the colour table for refilling right away; the flag drops once a frame has
  // done so.
  EXPECT_TRUE(system->updateIntColors);
  SpaceFrame();
  EXPECT_EQ(system->settings.startColor, glm::vec4(1, 0, 0, 1));
  EXPECT_FALSE(system->updateIntColors);
  const std::vector<float> colors = ReadBuffer<float>(system->InterpolationColors().GetID(), 4);
  EXPECT_EQ(colors, (std::vector<float>{1, 0, 0, 1}));
}

// A component updated after the settings in the frame's loop (a beam built
// mid-fight) sets the colours before the cache's pass, which still holds the old
// copy: the table takes them once they are copied over.
TEST_F(ParticleSystemDataTest, ColoursSetLateInAFrameReachTheColourTable) {
  ParticleSystemData* data = MakeData();
  ParticleSystem* system = SystemOf(data);
  // One full frame first, so that the table already holds the old colours when the new ones
  // arrive.
  SpaceFrame();
  const glm::vec4 colours[5] = {{1.0f, 0.4f, 0.1f, 0.0f}, {1.0f, 0.5f, 0.1f, 0.05f}, {1.0f, 0.4f, 0.1f, 0.075f},
                                {1.0f, 0.3f, 0.2f, 0.005f}, {1.0f, 0.2f, 0.3f, 0.0f}};
  // SpaceFrame is split into its two halves here so that the setters can run between them.
  space->Update(kFrame);
  data->SetStartColor(colours[0]);
  data->SetIntermediateColor1(colours[1]);
  data->SetIntermediateColor2(colours[2]);
  data->SetIntermediateColor3(colours[3]);
  data->SetEndColor(colours[4]);
  CacheFrame();
  SpaceFrame();
  // Five colours of four floats, in the order start, three intermediates, end: index 9 is the
  // green of the second intermediate.
  const std::vector<float> table = ReadBuffer<float>(system->InterpolationColors().GetID(), 20);
  for (int i = 0; i < 5; ++i)
    for (int c = 0; c < 4; ++c) EXPECT_FLOAT_EQ(table[std::size_t(4 * i + c)], colours[i][c]) << i << " " << c;
}

TEST_F(ParticleSystemDataTest, TheCountAndTheLayerRebuildTheSystem) {
  ParticleSystemData* data = MakeData();
  ParticleSystem* first = SystemOf(data);
  data->SetEmissionRate(-5);
  EXPECT_EQ(data->emissionRate, 0u);

  data->SetZLayer(0);  // the same layer
  EXPECT_EQ(SystemOf(data), first);

  data->SetNumParticles(500);  // waits for the next rebuild
  EXPECT_EQ(SystemOf(data), first);
  EXPECT_EQ(first->capacity, 10000);
  data->SetZLayer(5);
  ParticleSystem* second = SystemOf(data);
  ASSERT_NE(second, first);
  EXPECT_EQ(second->zlayer, 5);
  EXPECT_EQ(second->capacity, 500);

  // Zero is raised to 1 and, unlike the 500 above, replaces the system without waiting for a layer
  // change.
  data->SetNumParticles(0);
  EXPECT_EQ(data->numParticles, 1);
  ParticleSystem* third = SystemOf(data);
  ASSERT_NE(third, second);
  EXPECT_EQ(third->capacity, 1);
  EXPECT_EQ(third->id, data->id);
}

TEST_F(ParticleSystemDataTest, ASavedTransparencyChoiceIsKept) {
  GameObjHandle object =
      MakeEffect({0, 0}, false, [](ParticleSystemData& d, ParticleEmitter*) { d.TransparencySorted = false; });
  ParticleSystemData* data = object->GetComponent<ParticleSystemData>();
  EXPECT_FALSE(data->TransparencySorted);
  // The component keeps the configured false, yet its system reports sorting as on; the two flags
  // are separate.
  EXPECT_TRUE(SystemOf(data)->GetTransparencySorted());
}

}  // namespace
}  // namespace QX::testing
