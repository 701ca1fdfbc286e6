#pragma once
// A transform-feedback buffer. No pass of the frame uses one; an editor host
// reaches it through the reflection interface.
#include <GL/glew.h>

#include <cstddef>

namespace QX {

class FeedbackBufferWrapper {
 public:
  GLuint GetID() const { return id; }
  std::size_t GetElementSize() const { return elementSize; }
  void Bind() const { glBindBuffer(GL_TRANSFORM_FEEDBACK_BUFFER, id); }
  void Unbind() const { glBindBuffer(GL_TRANSFORM_FEEDBACK_BUFFER, 0); }

 private:
  GLuint id = 0;
  std::size_t elementSize = 0;
};

}  // namespace QX
