/*
 * Manages one index buffer whose name may come from a free list and goes back there on
 * destruction, with its capacity and context stamp. Count is what is in use and capacity what the
 * storage holds, so an update reallocates only when it outgrows the storage.
 */
#include "graphics/EBOWrapper.h"

namespace QX {

namespace {

GLenum UsageHint(EBOUsageType usage) {
  switch (usage) {
    case EBOUsageType::Dynamic:
      return GL_DYNAMIC_DRAW;
    case EBOUsageType::Stream:
      return GL_STREAM_DRAW;
    case EBOUsageType::Static:
      break;
  }
  return GL_STATIC_DRAW;
}

GLsizeiptr IndexBytes(std::size_t count) { return static_cast<GLsizeiptr>(count * sizeof(unsigned)); }

}  // namespace

EBOWrapper::EBOWrapper(const unsigned* indices, std::size_t indexCount, EBOUsageType usageType)
    : usage(usageType), count(static_cast<unsigned>(indexCount)), capacity(indexCount) {
  RecycledName recycled;
  if (GLNameFreeList::IndexBuffers().Take(recycled))
    id = recycled.id;
  else
    glGenBuffers(1, &id);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, id);
  // Fresh storage is specified even for a recycled name, so its former size does not matter.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, IndexBytes(indexCount), indices, UsageHint(usage));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

EBOWrapper::EBOWrapper(EBOWrapper&& other) noexcept
    : usage(other.usage), id(other.id), count(other.count), capacity(other.capacity), made(other.made) {
  other.id = 0;
}

EBOWrapper& EBOWrapper::operator=(EBOWrapper&& other) noexcept {
  if (this == &other) return *this;
  // The old name is deleted only while its context is current; in another context the same number
  // could belong to a different buffer.
  if (id != 0 && made.Current()) glDeleteBuffers(1, &id);
  usage = other.usage;
  id = other.id;
  count = other.count;
  capacity = other.capacity;
  made = other.made;
  other.id = 0;
  return *this;
}

EBOWrapper::~EBOWrapper() { GLNameFreeList::IndexBuffers().Give(id, capacity, made); }

void EBOWrapper::UpdateBuffer(const unsigned* indices, std::size_t indexCount) {
  if (!Bind()) return;
  if (indexCount > capacity) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, IndexBytes(indexCount), indices, UsageHint(usage));
    capacity = indexCount;
  } else {
    // With capacity 100, 60 indices overwrite the first 240 bytes; capacity stays 100 and count
    // becomes 60.
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, IndexBytes(indexCount), indices);
  }
  count = static_cast<unsigned>(indexCount);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

}  // namespace QX
