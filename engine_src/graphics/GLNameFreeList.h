#pragma once
// Released GL names of one kind (vertex, index or storage buffers, vertex
// arrays), kept with the storage size they had and handed to the next wrapper
// of that kind instead of being deleted, so objects made and dropped every
// frame do not churn names. Last released, first reused. Game thread only.
#include <GL/glew.h>

#include <cstddef>
#include <deque>

namespace QX {

struct RecycledName {
  GLuint id = 0;
  std::size_t size = 0;  // bytes for vertex and storage buffers, indices for index buffers
};

class GLNameFreeList {
 public:
  /// Takes the last released name; false when there is none.
  bool Take(RecycledName& out) {
    if (names.empty()) return false;
    out = names.back();
    names.pop_back();
    return true;
  }
  void Give(GLuint id, std::size_t size) {
    if (id != 0) names.push_back({id, size});
  }
  std::size_t Count() const { return names.size(); }

  // One list per kind, living as long as the process.
  static GLNameFreeList& VertexBuffers();
  static GLNameFreeList& IndexBuffers();
  static GLNameFreeList& StorageBuffers();
  static GLNameFreeList& VertexArrays();

 private:
  std::deque<RecycledName> names;
};

}  // namespace QX
