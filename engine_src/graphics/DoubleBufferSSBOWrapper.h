#pragma once
// A pair of storage buffers that compute passes read from and write to in
// turn: on even frames buffer 0 is read and buffer 1 written, on odd frames
// the other way round. The frame is the session's frame counter; without a
// session it is a process-wide one that the caller advances (AdvanceFrame).
// The pair's names are deleted, not recycled.
#include <GL/glew.h>

#include <cstddef>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "graphics/VBOType.h"

namespace QX {

class DoubleBufferSSBOWrapper {
 public:
  DoubleBufferSSBOWrapper(const float* data, std::size_t count, VBOType type);
  DoubleBufferSSBOWrapper(const glm::vec2* data, std::size_t count, VBOType type);
  DoubleBufferSSBOWrapper(const glm::vec3* data, std::size_t count, VBOType type);
  DoubleBufferSSBOWrapper(DoubleBufferSSBOWrapper&& other) noexcept;
  DoubleBufferSSBOWrapper& operator=(DoubleBufferSSBOWrapper&&) = delete;
  DoubleBufferSSBOWrapper(const DoubleBufferSSBOWrapper&) = delete;
  DoubleBufferSSBOWrapper& operator=(const DoubleBufferSSBOWrapper&) = delete;
  ~DoubleBufferSSBOWrapper();

  /// Both buffers get new storage of count elements of T, from data or zeros.
  void UpdateSSBO(const float* data, std::size_t count) { Fill(data, count * sizeof(float), count); }
  void UpdateSSBO(const int* data, std::size_t count) { Fill(data, count * sizeof(int), count); }
  void UpdateSSBO(const glm::vec2* data, std::size_t count) { Fill(data, count * sizeof(glm::vec2), count); }
  void UpdateSSBO(const glm::vec3* data, std::size_t count) { Fill(data, count * sizeof(glm::vec3), count); }
  void UpdateSSBO(const glm::vec4* data, std::size_t count) { Fill(data, count * sizeof(glm::vec4), count); }
  void UpdateSSBO(const glm::mat3* data, std::size_t count) { Fill(data, count * sizeof(glm::mat3), count); }
  void UpdateSSBO(const glm::mat4* data, std::size_t count) { Fill(data, count * sizeof(glm::mat4), count); }

  /// Binds this frame's read buffer to the binding point and remembers it.
  void BindReadBase(GLint binding);
  /// Binds this frame's write buffer (the other one).
  void BindWriteBase(GLint binding);
  /// Binds the buffer the last BindReadBase chose.
  void BindCurrentRead(GLint binding);

  void Bind1() const { glBindBuffer(GL_SHADER_STORAGE_BUFFER, ids[0]); }
  void Bind2() const { glBindBuffer(GL_SHADER_STORAGE_BUFFER, ids[1]); }
  static void Unbind() { glBindBuffer(GL_SHADER_STORAGE_BUFFER, 0); }
  GLuint GetID(int which = 0) const { return ids[which & 1]; }
  VBOType GetType() const { return type; }
  unsigned GetElementCount() const { return elementCount; }
  std::size_t GetByteSize() const { return byteSize; }
  int GetReadIndex() const { return readIndex; }

  /// The frame that picks the roles: the session's when there is one.
  static int CurrentFrame();
  /// Advances the counter used when there is no session.
  static void AdvanceFrame();

  bool bound = false;

 private:
  void Create(const void* data, std::size_t bytes, std::size_t count);
  void Fill(const void* data, std::size_t bytes, std::size_t count);

  VBOType type;
  GLuint ids[2] = {0, 0};
  unsigned elementCount = 0;
  std::size_t byteSize = 0;
  int readIndex = 0;
};

}  // namespace QX
