/*
 * Builds a GL program from texts gathered per stage and ties its uniforms and storage blocks to
 * names. Sources come in through the AddShader overloads or LoadAndAddShader, then Initialize
 * compiles, links and fills the uniform table; its failing paths end in Fail, which drops shaders
 * and sources. Blocks are looked up in the linked program, so Initialize has to succeed before any
 * buffer is bound. The currently bound program is one record shared by all instances.
 */
#include "graphics/GLProgram.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "graphics/DoubleBufferSSBOWrapper.h"
#include "graphics/PersistentSSBO.h"
#include "graphics/SSBOWrapper.h"

namespace QX {

namespace {

// Not owned. Bind sets it, and the destructor clears it so that it cannot outlive the program it
// points to.
GLProgram* gBoundProgram = nullptr;

// Compile order, and the order shaders are attached in.
constexpr GLenum kStageTypes[] = {GL_VERTEX_SHADER,  GL_FRAGMENT_SHADER,        GL_GEOMETRY_SHADER,
                                  GL_COMPUTE_SHADER, GL_TESS_CONTROL_SHADER, GL_TESS_EVALUATION_SHADER};
// Runs parallel to kStageTypes: one index picks the type, the name and the stage's shader and
// source lists, so the two tables must change together.
constexpr const char* kStageNames[] = {"vertex",  "fragment",             "geometry",
                                       "compute", "tessellation control", "tessellation evaluation"};

// Searched for as exact text, so a shader with other spacing in this declaration gets nothing
// inserted.
constexpr const char* kCustomBehaviorMarker = "subroutine uniform customBehavior CustomBehavior";

// An empty file counts as read. On failure the text is left as it was.
bool ReadWholeFile(const char* path, std::string& text) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return true;
}

// The whole info log of a shader or program, however long.
std::string InfoLog(GLuint object, void (*getLength)(GLuint, GLenum, GLint*),
                    void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*)) {
  GLint length = 0;
  getLength(object, GL_INFO_LOG_LENGTH, &length);
  if (length <= 0) return {};
  std::string log(static_cast<std::size_t>(length), '\0');
  GLsizei written = 0;
  getLog(object, length, &written, log.data());
  // The length GL reports includes the closing null and the written count does not: a log of 20
  // characters has length 21 and is cut back to 20.
  log.resize(static_cast<std::size_t>(written));
  return log;
}

std::string ShaderLog(GLuint shader) { return InfoLog(shader, glGetShaderiv, glGetShaderInfoLog); }
std::string ProgramLog(GLuint program) { return InfoLog(program, glGetProgramiv, glGetProgramInfoLog); }

}  // namespace

GLProgram::~GLProgram() {
  ClearShaders();
  if (program != 0) glDeleteProgram(program);
  if (gBoundProgram == this) gBoundProgram = nullptr;  // no dangling record
}

// Unlike the destructor, this also takes the program out of use in GL if it is the one recorded as
// bound. The name stays.
void GLProgram::Release() {
  ClearShaders();
  if (program != 0) glDeleteProgram(program);
  program = 0;
  uniforms.clear();
  storageBindings.clear();
  sourceFiles.clear();
  if (gBoundProgram == this) {
    gBoundProgram = nullptr;
    glUseProgram(0);
  }
}

int GLProgram::StageOf(GLenum type) {
  for (int stage = 0; stage < kStages; ++stage)
    if (kStageTypes[stage] == type) return stage;
  throw std::runtime_error("Unknown shader type");
}

void GLProgram::AddShader(const char* source, GLenum type) {
  // A null source is stored as an empty one, which makes Initialize return false without a
  // message.
  sources[static_cast<std::size_t>(StageOf(type))].emplace_back(source != nullptr ? source : "");
}

void GLProgram::AddShader(const EmbeddedShader& shader, GLenum type) {
  AddShader(shader.source, type);
  sourceFiles.emplace_back(shader.file);
}

void GLProgram::LoadAndAddShader(const char* path, GLenum type) {
  std::string text;
  if (!ReadWholeFile(path, text)) std::cerr << "Shader file \"" << path << "\" could not be read" << std::endl;
  AddShader(text.c_str(), type);
  sourceFiles.emplace_back(path);
}

bool GLProgram::Fail(bool quietly, const std::string& what, const std::string& log) {
  if (!quietly) {
    std::cerr << "Shader program \"" << name << "\": " << what << "\n" << log;
    if (log.empty() || log.back() != '\n') std::cerr << "\n";
    std::cerr.flush();
  }
  // The sources go as well, so another Initialize needs them added again; without them it fails
  // quietly.
  ClearShaders();
  return false;
}

bool GLProgram::Initialize() {
  if (program != 0) return true;
  if (name.empty()) {
    // Two files give a name such as "a.vert + a.frag". This has to happen before ClearShaders,
    // which empties the list.
    for (const std::string& file : sourceFiles) name += (name.empty() ? "" : " + ") + file;
    if (name.empty()) name = "(unnamed program)";
  }
  // Empty texts are what a level or asset that replaces nothing supplies:
  // no program, and nothing worth a message.
  bool anySource = false;
  for (const auto& stage : sources)
    for (const std::string& source : stage) {
      // One empty source is enough to give up, even when the other stages have text.
      if (source.empty()) return Fail(true, {}, {});
      anySource = true;
    }
  if (!anySource) return Fail(true, {}, {});

  for (int stage = 0; stage < kStages; ++stage) {
    const auto s = static_cast<std::size_t>(stage);
    for (const std::string& source : sources[s]) {
      const GLuint shader = glCreateShader(kStageTypes[stage]);
      if (shader == 0) return Fail(false, std::string("no ") + kStageNames[stage] + " shader could be created", {});
      // Recorded before compiling, so that Fail can delete it when the compile goes wrong.
      shaders[s].push_back(shader);
      const char* text = source.c_str();
      glShaderSource(shader, 1, &text, nullptr);
      glCompileShader(shader);
      GLint compiled = GL_FALSE;
      glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
      if (compiled != GL_TRUE)
        return Fail(false, std::string("the ") + kStageNames[stage] + " stage did not compile:", ShaderLog(shader));
    }
  }

  program = glCreateProgram();
  for (const auto& stage : shaders)
    for (GLuint shader : stage) glAttachShader(program, shader);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    // The log belongs to the program object and has to be read before that is deleted.
    const std::string log = ProgramLog(program);
    glDeleteProgram(program);
    program = 0;
    return Fail(false, "the program did not link:", log);
  }
  // Shaders still attached are only marked for deletion here; GL frees them along with the
  // program.
  ClearShaders();
  ReadUniforms();
  return true;
}

// Names are read into a buffer of the longest active name, so every uniform
// is found under its whole name.
void GLProgram::ReadUniforms() {
  GLint count = 0;
  GLint longest = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  glGetProgramiv(program, GL_ACTIVE_UNIFORM_MAX_LENGTH, &longest);
  // The extra byte and the minimum of 1 keep the buffer usable when there are no uniforms: a
  // longest name of 0 gives 2 bytes.
  std::vector<char> buffer(static_cast<std::size_t>(longest > 0 ? longest : 1) + 1, '\0');
  for (GLint i = 0; i < count; ++i) {
    GLsizei length = 0;
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, static_cast<GLuint>(i), static_cast<GLsizei>(buffer.size()), &length, &size, &type,
                       buffer.data());
    std::string uniformName(buffer.data(), static_cast<std::size_t>(length));
    const GLint location = glGetUniformLocation(program, uniformName.c_str());
    // The key is the name as GL reports it, so an array is found as "lights[0]" rather than
    // "lights". A uniform inside a block has location -1.
    uniforms.try_emplace(uniformName, uniformName, UniformTypeOf(type), location, program);
  }
}

void GLProgram::Bind() {
  // The record is set even if nothing was built; glUseProgram then gets 0.
  gBoundProgram = this;
  glUseProgram(program);
}

void GLProgram::Unbind() { gBoundProgram = nullptr; }

GLProgram* GLProgram::GetCurrentlyBoundProgram_ptr() { return gBoundProgram; }

bool GLProgram::SetUpBlock(const char* blockName, int binding) {
  // A binding point is set up once and later calls skip the name, so each number must stay with
  // one block until Release. A block that was not found is not remembered and is looked up again.
  if (storageBindings.count(binding) != 0) return true;
  const GLuint index = glGetProgramResourceIndex(program, GL_SHADER_STORAGE_BLOCK, blockName);
  if (index == GL_INVALID_INDEX) return false;
  glShaderStorageBlockBinding(program, index, static_cast<GLuint>(binding));
  storageBindings[binding] = index;
  return true;
}

void GLProgram::BindStorage(GLuint buffer, const char* blockName, int binding) {
  if (!SetUpBlock(blockName, binding)) return;
  glBindBuffer(GL_SHADER_STORAGE_BUFFER, buffer);
  glBindBufferBase(GL_SHADER_STORAGE_BUFFER, static_cast<GLuint>(binding), buffer);
  // Clears only the general binding; the indexed one made by glBindBufferBase stays for the shader
  // to use.
  glBindBuffer(GL_SHADER_STORAGE_BUFFER, 0);
}

void GLProgram::BindSSBO(const SSBOWrapper& ssbo, const char* blockName, int binding) {
  BindStorage(ssbo.GetID(), blockName, binding);
}

void GLProgram::BindSSBO(const PersistentSSBO& ssbo, const char* blockName, int binding) {
  BindStorage(ssbo.GetID(), blockName, binding);
}

void GLProgram::BindDoubleBufferSSBO(DoubleBufferSSBOWrapper& ssbo, const std::string& baseName, int readBinding,
                                     int writeBinding) {
  // A base of "data" looks for "data_r" and "data_w". Each half is bound on its own, so a shader
  // that has just one of them still gets it.
  if (SetUpBlock((baseName + "_r").c_str(), readBinding)) ssbo.BindReadBase(readBinding);
  if (SetUpBlock((baseName + "_w").c_str(), writeBinding)) ssbo.BindWriteBase(writeBinding);
}

void GLProgram::BindDoubleBufferRead(DoubleBufferSSBOWrapper& ssbo, const char* blockName, int binding,
                                     bool current) {
  if (!SetUpBlock(blockName, binding)) return;
  if (current)
    ssbo.BindCurrentRead(binding);
  else
    ssbo.BindReadBase(binding);
}

void GLProgram::InsertCustomBehavior(std::string& source, const char* path) {
  const std::size_t marker = source.find(kCustomBehaviorMarker);
  if (marker == std::string::npos) return;
  std::string text;
  if (!ReadWholeFile(path, text)) std::cerr << "Shader file \"" << path << "\" could not be read" << std::endl;
  // Before the line end that precedes the declaration.
  source.insert(marker > 0 ? marker - 1 : 0, text);
}

void GLProgram::ClearShaders() {
  // A linked program is untouched by this, which is why Initialize can call it after success.
  for (auto& stage : shaders) {
    for (GLuint shader : stage) glDeleteShader(shader);
    stage.clear();
  }
  for (auto& stage : sources) stage.clear();
  sourceFiles.clear();
}

}  // namespace QX
