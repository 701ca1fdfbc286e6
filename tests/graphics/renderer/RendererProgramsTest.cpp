// The renderer's programs: they link, and the full-screen ones compute what
// they are for, read back from a 64 x 64 target.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "HiddenGLContext.h"
#include "OffscreenFrame.h"
#include "graphics/GLProgram.h"
#include "graphics/SSBOWrapper.h"
#include "graphics/VAOWrapper.h"
#include "graphics/shaders/ShaderSources.h"

namespace QX {
namespace {

using testing::Frame;
using testing::OffscreenFrame;
using testing::Rgba;

// Source textures and targets share this size, so one texel lines up with one pixel.
constexpr int kSize = 64;

// The shaders are held by reference, so an entry is valid only as long as the embedded sources it
// names. The name serves both as the program's label and as the key for Named.
struct ProgramSources {
  const char* name;
  const EmbeddedShader& vertex;
  const EmbeddedShader& fragment;
};

const ProgramSources kPrograms[] = {
    {"forward", Shaders::sprite_vert, Shaders::forward_frag},
    {"gbuffer", Shaders::sprite_lit_vert, Shaders::gbuffer_frag},
    {"transparent lit", Shaders::sprite_lit_vert, Shaders::transparent_lit_frag},
    {"ambient", Shaders::screen_vert, Shaders::ambient_frag},
    {"light", Shaders::light_vert, Shaders::light_frag},
    {"bright pass", Shaders::screen_vert, Shaders::bright_frag},
    {"blur", Shaders::screen_vert, Shaders::blur_frag},
    {"tone map", Shaders::screen_vert, Shaders::tonemap_frag},
    {"copy", Shaders::screen_vert, Shaders::copy_frag},
    {"composite", Shaders::screen_vert, Shaders::composite_frag},
};

// The result of Initialize is not looked at here; the link test builds its programs itself to
// check it.
std::unique_ptr<GLProgram> Build(const ProgramSources& sources) {
  auto program = std::make_unique<GLProgram>(sources.name);
  program->AddShader(sources.vertex, GL_VERTEX_SHADER);
  program->AddShader(sources.fragment, GL_FRAGMENT_SHADER);
  program->Initialize();
  return program;
}

// Names are compared by content, not by pointer. A name that is not in the table gives the first
// entry, the forward program.
const ProgramSources& Named(const char* name) {
  for (const ProgramSources& p : kPrograms)
    if (std::string(p.name) == name) return p;
  return kPrograms[0];
}

// Textures made by Filled are recorded here and deleted after the test, so a test can create them
// inline in a call and keep no handle.
class RendererProgramsTest : public testing::GLTest {
 protected:
  void TearDown() override {
    for (GLuint t : textures) glDeleteTextures(1, &t);
  }
  // A half-float texture of the target's size holding one value everywhere.
  GLuint Filled(float value, float alpha = 1.0f) {
    std::vector<float> texels(std::size_t(kSize * kSize * 4));
    // Texels are four floats wide, so indices 3, 7, 11 and so on are alpha and the rest take the
    // colour value. The half-float format keeps values above 1, which the tone mapping test needs
    // for its 1000.
    for (std::size_t i = 0; i < texels.size(); ++i) texels[i] = i % 4 == 3 ? alpha : value;
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, kSize, kSize, 0, GL_RGBA, GL_FLOAT, texels.data());
    // The default minifying filter expects mipmaps. With just level 0 uploaded, the texture would
    // be incomplete and would not sample as intended.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    textures.push_back(id);
    return id;
  }
  // Draws the screen quad with the program into a cleared target.
  Frame DrawScreen(GLProgram& program, const std::vector<GLuint>& units) {
    VAOWrapper quad;
    // The corners are already in clip space and cover the whole target. The texture coordinates
    // follow the same corner order, so the image is neither flipped nor stretched.
    const std::vector<glm::vec2> corners{{-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
    const std::vector<glm::vec2> uvs{{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    quad.Bind();
    quad.AddVBO(VBOWrapper(corners, VBOType::StaticVec2), 0);
    quad.AddVBO(VBOWrapper(uvs, VBOType::StaticVec2), 1);
    VAOWrapper::Unbind();
    quad.AttachEBO(EBOWrapper(std::vector<unsigned>{0, 3, 2, 2, 1, 0}, EBOUsageType::Dynamic));
    OffscreenFrame target(kSize, kSize);
    // Mid grey reads back as about 128, which none of the tests using this helper expects, so
    // pixels the quad fails to cover show up as a mismatch.
    target.Clear(glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    // With blending off the target receives the shader's own output, alpha included. The bright
    // pass check depends on that, as it expects alpha 0.
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    program.Bind();
    // The position in the list is the texture unit, so it must agree with the sampler numbers that
    // the calling test set on the program.
    for (std::size_t i = 0; i < units.size(); ++i) {
      glActiveTexture(GLenum(GL_TEXTURE0 + i));
      glBindTexture(GL_TEXTURE_2D, units[i]);
    }
    // Filled binds to whichever unit is active, so going back to unit 0 keeps later texture
    // creation from replacing a binding on a higher unit.
    glActiveTexture(GL_TEXTURE0);
    quad.Bind();
    quad.DrawElements(6);
    VAOWrapper::Unbind();
    // The pixels are copied out before the default framebuffer is bound again and the target goes
    // out of scope.
    Frame frame = target.Read();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return frame;
  }
  std::vector<GLuint> textures;
};

// Programs are built here without Build so that the result of Initialize can be asserted. Stderr
// has to stay empty as well, so a message printed for a program that still links fails the test
// too.
TEST_F(RendererProgramsTest, TheTenProgramsLink) {
  ::testing::internal::CaptureStderr();
  for (const ProgramSources& sources : kPrograms) {
    GLProgram program(sources.name);
    program.AddShader(sources.vertex, GL_VERTEX_SHADER);
    program.AddShader(sources.fragment, GL_FRAGMENT_SHADER);
    EXPECT_TRUE(program.Initialize()) << sources.name;
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "no compiler or linker complaint";
  // A linker drops uniforms that do not affect the output, so finding these names shows that the
  // light program really uses them and not merely declares them.
  std::unique_ptr<GLProgram> light = Build(Named("light"));
  for (const char* name : {"world", "view", "diff_col", "spec_norm", "position_tex"})
    EXPECT_TRUE(light->HasUniform(name)) << name;
}

// The scene sampler is pointed at unit 1, and unit 0 gets a black texture that adds nothing, so
// the result depends on the scene value alone. At 1000 the curve must have come within 2 of full
// white.
TEST_F(RendererProgramsTest, ToneMappingMapsBlackToBlackAndBrightTowardsWhite) {
  std::unique_ptr<GLProgram> program = Build(Named("tone map"));
  program->Bind();
  program->GetUniform("exposure").SetFloat(1.0f);
  program->GetUniform("bloomIntensity").SetFloat(1.0f);
  program->GetUniform("scene").SetInt(1);
  struct Case {
    float value;
    Rgba expected;
  };
  for (const Case c : {Case{0.0f, {0, 0, 0, 255}}, Case{1000.0f, {255, 255, 255, 255}}}) {
    const Frame frame = DrawScreen(*program, {Filled(0.0f), Filled(c.value)});
    EXPECT_TRUE(frame.RegionNear(0, 0, kSize, kSize, c.expected, 2)) << c.value;
  }
}

// An even image must come through both directions unchanged: 0.25 * 255 = 63.75, which rounds to
// 64. Weights adding up to 0.9 would give about 57, well outside the tolerance of 1.
TEST_F(RendererProgramsTest, TheBlurKeepsAnEvenImageAsItIsSoItsWeightsSumToOne) {
  std::unique_ptr<GLProgram> program = Build(Named("blur"));
  for (bool horizontal : {true, false}) {
    program->Bind();
    program->GetUniform("horizontal").SetBool(horizontal);
    const Frame frame = DrawScreen(*program, {Filled(0.25f, 1.0f)});
    EXPECT_TRUE(frame.RegionNear(0, 0, kSize, kSize, Rgba{64, 64, 64, 255}, 1)) << horizontal;
  }
}

// 0.4 lies under the threshold and turns black. 0.8 passes at its full value, 0.8 * 255 = 204;
// subtracting the threshold would leave about 77. Alpha is expected to be 0 both times although
// the input has 1.
TEST_F(RendererProgramsTest, TheBrightPassKeepsOnlyWhatIsAboveTheThreshold) {
  std::unique_ptr<GLProgram> program = Build(Named("bright pass"));
  program->Bind();
  program->GetUniform("threshold").SetFloat(0.5f);
  EXPECT_TRUE(DrawScreen(*program, {Filled(0.4f)}).RegionNear(0, 0, kSize, kSize, Rgba{0, 0, 0, 0}, 1));
  EXPECT_TRUE(DrawScreen(*program, {Filled(0.8f)}).RegionNear(0, 0, kSize, kSize, Rgba{204, 204, 204, 0}, 1));
}

TEST_F(RendererProgramsTest, CompositeWithEqualVignetteEdgesAndNoTablesChangesNothing) {
  std::unique_ptr<GLProgram> program = Build(Named("composite"));
  program->Bind();
  program->GetUniform("vignette_values").SetVec2({0.0f, 0.0f});
  program->GetUniform("ccLUT").SetInt(1);
  program->GetUniform("ccLUT2").SetInt(2);
  program->GetUniform("cclut_t").SetFloat(0.5f);
  const Frame frame = DrawScreen(*program, {Filled(0.6f)});
  EXPECT_TRUE(frame.RegionNear(0, 0, kSize, kSize, Rgba{153, 153, 153, 255}, 1));
}

TEST_F(RendererProgramsTest, ALitSpritesClipDepthFollowsItsLayer) {
  std::unique_ptr<GLProgram> program = Build(Named("gbuffer"));
  const std::vector<glm::vec3> corners{{1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}};
  const std::vector<int> sprite(4, 0);
  // The identity matrix here and the identity world and view below leave x and y unchanged, so the
  // quad fills the target and the centre pixel is certain to be covered.
  const std::vector<glm::mat4> matrices{glm::mat4(1.0f)};
  VAOWrapper quad;
  quad.Bind();
  quad.AddVBO(VBOWrapper(corners, VBOType::NonStaticVec3), 1);
  quad.AddVBO(VBOWrapper(sprite, VBOType::NonStaticInt), 4);
  VAOWrapper::Unbind();
  quad.AttachEBO(EBOWrapper(std::vector<unsigned>{0, 1, 2, 0, 2, 3}, EBOUsageType::Dynamic));
  SSBOWrapper transforms(matrices, VBOType::NonStatic4x4MatArray);
  struct Case {
    int layer;
    float clipZ;
  };
  // The cases fit clip z = 0.5 - layer / 3200, so a higher layer lies nearer to the viewer: 1600
  // gives 0 and -1600 gives 1.
  for (const Case c : {Case{0, 0.5f}, Case{1600, 0.0f}, Case{-1600, 1.0f}}) {
    OffscreenFrame target(kSize, kSize);
    target.Clear(glm::vec4(0.0f), 0.25f);  // not a value any case expects
    // Depth is written only while the depth test is enabled. The expected window depths are 0.75,
    // 0.5 and 1.0, which a less-than test would reject against the cleared 0.25, so the comparison
    // has to pass unconditionally.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    program->Bind();
    program->GetUniform("world").SetMat4(glm::mat4(1.0f));
    program->GetUniform("view").SetMat4(glm::mat4(1.0f));
    program->GetUniform("zlayer").SetInt(c.layer);
    program->GetUniform("Mode").SetInt(1);
    program->BindSSBO(transforms, "MatrixBuffer", 12);
    glDisable(GL_BLEND);
    quad.Bind();
    quad.DrawElements(6);
    VAOWrapper::Unbind();
    float depth = -1.0f;
    // This reads from the framebuffer that is currently bound, so it must come before the switch
    // back to 0. Window depth runs from 0 to 1 and is mapped back to clip range: 0.75 * 2 - 1 =
    // 0.5.
    glReadPixels(kSize / 2, kSize / 2, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    EXPECT_NEAR(depth * 2.0f - 1.0f, c.clipZ, 1e-4f) << c.layer;
    // The context's state outlives this draw, so the usual comparison and the disabled depth test
    // are put back.
    glDepthFunc(GL_LESS);
    glDisable(GL_DEPTH_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
}

// An alpha of 0.98 is nearly solid but not quite, which makes this a close check of the cutoff.
// The texture is even, so the result does not depend on where it is sampled.
TEST_F(RendererProgramsTest, TheOpaquePassDropsPixelsThatAreNotSolid) {
  std::unique_ptr<GLProgram> program = Build(Named("gbuffer"));
  const std::vector<glm::vec3> corners{{1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}};
  const std::vector<int> sprite(4, 0);
  const std::vector<glm::vec4> white(4, glm::vec4(1.0f));
  const std::vector<glm::mat4> matrices{glm::mat4(1.0f)};
  VAOWrapper quad;
  quad.Bind();
  quad.AddVBO(VBOWrapper(corners, VBOType::NonStaticVec3), 1);
  quad.AddVBO(VBOWrapper(white, VBOType::NonStaticVec4), 2);
  quad.AddVBO(VBOWrapper(sprite, VBOType::NonStaticInt), 4);
  VAOWrapper::Unbind();
  quad.AttachEBO(EBOWrapper(std::vector<unsigned>{0, 1, 2, 0, 2, 3}, EBOUsageType::Dynamic));
  SSBOWrapper transforms(matrices, VBOType::NonStatic4x4MatArray);
  const GLuint texture = Filled(1.0f, 0.98f);
  struct Case {
    bool transp;
    Rgba expected;
  };
  // In the opaque pass the pixel is discarded and the cleared grey, about 128, remains. With
  // transp set it is written as it is, and 0.98 * 255 rounds to 250. Blending is off, so that
  // alpha is the shader's own.
  for (const Case c : {Case{false, {128, 128, 128, 255}}, Case{true, {255, 255, 255, 250}}}) {
    OffscreenFrame target(kSize, kSize);
    target.Clear(glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    program->Bind();
    program->GetUniform("world").SetMat4(glm::mat4(1.0f));
    program->GetUniform("view").SetMat4(glm::mat4(1.0f));
    program->GetUniform("Mode").SetInt(0);
    program->GetUniform("transp").SetBool(c.transp);
    program->BindSSBO(transforms, "MatrixBuffer", 12);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    quad.Bind();
    quad.DrawElements(6);
    VAOWrapper::Unbind();
    EXPECT_TRUE(target.Read().PixelNear(kSize / 2, kSize / 2, c.expected, 2)) << c.transp;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
}

}  // namespace
}  // namespace QX
