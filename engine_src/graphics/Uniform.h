#pragma once
// One active uniform of a linked program, found by name. Its setters write to
// its own program, bound or not; a record for a name the program lacks has
// location -1 and its setters change nothing.
#include <GL/glew.h>

#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace QX {

enum class UniformType : unsigned {
  Int = 0,
  UInt = 1,
  Bool = 2,
  Float = 3,
  Vec2 = 4,
  Vec3 = 5,
  Vec4 = 6,
  Mat4x4 = 7,
  Mat3x3 = 8,
  Mat2x2 = 9,
  Unknown = 10
};

/// The record type of a GL uniform type.
UniformType UniformTypeOf(GLenum glType);

class Uniform {
 public:
  Uniform() = default;
  Uniform(std::string uniformName, UniformType uniformType, GLint uniformLocation, GLuint programName)
      : name(std::move(uniformName)), type(uniformType), location(uniformLocation), program(programName) {}

  void SetMat4(const glm::mat4& value) const;
  void SetVec2(const glm::vec2& value) const;
  void SetVec4(const glm::vec4& value) const;
  void SetInt(int value) const;
  void SetFloat(float value) const;
  void SetBool(bool value) const;

  UniformType GetUniformType() const { return type; }
  const std::string& GetName() const { return name; }
  GLint GetLocation() const { return location; }
  GLuint GetProgram() const { return program; }

  /// Whether the setters use the direct-state calls; true when the driver has
  /// them unless turned off (tests take the other path this way).
  static bool UsesDirectStateAccess();
  static void AllowDirectStateAccess(bool allowed);

 private:
  template <class Direct, class Plain>
  void Set(Direct direct, Plain plain) const;

  std::string name;
  UniformType type = UniformType::Unknown;
  GLint location = -1;
  GLuint program = 0;
};

}  // namespace QX
