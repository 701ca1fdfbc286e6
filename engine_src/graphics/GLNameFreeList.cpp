/*
 * Holds released GL names in four lists that live as long as the process, with one counter that
 * separates names of a destroyed context from usable ones. A stamp copies the counter when it is
 * made, and Give drops a name whose stamp no longer matches it.
 */
#include "graphics/GLNameFreeList.h"

#include <iostream>

namespace QX {

namespace {
std::uint32_t gContextEpoch = 0;
}

void GLNameFreeList::Give(GLuint id, std::size_t size, const GLContextStamp& made) {
  if (id != 0 && made.Current()) names.push_back({id, size});
}

std::uint32_t GLNameFreeList::ContextEpoch() { return gContextEpoch; }

void GLNameFreeList::ContextEnded() {
  // The names die with the context: nothing is deleted, there is nothing to delete them in.
  for (GLNameFreeList* list : {&VertexBuffers(), &IndexBuffers(), &StorageBuffers(), &VertexArrays()})
    list->names.clear();
  // Raising the count outdates earlier stamps: one made at 0 fails Current() once this is 1.
  ++gContextEpoch;
}

void GLContextStamp::Tell(const char* kind, GLuint id) const {
  // Set first so that Live reports a dead name once.
  told = true;
  std::cerr << "GL " << kind << " " << id << " was made in a GL context that has been destroyed; it is not used"
            << std::endl;
}

GLNameFreeList& GLNameFreeList::VertexBuffers() {
  static GLNameFreeList list;
  return list;
}
GLNameFreeList& GLNameFreeList::IndexBuffers() {
  static GLNameFreeList list;
  return list;
}
GLNameFreeList& GLNameFreeList::StorageBuffers() {
  static GLNameFreeList list;
  return list;
}
GLNameFreeList& GLNameFreeList::VertexArrays() {
  static GLNameFreeList list;
  return list;
}

}  // namespace QX
