/*
 * Creates, moves and refills one GL vertex buffer. Create sizes the storage exactly to its first
 * data, and Update replaces it only when a write exceeds the capacity. Moving hands over the name
 * and leaves 0 in the source, so two wrappers never own the same buffer through a move.
 */
#include "graphics/VBOWrapper.h"

namespace QX {

namespace {

// Twice the need, rounded up to whole 64-byte blocks.
std::size_t GrownCapacity(std::size_t bytes) { return (2 * bytes + 63) / 64 * 64; }

}  // namespace

void VBOWrapper::Create(const void* data, std::size_t count, std::size_t size, VBOType bufferType) {
  type = bufferType;
  elementSize = static_cast<unsigned>(size);
  elementCount = static_cast<unsigned>(count);
  RecycledName recycled;
  if (GLNameFreeList::VertexBuffers().Take(recycled))
    id = recycled.id;
  else
    glGenBuffers(1, &id);
  capacity = count * size;
  glBindBuffer(GL_ARRAY_BUFFER, id);
  // Also gives a recycled name new storage, so its former size and contents do not matter.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), data, GL_STREAM_DRAW);
}

VBOWrapper::VBOWrapper(VBOWrapper&& other) noexcept
    : id(other.id), type(other.type), elementSize(other.elementSize), elementCount(other.elementCount),
      capacity(other.capacity), made(other.made) {
  other.id = 0;
}

VBOWrapper& VBOWrapper::operator=(VBOWrapper&& other) noexcept {
  // Without this check a self-move would delete the buffer it is meant to keep.
  if (this == &other) return *this;
  if (id != 0 && made.Current()) glDeleteBuffers(1, &id);
  id = other.id;
  type = other.type;
  elementSize = other.elementSize;
  elementCount = other.elementCount;
  capacity = other.capacity;
  made = other.made;
  other.id = 0;
  return *this;
}

VBOWrapper::~VBOWrapper() { GLNameFreeList::VertexBuffers().Give(id, capacity, made); }

void VBOWrapper::Update(const void* data, std::size_t bytes) {
  if (!Bind() || bytes == 0) return;
  if (bytes > capacity) {
    // An update of 100 bytes gives (200 + 63) / 64 * 64 = 256. The old contents are lost, so bytes
    // past the update are undefined.
    capacity = GrownCapacity(bytes);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace QX
