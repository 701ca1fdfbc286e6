#pragma once
// A vertex attribute buffer of one element type. Its storage grows to twice
// what an update needs, in 64-byte steps, and never shrinks, so per-frame
// updates of slowly growing data reallocate rarely. A destroyed wrapper's name
// goes to the vertex-buffer free list. Owned by value (usually by a VAOWrapper).
#include <GL/glew.h>

#include <cstddef>
#include <vector>

#include <glm/mat2x2.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "graphics/GLNameFreeList.h"
#include "graphics/VBOType.h"

namespace QX {

class VBOWrapper {
 public:
  VBOWrapper(const float* data, std::size_t count, VBOType type) { Create(data, count, sizeof(float), type); }
  VBOWrapper(const int* data, std::size_t count, VBOType type) { Create(data, count, sizeof(int), type); }
  VBOWrapper(const glm::vec2* data, std::size_t count, VBOType type) { Create(data, count, sizeof(glm::vec2), type); }
  VBOWrapper(const glm::vec3* data, std::size_t count, VBOType type) { Create(data, count, sizeof(glm::vec3), type); }
  VBOWrapper(const glm::vec4* data, std::size_t count, VBOType type) { Create(data, count, sizeof(glm::vec4), type); }
  VBOWrapper(const glm::mat4* data, std::size_t count, VBOType type) { Create(data, count, sizeof(glm::mat4), type); }
  template <class T>
  VBOWrapper(const std::vector<T>& data, VBOType type) : VBOWrapper(data.data(), data.size(), type) {}
  VBOWrapper(VBOWrapper&& other) noexcept;
  /// Deletes this wrapper's own buffer, then takes the other's.
  VBOWrapper& operator=(VBOWrapper&& other) noexcept;
  VBOWrapper(const VBOWrapper&) = delete;
  VBOWrapper& operator=(const VBOWrapper&) = delete;
  ~VBOWrapper();

  /// Writes count elements of T from the start; the buffer stays bound.
  void UpdateVBO(const int* data, std::size_t count) { Update(data, count * sizeof(int)); }
  void UpdateVBO(const float* data, std::size_t count) { Update(data, count * sizeof(float)); }
  void UpdateVBO(const glm::vec2* data, std::size_t count) { Update(data, count * sizeof(glm::vec2)); }
  void UpdateVBO(const glm::vec3* data, std::size_t count) { Update(data, count * sizeof(glm::vec3)); }
  void UpdateVBO(const glm::vec4* data, std::size_t count) { Update(data, count * sizeof(glm::vec4)); }
  void UpdateVBO(const glm::mat2* data, std::size_t count) { Update(data, count * sizeof(glm::mat2)); }
  void UpdateVBO(const glm::mat3* data, std::size_t count) { Update(data, count * sizeof(glm::mat3)); }
  void UpdateVBO(const glm::mat4* data, std::size_t count) { Update(data, count * sizeof(glm::mat4)); }
  template <class T>
  void UpdateVBO(const std::vector<T>& data) {
    UpdateVBO(data.data(), data.size());
  }

  /// Binds the buffer; false (nothing bound) once its context is gone.
  bool Bind() const {
    if (!made.Live("vertex buffer", id)) return false;
    glBindBuffer(GL_ARRAY_BUFFER, id);
    return true;
  }
  static void Unbind() { glBindBuffer(GL_ARRAY_BUFFER, 0); }
  /// The name, or 0 once its context is gone.
  GLuint GetID() const { return made.Current() ? id : 0; }
  VBOType GetType() const { return type; }
  unsigned GetElementSize() const { return elementSize; }
  unsigned GetElementCount() const { return elementCount; }
  /// Bytes of storage the buffer has.
  std::size_t GetCapacity() const { return capacity; }

 private:
  void Create(const void* data, std::size_t count, std::size_t size, VBOType bufferType);
  void Update(const void* data, std::size_t bytes);

  GLuint id = 0;
  VBOType type = VBOType::StaticVec2;
  unsigned elementSize = 0;
  unsigned elementCount = 0;
  std::size_t capacity = 0;
  GLContextStamp made;
};

}  // namespace QX
