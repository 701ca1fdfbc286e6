#pragma once
// Released GL names of one kind (vertex, index or storage buffers, vertex
// arrays), kept with the storage size they had and handed to the next wrapper
// of that kind instead of being deleted, so objects made and dropped every
// frame do not churn names. Last released, first reused. Game thread only.
//
// Names belong to the context that made them: when the window's context is
// destroyed the lists are emptied, and a wrapper made before neither returns
// its name nor touches GL with it again (a new context hands the same numbers
// to other owners).
#include <GL/glew.h>

#include <cstddef>
#include <cstdint>
#include <deque>

namespace QX {

struct RecycledName {
  GLuint id = 0;
  std::size_t size = 0;  // bytes for vertex and storage buffers, indices for index buffers
};

class GLContextStamp;

class GLNameFreeList {
 public:
  /// Takes the last released name; false when there is none.
  bool Take(RecycledName& out) {
    if (names.empty()) return false;
    out = names.back();
    names.pop_back();
    return true;
  }
  /// Keeps the name for reuse, unless it was made in a context that is gone.
  void Give(GLuint id, std::size_t size, const GLContextStamp& made);
  std::size_t Count() const { return names.size(); }

  // One list per kind, living as long as the process.
  static GLNameFreeList& VertexBuffers();
  static GLNameFreeList& IndexBuffers();
  static GLNameFreeList& StorageBuffers();
  static GLNameFreeList& VertexArrays();

  /// Counts the GL contexts that were destroyed; names carry the count they were made under.
  static std::uint32_t ContextEpoch();
  /// The window's context is about to go: empties the four lists and ends every name made so far.
  static void ContextEnded();

 private:
  std::deque<RecycledName> names;
};

/// The context a wrapper's name was made in; copied along when the name moves.
class GLContextStamp {
 public:
  GLContextStamp() : epoch(GLNameFreeList::ContextEpoch()) {}
  bool Current() const { return epoch == GLNameFreeList::ContextEpoch(); }
  /// True while that context lives; once it is gone, false, and the first
  /// time a message naming the kind and number of the dead name.
  bool Live(const char* kind, GLuint id) const {
    if (Current()) return true;
    if (!told && id != 0) Tell(kind, id);
    return false;
  }

 private:
  void Tell(const char* kind, GLuint id) const;

  std::uint32_t epoch;
  mutable bool told = false;
};

}  // namespace QX
