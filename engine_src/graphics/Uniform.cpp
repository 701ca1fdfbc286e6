/*
 * Maps GL uniform types to the engine's own and writes values into a program's uniforms. Each
 * setter hands Set two lambdas, a direct-state call that names the program and a plain glUniform
 * call that needs it current, and Set runs one of them. The choice depends on a process-wide
 * switch and on whether the direct-state entry point is loaded.
 */
#include "graphics/Uniform.h"

#include <glm/gtc/type_ptr.hpp>

#include "graphics/GLProgram.h"

namespace QX {

namespace {

bool gDirectStateAllowed = true;

}  // namespace

// Samplers count as Int because GL sets them with an integer, the texture unit number. Types
// without a case, such as GL_INT_VEC2, become Unknown.
UniformType UniformTypeOf(GLenum glType) {
  switch (glType) {
    case GL_INT:
    case GL_SAMPLER_2D:
    case GL_SAMPLER_3D:
      return UniformType::Int;
    case GL_UNSIGNED_INT:
      return UniformType::UInt;
    case GL_BOOL:
      return UniformType::Bool;
    case GL_FLOAT:
      return UniformType::Float;
    case GL_FLOAT_VEC2:
      return UniformType::Vec2;
    case GL_FLOAT_VEC3:
      return UniformType::Vec3;
    case GL_FLOAT_VEC4:
      return UniformType::Vec4;
    case GL_FLOAT_MAT4:
      return UniformType::Mat4x4;
    case GL_FLOAT_MAT3:
      return UniformType::Mat3x3;
    case GL_FLOAT_MAT2:
      return UniformType::Mat2x2;
    default:
      return UniformType::Unknown;
  }
}

// This one entry point stands for the whole glProgramUniform family; its pointer is null until
// GLEW has loaded it.
bool Uniform::UsesDirectStateAccess() { return gDirectStateAllowed && glProgramUniform1i != nullptr; }

void Uniform::AllowDirectStateAccess(bool allowed) { gDirectStateAllowed = allowed; }

// Without direct-state calls the uniform's program is made current for the
// plain call, then the recorded program (or none) is made current again.
template <class Direct, class Plain>
void Uniform::Set(Direct direct, Plain plain) const {
  if (location == -1 || program == 0) return;
  if (UsesDirectStateAccess()) {
    direct();
    return;
  }
  // The program to restore comes from GLProgram's record, not from GL, so one made current by a
  // raw glUseProgram is not brought back.
  const GLProgram* bound = GLProgram::GetCurrentlyBoundProgram_ptr();
  const GLuint restore = bound != nullptr ? bound->GetID() : 0;
  if (restore != program) glUseProgram(program);
  plain();
  glUseProgram(restore);
}

void Uniform::SetMat4(const glm::mat4& value) const {
  // glm stores matrices by column, as GL expects, hence no transpose.
  Set([&] { glProgramUniformMatrix4fv(program, location, 1, GL_FALSE, glm::value_ptr(value)); },
      [&] { glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value)); });
}

void Uniform::SetVec2(const glm::vec2& value) const {
  Set([&] { glProgramUniform2f(program, location, value.x, value.y); },
      [&] { glUniform2f(location, value.x, value.y); });
}

void Uniform::SetVec4(const glm::vec4& value) const {
  Set([&] { glProgramUniform4f(program, location, value.x, value.y, value.z, value.w); },
      [&] { glUniform4f(location, value.x, value.y, value.z, value.w); });
}

void Uniform::SetInt(int value) const {
  Set([&] { glProgramUniform1i(program, location, value); }, [&] { glUniform1i(location, value); });
}

void Uniform::SetFloat(float value) const {
  Set([&] { glProgramUniform1f(program, location, value); }, [&] { glUniform1f(location, value); });
}

void Uniform::SetBool(bool value) const {
  // GL accepts an unsigned value for a bool uniform but rejects it for an int one.
  const GLuint v = value ? 1u : 0u;
  Set([&] { glProgramUniform1ui(program, location, v); }, [&] { glUniform1ui(location, v); });
}

}  // namespace QX
