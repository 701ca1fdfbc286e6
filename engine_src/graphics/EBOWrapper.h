#pragma once
// An index buffer of 32-bit indices. Its name goes to the index-buffer free
// list when it is released. Owned by value, usually by a VAOWrapper.
#include <GL/glew.h>

#include <cstddef>
#include <vector>

#include "graphics/GLNameFreeList.h"

namespace QX {

enum class EBOUsageType : unsigned { Static = 0, Dynamic = 1, Stream = 2 };

class EBOWrapper {
 public:
  /// An empty wrapper that holds no buffer.
  EBOWrapper() = default;
  EBOWrapper(const unsigned* indices, std::size_t count, EBOUsageType usage);
  EBOWrapper(const std::vector<unsigned>& indices, EBOUsageType usage)
      : EBOWrapper(indices.data(), indices.size(), usage) {}
  EBOWrapper(EBOWrapper&& other) noexcept;
  /// Deletes this wrapper's own buffer, then takes the other's.
  EBOWrapper& operator=(EBOWrapper&& other) noexcept;
  EBOWrapper(const EBOWrapper&) = delete;
  EBOWrapper& operator=(const EBOWrapper&) = delete;
  ~EBOWrapper();

  /// Replaces the indices; the storage grows to exactly count when too small.
  void UpdateBuffer(const unsigned* indices, std::size_t count);
  void UpdateBuffer(const std::vector<unsigned>& indices) { UpdateBuffer(indices.data(), indices.size()); }

  /// Binds the buffer; false (nothing bound) once its context is gone.
  bool Bind() const {
    if (!made.Live("index buffer", id)) return false;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, id);
    return true;
  }
  static void Unbind() { glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0); }
  /// The name, or 0 once its context is gone.
  GLuint GetID() const { return made.Current() ? id : 0; }
  unsigned GetElementCount() const { return count; }
  /// Indices the storage holds.
  std::size_t GetCapacity() const { return capacity; }
  EBOUsageType GetUsage() const { return usage; }

 private:
  EBOUsageType usage = EBOUsageType::Static;
  GLuint id = 0;
  unsigned count = 0;
  std::size_t capacity = 0;
  GLContextStamp made;
};

}  // namespace QX
