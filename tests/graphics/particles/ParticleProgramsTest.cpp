// The six particle programs: they build, carry the names the engine and
// custom behaviours rely on, and draw what the vertex and fragment stages say.
#include <gtest/gtest.h>

#include <vector>

#include "ParticleScene.h"
#include "graphics/GLProgram.h"

namespace QX::testing {
namespace {

// Checks the two compute programs and the four render programs through GL's program queries, then
// through pixels. For the pixel checks OneParticle writes a single particle's position, age, size
// and lifetime straight into the buffers, so neither the spawn nor the update pass runs and the
// age is exactly the one asked for. The result is drawn into a 16 x 16 target, which spans -1 to 1
// because both matrices are identity.
class ParticleProgramsTest : public ParticleScene {
 protected:
  // One particle of size `size` at the origin, aged `age` of a lifetime 1.
  ParticleSystem& OneParticle(float age, float size, ParticleShapeType shape = ParticleShapeType::RECTANGLE) {
    ParticleSystemData data = Settings(1, 1, 1.0f);
    data.startColor = {1, 0, 0, 1};
    data.endColor = {0, 0, 1, 1};
    data.intColor1 = data.intColor2 = data.intColor3 = {0, 1, 0, 1};
    data.pst = shape;
    data.id = Cache().AddSystem(data);
    ParticleSystem& system = *Cache().GetSystem(data.id);
    const float offsets[3] = {0.0f, 0.0f, age};
    system.Offsets().UpdateSSBO(offsets, 3);
    const float sizes[2] = {size, size};
    system.Size().UpdateSSBO(sizes, 2);
    const float lifetime[1] = {1.0f};
    system.Duration().UpdateSSBO(lifetime, 1);
    // The slot was filled by hand, so the spawn is noted by hand too; the draw covers the slots
    // the system counts as live.
    system.newParticles = 1;
    system.NoteSpawn();
    return system;
  }
  // Counts the storage blocks the linked program really uses; GL leaves out those the linker
  // dropped as unused.
  static GLint Blocks(const GLProgram* program) {
    GLint count = 0;
    glGetProgramInterfaceiv(program->GetID(), GL_SHADER_STORAGE_BLOCK, GL_ACTIVE_RESOURCES, &count);
    return count;
  }
};

TEST_F(ParticleProgramsTest, AllSixBuildWithTheirNames) {
  for (ParticleShapeType shape : {ParticleShapeType::RECTANGLE, ParticleShapeType::CIRCLE})
    for (bool textured : {true, false}) {
      GLProgram* program = Cache().GetRenderProgram(shape, textured);
      ASSERT_NE(program, nullptr);
      EXPECT_NE(program->GetID(), 0u);
      EXPECT_TRUE(program->HasUniform("zLayer"));
      // The linker may drop either spin uniform, so this only demands that a program with the
      // minimum also has the maximum.
      EXPECT_TRUE(program->HasUniform("maxSpinIntensity") || !program->HasUniform("minSpinIntensity"));
      EXPECT_EQ(program->HasUniform("Texture"), textured);
    }
  GLProgram* spawn = Cache().BindAndGetComputeShader();
  GLProgram* update = Cache().BindAndGetComputeUpdateShader();
  ASSERT_NE(spawn->GetID(), 0u);
  ASSERT_NE(update->GetID(), 0u);
  GLint maxBlocks = 0;
  // GL 4.3 guarantees just 8 storage blocks to a compute shader, so the spawn program's 14 or more
  // depend on the driver's limit.
  glGetIntegerv(GL_MAX_COMPUTE_SHADER_STORAGE_BLOCKS, &maxBlocks);
  EXPECT_GE(Blocks(spawn), 14);
  EXPECT_LE(Blocks(spawn), maxBlocks);
  EXPECT_EQ(Blocks(update), 13);
  EXPECT_NE(glGetSubroutineIndex(update->GetID(), GL_COMPUTE_SHADER, "myBehavior"), GL_INVALID_INDEX);
  EXPECT_NE(glGetSubroutineUniformLocation(update->GetID(), GL_COMPUTE_SHADER, "CustomBehavior"), -1);
  EXPECT_TRUE(spawn->HasUniform("newParticles"));
  EXPECT_TRUE(update->HasUniform("dt"));
}

TEST_F(ParticleProgramsTest, TheUpdateSourceCarriesThePreludeAfterItsFirstLine) {
  const std::string source = ParticleCache::UpdateSource();
  // Searching backwards from position 0 can match only at the very start. GLSL wants the version
  // directive first, so the prelude follows on the second line.
  EXPECT_EQ(source.rfind("#version 430\n#define ARGS inout vec2 vel, inout vec2 pos, inout vec2 scale, inout float "
                         "timeAlive , inout float angle\n",
                         0),
            0u);
  EXPECT_NE(source.find("subroutine uniform customBehavior CustomBehavior"), std::string::npos);
}

TEST_F(ParticleProgramsTest, ColoursAreMixedInHueSaturationAndValue) {
  struct Case {
    float age;
    bool intermediate;
    Rgba colour;
  };
  // Red has hue 0 and blue 240 degrees, so halfway lies 120, pure green; mixing in RGB would give
  // purple.
  for (const Case& c : {Case{0.0f, false, {255, 0, 0, 255}}, Case{0.5f, false, {0, 255, 0, 255}},
                        Case{1.0f, false, {0, 0, 255, 255}}, Case{1.0f, true, {0, 0, 255, 255}},
                        Case{0.5f, true, {0, 255, 0, 255}}}) {
    ParticleSystem& system = OneParticle(c.age, 1.0f);
    system.settings.activeIntermediateColors = c.intermediate;
    const Frame frame = Draw(system);
    EXPECT_TRUE(frame.PixelNear(8, 8, c.colour, 3)) << c.age << " " << c.intermediate;
    EXPECT_TRUE(frame.PixelNear(1, 1, {0, 0, 0, 0}, 0));  // the quad is half the target
  }
}

TEST_F(ParticleProgramsTest, DeadAndOverAgedParticlesDrawNothing) {
  for (float age : {-9.0f, 1.01f}) {
    // Size 2 fills the whole target, so a single stray fragment would break the count of 256 clear
    // pixels.
    ParticleSystem& system = OneParticle(age, 2.0f);
    EXPECT_EQ(Draw(system).CountNear({0, 0, 0, 0}, 0), 16 * 16) << age;
  }
}

TEST_F(ParticleProgramsTest, RoundParticlesAreMaskedToTheirDisc) {
  ParticleSystem& system = OneParticle(0.0f, 2.0f, ParticleShapeType::CIRCLE);
  const Frame frame = Draw(system);
  EXPECT_TRUE(frame.PixelNear(8, 8, {255, 0, 0, 255}, 3));
  // The masked corner still gets its red written and only alpha drops to 0, so the mask works
  // through alpha rather than by discarding the fragment.
  EXPECT_TRUE(frame.PixelNear(0, 0, {255, 0, 0, 0}, 3));  // the corner is outside the disc
  EXPECT_TRUE(frame.PixelNear(15, 15, {255, 0, 0, 0}, 3));
}

TEST_F(ParticleProgramsTest, TheFailureReportGoesToStandardErrorByDefault) {
  const ParticleCache::ProgramFailureHook current = ParticleCache::SetProgramFailureHook(nullptr);
  ::testing::internal::CaptureStderr();
  current("Error with particle program init", "Error with particle programInit");
  const std::string printed = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(printed.find("Error with particle program init"), std::string::npos);
  EXPECT_NE(printed.find("Error with particle programInit"), std::string::npos);
}

}  // namespace
}  // namespace QX::testing
