#pragma once
// A shader program: GLSL sources collected per stage, compiled and linked
// once by Initialize, its active uniforms found by name and its storage
// blocks bound by name. A failed build prints the program's name, the stage
// and the driver's whole log on standard error and leaves nothing behind, so
// the owner can fall back and the game goes on. Owned by value by renderers.
#include <GL/glew.h>

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "graphics/EmbeddedShader.h"
#include "graphics/Uniform.h"

namespace QX {

class DoubleBufferSSBOWrapper;
class PersistentSSBO;
class SSBOWrapper;

class GLProgram {
 public:
  GLProgram() = default;
  /// `name` names the program in build error reports (the asset or level
  /// that supplied its text, say).
  explicit GLProgram(std::string programName) : name(std::move(programName)) {}
  ~GLProgram();
  GLProgram(const GLProgram&) = delete;
  GLProgram& operator=(const GLProgram&) = delete;
  GLProgram(GLProgram&&) = delete;
  GLProgram& operator=(GLProgram&&) = delete;

  /// Adds a source to a stage; throws std::runtime_error "Unknown shader
  /// type" for anything but the six stage types.
  void AddShader(const char* source, GLenum type);
  /// Adds a built-in source; its file names the program unless it has a name.
  void AddShader(const EmbeddedShader& shader, GLenum type);
  /// Adds the text of a file; one that cannot be read is reported and gives an
  /// empty source, which fails the build.
  void LoadAndAddShader(const char* path, GLenum type);
  /// Compiles and links once; true when the program exists.
  bool Initialize();

  void Bind();
  /// Forgets the bound program; the one in use stays in use.
  void Unbind();
  static GLProgram* GetCurrentlyBoundProgram_ptr();
  GLuint GetID() const { return program; }
  const std::string& GetName() const { return name; }
  void SetName(std::string programName) { name = std::move(programName); }

  /// The uniform of that name; a name the program lacks gets a default record.
  Uniform& GetUniform(const std::string& uniformName) { return uniforms[uniformName]; }
  Uniform& operator[](const std::string& uniformName) { return uniforms[uniformName]; }
  bool HasUniform(const std::string& uniformName) const { return uniforms.count(uniformName) != 0; }
  const std::unordered_map<std::string, Uniform>& GetUniforms() const { return uniforms; }

  /// Binds the buffer to the named block at `binding`; a block the program
  /// lacks is skipped.
  void BindSSBO(const SSBOWrapper& ssbo, const char* blockName, int binding);
  void BindSSBO(const PersistentSSBO& ssbo, const char* blockName, int binding);
  /// The pair's read buffer to block base+"_r", the write buffer to base+"_w".
  void BindDoubleBufferSSBO(DoubleBufferSSBOWrapper& ssbo, const std::string& baseName, int readBinding,
                            int writeBinding);
  void BindDoubleBufferRead(DoubleBufferSSBOWrapper& ssbo, const char* blockName, int binding, bool current);

  /// Splices the text of the file at `path` into `source` just before the
  /// line that declares the custom-behaviour subroutine uniform; nothing when
  /// the source has no such line.
  static void InsertCustomBehavior(std::string& source, const char* path);
  /// Deletes every compiled shader and forgets every source.
  void ClearShaders();
  /// Deletes the program and forgets its uniforms and blocks, so it can be
  /// built again from new sources.
  void Release();

 private:
  static constexpr int kStages = 6;
  static int StageOf(GLenum type);
  bool SetUpBlock(const char* blockName, int binding);
  void BindStorage(GLuint buffer, const char* blockName, int binding);
  bool Fail(bool quietly, const std::string& what, const std::string& log);
  void ReadUniforms();

  std::unordered_map<std::string, Uniform> uniforms;
  std::unordered_map<int, GLuint> storageBindings;  // binding point -> block index
  std::array<std::vector<GLuint>, kStages> shaders;
  std::array<std::vector<std::string>, kStages> sources;
  std::vector<std::string> sourceFiles;  // of the sources added, to name the program
  std::string name;
  GLuint program = 0;
};

}  // namespace QX
