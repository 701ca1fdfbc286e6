#include "graphics/GLNameFreeList.h"

namespace QX {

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
