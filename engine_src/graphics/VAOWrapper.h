#pragma once
// A vertex array that owns its vertex buffers and one index buffer and knows
// which attribute locations each buffer feeds. Its name goes to the
// vertex-array free list when it is destroyed.
#include <GL/glew.h>

#include <cstddef>
#include <vector>

#include "graphics/EBOWrapper.h"
#include "graphics/VBOWrapper.h"

namespace QX {

namespace Graphics_util {

/// What one attribute location reads; all zero when the location is empty.
struct _boundVBOInstance {
  GLuint vbo_instance = 0;     // the buffer
  GLuint vbo_instance2 = 0;    // a second buffer; no attribute reads one, so 0
  GLsizei sizeofBoundAttr = 0;  // stride in bytes
  GLsizei size = 0;             // components
  GLsizei offset = 0;           // bytes into the buffer
  GLuint boundAttrPtr = 0;      // the location
  GLuint divisor = 0;
  GLenum type = 0;              // of a component
  bool isInteger = false;
  bool divbyfloat = false;  // one float column of a matrix attribute
};

}  // namespace Graphics_util

class VAOWrapper {
 public:
  VAOWrapper();
  ~VAOWrapper();
  VAOWrapper(const VAOWrapper&) = delete;
  VAOWrapper& operator=(const VAOWrapper&) = delete;
  VAOWrapper(VAOWrapper&&) = delete;
  VAOWrapper& operator=(VAOWrapper&&) = delete;

  /// Takes the buffer over and points the locations it fills at it, from
  /// `location` on (-1: just past the last location in use). A buffer that
  /// already feeds one of those locations is removed first.
  void AddVBO(VBOWrapper&& vbo, int location = -1, int divisor = 0);
  /// Takes the index buffer over, replacing (and deleting) the one held.
  void AttachEBO(EBOWrapper&& ebo);
  /// Empties and disables every location the buffer feeds and gives the
  /// buffer up.
  void RemoveVBO(GLuint id);

  GLuint GetVBOFromAttribute(GLint location) const;
  VBOWrapper* GetVBO(std::size_t index);
  std::size_t GetVBOCount() const { return buffers.size(); }
  EBOWrapper& GetEBO() { return ebo; }
  const std::vector<Graphics_util::_boundVBOInstance>& GetAttributes() const { return attributes; }

  void Draw(GLsizei vertices) const;
  void DrawElements(GLsizei indices) const;
  void DrawElementsInstanced(GLsizei indices, GLsizei instances) const;
  void DrawLines(GLsizei vertices) const;
  void DrawPoints(GLsizei vertices) const;

  /// Binds the vertex array; false (nothing bound) once its context is gone.
  bool Bind() const {
    if (!made.Live("vertex array", id)) return false;
    glBindVertexArray(id);
    return true;
  }
  static void Unbind() { glBindVertexArray(0); }
  /// The name, or 0 once its context is gone.
  GLuint GetID() const { return made.Current() ? id : 0; }

 private:
  void EmptyLocationsOf(GLuint bufferId);

  GLuint id = 0;
  std::vector<Graphics_util::_boundVBOInstance> attributes;  // indexed by location
  std::vector<VBOWrapper> buffers;                // in order of adding
  EBOWrapper ebo;
  GLContextStamp made;
};

}  // namespace QX
