#pragma once
// A shader storage buffer for the compute passes and instanced draws, of
// vec4 or 4x4-matrix elements. Its name goes to the storage-buffer free list
// when it is destroyed.
#include <GL/glew.h>

#include <cstddef>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "graphics/GLNameFreeList.h"
#include "graphics/VBOType.h"

namespace QX {

/// The element type of a storage buffer, by the name the editor knows.
using SSBOType = VBOType;

/// At least `bytes` zero bytes, from one process-wide array grown on demand;
/// what a storage buffer is filled with when it is given no data.
const void* StorageZeros(std::size_t bytes);

class SSBOWrapper {
 public:
  SSBOWrapper(const glm::mat4* data, std::size_t count, VBOType type);
  SSBOWrapper(const glm::vec4* data, std::size_t count, VBOType type);
  SSBOWrapper(const std::vector<glm::mat4>& data, VBOType type) : SSBOWrapper(data.data(), data.size(), type) {}
  SSBOWrapper(const std::vector<glm::vec4>& data, VBOType type) : SSBOWrapper(data.data(), data.size(), type) {}
  SSBOWrapper(SSBOWrapper&& other) noexcept;
  SSBOWrapper& operator=(SSBOWrapper&&) = delete;
  SSBOWrapper(const SSBOWrapper&) = delete;
  SSBOWrapper& operator=(const SSBOWrapper&) = delete;
  ~SSBOWrapper();

  /// New storage of count elements of T, filled from data (zeros when null).
  void UpdateSSBO(const float* data, std::size_t count) { Replace(data, count, sizeof(float)); }
  void UpdateSSBO(const int* data, std::size_t count) { Replace(data, count, sizeof(int)); }
  void UpdateSSBO(const glm::vec2* data, std::size_t count) { Replace(data, count, sizeof(glm::vec2)); }
  void UpdateSSBO(const glm::vec3* data, std::size_t count) { Replace(data, count, sizeof(glm::vec3)); }
  void UpdateSSBO(const glm::mat3* data, std::size_t count) { Replace(data, count, sizeof(glm::mat3)); }
  /// Rewritten in place when fewer elements than held come, else new storage.
  void UpdateSSBO(const glm::vec4* data, std::size_t count) {
    Rewrite(data, count, sizeof(glm::vec4));
    Unbind();
  }
  void UpdateSSBO(const glm::mat4* data, std::size_t count) { Rewrite(data, count, sizeof(glm::mat4)); }

  /// Copies length bytes to element `index`; a range that does not lie inside
  /// the buffer is skipped.
  void InsertSSBORange(GLuint index, const void* data, std::size_t length);
  /// Copies the first length bytes (at most the buffer's byte size) to dest.
  void RetrieveDataFromSSBO(void* dest, std::size_t length);

  /// Binds the buffer; false (nothing bound) once its context is gone.
  bool Bind() const {
    if (!made.Live("storage buffer", id)) return false;
    glBindBuffer(GL_SHADER_STORAGE_BUFFER, id);
    return true;
  }
  static void Unbind() { glBindBuffer(GL_SHADER_STORAGE_BUFFER, 0); }
  /// The name, or 0 once its context is gone.
  GLuint GetID() const { return made.Current() ? id : 0; }
  VBOType GetType() const { return type; }
  unsigned GetElementCount() const { return elementCount; }
  std::size_t GetByteSize() const { return byteSize; }

  bool bound = false;

 private:
  void TakeName();
  void Replace(const void* data, std::size_t count, std::size_t size);
  void Rewrite(const void* data, std::size_t count, std::size_t size);

  VBOType type;
  GLuint id = 0;
  unsigned elementCount = 0;
  unsigned elementSize = 0;
  std::size_t byteSize = 0;
  GLContextStamp made;
};

}  // namespace QX
