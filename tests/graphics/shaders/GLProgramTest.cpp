/*
 * Checks how a program is assembled from shader stages, linked once, and then driven through
 * uniform records and named storage blocks. Sources are gathered first and compiled by Initialize;
 * a failed build leaves ID 0. Uniform values are read back through GL itself, so a wrong location
 * or a lost write shows up. Setters are tested both with direct state access and without it, where
 * they have to switch programs and restore the recorded one. That switch is shared by all
 * uniforms, so the fixture turns it back on after each test.
 */
#include "graphics/GLProgram.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "HiddenGLContext.h"
#include "OffscreenFrame.h"
#include "graphics/SSBOWrapper.h"
#include "graphics/shaders/ShaderSources.h"

namespace QX {
namespace {

using testing::ReadBuffer;

// The smallest vertex stage that links. The tests here never draw with it; it exists so that a
// fragment stage has a partner.
constexpr const char* kVertex =
    "#version 430\nlayout(location = 0) in vec2 position; void main(void) { gl_Position = vec4(position, 0.0, 1.0); }";

// Uniforms of 16 and 21 characters, beside short ones.
constexpr const char* kUniformsFragment =
    "#version 430\n"
    "uniform float maxSpinIntensity; uniform float abcdefghijklmnopqrstu; uniform vec2 offset;\n"
    "uniform vec4 tint; uniform int count; uniform mat4 world; uniform bool lit; uniform sampler2D diffuse;\n"
    "out vec4 colour;\n"
    "void main(void) { colour = tint * maxSpinIntensity * abcdefghijklmnopqrstu + vec4(offset, float(count), 0.0)\n"
    "  + world[0] + (lit ? texture(diffuse, offset) : vec4(0.0)); }";

// Has no uniforms, so a program built from it serves as a plain second program, or where just the
// build matters.
constexpr const char* kFragment = "#version 430\nout vec4 colour; void main(void) { colour = vec4(1.0); }";

class GLProgramTest : public testing::GLTest {
 protected:
  // The setting is static, so a test that turns it off would otherwise change those that follow.
  // Doing this in TearDown also covers a test that leaves early on a failed assertion.
  void TearDown() override { Uniform::AllowDirectStateAccess(true); }

  // Looks the location up through GL and not through the program's own records, so it can expose a
  // record that points to the wrong place.
  static float ReadFloat(const GLProgram& program, const char* name) {
    float value = 0.0f;
    glGetUniformfv(program.GetID(), glGetUniformLocation(program.GetID(), name), &value);
    return value;
  }
  static GLint CurrentProgram() {
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    return current;
  }
  // ASSERT macros need a function returning void. A failure here leaves only this helper, and the
  // calling test goes on.
  static void Build(GLProgram& program, const char* fragment) {
    program.AddShader(kVertex, GL_VERTEX_SHADER);
    program.AddShader(fragment, GL_FRAGMENT_SHADER);
    ASSERT_TRUE(program.Initialize());
  }
};

TEST_F(GLProgramTest, InitializeBuildsOnce) {
  GLProgram program;
  Build(program, kFragment);
  const GLuint id = program.GetID();
  EXPECT_NE(id, 0u);
  // Compiling this text would fail, so a second Initialize that succeeds with the same ID shows
  // that an already built program returns early.
  program.AddShader("not glsl at all", GL_FRAGMENT_SHADER);  // kept, never compiled
  EXPECT_TRUE(program.Initialize());
  EXPECT_EQ(program.GetID(), id);
}

TEST_F(GLProgramTest, OnlyTheSixStagesAreKnown) {
  GLProgram program;
  const GLenum stages[] = {GL_VERTEX_SHADER,  GL_FRAGMENT_SHADER,     GL_GEOMETRY_SHADER,
                           GL_COMPUTE_SHADER, GL_TESS_CONTROL_SHADER, GL_TESS_EVALUATION_SHADER};
  // The text "x" is no valid shader, yet adding it must not throw: AddShader checks the stage,
  // while compiling waits for Initialize.
  for (GLenum stage : stages) EXPECT_NO_THROW(program.AddShader("x", stage));
  // Written as try and catch because the message is checked as well as the exception type. FAIL
  // stops the test if nothing is thrown.
  try {
    program.AddShader("x", GL_TEXTURE_2D);
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Unknown shader type");
  }
}

TEST_F(GLProgramTest, ACompileFailureNamesTheProgramAndStageWithTheWholeLog) {
  GLProgram program("Levels/broken_level.json");
  program.AddShader(kVertex, GL_VERTEX_SHADER);
  std::string broken = "#version 430\nout vec4 colour;\nvoid main(void) {\n";
  // Twelve undeclared names make a long error log. Finding the last one, number 11, in the output
  // shows that the log was not cut off by a fixed-size buffer.
  for (int i = 0; i < 12; ++i) broken += "  colour = undeclared_value_number_" + std::to_string(i) + ";\n";
  broken += "}\n";
  program.AddShader(broken.c_str(), GL_FRAGMENT_SHADER);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(program.Initialize());
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Levels/broken_level.json"), std::string::npos) << err;
  EXPECT_NE(err.find("fragment"), std::string::npos) << err;
  EXPECT_GT(err.size(), 400u) << "the log is not cut short";
  EXPECT_NE(err.find("undeclared_value_number_11"), std::string::npos) << err;
  // After a failure the ID is 0, and no GL error may be left behind for a later check to pick up.
  EXPECT_EQ(program.GetID(), 0u);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  // Everything was cleared: a second try has nothing to build.
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(program.Initialize());
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(GLProgramTest, ALinkFailureIsReportedUnderTheShaderFiles) {
  GLProgram program;
  program.AddShader(Shaders::debug_vert, GL_VERTEX_SHADER);
  // Both stages compile on their own. Linking fails because the fragment stage reads an input that
  // the vertex stage does not write; if it were declared but not read, the linker could accept the
  // pair.
  program.AddShader("#version 430\nin vec4 never_written; out vec4 c; void main(void) { c = never_written; }",
                    GL_FRAGMENT_SHADER);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(program.Initialize());
  const std::string err = ::testing::internal::GetCapturedStderr();
  // The program was given no name, so the report has to fall back on the file name carried by the
  // built-in vertex shader.
  EXPECT_NE(err.find("debug.vert"), std::string::npos) << err;
  EXPECT_NE(err.find("link"), std::string::npos) << err;
  EXPECT_EQ(program.GetID(), 0u);
}

TEST_F(GLProgramTest, EmptySourcesFailQuietly) {
  GLProgram program("level replacement");
  program.AddShader("", GL_FRAGMENT_SHADER);
  program.AddShader(kVertex, GL_VERTEX_SHADER);
  ::testing::internal::CaptureStderr();
  // Unlike the compile failure above, this one must report false without printing anything, even
  // though a usable vertex stage was added too.
  EXPECT_FALSE(program.Initialize());
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(program.GetID(), 0u);
}

TEST_F(GLProgramTest, ShaderFilesAreReadAndAMissingOneIsSaid) {
  GLProgram program;
  program.AddShader(kVertex, GL_VERTEX_SHADER);
  // The fixture directory is a string literal macro, joined to the rest of the path at compile
  // time.
  program.LoadAndAddShader(QX_FIXTURES_DIR "/shaders/tint.frag", GL_FRAGMENT_SHADER);
  EXPECT_TRUE(program.Initialize());
  EXPECT_TRUE(program.HasUniform("tint"));
  GLProgram missing;
  ::testing::internal::CaptureStderr();
  // Stderr is captured across both calls, so the test holds whether the path is reported while
  // loading or while building. A missing file must not throw; it shows up as a failed Initialize.
  missing.LoadAndAddShader("no/such/file.frag", GL_FRAGMENT_SHADER);
  EXPECT_FALSE(missing.Initialize());
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("no/such/file.frag"), std::string::npos);
}

TEST_F(GLProgramTest, UniformsAreFoundUnderTheirWholeNamesWithTheirTypes) {
  GLProgram program;
  // The fragment source uses every uniform it declares. One that went unused could be removed by
  // the linker and would then not be found, so a uniform added there must also feed the output.
  Build(program, kUniformsFragment);
  const struct {
    const char* name;
    UniformType type;
  } cases[] = {{"maxSpinIntensity", UniformType::Float}, {"abcdefghijklmnopqrstu", UniformType::Float},
               {"offset", UniformType::Vec2},            {"tint", UniformType::Vec4},
               {"count", UniformType::Int},              {"world", UniformType::Mat4x4},
               {"lit", UniformType::Bool},               {"diffuse", UniformType::Int}};
  for (const auto& c : cases) {
    // This must come before the indexing below, because indexing with an unknown name also yields
    // a record and would hide the miss.
    ASSERT_TRUE(program.HasUniform(c.name)) << c.name;
    const Uniform& u = program[c.name];
    EXPECT_EQ(u.GetUniformType(), c.type) << c.name;
    EXPECT_NE(u.GetLocation(), -1) << c.name;
    EXPECT_EQ(u.GetProgram(), program.GetID());
  }
  // Two different values are written before either is read, so records sharing a location would be
  // caught. Both are exact in binary, which allows plain equality.
  program["abcdefghijklmnopqrstu"].SetFloat(0.75f);
  program["maxSpinIntensity"].SetFloat(3.5f);
  EXPECT_EQ(ReadFloat(program, "abcdefghijklmnopqrstu"), 0.75f);
  EXPECT_EQ(ReadFloat(program, "maxSpinIntensity"), 3.5f);
}

// Samplers count as Int because a sampler uniform is set with the number of its texture unit.
// GL_INT_VEC2 stands for the types without a record type, which map to Unknown.
TEST_F(GLProgramTest, GLTypesMapToRecordTypes) {
  const struct {
    GLenum gl;
    UniformType type;
  } cases[] = {{GL_INT, UniformType::Int},           {GL_SAMPLER_2D, UniformType::Int},
               {GL_SAMPLER_3D, UniformType::Int},    {GL_UNSIGNED_INT, UniformType::UInt},
               {GL_BOOL, UniformType::Bool},         {GL_FLOAT, UniformType::Float},
               {GL_FLOAT_VEC2, UniformType::Vec2},   {GL_FLOAT_VEC3, UniformType::Vec3},
               {GL_FLOAT_VEC4, UniformType::Vec4},   {GL_FLOAT_MAT4, UniformType::Mat4x4},
               {GL_FLOAT_MAT3, UniformType::Mat3x3}, {GL_FLOAT_MAT2, UniformType::Mat2x2},
               {GL_INT_VEC2, UniformType::Unknown}};
  for (const auto& c : cases) EXPECT_EQ(UniformTypeOf(c.gl), c.type) << c.gl;
}

// GL ignores writes to location -1, so setters can be called on a missing uniform without a check,
// whatever the value's type, and raise no error.
TEST_F(GLProgramTest, AnUnknownNameGetsARecordThatSetsNothing) {
  GLProgram program;
  Build(program, kUniformsFragment);
  Uniform& missing = program["not_in_the_program"];
  EXPECT_EQ(missing.GetLocation(), -1);
  EXPECT_EQ(missing.GetUniformType(), UniformType::Unknown);
  missing.SetFloat(1.0f);
  missing.SetMat4(glm::mat4(2.0f));
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GLProgramTest, SettersWithoutDirectStateRestoreTheRecordedProgram) {
  GLProgram program;
  Build(program, kUniformsFragment);
  GLProgram other;
  Build(other, kFragment);
  // Without direct access a setter has to make its program current, write the value and then put a
  // program back. The one it puts back is the one last recorded by Bind, not whatever GL currently
  // has in use.
  Uniform::AllowDirectStateAccess(false);
  ASSERT_FALSE(Uniform::UsesDirectStateAccess());

  program.Unbind();
  other.Bind();
  other.Unbind();  // forgets it; `other` stays in use
  program["maxSpinIntensity"].SetFloat(2.0f);
  EXPECT_EQ(ReadFloat(program, "maxSpinIntensity"), 2.0f);
  // Here GL still had `other` in use, but Unbind had cleared the record, so the setter ends with
  // program 0 and not with `other`.
  EXPECT_EQ(CurrentProgram(), 0) << "program 0 when none is recorded";

  other.Bind();
  program["tint"].SetVec4(glm::vec4(1, 2, 3, 4));
  program["lit"].SetBool(true);
  // With `other` recorded, writing to `program` twice must leave `other` in use, so a caller can
  // set another program's uniforms in the middle of its own drawing.
  EXPECT_EQ(CurrentProgram(), GLint(other.GetID()));
  GLint lit = 0;
  glGetUniformiv(program.GetID(), program["lit"].GetLocation(), &lit);
  EXPECT_EQ(lit, 1);
  other.Unbind();
  // Unbind clears just the record, so GL has to be told separately to stop using the program.
  glUseProgram(0);
}

TEST_F(GLProgramTest, DirectStateSettersLeaveTheProgramInUse) {
  GLProgram program;
  Build(program, kUniformsFragment);
  ASSERT_TRUE(Uniform::UsesDirectStateAccess());
  // With no program in use, an ordinary uniform call would be an error and write nothing. Reading
  // 7 back therefore shows that the setter addressed the program directly.
  glUseProgram(0);
  program["count"].SetInt(7);
  program["offset"].SetVec2(glm::vec2(0.5f, 0.25f));
  EXPECT_EQ(CurrentProgram(), 0);
  GLint count = 0;
  glGetUniformiv(program.GetID(), program["count"].GetLocation(), &count);
  EXPECT_EQ(count, 7);
}

TEST_F(GLProgramTest, StorageBlocksAreBoundByNameAndMissingOnesSkipped) {
  GLProgram program("doubling");
  program.AddShader(
      "#version 430\nlayout(local_size_x = 4) in;\n"
      "layout(std430) buffer Values { vec4 values[]; };\n"
      "void main(void) { values[gl_GlobalInvocationID.x] *= 2.0; }",
      GL_COMPUTE_SHADER);
  ASSERT_TRUE(program.Initialize());
  const std::vector<glm::vec4> start = {{1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}, {4, 4, 4, 4}};
  SSBOWrapper ssbo(start, VBOType::StaticVec4);
  // Binding point 3 is emptied first, so that still reading 0 afterwards shows that a block name
  // the program lacks binds no buffer.
  glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 3, 0);
  program.BindSSBO(ssbo, "NoSuchBlock", 3);
  GLint bound = -1;
  glGetIntegeri_v(GL_SHADER_STORAGE_BUFFER_BINDING, 3, &bound);
  EXPECT_EQ(bound, 0);
  // The shader gives the block no binding number, so it starts at 0. Using 2 shows that BindSSBO
  // connects both the block and the buffer to the requested point.
  program.BindSSBO(ssbo, "Values", 2);
  program.Bind();
  // One group of four invocations handles the four vectors, one each. The barrier that follows
  // makes the shader's writes visible to the buffer read; without it old values could come back.
  glDispatchCompute(1, 1, 1);
  glMemoryBarrier(GL_BUFFER_UPDATE_BARRIER_BIT);
  program.Unbind();
  glUseProgram(0);
  EXPECT_EQ(ReadBuffer<glm::vec4>(ssbo.GetID(), 4),
            (std::vector<glm::vec4>{{2, 2, 2, 2}, {4, 4, 4, 4}, {6, 6, 6, 6}, {8, 8, 8, 8}}));
}

TEST_F(GLProgramTest, CustomBehaviourGoesBeforeTheLineOfItsMarker) {
  const std::string marked =
      "#version 430\nvoid before() {}\nsubroutine uniform customBehavior CustomBehavior;\nvoid after() {}\n";
  std::string source = marked;
  GLProgram::InsertCustomBehavior(source, QX_FIXTURES_DIR "/shaders/custom_behavior.glsl");
  // The text goes in at the line break before the marker's line, so it follows "before() {}"
  // directly, and the fixture's own line end comes before the original one. The version line stays
  // first, as GLSL requires.
  EXPECT_EQ(source,
            "#version 430\nvoid before() {}float customSpin(float t) { return t * 2.0; }\n"
            "\nsubroutine uniform customBehavior CustomBehavior;\nvoid after() {}\n");
  // Without the marker the source must stay exactly as it was.
  std::string unmarked = "#version 430\nvoid main() {}\n";
  GLProgram::InsertCustomBehavior(unmarked, QX_FIXTURES_DIR "/shaders/custom_behavior.glsl");
  EXPECT_EQ(unmarked, "#version 430\nvoid main() {}\n");
}

TEST_F(GLProgramTest, BuiltInSourcesAreTheShaderFilesText) {
  EXPECT_STREQ(Shaders::debug_frag.file, "debug.frag");
  // The comparison is exact, so even a change of spacing in debug.frag has to be repeated here.
  EXPECT_STREQ(Shaders::debug_frag.source,
               "#version 430\nin vec3 in_color; out vec4 color; void main(void) { color = vec4(in_color, 1.0); }");
  GLProgram program;
  program.AddShader(Shaders::debug_vert, GL_VERTEX_SHADER);
  program.AddShader(Shaders::debug_frag, GL_FRAGMENT_SHADER);
  EXPECT_TRUE(program.Initialize());
  // An unnamed program takes its name from its shader files, joined in the order they were added.
  EXPECT_EQ(program.GetName(), "debug.vert + debug.frag");
  EXPECT_TRUE(program.HasUniform("world_matrix"));
}

}  // namespace
}  // namespace QX
