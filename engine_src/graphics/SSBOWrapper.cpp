/*
 * Manages storage buffers whose GL names are recycled through a free list together with their
 * storage. A constructor takes a name, recycled or new, then uploads through Rewrite, which can
 * reuse that storage; the destructor gives the name back with its size and context stamp. Uploads
 * and copies start with Bind and stop when it reports that the context is gone.
 */
#include "graphics/SSBOWrapper.h"

#include <cstdint>
#include <cstring>

namespace QX {

const void* StorageZeros(std::size_t bytes) {
  // The array is shared, so a later, larger request may move it; use the returned pointer at once
  // and do not keep it.
  static std::vector<unsigned char> zeros;
  if (zeros.size() < bytes) zeros.resize(bytes, 0);
  return zeros.data();
}

SSBOWrapper::SSBOWrapper(const glm::mat4* data, std::size_t count, VBOType bufferType)
    : type(bufferType), elementSize(sizeof(glm::mat4)) {
  TakeName();
  UpdateSSBO(data, count);
  // The matrix update leaves the buffer bound, while the vec4 one unbinds by itself.
  Unbind();
}

SSBOWrapper::SSBOWrapper(const glm::vec4* data, std::size_t count, VBOType bufferType)
    : type(bufferType), elementSize(sizeof(glm::vec4)) {
  TakeName();
  UpdateSSBO(data, count);
}

SSBOWrapper::SSBOWrapper(SSBOWrapper&& other) noexcept
    : bound(other.bound), type(other.type), id(other.id), elementCount(other.elementCount),
      elementSize(other.elementSize), byteSize(other.byteSize), made(other.made) {
  other.id = 0;
}

SSBOWrapper::~SSBOWrapper() { GLNameFreeList::StorageBuffers().Give(id, byteSize, made); }

// A recycled name comes with the storage it had, which an update that needs
// no more may write into in place.
void SSBOWrapper::TakeName() {
  RecycledName recycled;
  if (GLNameFreeList::StorageBuffers().Take(recycled)) {
    id = recycled.id;
    // The old size is counted in this buffer's elements: 1024 recycled bytes hold 16 matrices of
    // 64 bytes.
    elementCount = static_cast<unsigned>(recycled.size / elementSize);
    byteSize = recycled.size;
  } else {
    glGenBuffers(1, &id);
  }
  Bind();
}

void SSBOWrapper::Replace(const void* data, std::size_t count, std::size_t size) {
  const std::size_t bytes = count * size;
  if (!Bind()) return;
  glBufferData(GL_SHADER_STORAGE_BUFFER, static_cast<GLsizeiptr>(bytes), data ? data : StorageZeros(bytes),
               GL_STATIC_DRAW);
  Unbind();
  // Sizes change only after a successful bind, so a lost context leaves them as they were.
  elementCount = static_cast<unsigned>(count);
  byteSize = bytes;
}

void SSBOWrapper::Rewrite(const void* data, std::size_t count, std::size_t size) {
  const std::size_t bytes = count * size;
  if (!Bind()) return;
  if (data == nullptr)
    glBufferData(GL_SHADER_STORAGE_BUFFER, static_cast<GLsizeiptr>(bytes), StorageZeros(bytes), GL_STATIC_DRAW);
  else if (count < elementCount)
    glBufferSubData(GL_SHADER_STORAGE_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
  else
    glBufferData(GL_SHADER_STORAGE_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STATIC_DRAW);
  // The count now describes the data, not the allocation: after 6 elements are written into room
  // for 10, a later 8 gets new storage.
  elementCount = static_cast<unsigned>(count);
  byteSize = bytes;
}

void SSBOWrapper::InsertSSBORange(GLuint index, const void* data, std::size_t length) {
  // 64-bit offsets: index times element size must not wrap past the check.
  const std::uint64_t offset = std::uint64_t(index) * elementSize;
  // Bind comes last, so a rejected range touches no GL state.
  if (offset > byteSize || length > byteSize - offset || length == 0 || !Bind()) return;
  // A plain write mapping: storage from glBufferData cannot be mapped
  // persistently, so asking for that would make every copy fail.
  void* mapped = glMapBufferRange(GL_SHADER_STORAGE_BUFFER, static_cast<GLintptr>(offset),
                                  static_cast<GLsizeiptr>(length), GL_MAP_WRITE_BIT);
  if (mapped != nullptr) {
    std::memcpy(mapped, data, length);
    glUnmapBuffer(GL_SHADER_STORAGE_BUFFER);
  }
  Unbind();
}

void SSBOWrapper::RetrieveDataFromSSBO(void* dest, std::size_t length) {
  // A longer request is cut to the buffer's size, and the rest of dest stays untouched.
  if (length > byteSize) length = byteSize;
  if (length == 0 || !Bind()) return;
  const void* mapped =
      glMapBufferRange(GL_SHADER_STORAGE_BUFFER, 0, static_cast<GLsizeiptr>(length), GL_MAP_READ_BIT);
  if (mapped != nullptr) {
    std::memcpy(dest, mapped, length);
    glUnmapBuffer(GL_SHADER_STORAGE_BUFFER);
  }
  Unbind();
}

}  // namespace QX
