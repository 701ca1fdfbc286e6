/*
 * Copies between CPU memory and a shader storage buffer go through one pointer, which the
 * constructor maps and the destructor unmaps. Insert and retrieve are plain memcpy calls, so
 * neither waits for the GPU; ordering them against shader work is the caller's task. A null
 * pointer, from a size of zero, a failed map or a move, makes both copies return without effect.
 */
#include "graphics/PersistentSSBO.h"

#include <cstdint>
#include <cstring>

#include "graphics/SSBOWrapper.h"

namespace QX {

namespace {

// The storage and the map call share these flags, since GL refuses a persistent or coherent
// mapping of storage created without them.
constexpr GLbitfield kMapping = GL_MAP_READ_BIT | GL_MAP_WRITE_BIT | GL_MAP_PERSISTENT_BIT | GL_MAP_COHERENT_BIT;

}  // namespace

PersistentSSBO::PersistentSSBO(std::size_t count, std::size_t size, const void* data)
    : elementCount(static_cast<unsigned>(count)), elementSize(static_cast<unsigned>(size)) {
  const std::size_t bytes = GetByteSize();
  glGenBuffers(1, &id);
  Bind();
  // GL rejects immutable storage of size zero, so an empty buffer keeps only its name.
  if (bytes > 0) {
    glBufferStorage(GL_SHADER_STORAGE_BUFFER, static_cast<GLsizeiptr>(bytes), data ? data : StorageZeros(bytes),
                    kMapping);
    memory = glMapBufferRange(GL_SHADER_STORAGE_BUFFER, 0, static_cast<GLsizeiptr>(bytes), kMapping);
  }
  Unbind();
}

PersistentSSBO::PersistentSSBO(PersistentSSBO&& other) noexcept
    : bound(other.bound), id(other.id), elementCount(other.elementCount), elementSize(other.elementSize),
      memory(other.memory) {
  other.id = 0;
  // Without this the moved-from object could still write through a mapping it no longer owns.
  other.memory = nullptr;
}

PersistentSSBO::~PersistentSSBO() {
  if (id == 0) return;
  if (memory != nullptr) {
    Bind();
    glUnmapBuffer(GL_SHADER_STORAGE_BUFFER);
    Unbind();
  }
  glDeleteBuffers(1, &id);
}

void PersistentSSBO::InsertSSBORange(GLuint index, const void* data, std::size_t length) {
  Bind();
  const std::uint64_t offset = std::uint64_t(index) * elementSize;
  const std::size_t bytes = GetByteSize();
  // Subtracting only after the offset check keeps the size from wrapping. With 4 elements of 16
  // bytes, index 3 leaves room for 16 bytes.
  if (memory == nullptr || offset > bytes || length > bytes - offset) return;
  std::memcpy(static_cast<unsigned char*>(memory) + offset, data, length);
}

void PersistentSSBO::RetrieveDataFromSSBO(void* dest, std::size_t length) const {
  if (memory == nullptr) return;
  if (length > GetByteSize()) length = GetByteSize();
  std::memcpy(dest, memory, length);
}

}  // namespace QX
